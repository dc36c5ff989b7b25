/*
 * Round-brush marker on the current layer. A press starts a MarkerAction with the colour and a
 * width converted from screen to picture pixels. Each move adds a point, paints the last segment
 * straight into the layer image, and gathers the touched area in liveRect. The release, or
 * endGesture, adds a final point and pushes the action as one ScribbleChangeCommand. When there is
 * no Scribble layer or document, or the stroke's rectangle is null, the stroke is discarded and
 * the layer is redrawn from its strokes. Shift holds points on one horizontal or vertical line.
 */
#include "markertool.h"

#include "document.h"
#include "layer.h"
#include "mainview.h"
#include "markeraction.h"
#include "scribble.h"
#include "scribblechangecommand.h"

#include <QMouseEvent>
#include <QPainter>
#include <QSignalBlocker>

#include <cstdlib>

MarkerTool::MarkerTool(MainView* view, int size) : LayerTool(view), size(size)
{
    color = MaskRed;
}

MarkerTool::~MarkerTool()
{
    delete currentAction;
}

QCursor MarkerTool::cursor()
{
    // Sizes under 20 use the arrow cursor. Larger ones get a translucent circle of the brush size
    // with a cross inside.
    if (size < 20)
        return QCursor(Qt::ArrowCursor);

    cursorPixmap = QPixmap(size, size);
    cursorPixmap.fill(Qt::transparent);
    QPainter painter(&cursorPixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(0.4);
    // Colour -1, the eraser, shows as white.
    painter.setBrush(color == QRgb(-1) ? QBrush(Qt::white) : QBrush(QColor(color)));
    painter.setPen(QPen(Qt::black, 1));
    painter.drawEllipse(QRect(0, 0, size - 1, size - 1));
    const int q = size / 4;
    const int h = size / 2;
    painter.drawLine(q, h, 3 * q, h);
    painter.drawLine(h, q, h, 3 * q);
    painter.end();
    // A negative hot spot makes Qt use the pixmap's centre, which is the brush centre.
    return QCursor(cursorPixmap, -1, -1);
}

void MarkerTool::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    shiftCount = 0;
    // A stroke left open by a missed release is dropped, and its live pixels with it.
    if (currentAction)
        discardStroke();
    // The width is in picture pixels, so the stroke is about size screen pixels wide at this zoom.
    // Size 20 at zoom 2 gives 10, and truncation makes size 3 at zoom 4 give 0.
    const int width = int(float(size) / view->zoomFactor);
    currentAction = new MarkerAction(color, width);
    currentAction->points.append(event->localPos().toPoint());
    // liveRect starts empty for the new stroke.
    liveRect = QRect();
}

void MarkerTool::mouseMoveEvent(QMouseEvent* event)
{
    if (!currentAction)
        return;
    QPoint p = event->localPos().toPoint();
    constrainPoint(p, event->modifiers() & Qt::ShiftModifier);
    currentAction->points.append(p);
    paintLastSegment();
}

void MarkerTool::mouseReleaseEvent(QMouseEvent* event)
{
    if (!currentAction)
        return;
    finishStroke(event->localPos().toPoint(), event->modifiers() & Qt::ShiftModifier);
}

void MarkerTool::endGesture()
{
    // The stroke ends at its last recorded point, without Shift, just as a release there would end
    // it.
    if (currentAction)
        finishStroke(currentAction->points.last(), false);
}

void MarkerTool::finishStroke(QPoint p, bool shiftHeld)
{
    constrainPoint(p, shiftHeld);
    currentAction->points.append(p);
    MarkerAction* stroke = currentAction;
    currentAction = nullptr;
    auto* scribble = qobject_cast<Scribble*>(view->currentLayer);

    if (!scribble || !view->document || stroke->boundingRect().isNull()) {
        // Zero-length segments may have left a dot in the layer image.
        currentAction = stroke;
        discardStroke();
        return;
    }
    // The pixels painted live stay, since the stroke now goes to the undo stack.
    liveRect = QRect();
    view->document->undoStack.push(new ScribbleChangeCommand(scribble, stroke));
}

void MarkerTool::discardStroke()
{
    delete currentAction;
    currentAction = nullptr;
    // Render the layer again from its strokes so no live-painted pixel outlives the stroke.
    auto* scribble = qobject_cast<Scribble*>(view->currentLayer);
    if (scribble && liveRect.isValid()) {
        // The stroke list is unchanged, so nobody is told: a donor cleared by the user must not
        // take its automatic rectangle back from a render that is no mask change.
        const QSignalBlocker quiet(scribble);
        // The signal blocker limits only notifications; the layer image is still rebuilt from its
        // strokes.
        scribble->redraw(true);
        if (scribble->view)
            scribble->view->updateImageRect(liveRect);
    }
    liveRect = QRect();
}

void MarkerTool::paintLastSegment()
{
    Layer* layer = view->currentLayer;
    // Without a layer image nothing is painted live, but the points are still recorded.
    if (!layer || !layer->image)
        return;
    QPainter painter(layer->image);
    const QRect r = currentAction->drawLastSegment(&painter);
    painter.end();
    // The area is gathered so that a discard repaints exactly what was painted live.
    liveRect |= r;
    if (layer->view)
        layer->view->updateImageRect(r);
}

void MarkerTool::constrainPoint(QPoint& p, bool shiftHeld)
{
    if (!shiftHeld) {
        shiftCount = 0;
        return;
    }
    // Each point is constrained against the previous one, so the stroke stays on one line from
    // where Shift took effect.
    const QPoint last = currentAction->points.last();
    ++shiftCount;
    // The direction is chosen at the second Shift-held point; the first one uses the default or
    // the previous choice. Example: last (10,10) and p (30,14) give dx 20 > dy 4, so the line is
    // horizontal and p becomes (30,10).
    if (shiftCount == 2)
        horizontal = std::abs(p.x() - last.x()) > std::abs(p.y() - last.y());
    if (horizontal)
        p.setY(last.y());
    else
        p.setX(last.x());
}
