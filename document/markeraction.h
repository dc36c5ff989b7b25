#pragma once

#include "scribbleaction.h"

#include <QPoint>
#include <QRgb>
#include <QVector>

// A freehand brush stroke: a polyline drawn with a round pen of fixed width.
class MarkerAction : public ScribbleAction
{
public:
    MarkerAction(QRgb color, int width);

    void draw(QPainter* painter) override;
    QRect boundingRect() override;
    void fromJson(const QJsonObject& json) override;
    void toJson(QJsonObject& json) override;

    // Draws the newest segment while the stroke is recorded and returns its rectangle.
    QRect drawLastSegment(QPainter* painter);

    QVector<QPoint> points;
    int width;
    QRgb color;
};
