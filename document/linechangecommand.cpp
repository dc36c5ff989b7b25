/*
 * Undo and redo each hand a complete stored line list to the guide layer, whose setLines redraws
 * the field and repaints.
 */
#include "linechangecommand.h"

#include "guidelayer.h"

LineChangeCommand::LineChangeCommand(GuideLayer* layer, const QVector<QLine>& before,
                                     const QVector<QLine>& after)
    : layer(layer), before(before), after(after)
{
}

LineChangeCommand::~LineChangeCommand() = default;

void LineChangeCommand::undo()
{
    layer->setLines(before);
}

void LineChangeCommand::redo()
{
    layer->setLines(after);
}
