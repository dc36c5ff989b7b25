#include "filedialogs.h"

#include <QFileDialog>
#include <QRegularExpression>

namespace {

FileDialogHook& hook()
{
    static FileDialogHook current;
    return current;
}

// The suffix of a filter's first pattern: "jpg" for "JPEG (*.jpg *.jpeg)".
QString firstSuffix(const QString& filter)
{
    static const QRegularExpression pattern("\\*\\.(\\w+)");
    return pattern.match(filter).captured(1);
}

// A save dialog adds the chosen filter's suffix to a name typed without one, as the platforms' own
// dialogs do; the name it proposes has no suffix, and the writer needs one to pick the format.
QString runSaveDialog(const FileDialogRequest& request)
{
    QFileDialog dialog(request.parent, request.caption, request.startName, request.filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    if (request.selectedFilter && !request.selectedFilter->isEmpty())
        dialog.selectNameFilter(*request.selectedFilter);
    dialog.setDefaultSuffix(firstSuffix(dialog.selectedNameFilter()));
    QObject::connect(
        &dialog, &QFileDialog::filterSelected, &dialog,
        [&dialog](const QString& filter) { dialog.setDefaultSuffix(firstSuffix(filter)); });
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    if (request.selectedFilter)
        *request.selectedFilter = dialog.selectedNameFilter();
    return dialog.selectedFiles().value(0);
}

QString runDialog(const FileDialogRequest& request)
{
    if (hook())
        return hook()(request);
    if (request.kind == FileDialogRequest::Open)
        return QFileDialog::getOpenFileName(request.parent, request.caption, request.startName,
                                            request.filter, request.selectedFilter);
    return runSaveDialog(request);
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
