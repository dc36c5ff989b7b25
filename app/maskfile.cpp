#include "maskfile.h"

#include <QImageReader>
#include <climits>
#include <new>

QRect colorBoundingRect(const QImage& image, const QRect& area, QRgb color)
{
    int minX = INT_MAX, minY = INT_MAX, maxX = INT_MIN, maxY = INT_MIN;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = area.left(); x <= area.right(); ++x) {
            if (row[x] == color) {
                minX = qMin(minX, x);
                maxX = qMax(maxX, x);
                minY = qMin(minY, y);
                maxY = qMax(maxY, y);
            }
        }
    }
    if (maxX < minX)
        return QRect();
    return QRect(QPoint(minX, minY), QPoint(maxX, maxY));
}

QImage readMaskImage(const QString& fileName, const QSize& pictureSize, bool* sizeDiffers)
{
    *sizeDiffers = false;
    try {
        // A file of the wrong size is refused on its header: its pixels, perhaps far more than
        // the picture's, are never decoded.
        QImageReader reader(fileName);
        const QSize declared = reader.size();
        if (declared.isValid() && declared != pictureSize) {
            *sizeDiffers = true;
            return QImage();
        }
        QImage mask = reader.read();
        if (mask.isNull())
            return QImage();
        if (mask.size() != pictureSize) {
            *sizeDiffers = true;
            return QImage();
        }
        // Palette, grey, one-bit, 24-bit and 16-bit-per-channel files are compared as ARGB.
        if (mask.format() != QImage::Format_ARGB32 && mask.format() != QImage::Format_RGB32)
            mask = mask.convertToFormat(QImage::Format_ARGB32);
        return mask;
    } catch (const std::bad_alloc&) {
        return QImage();
    }
}
