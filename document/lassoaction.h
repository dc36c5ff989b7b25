#pragma once

#include "scribbleaction.h"

#include <QPoint>
#include <QRgb>
#include <QVector>

// A filled polygon, closed implicitly from the last vertex to the first.
class LassoAction : public ScribbleAction
{
public:
    explicit LassoAction(QRgb color);

    void draw(QPainter* painter) override;
    QRect boundingRect() override;
    void fromJson(const QJsonObject& json) override;
    void toJson(QJsonObject& json) override;

    QVector<QPoint> points;
    QRgb color;
};
