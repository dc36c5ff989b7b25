#pragma once

#include "scribbleaction.h"

#include <QImage>

// A ready-made mask picture placed at a rectangle of the layer, drawn as it is.
class ScribbleImageAction : public ScribbleAction
{
public:
    ScribbleImageAction(const QImage& image, const QRect& rect);

    void draw(QPainter* painter) override;
    QRect boundingRect() override;
    void fromJson(const QJsonObject& json) override;
    void toJson(QJsonObject& json) override;

    QImage image;
    QRect rect;
};
