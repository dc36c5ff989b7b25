// Stub: replaced by its owner.
#include "mainwindow.h"

void MainWindow::facebook()
{
}

void MainWindow::twitter()
{
}

void MainWindow::help()
{
}

void MainWindow::welcome()
{
}
