// Tool and mode switching, the marker size and tolerance, and the enabled states of the actions.
#include "mainwindow.h"

#include "document.h"
#include "donor.h"
#include "guidelayer.h"
#include "imagelayer.h"
#include "lassotool.h"
#include "linetool.h"
#include "magicwandtool.h"
#include "mainview.h"
#include "markertool.h"
#include "polygonallassotool.h"
#include "scribble.h"
#include "settingskeys.h"

#include <QAction>
#include <QLabel>
#include <QSettings>
#include <QToolBar>
#include <QToolButton>

// Each call makes a fresh QSettings, so it returns what setMarkerSize last stored, or 40 when the
// key is absent.
int storedMarkerSize()
{
    return QSettings().value(SettingsKeys::MarkerSize, SettingsKeys::MarkerSizeDefault).toInt();
}

// Returns the value setTolerance last stored, or 30 when the key is absent.
int storedTolerance()
{
    return QSettings()
        .value(SettingsKeys::MagicWandTolerance, SettingsKeys::MagicWandToleranceDefault)
        .toInt();
}

namespace {
// A gesture belongs to the layer it began on: an open stroke or lasso ends, as a release would,
// before the tools turn to another layer (a change of tool ends it in MainView::setTool).
void setCurrentLayer(MainView* view, Layer* layer)
{
    // An open gesture ends only when the layer really changes, so re-selecting the same layer
    // keeps a stroke going; with no tool set there is nothing to end.
    if (view->currentLayer != layer && view->currentTool)
        view->currentTool->endGesture();
    view->currentLayer = layer;
}
} // namespace

// The tool and mode slots run only while a picture is open: their actions sit on toolbars that
// are hidden otherwise, so their shortcuts cannot fire either.

void MainWindow::setMarker()
{
    markerToolBar->show();
    // The marker and the eraser share markerTool; its colour is set by setEraser and
    // updateToolColor, not here.
    markerAct->setChecked(true);
    view->setTool(markerTool);
}

void MainWindow::setLasso()
{
    view->setTool(lassoTool);
}

void MainWindow::setPolygon()
{
    view->setTool(polygonalLassoTool);
}

void MainWindow::setMagicWand()
{
    view->setTool(magicWandTool);
}

void MainWindow::setEraser()
{
    markerTool->color = EraserColor;
    view->setTool(markerTool);
}

void MainWindow::setLine()
{
    // The layer is switched before visibility changes, so an open gesture ends on the layer it
    // began on; only the guide layer is then shown.
    setCurrentLayer(view, document->guideLayer);
    document->donorLayer->setVisible(false);
    document->guideLayer->setVisible(true);
    view->setTool(lineTool);
}

void MainWindow::setMove()
{
    view->usePanTool();
}

void MainWindow::setMaskMode()
{
    maskAct->setChecked(true);
    document->donorLayer->setVisible(false);
    document->guideLayer->setVisible(false);
    setCurrentLayer(view, document->maskLayer);
    // The unchanged tool is set again now that currentLayer names the mask layer; updateToolColor
    // below sets it once more with the mask colour.
    view->setTool(view->currentTool);
    updateToolColor();
}

void MainWindow::setDonorMode()
{
    document->guideLayer->setVisible(false);
    document->donorLayer->setVisible(true);
    setCurrentLayer(view, document->donorLayer);
    view->setTool(view->currentTool);
    updateToolColor();
}

void MainWindow::updateToolColor()
{
    // The eraser stays an eraser in either mode.
    QRgb color = MaskRed;
    // The eraser wins over the mode: with eraser and donor both checked the colour is EraserColor,
    // with only donor checked DonorGreen, otherwise MaskRed.
    if (eraserAct->isChecked())
        color = EraserColor;
    else if (donorAct->isChecked())
        color = DonorGreen;
    if (!view->currentTool)
        return;
    view->currentTool->color = color;
    view->setTool(view->currentTool);
}

void MainWindow::toolChanged()
{
    // Guide lines and panning do not draw on mask or donor, so that toolbar is hidden for them;
    // for any other tool the checked mode is entered again, which also moves the current layer off
    // the guide layer and recolours the tool.
    maskDonorToolBar->setVisible(!guideLinesAct->isChecked() && !moveImageAct->isChecked());
    if (!guideLinesAct->isChecked()) {
        if (donorAct->isChecked())
            setDonorMode();
        else
            setMaskMode();
    }
    // Both option toolbars are hidden first, so at most one is shown: the one belonging to the
    // current tool.
    markerToolBar->hide();
    magicWandToolBar->hide();
    if (view->currentTool == markerTool)
        markerToolBar->show();
    else if (view->currentTool == magicWandTool)
        magicWandToolBar->show();
}

void MainWindow::setMarkerSize(int size)
{
    markerTool->size = size;
    view->setCursor(markerTool->cursor());
    // Stored at once, so storedMarkerSize returns the new size on the next start.
    QSettings().setValue(SettingsKeys::MarkerSize, size);
}

void MainWindow::setTolerance(int tolerance)
{
    magicWandTool->tolerance = tolerance;
    QSettings().setValue(SettingsKeys::MagicWandTolerance, tolerance);
}

void MainWindow::zoomFactorChanged(float zoom)
{
    // The percentage is truncated, not rounded: a zoom of 0.256 shows "25%".
    zoomLabel->setText(QString("%1%").arg(static_cast<int>(zoom * 100.0f)));
    normalSizeAct->setEnabled(zoom != 1.0f);
    zoomInAct->setEnabled(zoom < MainView::MaxZoom);
    zoomOutAct->setEnabled(zoom > MainView::MinZoom);
}

void MainWindow::maskOrDonorChanged()
{
    // A valid changedRect means the layer holds marks. Mendfill needs both mask and donor,
    // clearing the selection needs either, and with no document all four actions are disabled.
    const bool mask = document && document->maskLayer->changedRect.isValid();
    const bool donor = document && document->donorLayer->changedRect.isValid();
    saveMaskAct->setEnabled(mask);
    clearDonorAct->setEnabled(donor);
    mendfillAct->setEnabled(mask && donor);
    clearSelectionAct->setEnabled(mask || donor);
}

void MainWindow::updateActions()
{
    const bool loaded = document && document->imageLayer && document->imageLayer->image &&
                        !document->imageLayer->image->isNull();
    zoomLabel->setVisible(loaded);
    for (QAction* action : {copyAct, closeAct, zoomInAct, zoomOutAct, zoomToFitAct, normalSizeAct,
                            saveAct, saveAsAct, loadMaskAct})
        action->setEnabled(loaded);
    viewOriginalButton->setEnabled(loaded);
    // These start disabled even with a picture loaded; maskOrDonorChanged enables them once the
    // layers hold marks.
    for (QAction* action : {saveMaskAct, mendfillAct, clearSelectionAct, clearDonorAct})
        action->setEnabled(false);
    maskDonorToolBar->setVisible(loaded);
    toolsToolBar->setVisible(loaded);
    markerToolBar->hide();
    magicWandToolBar->hide();
}
