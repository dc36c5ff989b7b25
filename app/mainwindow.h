#pragma once

#include <QImage>
#include <QMainWindow>
#include <QString>
#include <QTimer>
#include <QUndoGroup>

#include <memory>

#include "exifmetadata.h"
#include "fillprogress.h"
#include "fillworkers.h"

class Document;
struct FillRun;
class ImageLayer;
class LassoTool;
class LineTool;
class MagicWandTool;
class MainView;
class MarkerTool;
class PolygonalLassoTool;
class SliderSpinBox;
class QAction;
class QActionGroup;
class QCloseEvent;
class QDragEnterEvent;
class QDropEvent;
class QLabel;
class QMenu;
class QProgressDialog;
class QShowEvent;
class QToolBar;
class QToolButton;

// The program's only top-level window: owns the canvas, the editing tools and the open picture,
// and holds every slot through which menus, toolbars, shortcuts, the canvas and the fill worker
// drive the program. Its source is split by role into the mainwindow*.cpp files.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    MainWindow();
    ~MainWindow() override;

    // Files (mainwindowfiles.cpp)
    void loadFile(const QString& fileName);

protected:
    // Frame (mainwindow.cpp)
    void closeEvent(QCloseEvent* event) override;
    // Files (mainwindowfiles.cpp)
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    // Frame (mainwindow.cpp)
    void showEvent(QShowEvent* event) override;

private slots:
    bool save();                             // files
    bool saveAs();                           // files
    bool closeImage();                       // files
    void open();                             // files
    void mendfill();                         // fill
    void about();                            // frame
    void facebook();                         // dialogs
    void twitter();                          // dialogs
    void help();                             // dialogs
    void welcome();                          // dialogs
    void settings();                         // frame
    void viewOriginal();                     // files
    void hideOriginal();                     // frame
    void zoomFactorChanged(float zoom);      // tools
    void saveMask();                         // files
    void loadMask();                         // files
    void copyToClipboard();                  // files
    void openFromClipboard();                // files
    void openRecentFile();                   // settings
    void increaseMarkerSize();               // frame
    void decreaseMarkerSize();               // frame
    void clearRecentFilesList();             // settings
    void mendfillStarted();                  // fill
    void mendfillFinished(QImage* result);   // fill
    void mendfillProgress();                 // fill
    void cancel();                           // fill
    void setMarker();                        // tools
    void setLine();                          // tools
    void setMagicWand();                     // tools
    void setLasso();                         // tools
    void setPolygon();                       // tools
    void setEraser();                        // tools
    void setMaskMode();                      // tools
    void setDonorMode();                     // tools
    void toolChanged();                      // tools
    void setMarkerSize(int size);            // tools
    void setTolerance(int tolerance);        // tools
    void maskOrDonorChanged();               // tools
    void clearAll();                         // fill
    void clearMask();                        // fill
    void clearLines();                       // fill
    void clearDonor();                       // fill
    void mendfillError(const QString& text); // fill
    void setMove();                          // tools

private:
    // Actions, menus, toolbars (mainwindowactions.cpp)
    void createActions();
    void createMenus();
    void createToolBars();
    void createStatusBar();

    // Tools (mainwindowtools.cpp)
    void updateToolColor();
    void updateActions();

    // Settings (mainwindowsettings.cpp)
    void readSettings();
    void writeSettings();
    void setCurrentFile(const QString& fileName);
    void updateRecentFileActions();
    static QString strippedName(const QString& path);

    // Files (mainwindowfiles.cpp)
    void setDocumentImage(QImage* image);
    bool maybeSave();
    bool saveFile(const QString& fileName, int quality);

    bool firstShow = true;
    QProgressDialog* progressDialog = nullptr;
    MarkerTool* markerTool = nullptr;
    LineTool* lineTool = nullptr;
    MagicWandTool* magicWandTool = nullptr;
    LassoTool* lassoTool = nullptr;
    PolygonalLassoTool* polygonalLassoTool = nullptr;
    SliderSpinBox* markerSizeBox = nullptr;
    SliderSpinBox* toleranceBox = nullptr;
    MainView* view = nullptr;
    Document* document = nullptr;
    ImageLayer* viewOriginalLayer = nullptr;
    QImage::Format loadedFormat = QImage::Format_Invalid;
    ExifMetadata exifData;
    QLabel* zoomLabel = nullptr;
    QTimer progressTimer;
    // Fill run (mainwindowfill.cpp): every run has its own cancel flag and progress record in
    // fillRun, shared with its worker; fillWorkers cancels the workers still running and waits for
    // them when the window is destroyed, so none outlives it.
    std::shared_ptr<FillRun> fillRun;
    FillWorkers fillWorkers;
    QUndoGroup undoGroup;

    QMenu* fileMenu = nullptr;
    QMenu* recentFilesMenu = nullptr;
    QMenu* editMenu = nullptr;
    QMenu* viewMenu = nullptr;
    QMenu* helpMenu = nullptr;

    QToolBar* fileToolBar = nullptr;
    QToolBar* editToolBar = nullptr;
    QToolBar* viewToolBar = nullptr;
    QToolBar* helpToolBar = nullptr;
    QToolBar* mendfillToolBar = nullptr;
    QToolBar* maskDonorToolBar = nullptr;
    QToolBar* toolsToolBar = nullptr;
    QToolBar* markerToolBar = nullptr;
    QToolBar* magicWandToolBar = nullptr;

    QActionGroup* toolGroup = nullptr;
    QActionGroup* modeGroup = nullptr;

    QAction* openAct = nullptr;
    QAction* saveAct = nullptr;
    QAction* saveAsAct = nullptr;
    QAction* closeAct = nullptr;
    QAction* exitAct = nullptr;
    QAction* undoAct = nullptr;
    QAction* redoAct = nullptr;
    QAction* copyAct = nullptr;
    QAction* pasteAct = nullptr;
    QAction* zoomInAct = nullptr;
    QAction* zoomOutAct = nullptr;
    QAction* normalSizeAct = nullptr;
    QAction* zoomToFitAct = nullptr;
    QAction* mendfillAct = nullptr;
    QAction* clearSelectionAct = nullptr;
    QAction* clearDonorAct = nullptr;
    QAction* aboutAct = nullptr;
    QAction* shareAct = nullptr;
    QAction* twitterAct = nullptr;
    QAction* helpAct = nullptr;
    QAction* welcomeAct = nullptr;
    QAction* markerAct = nullptr;
    QAction* guideLinesAct = nullptr;
    QAction* magicWandAct = nullptr;
    QAction* lassoAct = nullptr;
    QAction* polygonalLassoAct = nullptr;
    QAction* preferencesAct = nullptr;
    QAction* clearLinesAct = nullptr;
    QAction* maskAct = nullptr;
    QAction* donorAct = nullptr;
    QAction* saveMaskAct = nullptr;
    QAction* loadMaskAct = nullptr;
    QToolButton* viewOriginalButton = nullptr;
    QAction* eraserAct = nullptr;
    QAction* moveImageAct = nullptr;

    static constexpr int MaxRecentFiles = 5;
    QAction* recentFileActs[MaxRecentFiles] = {};
    QAction* clearRecentFilesAct = nullptr;
};

// Stored marker size and magic-wand tolerance, with their defaults (mainwindowtools.cpp).
int storedMarkerSize();
int storedTolerance();

// Start folder of the open dialog and preselected Save As filter, from the settings store
// (mainwindowsettings.cpp).
QString lastFolder();
int storedFormatIndex();
