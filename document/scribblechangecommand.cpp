#include "scribblechangecommand.h"

#include "scribble.h"
#include "scribbleaction.h"

ScribbleChangeCommand::ScribbleChangeCommand(Scribble* layer, ScribbleAction* action)
    : layer(layer), action(action)
{
}

// Runs after the document has deleted its layers: must not touch the layer.
ScribbleChangeCommand::~ScribbleChangeCommand()
{
    delete action;
}

void ScribbleChangeCommand::undo()
{
    layer->removeAction(action);
}

void ScribbleChangeCommand::redo()
{
    layer->actions.append(action);
    layer->redraw(true);
    layer->requestRepaint(action->boundingRect());
}
