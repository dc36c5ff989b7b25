#pragma once

#include "layertool.h"

#include <QPixmap>
#include <QPoint>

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
    // Ends an open stroke as a release at its last point would (used when panning takes over).
    void finishStroke();

    MarkerAction* currentAction = nullptr;
    int size;
    QPixmap cursorPixmap;
    int shiftCount = 0;
    bool horizontal = true;
};
