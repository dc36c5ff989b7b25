#include "maskfile.h"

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

QImage readMaskImage(const QString& fileName)
{
    try {
        QImage mask;
        if (!mask.load(fileName))
            return QImage();
        // Palette, grey, one-bit, 24-bit and 16-bit-per-channel files are compared as ARGB.
        if (mask.format() != QImage::Format_ARGB32 && mask.format() != QImage::Format_RGB32)
            mask = mask.convertToFormat(QImage::Format_ARGB32);
        return mask;
    } catch (const std::bad_alloc&) {
        return QImage();
    }
}
