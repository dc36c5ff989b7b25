// The settings store: window geometry, current file, last folder and the recent-files list.
#include "mainwindow.h"

#include "settingskeys.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>

namespace {
// Every entry of the recent list in the store's key order (File1, the newest, first).
QStringList readRecentFiles(QSettings& settings)
{
    QStringList files;
    settings.beginGroup(SettingsKeys::RecentFileList);
    for (const QString& key : settings.childKeys())
        files.append(settings.value(key).toString());
    settings.endGroup();
    return files;
}
} // namespace

QString lastFolder()
{
    const QStringList locations =
        QStandardPaths::standardLocations(QStandardPaths::PicturesLocation);
    const QString fallback = locations.isEmpty() ? QDir::homePath() : locations.first();
    const QString folder = QSettings().value(SettingsKeys::Folder, fallback).toString();
    // An empty name would mean the working directory, which is no folder the user chose.
    if (!folder.isEmpty() && QDir(folder).exists())
        return folder;
    return fallback;
}

int storedFormatIndex()
{
    const int index = QSettings().value(SettingsKeys::Format, SettingsKeys::FormatDefault).toInt();
    // A value edited by hand must not pick a filter that does not exist.
    if (index < 0 || index >= SettingsKeys::FormatCount)
        return SettingsKeys::FormatDefault;
    return index;
}

void MainWindow::readSettings()
{
    QSettings settings;
    settings.beginGroup(SettingsKeys::Group);
    restoreGeometry(settings.value(SettingsKeys::MainWindowGeometry).toByteArray());
    settings.endGroup();
}

void MainWindow::writeSettings()
{
    QSettings settings;
    settings.beginGroup(SettingsKeys::Group);
    settings.setValue(SettingsKeys::MainWindowGeometry, saveGeometry());
    settings.endGroup();
}

void MainWindow::setCurrentFile(const QString& fileName)
{
    setWindowModified(false);
    if (fileName.isEmpty()) {
        setWindowFilePath(QString());
        return;
    }

    const QFileInfo info(fileName);
    setWindowFilePath(info.canonicalFilePath());
    QSettings().setValue(SettingsKeys::Folder, info.absoluteDir().path());

    {
        QSettings settings;
        QStringList files = readRecentFiles(settings);
        files.removeAll(fileName);
        files.prepend(fileName);
        while (files.size() > SettingsKeys::MaxRecentFiles)
            files.removeLast();
        // The list never shrinks here, so no stale key is left above the ones written.
        settings.beginGroup(SettingsKeys::RecentFileList);
        for (int i = 0; i < files.size(); ++i)
            settings.setValue(QString(SettingsKeys::RecentFileKey).arg(i + 1), files.at(i));
        settings.endGroup();
    }

    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* window = qobject_cast<MainWindow*>(widget))
            window->updateRecentFileActions();
    }
}

void MainWindow::updateRecentFileActions()
{
    QSettings settings;
    const QStringList files = readRecentFiles(settings);
    const int count = qMin(files.size(), int(MaxRecentFiles));
    for (int i = 0; i < MaxRecentFiles; ++i) {
        QAction* action = recentFileActs[i];
        if (!action)
            continue;
        if (i < count) {
            // A "&" in a file name is shown as itself, not taken as a shortcut marker.
            QString name = strippedName(files.at(i));
            name.replace(QLatin1Char('&'), QLatin1String("&&"));
            action->setText(QString("%1 %2").arg(i + 1).arg(name));
            action->setData(files.at(i));
            action->setVisible(true);
        } else {
            action->setVisible(false);
        }
    }
    if (clearRecentFilesAct)
        clearRecentFilesAct->setEnabled(count > 0);
}

void MainWindow::openRecentFile()
{
    if (auto* action = qobject_cast<QAction*>(sender()))
        loadFile(action->data().toString());
}

void MainWindow::clearRecentFilesList()
{
    QSettings().remove(SettingsKeys::RecentFileList);
    updateRecentFileActions();
}

QString MainWindow::strippedName(const QString& path)
{
    return QFileInfo(path).fileName();
}
