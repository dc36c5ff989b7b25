/*
 * Polygonal lasso built from clicks. The first left press opens a LassoAction with that vertex,
 * and each later press adds a vertex. A press inside the box around the first vertex closes the
 * polygon through pushPolygon. Between clicks, a rubber band from the last vertex follows the
 * mouse, with the old and new band areas repainted. Escape drops the open polygon, while releases
 * and endGesture do nothing, so a polygon stays open across tool and layer changes.
 */
#include "polygonallassotool.h"

#include "lassoaction.h"
#include "mainview.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace {
// The rectangle spanned by two points, both inside, whatever their order.
QRect spanned(const QPoint& a, const QPoint& b)
{
    return QRect(QPoint(qMin(a.x(), b.x()), qMin(a.y(), b.y())),
                 QPoint(qMax(a.x(), b.x()), qMax(a.y(), b.y())));
}
} // namespace

PolygonalLassoTool::PolygonalLassoTool(MainView* view) : LassoTool(view)
{
}

QRect PolygonalLassoTool::startBox(const QPoint& vertex) const
{
    // The box is sized like the line tool's handles: with handleSize 9 it spans the vertex ±4.
    const int b = view->handleSize() / 2;
    return QRect(QPoint(vertex.x() - b, vertex.y() - b), QPoint(vertex.x() + b, vertex.y() + b));
}

void PolygonalLassoTool::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint p = event->localPos().toPoint();
    // cursorPos is where the rubber band ends.
    cursorPos = p;
    if (!currentAction) {
        currentAction = new LassoAction(color);
        currentAction->points.append(p);
        // This repaints the start circle that paint draws around the first vertex.
        view->updateImageRect(outlineRect(startBox(p)));
        return;
    }
    currentAction->points.append(p);
    // The closing vertex is also appended before the test, so the polygon ends at the click rather
    // than exactly on the first vertex.
    if (startBox(currentAction->points.first()).contains(p)) {
        pushPolygon();
        view->update();
    }
}

void PolygonalLassoTool::mouseMoveEvent(QMouseEvent* event)
{
    if (!currentAction)
        return;
    const QPoint p = event->localPos().toPoint();
    const QPoint last = currentAction->points.last();
    // The old band area and the new one are each grown by the outline margin.
    repaint(outlineRect(spanned(last, cursorPos)) | outlineRect(spanned(last, p)));
    cursorPos = p;
}

void PolygonalLassoTool::mouseReleaseEvent(QMouseEvent*)
{
}

void PolygonalLassoTool::keyPressEvent(QKeyEvent* event)
{
    if (event->key() != Qt::Key_Escape)
        return;
    // Escape drops the vertices with no undo step.
    delete currentAction;
    currentAction = nullptr;
    view->update();
}

void PolygonalLassoTool::endGesture()
{
}

void PolygonalLassoTool::paint(QPainter* painter)
{
    if (!currentAction || currentAction->points.isEmpty())
        return;
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setPen(QPen(QBrush(Qt::black), 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter->setBrush(Qt::white);
    painter->drawEllipse(startBox(currentAction->points.first()));
    painter->setPen(outlinePen());
    painter->setBrush(Qt::NoBrush);
    // The band is a copy, so the cursor end is never stored in the action.
    QVector<QPoint> band = currentAction->points;
    band.append(cursorPos);
    painter->drawPolyline(band.constData(), band.size());
    painter->setRenderHint(QPainter::Antialiasing, false);
}
