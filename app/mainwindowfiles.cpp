// Stub: replaced by its owner.
#include "mainwindow.h"

void MainWindow::open()
{
}

bool MainWindow::save()
{
    return false;
}

bool MainWindow::saveAs()
{
    return false;
}

bool MainWindow::closeImage()
{
    return true;
}

void MainWindow::loadFile(const QString& fileName)
{
    Q_UNUSED(fileName);
}

void MainWindow::setDocumentImage(QImage* image)
{
    delete image;
}

bool MainWindow::maybeSave()
{
    return true;
}

bool MainWindow::saveFile(const QString& fileName, int quality)
{
    Q_UNUSED(fileName);
    Q_UNUSED(quality);
    return false;
}

void MainWindow::viewOriginal()
{
}

void MainWindow::copyToClipboard()
{
}

void MainWindow::openFromClipboard()
{
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event)
{
    Q_UNUSED(event);
}

void MainWindow::dropEvent(QDropEvent* event)
{
    Q_UNUSED(event);
}

void MainWindow::saveMask()
{
}

void MainWindow::loadMask()
{
}
