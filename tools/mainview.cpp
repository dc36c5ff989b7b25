/*
 * Canvas widget that holds the document's layers in paint order (picture, mask, donor, guide) and
 * a current tool. Widget positions map to picture positions as (widget - offset) / zoomFactor.
 * Mouse events are rebuilt in picture coordinates before they reach the tool, and key events reach
 * it after the arrow keys and space bar are handled here. Zooming keeps the picture point under
 * the cursor, or the widget centre, fixed. The space bar swaps in the pan tool until its release,
 * and both tool and document changes first end the current tool's open gesture.
 */
#include "mainview.h"

#include "document.h"
#include "donor.h"
#include "guidelayer.h"
#include "imagelayer.h"
#include "layertool.h"
#include "movetool.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOption>
#include <QWheelEvent>

#include <cmath>
#include <cstdlib>

namespace {
// The zoom step is added, not multiplied: one zoomIn from 1.0 gives 1.12.
const double ZoomStep = 0.12;
// This is the number of widget pixels the picture moves per arrow key.
const int ArrowPanStep = 10;
} // namespace

MainView::MainView()
{
    // The canvas creates the pan tool and deletes it in the destructor.
    panTool = new MoveTool(this);
    // Mouse tracking delivers moves with no button held, which the tools use for hover cursors and
    // rubber bands.
    setAttribute(Qt::WA_MouseTracking);
}

MainView::~MainView()
{
    // The layers are only detached here, not deleted.
    clearLayers();
    delete panTool;
}

void MainView::setDocument(Document* document)
{
    // A gesture under way belongs to the picture it began on: it ends there, as a release would,
    // before that picture goes.
    if (currentTool && document != this->document)
        currentTool->endGesture();
    this->document = document;
    if (!document) {
        clearLayers();
        unsetCursor();
        update();
        return;
    }
    addLayer(document->imageLayer);
    addLayer(document->maskLayer);
    addLayer(document->donorLayer);
    addLayer(document->guideLayer);
    // The mask layer starts as current. Mouse events, and key events other than space and the
    // arrows, reach the tool only while a current layer is set.
    currentLayer = document->maskLayer;
    if (currentLayer && currentTool) {
        setCursor(currentTool->cursor());
        update();
    }
    update();
}

void MainView::addLayer(Layer* layer)
{
    // A null layer is skipped, so the other layers still load. Append order is paint order.
    if (!layer)
        return;
    layers.append(layer);
    layer->view = this;
}

void MainView::removeLayer(Layer* layer)
{
    if (!layer)
        return;
    // Clearing currentLayer stops mouse and key forwarding to the tool until a layer is current
    // again.
    if (layer == currentLayer)
        currentLayer = nullptr;
    layers.removeOne(layer);
    layer->view = nullptr;
}

void MainView::clearLayers()
{
    currentLayer = nullptr;
    for (Layer* layer : qAsConst(layers))
        layer->view = nullptr;
    layers.clear();
}

void MainView::setTool(LayerTool* tool)
{
    // A gesture belongs to the tool that began it: it ends, as a release would, before another
    // tool takes the mouse, so nothing painted live is left outside the layer's strokes.
    if (currentTool && currentTool != tool)
        currentTool->endGesture();
    currentTool = tool;
    if (!tool)
        return;
    // Without a document the cursor is left as it is.
    if (document)
        setCursor(tool->cursor());
    update();
}

void MainView::usePanTool()
{
    // A pan drag under way (the "Move Image" tool) goes on when the space bar is pressed too:
    // setTool ends a gesture only when the tool changes.
    savedTool = currentTool;
    setTool(panTool);
}

void MainView::setZoomFactor(float zoom, int x, int y)
{
    if (!document)
        return;
    // A near-equal zoom returns early, without emitting or repainting.
    if (std::fabs(zoom - zoomFactor) < 1e-4f)
        return;

    const QPointF p = mapToImage(QPointF(x, y));
    const QImage* picture = document->imageLayer->image;
    // An anchor outside the picture falls back to the widget centre, through the (0,0) case below.
    if (p.x() < 0 || p.x() >= picture->width() || p.y() < 0 || p.y() >= picture->height())
        x = y = 0;

    const float z = qBound(MinZoom, zoom, MaxZoom);
    // (0,0) means no anchor, so a real event at the widget's top-left corner also zooms about the
    // centre.
    if (x == 0 && y == 0) {
        x = width() / 2;
        y = height() / 2;
    }
    // These are the picture points under the anchor before and after the change. Shifting offset
    // by their difference times the new zoom puts the old point back under the anchor. Example:
    // offset 0, anchor x 100, zoom 1 to 2. The old point is 100 and the new one 50, so offset
    // moves by -100, and picture x 100 maps to 200 - 100 = 100 again.
    const QPointF oldPoint((x - offset.x()) / zoomFactor, (y - offset.y()) / zoomFactor);
    zoomFactor = z;
    const QPointF newPoint((x - offset.x()) / z, (y - offset.y()) / z);
    // Whole widget pixels only, so the picture does not drift by fractions while zooming.
    offset -=
        QPointF((oldPoint.x() - newPoint.x()) * z, (oldPoint.y() - newPoint.y()) * z).toPoint();

    emit zoomFactorChanged(zoomFactor);
    update();
}

void MainView::zoomIn()
{
    // The (0,0) anchor makes the button zooms centre on the widget.
    setZoomFactor(float(double(zoomFactor) + ZoomStep), 0, 0);
}

void MainView::zoomOut()
{
    setZoomFactor(float(double(zoomFactor) - ZoomStep), 0, 0);
}

void MainView::normalSize()
{
    if (!document)
        return;
    setZoomFactor(1.0f, 0, 0);
    centerImage();
}

void MainView::zoomToFit()
{
    if (!document)
        return;
    const QImage* picture = document->imageLayer->image;
    // This is the largest zoom that shows the whole picture. A 2000x1000 picture in an 800x600
    // view gives min(0.6, 0.4) = 0.4, which setZoomFactor then clamps to the limits.
    const float z = std::min(float(height()) / float(picture->height()),
                             float(width()) / float(picture->width()));
    setZoomFactor(z, 0, 0);
    centerImage();
}

void MainView::centerImage()
{
    // The offset puts the scaled picture's centre on the widget's centre. This needs a document,
    // which both callers check.
    const QImage* picture = document->imageLayer->image;
    offset = QPointF(width() / 2.0 - picture->width() * double(zoomFactor) / 2.0,
                     height() / 2.0 - picture->height() * double(zoomFactor) / 2.0);
    update();
}

void MainView::updateImageRect(const QRect& rect)
{
    // An invalid rectangle repaints the whole widget.
    if (!rect.isValid()) {
        update();
        return;
    }
    const double z = zoomFactor;
    // Picture edges are mapped to widget coordinates. A rectangle at x 10 with width 5, at zoom 2
    // and offset 30, spans widget x 50 to 60.
    const double left = rect.x() * z + offset.x();
    const double top = rect.y() * z + offset.y();
    const double right = (rect.x() + rect.width()) * z + offset.x();
    const double bottom = (rect.y() + rect.height()) * z + offset.y();
    update(QRectF(left, top, right - left, bottom - top).toRect());
}

QPointF MainView::mapToImage(const QPointF& point) const
{
    return QPointF((point.x() - offset.x()) / zoomFactor, (point.y() - offset.y()) / zoomFactor);
}

QRectF MainView::mapRectToImage(const QRectF& rect) const
{
    return QRectF(mapToImage(rect.topLeft()),
                  mapToImage(QPointF(rect.x() + rect.width(), rect.y() + rect.height())));
}

int MainView::handleSize() const
{
    // Two average character widths on screen are converted to picture pixels and rounded up, so
    // handles keep their screen size. 16 screen pixels at zoom 2 gives 8.
    const int twiceCharWidth = 2 * fontMetrics().averageCharWidth();
    return int(std::ceil(float(twiceCharWidth) / zoomFactor));
}

int MainView::outlineWidth() const
{
    // This is about 5 screen pixels expressed in picture pixels, and at least 1. Zoom 0.5 gives 10
    // and zoom 10 gives 1.
    return std::max(1, int(std::ceil(5.0f / zoomFactor)));
}

int MainView::outlineMargin() const
{
    // Half the outline width plus one: a width of 10 gives 6.
    return outlineWidth() / 2 + 1;
}

void MainView::forwardMouseEvent(QMouseEvent* event)
{
    if (!currentTool)
        return;
    // The position is rounded to whole widget pixels before mapping. The picture point serves as
    // both the local and window position, while the screen position, buttons and modifiers are
    // kept.
    const QPointF picturePoint = mapToImage(QPointF(event->localPos().toPoint()));
    QMouseEvent mapped(event->type(), picturePoint, picturePoint, event->screenPos(),
                       event->button(), event->buttons(), event->modifiers());
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    // A double click reaches the tool as a press.
    case QEvent::MouseButtonDblClick:
        currentTool->mousePressEvent(&mapped);
        break;
    case QEvent::MouseMove:
        currentTool->mouseMoveEvent(&mapped);
        break;
    case QEvent::MouseButtonRelease:
        currentTool->mouseReleaseEvent(&mapped);
        break;
    default:
        break;
    }
}

void MainView::mousePressEvent(QMouseEvent* event)
{
    // Without a current layer the event goes neither to the tool nor to the base handler.
    if (!currentLayer)
        return;
    forwardMouseEvent(event);
    QWidget::mousePressEvent(event);
}

void MainView::mouseReleaseEvent(QMouseEvent* event)
{
    if (!currentLayer)
        return;
    forwardMouseEvent(event);
    QWidget::mouseReleaseEvent(event);
}

void MainView::mouseMoveEvent(QMouseEvent* event)
{
    if (!currentLayer)
        return;
    forwardMouseEvent(event);
    QWidget::mouseMoveEvent(event);
}

void MainView::wheelEvent(QWheelEvent* event)
{
    if (!document)
        return;
    // The larger of the two turns, as a sideways wheel or a tilted touchpad scroll gives it.
    const QPoint angle = event->angleDelta();
    // A positive delta zooms in: one notch of 120 multiplies the zoom by 1.12.
    const int delta = std::abs(angle.x()) > std::abs(angle.y()) ? angle.x() : angle.y();
    const float z = float(double(zoomFactor) * (1.0 + delta * 0.001));
    const QPointF position = event->position();
    setZoomFactor(z, qRound(position.x()), qRound(position.y()));
}

void MainView::keyPressEvent(QKeyEvent* event)
{
    // Auto-repeats of the space bar are ignored, so savedTool keeps the tool from before the first
    // press.
    if (event->key() == Qt::Key_Space && !event->isAutoRepeat()) {
        usePanTool();
        return;
    }
    switch (event->key()) {
    case Qt::Key_Left:
        // The arrows work with no document or layer. Left raises the offset, which moves the
        // picture right.
        offset.rx() += ArrowPanStep;
        update();
        return;
    case Qt::Key_Right:
        offset.rx() -= ArrowPanStep;
        update();
        return;
    case Qt::Key_Up:
        offset.ry() += ArrowPanStep;
        update();
        return;
    case Qt::Key_Down:
        offset.ry() -= ArrowPanStep;
        update();
        return;
    default:
        break;
    }
    if (!currentLayer)
        return;
    if (currentTool)
        currentTool->keyPressEvent(event);
    QWidget::keyPressEvent(event);
}

void MainView::keyReleaseEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Space && !event->isAutoRepeat()) {
        // Nothing needs restoring when no pan was started.
        if (savedTool) {
            // A pan drag begun while the space bar was down ends here (setTool ends it), and its
            // release goes to the restored tool; else the pan tool would follow the mouse at the
            // next space bar.
            setTool(savedTool);
            savedTool = nullptr;
        }
        return;
    }
    // Auto-repeat releases are not passed to the tool.
    if (!currentLayer || event->isAutoRepeat())
        return;
    if (currentTool)
        currentTool->keyReleaseEvent(event);
    QWidget::keyReleaseEvent(event);
}

void MainView::enterEvent(QEvent* event)
{
    // Entering the widget takes focus, so the space bar and arrows act without a click.
    setFocus(Qt::OtherFocusReason);
    QWidget::enterEvent(event);
}

void MainView::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    QStyleOption option;
    option.initFrom(this);
    // The style draws the background, also when there is no document.
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
    if (!document)
        return;

    painter.setRenderHint(QPainter::Antialiasing);
    painter.save();
    painter.translate(offset);
    // This is the same transform as mapToImage, so layers and tools paint in picture coordinates.
    painter.scale(zoomFactor, zoomFactor);
    // The exposed area is converted to picture coordinates and handed to each layer.
    const QRectF visible = mapRectToImage(QRectF(event->rect()));
    for (Layer* layer : qAsConst(layers)) {
        if (!layer->visible)
            continue;
        // Layer opacity is a percentage.
        painter.setOpacity(layer->opacity / 100.0f);
        layer->paint(&painter, visible);
    }
    // Tool feedback is painted at full opacity over all layers, and only while a layer is current,
    // as with input.
    if (currentLayer && currentTool) {
        painter.setOpacity(1.0);
        currentTool->paint(&painter);
    }
    painter.restore();
}

void MainView::resizeEvent(QResizeEvent* event)
{
    update();
    QWidget::resizeEvent(event);
}
