#pragma once

#include "layer.h"

// The layer that holds the picture itself, in the pixel format the shell gave it.
class ImageLayer : public Layer
{
    Q_OBJECT

public:
    explicit ImageLayer(QImage* picture);
};
