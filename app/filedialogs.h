// The file dialogs of the window, reached through one replaceable hook so that tests can answer
// them without showing a platform dialog.
#pragma once

#include <QString>
#include <functional>

class QWidget;

struct FileDialogRequest
{
    enum Kind { Open, Save };
    Kind kind;
    QWidget* parent;
    QString caption;
    QString startName;
    QString filter;
    // In: the preselected filter; out: the filter the user chose. May be null.
    QString* selectedFilter;
};

// Returns the chosen file name, or an empty string when the dialog was cancelled.
using FileDialogHook = std::function<QString(const FileDialogRequest&)>;

// Replaces the dialogs; an empty hook restores QFileDialog.
void setFileDialogHook(FileDialogHook hook);

QString getOpenFileName(QWidget* parent, const QString& caption, const QString& startName,
                        const QString& filter);
// The save dialog completes a name typed without a suffix with the chosen filter's first one.
QString getSaveFileName(QWidget* parent, const QString& caption, const QString& startName,
                        const QString& filter, QString* selectedFilter = nullptr);
