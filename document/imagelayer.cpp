/*
 * Wraps the given picture as a layer, which then owns it.
 */
#include "imagelayer.h"

ImageLayer::ImageLayer(QImage* picture)
{
    image = picture;
}
