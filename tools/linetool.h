#pragma once

#include "layertool.h"

#include <QLine>
#include <QRect>
#include <QVector>

// Draws, moves and deletes the guide lines, and is what shows them while it is current. Each
// finished change is one undo step.
class LineTool : public LayerTool
{
    Q_OBJECT

public:
    explicit LineTool(MainView* view);

    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paint(QPainter* painter) override;
    void endGesture() override;

    int handleSize() const;

    QVector<QLine> savedLines;
    bool creating = false;
    int selectedLine = -1;
    int selectedEnd = -1;

private:
    QRect handleRect(const QPoint& point) const;
    QRect repaintRect(const QLine& line) const;
};
