/*
 * Rebuilds a stroke layer from its action list. redraw optionally clears the image, replays every
 * action in order, stores the clamped union of their rectangles in changedRect and emits changed.
 * clear and removeAction edit the list, then redraw and repaint.
 */
#include "scribble.h"

#include "scribbleaction.h"

#include <QPainter>

Scribble::Scribble(int width, int height)
{
    createImage(width, height);
    opacity = 50;
}

void Scribble::clear()
{
    actions.clear();
    redraw(true);
    requestRepaint(QRect());
}

void Scribble::redraw(bool clearFirst)
{
    if (clearFirst) {
        image->fill(0);
        changedRect = QRect();
    }
    QRect r = renderActions();
    // Each edge is clamped on its own, so strokes wholly outside the picture give an invalid
    // rectangle rather than an edge strip of the picture.
    if (r.left() < 0)
        r.setLeft(0);
    if (r.top() < 0)
        r.setTop(0);
    if (r.right() > image->width() - 1)
        r.setRight(image->width() - 1);
    if (r.bottom() > image->height() - 1)
        r.setBottom(image->height() - 1);
    changedRect = r;
    emit changed();
}

void Scribble::removeAction(ScribbleAction* action)
{
    const int index = actions.indexOf(action);
    if (index < 0)
        return;
    actions.remove(index);
    redraw(true);
    // The removed stroke still exists, owned by its command, so its rectangle bounds the repaint.
    requestRepaint(action->boundingRect());
}

QRect Scribble::renderActions()
{
    QPainter painter(image);
    // Without antialiasing every drawn pixel keeps its exact colour code.
    painter.setRenderHint(QPainter::Antialiasing, false);
    QRect r;
    for (ScribbleAction* action : qAsConst(actions)) {
        r = r.united(action->boundingRect());
        // Saving and restoring keeps an eraser's clear composition mode and pen from carrying over
        // to the next action.
        painter.save();
        action->draw(&painter);
        painter.restore();
    }
    painter.end();
    return r;
}
