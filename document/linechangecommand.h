/*
 * Declares an undo command that holds full copies of the line lists before and after an edit, plus
 * a guide layer it never deletes.
 */
#pragma once

#include <QLine>
#include <QUndoCommand>
#include <QVector>

class GuideLayer;

// Replaces the guide lines of a guide layer.
class LineChangeCommand : public QUndoCommand
{
public:
    LineChangeCommand(GuideLayer* layer, const QVector<QLine>& before, const QVector<QLine>& after);
    ~LineChangeCommand() override;

    void undo() override;
    void redo() override;

    GuideLayer* layer;
    QVector<QLine> before;
    QVector<QLine> after;
};
