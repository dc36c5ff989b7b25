/*
 * The destructor deletes whatever image the layer holds. createImage replaces it with a fresh
 * transparent ARGB32 image and resets changedRect. paint copies the visible rectangle one to one.
 */
#include "layer.h"

#include "mainview.h"

#include <QPainter>

Layer::Layer() = default;

Layer::~Layer()
{
    delete image;
}

void Layer::paint(QPainter* painter, const QRectF& visibleRect)
{
    if (!painter || !image)
        return;
    painter->drawImage(visibleRect, *image, visibleRect);
}

void Layer::setVisible(bool visible)
{
    this->visible = visible;
}

void Layer::createImage(int width, int height)
{
    delete image;
    image = new QImage(width, height, QImage::Format_ARGB32);
    image->fill(0);
    changedRect = QRect();
}

void Layer::requestRepaint(const QRect& rect)
{
    if (view)
        view->updateImageRect(rect);
}
