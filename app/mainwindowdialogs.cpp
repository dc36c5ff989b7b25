// The main window's slots that open the product's web pages and the welcome dialog (the About
// and preferences slots live with the frame).
#include "mainwindow.h"

#include "webpages.h"
#include "welcomedlg.h"

void MainWindow::facebook()
{
    WebPages::open(WebPages::share());
}

void MainWindow::twitter()
{
    WebPages::open(WebPages::twitter());
}

void MainWindow::help()
{
    WebPages::open(WebPages::tutorials());
}

void MainWindow::welcome()
{
    WelcomeDlg dialog(this);
    dialog.exec();
}
