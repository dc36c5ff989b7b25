/*
 * Draws, bounds and serializes freehand strokes. draw renders the whole polyline, while
 * drawLastSegment adds only the newest segment during recording and returns its area, both through
 * the same pen setup. Rectangles grow by a margin that covers half the pen plus its round caps.
 * The eraser colour switches to clear composition instead of painting white.
 */
#include "markeraction.h"

#include "layer.h"

#include <QPainter>
#include <QPen>

#include <algorithm>

// Pen margin around the points: half the width plus room for the round caps.
static int penMargin(int width)
{
    // Example: a width of 9 gives 9 / 2 + 2 = 6 pixels on each side.
    return width / 2 + 2;
}

MarkerAction::MarkerAction(QRgb color, int width) : width(width), color(color)
{
}

static void preparePainter(QPainter* painter, QRgb color, int width)
{
    if (color == EraserColor)
        painter->setCompositionMode(QPainter::CompositionMode_Clear);
    painter->setPen(
        QPen(QBrush(QColor(color)), qreal(width), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

void MarkerAction::draw(QPainter* painter)
{
    if (!painter)
        return;
    preparePainter(painter, color, width);
    painter->drawPolyline(points.constData(), points.size());
}

QRect MarkerAction::drawLastSegment(QPainter* painter)
{
    if (!painter || points.size() < 2)
        return QRect();
    preparePainter(painter, color, width);
    const QPoint a = points.at(points.size() - 2);
    const QPoint b = points.last();
    painter->drawLine(a, b);
    const int m = penMargin(width);
    // Spanned from the smaller to the larger coordinates: QRect::normalized() leaves a pair one
    // pixel apart the wrong way round.
    const QRect spanned(QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
                        QPoint(std::max(a.x(), b.x()), std::max(a.y(), b.y())));
    return spanned.adjusted(-m, -m, m, m);
}

QRect MarkerAction::boundingRect()
{
    const QRect box = pointsBoundingBox(points);
    // No points, or every point at one position (a click), report no area at all rather than a
    // margin-sized box.
    if (box.isNull() || (box.left() == box.right() && box.top() == box.bottom()))
        return QRect();
    const int m = penMargin(width);
    return box.adjusted(-m, -m, m, m);
}

void MarkerAction::fromJson(const QJsonObject& json)
{
    points = pointsFromJson(json);
}

void MarkerAction::toJson(QJsonObject& json)
{
    json.insert("LineWidth", width);
    writeStrokeJson(json, color, points);
}
