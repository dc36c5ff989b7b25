/*
 * Keeps the donor layer in step with the mask: each mask change rebuilds the automatic donor
 * rectangle around the mask's changed area, and every redraw wipes donor pixels that lie under red
 * mask pixels.
 */
#include "donor.h"

#include "lassoaction.h"
#include "layer.h"

#include <algorithm>

Donor::Donor(Scribble* mask) : Scribble(mask->image->width(), mask->image->height()), mask(mask)
{
    autoAction = new LassoAction(DonorGreen);
    connect(mask, SIGNAL(changed()), this, SLOT(maskChanged()));
}

Donor::~Donor()
{
    delete autoAction;
}

void Donor::redraw(bool clearFirst)
{
    Scribble::redraw(clearFirst);
    clearMaskedPixels();
}

void Donor::clearMaskedPixels()
{
    const QRect r = mask->changedRect;
    if (!r.isValid())
        return;
    const QImage* maskImage = mask->image;
    for (int y = r.top(); y <= r.bottom(); ++y) {
        const QRgb* maskLine = reinterpret_cast<const QRgb*>(maskImage->constScanLine(y));
        QRgb* donorLine = reinterpret_cast<QRgb*>(image->scanLine(y));
        for (int x = r.left(); x <= r.right(); ++x) {
            if (maskLine[x] == MaskRed)
                donorLine[x] = 0;
        }
    }
}

void Donor::maskChanged()
{
    // The first mask change while the donor has no actions installs the automatic rectangle.
    if (!mask->actions.isEmpty() && actions.isEmpty()) {
        actions.append(autoAction);
        redraw(true);
        requestRepaint(autoAction->boundingRect());
    }
    // The rectangle is rebuilt only while the donor holds exactly one action; with more actions,
    // it stays as it is.
    if (actions.size() != 1)
        return;
    autoAction->points.clear();
    QRect r = mask->changedRect;
    if (r.isValid()) {
        // Example: a 100x50 changed area at (400, 300) in a 1024x1024 image grows to left 300, top
        // 250, right 599, bottom 399.
        expandDonorRect(r, r.width(), r.height(), image->size());
        autoAction->points << r.topLeft() << r.topRight() << r.bottomRight() << r.bottomLeft();
    }
    redraw(true);
    requestRepaint(QRect());
}

void expandDonorRect(QRect& rect, int dx, int dy, QSize imageSize)
{
    const QRect old = rect;
    rect.setLeft(std::max(0, old.left() - dx));
    rect.setTop(std::max(0, old.top() - dy));
    rect.setRight(std::min(old.right() + dx, imageSize.width() - 1));
    rect.setBottom(std::min(old.bottom() + dy, imageSize.height() - 1));
}
