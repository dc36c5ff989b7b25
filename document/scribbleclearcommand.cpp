#include "scribbleclearcommand.h"

#include "scribble.h"

ScribbleClearCommand::ScribbleClearCommand(Scribble* layer)
    : layer(layer), savedActions(layer->actions)
{
}

// The saved strokes belong to the commands below this one (or to the donor).
ScribbleClearCommand::~ScribbleClearCommand() = default;

void ScribbleClearCommand::undo()
{
    layer->actions = savedActions;
    layer->redraw(true);
    layer->requestRepaint(QRect());
}

void ScribbleClearCommand::redo()
{
    layer->clear();
}
