#pragma once

#include "layertool.h"

#include <QPen>
#include <QRect>

class LassoAction;

// Free-hand lasso: records an outline while the button is held and fills it at the release.
class LassoTool : public LayerTool
{
    Q_OBJECT

public:
    explicit LassoTool(MainView* view);
    ~LassoTool() override;

    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paint(QPainter* painter) override;

    // r normalized and grown by the canvas's outline margin: the area the outline may cover.
    QRect outlineRect(const QRect& r) const;
    void endGesture() override;

    LassoAction* currentAction = nullptr;

protected:
    QPen outlinePen() const;
    // Pushes the open polygon onto the current layer (or drops it when there is nothing to push).
    void pushPolygon();
    // Repaint request through the current layer's canvas.
    void repaint(const QRect& r);
};
