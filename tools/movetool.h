#pragma once

#include "layertool.h"

#include <QPointF>

// The pan tool: drags move the canvas's picture by the screen distance the mouse travels. The
// canvas owns the only one; it serves the space bar and the "Move Image" tool.
class MoveTool : public LayerTool
{
    Q_OBJECT

public:
    explicit MoveTool(MainView* view);

    QCursor cursor() override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    // Back to idle, as a release would.
    void endGesture() override;

    // Screen position of the last press or move; (0, 0) while no drag is under way.
    QPointF lastScreenPos;
};
