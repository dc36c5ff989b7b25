#include "mainwindow.h"

#include "aboutdlg.h"
#include "document.h"
#include "imagelayer.h"
#include "lassotool.h"
#include "linetool.h"
#include "magicwandtool.h"
#include "mainview.h"
#include "markertool.h"
#include "polygonallassotool.h"
#include "settingsdlg.h"
#include "sliderspinbox.h"
#include "welcomedlg.h"

#include <QCloseEvent>
#include <QLabel>
#include <QProgressDialog>
#include <QShortcut>
#include <QSlider>
#include <QSpinBox>
#include <QToolBar>

namespace {
const int MarkerSizeStep = 10;
const int FirstShowDelayMs = 500;
const QSize SmallestSize(950, 600);

// The width the top toolbars need in one row with every button shown: the ones always there and
// the wider of the two tool-option bars, of which at most one shows at a time.
int topToolBarsWidth(const QList<QToolBar*>& always, const QList<QToolBar*>& alternatives)
{
    int width = 0;
    for (QToolBar* toolBar : always) {
        toolBar->ensurePolished();
        width += toolBar->sizeHint().width();
    }
    int widestAlternative = 0;
    for (QToolBar* toolBar : alternatives) {
        toolBar->ensurePolished();
        widestAlternative = qMax(widestAlternative, toolBar->sizeHint().width());
    }
    return width + widestAlternative;
}
} // namespace

MainWindow::MainWindow()
{
    connect(&progressTimer, &QTimer::timeout, this, &MainWindow::mendfillProgress);
    setContextMenuPolicy(Qt::NoContextMenu);

    view = new MainView;
    view->setBackgroundRole(QPalette::Base);

    markerTool = new MarkerTool(view, storedMarkerSize());
    markerTool->color = MaskRed;
    lineTool = new LineTool(view);
    magicWandTool = new MagicWandTool(view, storedTolerance());
    lassoTool = new LassoTool(view);
    polygonalLassoTool = new PolygonalLassoTool(view);
    view->setTool(markerTool);

    setAttribute(Qt::WA_DeleteOnClose);

    progressDialog = new QProgressDialog(tr("Mendfilling..."), tr("Cancel"), 0, 100, this);
    progressDialog->reset();
    progressDialog->setWindowFlags(progressDialog->windowFlags() &
                                   ~Qt::WindowContextHelpButtonHint);
    connect(progressDialog, &QProgressDialog::canceled, this, &MainWindow::cancel);

    setMinimumSize(SmallestSize);
    setCentralWidget(view);

    markerSizeBox = new SliderSpinBox(this);
    markerSizeBox->label->setText(tr("Marker\nSize"));
    markerSizeBox->spinBox->setRange(1, 500);
    markerSizeBox->slider->setRange(1, 500);
    markerSizeBox->slider->setValue(storedMarkerSize());
    connect(markerSizeBox, &SliderSpinBox::valueChanged, this, &MainWindow::setMarkerSize);

    auto* decrease = new QShortcut(QKeySequence("["), this, nullptr, nullptr, Qt::WindowShortcut);
    connect(decrease, &QShortcut::activated, this, &MainWindow::decreaseMarkerSize);
    auto* increase = new QShortcut(QKeySequence("]"), this, nullptr, nullptr, Qt::WindowShortcut);
    connect(increase, &QShortcut::activated, this, &MainWindow::increaseMarkerSize);

    // Connected before the start value is set, so a stored tolerance is reported (and stored).
    toleranceBox = new SliderSpinBox(this);
    toleranceBox->label->setText(tr("Tolerance"));
    toleranceBox->spinBox->setRange(0, 255);
    toleranceBox->slider->setRange(0, 255);
    connect(toleranceBox, &SliderSpinBox::valueChanged, this, &MainWindow::setTolerance);
    toleranceBox->slider->setValue(storedTolerance());

    setAcceptDrops(true);

    createActions();
    readSettings();
    createMenus();
    createToolBars();
    createStatusBar();

    connect(view, &MainView::zoomFactorChanged, this, &MainWindow::zoomFactorChanged);
    setCurrentFile("");
    view->setFocus(Qt::OtherFocusReason);
    updateActions();
}

MainWindow::~MainWindow()
{
    // A fill run still in progress is cancelled and waited for by fillWorkers, destroyed after
    // this body.

    // The canvas outlives this body (it is a Qt child), so it must let go of the layers and
    // tools before they are deleted.
    view->setTool(nullptr);
    view->savedTool = nullptr;
    view->setDocument(nullptr);
    delete viewOriginalLayer;
    delete document;
    delete markerTool;
    delete lineTool;
    delete magicWandTool;
    delete lassoTool;
    delete polygonalLassoTool;
}

void MainWindow::showEvent(QShowEvent* event)
{
    Q_UNUSED(event);
    // Button texts and the option bars' captions differ by language and the style sheet pads
    // every button, so the smallest window must be as wide as its toolbars need; measured here,
    // where both are in place.
    const int toolBarsWidth =
        topToolBarsWidth({fileToolBar, editToolBar, viewToolBar, mendfillToolBar, helpToolBar},
                         {markerToolBar, magicWandToolBar});
    setMinimumWidth(qMax(SmallestSize.width(), toolBarsWidth));
    if (!firstShow)
        return;
    firstShow = false;
    QTimer::singleShot(FirstShowDelayMs, view, &MainView::zoomToFit);
    if (showWelcomeScreen())
        QTimer::singleShot(FirstShowDelayMs, this, &MainWindow::welcome);
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    writeSettings();
    if (maybeSave())
        event->accept();
    else
        event->ignore();
}

void MainWindow::about()
{
    AboutDlg dialog(this);
    dialog.exec();
}

void MainWindow::settings()
{
    SettingsDlg dialog(this);
    dialog.exec();
}

void MainWindow::hideOriginal()
{
    view->removeLayer(viewOriginalLayer);
    if (viewOriginalLayer) {
        delete viewOriginalLayer;
        viewOriginalLayer = nullptr;
    }
    view->update();
}

void MainWindow::increaseMarkerSize()
{
    if (view->currentTool != markerTool)
        return;
    markerSizeBox->slider->setValue(markerSizeBox->slider->value() + MarkerSizeStep);
}

void MainWindow::decreaseMarkerSize()
{
    if (view->currentTool != markerTool)
        return;
    markerSizeBox->slider->setValue(markerSizeBox->slider->value() - MarkerSizeStep);
}
