// The window's command surface: actions, action groups, menus, toolbars and status bar.
#include "mainwindow.h"

#include "mainview.h"
#include "sliderspinbox.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>

namespace {
// Builds an icon from the normal image and, when a second path is given, registers it for the
// Disabled mode so greyed-out buttons show that artwork; with no second path Qt derives the
// disabled look from the normal image.
QIcon makeIcon(const QString& normal, const QString& disabled = QString())
{
    QIcon icon(normal);
    if (!disabled.isEmpty())
        icon.addFile(disabled, QSize(), QIcon::Disabled, QIcon::Off); // any size, not just 64 px
    return icon;
}

// Names the button a toolbar made for an action, so the style sheet can select it.
QToolButton* nameButton(QToolBar* toolBar, QAction* action, const char* name)
{
    // widgetForAction returns null for an action that is not yet on the toolbar, so each call must
    // come after the matching addAction; callers that go on to use the button check the returned
    // pointer.
    auto* button = qobject_cast<QToolButton*>(toolBar->widgetForAction(action));
    if (button)
        button->setObjectName(name);
    return button;
}
} // namespace

// Creates every command the window owns, parented to the window, before createMenus and
// createToolBars place them; view must already exist because the zoom actions connect straight to
// it.
void MainWindow::createActions()
{
    openAct = new QAction(makeIcon(":/img/open.svg"), tr("Open..."), this);
    openAct->setShortcuts(QKeySequence::Open);
    openAct->setStatusTip(tr("Open an existing file"));
    connect(openAct, &QAction::triggered, this, &MainWindow::open);

    saveMaskAct = new QAction(tr("Save Mask"), this);
    saveMaskAct->setStatusTip(tr("Save the mask to disk"));
    connect(saveMaskAct, &QAction::triggered, this, &MainWindow::saveMask);

    loadMaskAct = new QAction(tr("Load Mask"), this);
    loadMaskAct->setStatusTip(tr("Load the mask from disk"));
    connect(loadMaskAct, &QAction::triggered, this, &MainWindow::loadMask);

    saveAct = new QAction(tr("Save"), this);
    saveAct->setShortcuts(QKeySequence::Save);
    saveAct->setStatusTip(tr("Save the image"));
    connect(saveAct, &QAction::triggered, this, &MainWindow::save);

    saveAsAct =
        new QAction(makeIcon(":/img/save.svg", ":/img/save-disabled.svg"), tr("Save As..."), this);
    saveAsAct->setShortcuts(QKeySequence::SaveAs);
    saveAsAct->setStatusTip(tr("Save the image under a new name"));
    connect(saveAsAct, &QAction::triggered, this, &MainWindow::saveAs);

    closeAct = new QAction(tr("Close"), this);
    closeAct->setShortcuts(QKeySequence::Close);
    closeAct->setStatusTip(tr("Close this image"));
    connect(closeAct, &QAction::triggered, this, &MainWindow::closeImage);

    exitAct = new QAction(tr("Exit"), this);
    exitAct->setShortcuts(QKeySequence::Quit);
    // With QuitRole, and the PreferencesRole and AboutRole below, Qt may move the item into the
    // platform's application menu (as on macOS), so the File, Edit and Help menus can look
    // different there.
    exitAct->setMenuRole(QAction::QuitRole);
    exitAct->setStatusTip(tr("Exit the application"));
    // Exit closes every top-level window instead of quitting outright, so each window's close
    // handling, including the save prompt, still gets its chance to refuse.
    connect(exitAct, &QAction::triggered, qApp, &QApplication::closeAllWindows);

    copyAct = new QAction(tr("Copy to Clipboard"), this);
    copyAct->setShortcuts(QKeySequence::Copy);
    copyAct->setStatusTip(tr("Copy image to clipboard"));
    connect(copyAct, &QAction::triggered, this, &MainWindow::copyToClipboard);

    pasteAct = new QAction(tr("Paste from Clipboard"), this);
    pasteAct->setShortcuts(QKeySequence::Paste);
    pasteAct->setStatusTip(tr("Load the image from clipboard"));
    connect(pasteAct, &QAction::triggered, this, &MainWindow::openFromClipboard);

    // The recent-file entries start hidden and blank and all share one slot; createMenus later
    // calls updateRecentFileActions once they sit in their submenu.
    for (QAction*& action : recentFileActs) {
        action = new QAction(this);
        action->setVisible(false);
        connect(action, &QAction::triggered, this, &MainWindow::openRecentFile);
    }

    clearRecentFilesAct = new QAction(tr("Clear List"), this);
    connect(clearRecentFilesAct, &QAction::triggered, this, &MainWindow::clearRecentFilesList);

    // The undo group builds these actions, so their enabled state and text follow whichever stack
    // is active; setDocumentImage makes the new document's stack active, and with no stack both
    // stay disabled.
    undoAct = undoGroup.createUndoAction(this, tr("Undo"));
    undoAct->setIcon(makeIcon(":/img/undo.svg", ":/img/undo-disabled.svg"));
    undoAct->setShortcuts(QKeySequence::Undo);
    undoAct->setStatusTip(tr("Undo the last action"));

    redoAct = undoGroup.createRedoAction(this, tr("Redo"));
    redoAct->setIcon(makeIcon(":/img/redo.svg", ":/img/redo-disabled.svg"));
    redoAct->setShortcuts(QKeySequence::Redo);
    redoAct->setStatusTip(tr("Redo the previously undone action"));

    preferencesAct = new QAction(makeIcon(":/img/preferences.svg"), tr("Preferences"), this);
    preferencesAct->setShortcuts(QKeySequence::Preferences);
    preferencesAct->setMenuRole(QAction::PreferencesRole);
    preferencesAct->setStatusTip(tr("Changes the general program settings"));
    connect(preferencesAct, &QAction::triggered, this, &MainWindow::settings);

    clearSelectionAct = new QAction(makeIcon(":/img/clear.svg", ":/img/clear-disabled.svg"),
                                    tr("Clear Selection"), this);
    // Delete runs clearAll, which removes mask, donor and guide lines in one undo step, not just
    // the mask.
    clearSelectionAct->setShortcuts(QKeySequence::Delete);
    clearSelectionAct->setStatusTip(tr("Clear Selection"));
    connect(clearSelectionAct, &QAction::triggered, this, &MainWindow::clearAll);

    clearDonorAct = new QAction(tr("Clear Donor"), this);
    // Shift+Delete clears only the donor markings and leaves the mask and lines.
    clearDonorAct->setShortcut(QKeySequence(Qt::SHIFT + Qt::Key_Delete));
    clearDonorAct->setStatusTip(tr("Clear Donor"));
    connect(clearDonorAct, &QAction::triggered, this, &MainWindow::clearDonor);

    mendfillAct =
        new QAction(makeIcon(":/img/run.svg", ":/img/run-disabled.svg"), tr("Mendfill"), this);
    // The Refresh key starts a fill. The icon text is what a toolbar button shows, so the menu
    // reads Mendfill while the toolbar button, set to show text beside its icon, reads Erase.
    mendfillAct->setShortcuts(QKeySequence::Refresh);
    mendfillAct->setIconText(tr("Erase"));
    mendfillAct->setStatusTip(tr("Start Restoration Process"));
    connect(mendfillAct, &QAction::triggered, this, &MainWindow::mendfill);

    zoomInAct = new QAction(makeIcon(":/img/zoom-in.svg", ":/img/zoom-in-disabled.svg"),
                            tr("Zoom In"), this);
    zoomInAct->setShortcuts(QKeySequence::ZoomIn);
    zoomInAct->setStatusTip(tr("Zoom In"));
    // The zoom actions call the view directly, so they act on whatever document the view currently
    // shows.
    connect(zoomInAct, &QAction::triggered, view, &MainView::zoomIn);

    normalSizeAct = new QAction(makeIcon(":/img/normal-view.svg", ":/img/normal-view-disabled.svg"),
                                tr("Normal View"), this);
    normalSizeAct->setStatusTip(tr("Normal View"));
    connect(normalSizeAct, &QAction::triggered, view, &MainView::normalSize);

    zoomOutAct = new QAction(makeIcon(":/img/zoom-out.svg", ":/img/zoom-out-disabled.svg"),
                             tr("Zoom Out"), this);
    zoomOutAct->setShortcuts(QKeySequence::ZoomOut);
    zoomOutAct->setStatusTip(tr("Zoom Out"));
    connect(zoomOutAct, &QAction::triggered, view, &MainView::zoomOut);

    zoomToFitAct = new QAction(makeIcon(":/img/zoom-to-fit.svg", ":/img/zoom-to-fit-disabled.svg"),
                               tr("Zoom to Fit"), this);
    zoomToFitAct->setStatusTip(tr("Zoom to Fit"));
    connect(zoomToFitAct, &QAction::triggered, view, &MainView::zoomToFit);

    aboutAct = new QAction(makeIcon(":/img/information.svg"), tr("About"), this);
    aboutAct->setMenuRole(QAction::AboutRole);
    aboutAct->setStatusTip(tr("Show the application's About box"));
    connect(aboutAct, &QAction::triggered, this, &MainWindow::about);

    shareAct = new QAction(makeIcon(":/img/facebook.svg"), tr("Share"), this);
    shareAct->setStatusTip(tr("Like us on Facebook"));
    connect(shareAct, &QAction::triggered, this, &MainWindow::facebook);

    twitterAct = new QAction(makeIcon(":/img/twitter.svg"), tr("Twitter"), this);
    twitterAct->setStatusTip(tr("Follow us on Twitter"));
    connect(twitterAct, &QAction::triggered, this, &MainWindow::twitter);

    helpAct = new QAction(makeIcon(":/img/help.svg"), tr("Help"), this);
    helpAct->setShortcuts(QKeySequence::HelpContents);
    helpAct->setStatusTip(tr("Show the application's Help"));
    connect(helpAct, &QAction::triggered, this, &MainWindow::help);

    welcomeAct = new QAction(tr("Welcome"), this);
    welcomeAct->setStatusTip(tr("Show the application's Welcome "));
    connect(welcomeAct, &QAction::triggered, this, &MainWindow::welcome);

    eraserAct = new QAction(makeIcon(":/img/eraser.svg"), tr("Eraser"), this);
    // Tool shortcuts are single unmodified letters: E, R, G, M, W, L and P.
    eraserAct->setShortcut(Qt::Key_E);
    eraserAct->setStatusTip(tr("Erase markings"));
    eraserAct->setCheckable(true);
    connect(eraserAct, &QAction::triggered, this, &MainWindow::setEraser);

    maskAct = new QAction(makeIcon(":/img/red.svg"), tr("Mask"), this);
    maskAct->setShortcut(Qt::Key_R);
    maskAct->setStatusTip(tr("Mask"));
    maskAct->setCheckable(true);
    // Mask starts checked, matching setDocumentImage, which calls setMaskMode on every load.
    maskAct->setChecked(true);
    connect(maskAct, &QAction::triggered, this, &MainWindow::setMaskMode);

    donorAct = new QAction(makeIcon(":/img/green.svg"), tr("Donor"), this);
    donorAct->setShortcut(Qt::Key_G);
    donorAct->setStatusTip(tr("Donor"));
    donorAct->setCheckable(true);
    connect(donorAct, &QAction::triggered, this, &MainWindow::setDonorMode);

    markerAct = new QAction(makeIcon(":/img/marker.svg"), tr("Marker"), this);
    markerAct->setShortcut(Qt::Key_M);
    markerAct->setStatusTip(tr("Paint over unwanted object"));
    markerAct->setCheckable(true);
    // Marker starts checked, matching setMarker being called on every load, so the checked button
    // and the active tool agree from the start.
    markerAct->setChecked(true);
    connect(markerAct, &QAction::triggered, this, &MainWindow::setMarker);

    guideLinesAct = new QAction(makeIcon(":/img/line.svg"), tr("Guide Lines"), this);
    guideLinesAct->setStatusTip(tr("Place lines to guide the mendfilling process"));
    guideLinesAct->setCheckable(true);
    connect(guideLinesAct, &QAction::triggered, this, &MainWindow::setLine);

    clearLinesAct = new QAction(tr("Clear Lines"), this);
    clearLinesAct->setStatusTip(tr("Remove all Guide Lines"));
    connect(clearLinesAct, &QAction::triggered, this, &MainWindow::clearLines);

    magicWandAct = new QAction(makeIcon(":/img/magic-wand.svg"), tr("Magic Wand"), this);
    magicWandAct->setShortcut(Qt::Key_W);
    magicWandAct->setStatusTip(tr("Allows you to select an area of an image based on its colour."));
    magicWandAct->setCheckable(true);
    connect(magicWandAct, &QAction::triggered, this, &MainWindow::setMagicWand);

    lassoAct = new QAction(makeIcon(":/img/lasso.svg"), tr("Lasso"), this);
    lassoAct->setShortcut(Qt::Key_L);
    lassoAct->setStatusTip(tr("Creates free-hand selection"));
    lassoAct->setCheckable(true);
    connect(lassoAct, &QAction::triggered, this, &MainWindow::setLasso);

    polygonalLassoAct = new QAction(makeIcon(":/img/polygon.svg"), tr("Polygonal Lasso"), this);
    polygonalLassoAct->setShortcut(Qt::Key_P);
    polygonalLassoAct->setStatusTip(tr("Creates polygonal selection."));
    polygonalLassoAct->setCheckable(true);
    connect(polygonalLassoAct, &QAction::triggered, this, &MainWindow::setPolygon);

    moveImageAct = new QAction(makeIcon(":/img/move.svg"), tr("Move Image"), this);
    moveImageAct->setStatusTip(tr("Move Image"));
    moveImageAct->setCheckable(true);
    connect(moveImageAct, &QAction::triggered, this, &MainWindow::setMove);

    // The groups come last, so each tool's own slot runs before toolChanged().
    toolGroup = new QActionGroup(this);
    // A new QActionGroup is exclusive, so checking one of these seven tools unchecks the others.
    for (QAction* action : {markerAct, lassoAct, polygonalLassoAct, magicWandAct, eraserAct,
                            guideLinesAct, moveImageAct})
        toolGroup->addAction(action);
    connect(toolGroup, &QActionGroup::triggered, this, &MainWindow::toolChanged);

    // No slot listens on this group: mask and donor each report through their own triggered
    // connection, and the group only keeps exactly one of them checked.
    modeGroup = new QActionGroup(this);
    modeGroup->addAction(maskAct);
    modeGroup->addAction(donorAct);
}

// Places the actions made by createActions; one QAction can sit in a menu and on a toolbar at
// once, sharing its enabled and checked state, so nothing here copies state.
void MainWindow::createMenus()
{
    fileMenu = menuBar()->addMenu(tr("File"));
    fileMenu->addAction(openAct);
    fileMenu->addAction(saveAct);
    fileMenu->addAction(saveAsAct);
    fileMenu->addSeparator();
    recentFilesMenu = fileMenu->addMenu(tr("Recent Files"));
    for (QAction* action : recentFileActs)
        recentFilesMenu->addAction(action);
    recentFilesMenu->addSeparator();
    recentFilesMenu->addAction(clearRecentFilesAct);
    fileMenu->addSeparator();
    fileMenu->addAction(closeAct);
    fileMenu->addAction(exitAct);

    editMenu = menuBar()->addMenu(tr("Edit"));
    editMenu->addAction(undoAct);
    editMenu->addAction(redoAct);
    editMenu->addSeparator();
    editMenu->addAction(copyAct);
    editMenu->addAction(pasteAct);
    editMenu->addSeparator();
    editMenu->addAction(mendfillAct);
    editMenu->addAction(clearSelectionAct);
    editMenu->addAction(clearDonorAct);
    editMenu->addSeparator();
    editMenu->addAction(loadMaskAct);
    editMenu->addAction(saveMaskAct);
    editMenu->addSeparator();
    editMenu->addAction(preferencesAct);

    viewMenu = menuBar()->addMenu(tr("View"));
    viewMenu->addAction(zoomInAct);
    viewMenu->addAction(zoomOutAct);
    viewMenu->addAction(normalSizeAct);
    viewMenu->addAction(zoomToFitAct);
    viewMenu->addSeparator();

    menuBar()->addSeparator();

    helpMenu = menuBar()->addMenu(tr("Help"));
    helpMenu->addAction(aboutAct);
    helpMenu->addAction(shareAct);
    helpMenu->addAction(twitterAct);
    helpMenu->addAction(welcomeAct);
    helpMenu->addAction(helpAct);

    // Runs last, once the recent-file actions are inside their submenu.
    updateRecentFileActions();
}

void MainWindow::createToolBars()
{
    fileToolBar = addToolBar("File");
    // Styles with large default icons (high resolution screens) get the large set.
    const QSize iconSize = fileToolBar->iconSize().width() > 48 ? QSize(64, 64) : QSize(32, 32);
    fileToolBar->setIconSize(iconSize);
    fileToolBar->setMovable(false);
    fileToolBar->addAction(openAct);
    fileToolBar->addAction(saveAsAct);

    // A plain button rather than an action, so its pressed and released signals can show the
    // original picture only while the button is held down; it starts disabled.
    viewOriginalButton = new QToolButton;
    viewOriginalButton->setIcon(makeIcon(":/img/view-diff.svg", ":/img/view-diff-disabled.svg"));
    viewOriginalButton->setStatusTip(tr("View Original"));
    viewOriginalButton->setToolTip(tr("View Original"));
    connect(viewOriginalButton, &QToolButton::pressed, this, &MainWindow::viewOriginal);
    connect(viewOriginalButton, &QToolButton::released, this, &MainWindow::hideOriginal);
    viewOriginalButton->setEnabled(false);
    fileToolBar->addWidget(viewOriginalButton);

    editToolBar = addToolBar("Edit");
    editToolBar->setIconSize(iconSize);
    editToolBar->setMovable(false);
    editToolBar->addAction(undoAct);
    // Only the object name matters here, so the returned button is ignored.
    nameButton(editToolBar, undoAct, "undoBtn");
    editToolBar->addAction(redoAct);
    nameButton(editToolBar, redoAct, "redoBtn");

    viewToolBar = addToolBar("View");
    viewToolBar->setIconSize(iconSize);
    viewToolBar->setMovable(false);
    viewToolBar->addAction(zoomInAct);
    nameButton(viewToolBar, zoomInAct, "zoomInBtn");
    viewToolBar->addAction(zoomOutAct);
    nameButton(viewToolBar, zoomOutAct, "zoomOutBtn");
    viewToolBar->addAction(normalSizeAct);
    nameButton(viewToolBar, normalSizeAct, "normalSizeBtn");
    viewToolBar->addAction(zoomToFitAct);
    nameButton(viewToolBar, zoomToFitAct, "zoomToFitBtn");

    mendfillToolBar = addToolBar("Mendfill");
    mendfillToolBar->setIconSize(iconSize);
    mendfillToolBar->setMovable(false);
    mendfillToolBar->addAction(mendfillAct);
    // Text beside the icon makes the Erase icon text visible next to the run icon.
    if (QToolButton* button = nameButton(mendfillToolBar, mendfillAct, "mendfillBtn"))
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    mendfillToolBar->addAction(clearSelectionAct);
    nameButton(mendfillToolBar, clearSelectionAct, "clearBtn");

    helpToolBar = addToolBar("Help");
    helpToolBar->setIconSize(iconSize);
    helpToolBar->setMovable(false);
    helpToolBar->addAction(helpAct);
    nameButton(helpToolBar, helpAct, "helpBtn");

    // Starts hidden and holds markerSizeBox, which must already exist when this runs; the magic
    // wand bar below does the same with toleranceBox.
    markerToolBar = addToolBar("Marker");
    markerToolBar->hide();
    markerToolBar->setMovable(false);
    markerToolBar->addWidget(markerSizeBox);

    magicWandToolBar = addToolBar("MagicWand");
    magicWandToolBar->hide();
    magicWandToolBar->setMovable(false);
    magicWandToolBar->addWidget(toleranceBox);

    // Created directly, not by name, so it can be placed in the left dock area instead of the top.
    toolsToolBar = new QToolBar(this);
    toolsToolBar->hide();
    toolsToolBar->setMovable(false);
    toolsToolBar->setIconSize(iconSize);
    addToolBar(Qt::LeftToolBarArea, toolsToolBar);
    toolsToolBar->addAction(markerAct);
    nameButton(toolsToolBar, markerAct, "markerBtn");
    toolsToolBar->addAction(lassoAct);
    nameButton(toolsToolBar, lassoAct, "lassoBtn");
    toolsToolBar->addAction(polygonalLassoAct);
    nameButton(toolsToolBar, polygonalLassoAct, "polygonalLassoBtn");
    toolsToolBar->addAction(magicWandAct);
    nameButton(toolsToolBar, magicWandAct, "magicWandBtn");
    toolsToolBar->addAction(eraserAct);
    nameButton(toolsToolBar, eraserAct, "eraserBtn");
    toolsToolBar->addAction(guideLinesAct);
    // MenuButtonPopup splits the button: its main part still triggers Guide Lines, and only its
    // arrow opens the menu.
    if (QToolButton* button = nameButton(toolsToolBar, guideLinesAct, "lineBtn")) {
        // Clear Lines is reached only through the arrow of the Guide Lines button.
        auto* linesMenu = new QMenu(this);
        linesMenu->addAction(clearLinesAct);
        button->setMenu(linesMenu);
        button->setPopupMode(QToolButton::MenuButtonPopup);
    }
    toolsToolBar->addSeparator();
    toolsToolBar->addAction(moveImageAct);
    nameButton(toolsToolBar, moveImageAct, "moveBtn");

    // Added after the tools bar into the same left area, so it follows it there; it also starts
    // hidden.
    maskDonorToolBar = new QToolBar(this);
    maskDonorToolBar->hide();
    maskDonorToolBar->setMovable(false);
    maskDonorToolBar->setIconSize(iconSize);
    addToolBar(Qt::LeftToolBarArea, maskDonorToolBar);
    maskDonorToolBar->addAction(maskAct);
    nameButton(maskDonorToolBar, maskAct, "maskBtn");
    maskDonorToolBar->addAction(donorAct);
    nameButton(maskDonorToolBar, donorAct, "donorBtn");
}

void MainWindow::createStatusBar()
{
    // A permanent widget sits at the right of the status bar and is not covered by temporary
    // messages such as the timed load and save notices.
    zoomLabel = new QLabel(this);
    statusBar()->addPermanentWidget(zoomLabel, 0);
    // Shown without a timeout, so Ready stays until another message replaces it.
    statusBar()->showMessage(tr("Ready"));
}
