#include "lassoaction.h"

#include "layer.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygon>

LassoAction::LassoAction(QRgb color) : color(color)
{
}

void LassoAction::draw(QPainter* painter)
{
    if (!painter)
        return;
    const QColor c(color);
    if (color == EraserColor)
        painter->setCompositionMode(QPainter::CompositionMode_Clear);
    painter->setPen(QPen(c, 1));
    painter->setBrush(Qt::NoBrush);
    // A polygon whose vertices are all one pixel (a click without a drag) has an outline of that
    // one pixel, but Qt draws nothing for it; its 1 x 1 rectangle must not stay unmarked.
    if (!points.isEmpty() && pointsBoundingBox(points).size() == QSize(1, 1)) {
        painter->drawPoint(points.first());
        return;
    }
    const QPolygon polygon(points);
    painter->drawPolygon(polygon);
    QPainterPath path;
    path.addPolygon(polygon);
    path.setFillRule(Qt::OddEvenFill);
    painter->fillPath(path, QBrush(c, Qt::SolidPattern));
}

QRect LassoAction::boundingRect()
{
    return pointsBoundingBox(points);
}

void LassoAction::fromJson(const QJsonObject& json)
{
    points = pointsFromJson(json);
}

void LassoAction::toJson(QJsonObject& json)
{
    writeStrokeJson(json, color, points);
}
