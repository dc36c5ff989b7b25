/*
 * Default behaviour for the tools: an arrow cursor, and paint, key and gesture-end handlers that
 * do nothing.
 */
#include "layertool.h"

LayerTool::LayerTool(MainView* view) : view(view)
{
}

QCursor LayerTool::cursor()
{
    return QCursor(Qt::ArrowCursor);
}

void LayerTool::paint(QPainter*)
{
}

void LayerTool::keyPressEvent(QKeyEvent*)
{
}

void LayerTool::keyReleaseEvent(QKeyEvent*)
{
}

void LayerTool::endGesture()
{
}
