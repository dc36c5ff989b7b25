// Stub: replaced by its owner.
#include "mainwindow.h"

void MainWindow::mendfill()
{
}

void MainWindow::mendfillStarted()
{
}

void MainWindow::mendfillFinished(QImage* result)
{
    delete result;
}

void MainWindow::mendfillProgress()
{
}

void MainWindow::cancel()
{
}

void MainWindow::mendfillError(const QString& text)
{
    Q_UNUSED(text);
}

void MainWindow::clearAll()
{
}

void MainWindow::clearMask()
{
}

void MainWindow::clearDonor()
{
}

void MainWindow::clearLines()
{
}
