#include "scribbleaction.h"

#include <QColor>
#include <QJsonArray>
#include <QJsonValue>

#include <algorithm>
#include <cmath>
#include <limits>

QRect pointsBoundingBox(const QVector<QPoint>& points)
{
    if (points.isEmpty())
        return QRect();
    int left = points.first().x();
    int right = left;
    int top = points.first().y();
    int bottom = top;
    for (const QPoint& p : points) {
        left = std::min(left, p.x());
        right = std::max(right, p.x());
        top = std::min(top, p.y());
        bottom = std::max(bottom, p.y());
    }
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

// An integral number within the range of int; anything else reads as 0.
static int jsonInt(const QJsonValue& value)
{
    if (!value.isDouble())
        return 0;
    const double d = value.toDouble();
    if (std::trunc(d) != d || d < std::numeric_limits<int>::min() ||
        d > std::numeric_limits<int>::max())
        return 0;
    return int(d);
}

// Furthest a point read from JSON lies from the origin on either axis. No side of a picture is
// longer than 2^29 pixels, so a point clamped here stays outside every picture it was outside of,
// and the rectangles built from such points, grown by a pen margin, keep their sides within int.
static const int JsonCoordinateLimit = 1 << 29;

static int jsonCoordinate(const QJsonValue& value)
{
    return std::clamp(jsonInt(value), -JsonCoordinateLimit, JsonCoordinateLimit);
}

QVector<QPoint> pointsFromJson(const QJsonObject& json)
{
    QVector<QPoint> points;
    const QJsonArray array = json.value("Points").toArray();
    for (const QJsonValue& element : array) {
        const QJsonObject point = element.toObject();
        points.append(QPoint(jsonCoordinate(point.value("x")), jsonCoordinate(point.value("y"))));
    }
    return points;
}

void writeStrokeJson(QJsonObject& json, QRgb color, const QVector<QPoint>& points)
{
    json.insert("Color", QColor(color).name());
    json.insert("Type", "Marker");
    QJsonArray array;
    for (const QPoint& p : points)
        array.append(QJsonObject{{"x", p.x()}, {"y", p.y()}});
    json.insert("Points", array);
}
