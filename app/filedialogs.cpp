#include "filedialogs.h"

#include <QFileDialog>

namespace {

FileDialogHook& hook()
{
    static FileDialogHook current;
    return current;
}

QString runDialog(const FileDialogRequest& request)
{
    if (hook())
        return hook()(request);
    if (request.kind == FileDialogRequest::Open)
        return QFileDialog::getOpenFileName(request.parent, request.caption, request.startName,
                                            request.filter, request.selectedFilter);
    return QFileDialog::getSaveFileName(request.parent, request.caption, request.startName,
                                        request.filter, request.selectedFilter);
}

} // namespace

void setFileDialogHook(FileDialogHook newHook)
{
    hook() = std::move(newHook);
}

QString getOpenFileName(QWidget* parent, const QString& caption, const QString& startName,
                        const QString& filter)
{
    return runDialog({FileDialogRequest::Open, parent, caption, startName, filter, nullptr});
}

QString getSaveFileName(QWidget* parent, const QString& caption, const QString& startName,
                        const QString& filter, QString* selectedFilter)
{
    return runDialog({FileDialogRequest::Save, parent, caption, startName, filter, selectedFilter});
}
