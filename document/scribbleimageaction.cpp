/*
 * Replays a stored image scaled into its rectangle, which is also its reported bound. The JSON
 * methods read and write nothing.
 */
#include "scribbleimageaction.h"

#include <QPainter>

ScribbleImageAction::ScribbleImageAction(const QImage& image, const QRect& rect)
    : image(image), rect(rect)
{
}

void ScribbleImageAction::draw(QPainter* painter)
{
    if (!painter)
        return;
    painter->drawImage(rect, image, image.rect());
}

QRect ScribbleImageAction::boundingRect()
{
    return rect;
}

void ScribbleImageAction::fromJson(const QJsonObject&)
{
}

void ScribbleImageAction::toJson(QJsonObject&)
{
}
