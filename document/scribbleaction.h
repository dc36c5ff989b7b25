#pragma once

#include <QJsonObject>
#include <QRect>

class QPainter;

// A recorded stroke of a mask or donor layer: draws itself through a painter open on the layer
// image and knows the layer rectangle it covers.
class ScribbleAction
{
public:
    virtual ~ScribbleAction() = default;

    virtual void draw(QPainter* painter) = 0;
    virtual QRect boundingRect() = 0;
    virtual void fromJson(const QJsonObject& json) = 0;
    virtual void toJson(QJsonObject& json) = 0;
};
