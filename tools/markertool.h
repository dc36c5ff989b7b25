#pragma once

#include "layertool.h"

#include <QPixmap>
#include <QPoint>
#include <QRect>

class MarkerAction;

// Freehand round-brush strokes on the current layer; with colour -1 it erases. Segments are
// painted live while dragging, and the release pushes the whole stroke as one undo step.
class MarkerTool : public LayerTool
{
public:
    MarkerTool(MainView* view, int size);
    ~MarkerTool() override;

    QCursor cursor() override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

    void paintLastSegment();
    void constrainPoint(QPoint& p, bool shiftHeld);
    void endGesture() override;

    MarkerAction* currentAction = nullptr;
    int size;
    QPixmap cursorPixmap;
    int shiftCount = 0;
    bool horizontal = true;

private:
    void finishStroke(QPoint p, bool shiftHeld);
    void discardStroke();

    // Union of the segments painted live for the open stroke.
    QRect liveRect;
};
