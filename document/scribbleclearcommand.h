#pragma once

#include <QUndoCommand>
#include <QVector>

class Scribble;
class ScribbleAction;

// Removes every stroke of a mask or donor layer; undo puts the saved list back. Owns no stroke.
class ScribbleClearCommand : public QUndoCommand
{
public:
    explicit ScribbleClearCommand(Scribble* layer);
    ~ScribbleClearCommand() override;

    void undo() override;
    void redo() override;

    Scribble* layer;
    QVector<ScribbleAction*> savedActions;
};
