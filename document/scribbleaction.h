#pragma once

#include <QJsonObject>
#include <QPoint>
#include <QRect>
#include <QRgb>
#include <QVector>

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

// Helpers shared by the point-based strokes.

// Bounding box of the points, edges included; the null rectangle for no points.
QRect pointsBoundingBox(const QVector<QPoint>& points);
// The points of the "Points" array of a stroke's JSON form, clamped to where a picture can
// reach; anything unreadable reads as 0.
QVector<QPoint> pointsFromJson(const QJsonObject& json);
// Writes "Color", "Type" and "Points" of a point-based stroke.
void writeStrokeJson(QJsonObject& json, QRgb color, const QVector<QPoint>& points);
