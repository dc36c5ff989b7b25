#include "movetool.h"

#include "mainview.h"

#include <QMouseEvent>

MoveTool::MoveTool(MainView* view) : LayerTool(view)
{
}

QCursor MoveTool::cursor()
{
    return QCursor(Qt::OpenHandCursor);
}

void MoveTool::mousePressEvent(QMouseEvent* event)
{
    lastScreenPos = event->screenPos();
}

void MoveTool::mouseMoveEvent(QMouseEvent* event)
{
    // Screen positions, not picture positions: the offset changes under the mouse as it pans.
    if (lastScreenPos.isNull())
        return;
    view->offset += event->screenPos() - lastScreenPos;
    view->update();
    lastScreenPos = event->screenPos();
}

void MoveTool::mouseReleaseEvent(QMouseEvent*)
{
    lastScreenPos = QPointF();
}

void MoveTool::endGesture()
{
    lastScreenPos = QPointF();
}
