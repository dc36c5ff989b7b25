// Stub: replaced by its owner.
#include "mainwindow.h"

void MainWindow::readSettings()
{
}

void MainWindow::writeSettings()
{
}

void MainWindow::setCurrentFile(const QString& fileName)
{
    Q_UNUSED(fileName);
}

void MainWindow::updateRecentFileActions()
{
}

void MainWindow::openRecentFile()
{
}

void MainWindow::clearRecentFilesList()
{
}

QString MainWindow::strippedName(const QString& path)
{
    return path;
}
