#pragma once

#include <QUndoCommand>

class Scribble;
class ScribbleAction;

// Adds one recorded stroke to a mask or donor layer; owns the stroke.
class ScribbleChangeCommand : public QUndoCommand
{
public:
    ScribbleChangeCommand(Scribble* layer, ScribbleAction* action);
    ~ScribbleChangeCommand() override;

    void undo() override;
    void redo() override;

    Scribble* layer;
    ScribbleAction* action;
};
