#pragma once

#include "scribble.h"

#include <QSize>

class LassoAction;

// The donor layer: until the user paints donor strokes of their own it holds one automatic
// rectangle around the mask, and it never keeps donor pixels under marked mask pixels.
class Donor : public Scribble
{
    Q_OBJECT

public:
    explicit Donor(Scribble* mask);
    ~Donor() override;

    void redraw(bool clearFirst) override;
    void clearMaskedPixels();

    Scribble* mask;
    LassoAction* autoAction;

public slots:
    void maskChanged();
};

// Grows rect by dx left and right and dy above and below, cut to an image of imageSize.
void expandDonorRect(QRect& rect, int dx, int dy, QSize imageSize);
