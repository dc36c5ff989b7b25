// Mask files: PNG pictures of the mask layer, opaque mask red where marked. These functions find
// the marked area of such a file.
#pragma once

#include <QImage>
#include <QRect>
#include <QString>

// Bounding rectangle of the pixels of area whose 32-bit value equals color; the null rectangle
// when none does. image must have 32 bits per pixel and area must lie inside it.
QRect colorBoundingRect(const QImage& image, const QRect& area, QRgb color);

// Reads a mask file of any picture format, in a 32-bit format whose pixel values can be compared
// with a colour code. A null image when the file cannot be read or is not pictureSize; in the
// latter case sizeDiffers is set. A size the file's header declares is checked before decoding.
QImage readMaskImage(const QString& fileName, const QSize& pictureSize, bool* sizeDiffers);
