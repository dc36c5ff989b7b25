#pragma once

#include "lassotool.h"

#include <QPoint>

// Polygonal lasso: collects vertices click by click and fills the polygon when the user clicks
// on its start handle again; Esc discards it.
class PolygonalLassoTool : public LassoTool
{
    Q_OBJECT

public:
    explicit PolygonalLassoTool(MainView* view);

    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paint(QPainter* painter) override;
    void keyPressEvent(QKeyEvent* event) override;
    // A polygon is built click by click, so panning leaves it open.
    void endGesture() override;

    // The start box around a vertex: the canvas's handle square.
    QRect startBox(const QPoint& vertex) const;

    // End of the rubber band: the last move or click while a polygon is open.
    QPoint cursorPos;
};
