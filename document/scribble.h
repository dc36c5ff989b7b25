#pragma once

#include "layer.h"

#include <QVector>

class ScribbleAction;

// A layer rendered from an ordered list of recorded strokes; every change of the list repaints
// the whole image and records the area the strokes cover in changedRect.
class Scribble : public Layer
{
    Q_OBJECT

public:
    Scribble(int width, int height);

    virtual void clear();
    virtual void redraw(bool clearFirst);

    void removeAction(ScribbleAction* action);
    QRect renderActions();

    // Not owned: the undo command that added a stroke owns it.
    QVector<ScribbleAction*> actions;
};
