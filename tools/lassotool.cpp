/*
 * Draws a lasso polygon. A left press starts a LassoAction, and each move adds the event's point
 * and repaints the dashed outline's area. A release or an ended gesture hands the finished polygon
 * to the undo stack as a change of the current scribble layer. The tool owns the open polygon
 * until then, and paint draws it as an outline over the view.
 */
#include "lassotool.h"

#include "document.h"
#include "lassoaction.h"
#include "mainview.h"
#include "scribble.h"
#include "scribblechangecommand.h"

#include <QMouseEvent>
#include <QPainter>

LassoTool::LassoTool(MainView* view) : LayerTool(view)
{
}

LassoTool::~LassoTool()
{
    // Deletes a polygon still open when the tool goes away.
    delete currentAction;
}

QRect LassoTool::outlineRect(const QRect& r) const
{
    const int m = view->outlineMargin();
    // Normalized first, so a rectangle with negative size still grows outward by the view's margin
    // on each side.
    return r.normalized().adjusted(-m, -m, m, m);
}

QPen LassoTool::outlinePen() const
{
    return QPen(QBrush(Qt::black), view->outlineWidth(), Qt::DashLine, Qt::SquareCap,
                Qt::BevelJoin);
}

void LassoTool::repaint(const QRect& r)
{
    Layer* layer = view->currentLayer;
    // Nothing is repainted when there is no current layer or that layer has no view.
    if (layer && layer->view)
        layer->view->updateImageRect(r);
}

void LassoTool::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // A polygon left open by a missed release is dropped; nothing of it was painted to a layer.
    delete currentAction;
    currentAction = new LassoAction(color);
    currentAction->points.append(event->localPos().toPoint());
}

void LassoTool::mouseMoveEvent(QMouseEvent* event)
{
    if (!currentAction)
        return;
    // Repaints the whole outline's bounding area on each move, not only the new segment.
    currentAction->points.append(event->localPos().toPoint());
    repaint(outlineRect(currentAction->boundingRect()));
}

void LassoTool::mouseReleaseEvent(QMouseEvent*)
{
    // The release of any button ends the polygon.
    if (currentAction)
        pushPolygon();
}

void LassoTool::endGesture()
{
    if (currentAction)
        pushPolygon();
}

void LassoTool::pushPolygon()
{
    LassoAction* polygon = currentAction;
    // The tool lets go of the polygon first, so every path below leaves currentAction null.
    currentAction = nullptr;
    auto* scribble = qobject_cast<Scribble*>(view->currentLayer);
    // A dropped polygon still repaints the whole view, so the outline drawn while dragging
    // disappears.
    if (polygon->boundingRect().isNull() || !scribble || !view->document) {
        delete polygon;
        view->update();
        return;
    }
    // Taken before the push: the outline's area, which the push alone would not repaint.
    const QRect r = outlineRect(polygon->boundingRect());
    // The command receives the polygon, and the tool no longer deletes it.
    view->document->undoStack.push(new ScribbleChangeCommand(scribble, polygon));
    repaint(r);
}

void LassoTool::paint(QPainter* painter)
{
    painter->setRenderHint(QPainter::Antialiasing, true);
    // A single point draws no line.
    if (currentAction && currentAction->points.size() > 1) {
        painter->setPen(outlinePen());
        painter->drawPolyline(currentAction->points.constData(), currentAction->points.size());
    }
    // Switched back off so later drawing with this painter is not antialiased.
    painter->setRenderHint(QPainter::Antialiasing, false);
}
