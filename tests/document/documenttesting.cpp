#include "documenttesting.h"

#include "lassoaction.h"
#include "markeraction.h"

QImage noisePicture(int width, int height, QImage::Format format, unsigned seed)
{
    QImage image(width, height, format);
    quint32 state = seed * 2654435761u + 1;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            state = state * 1664525u + 1013904223u;
            image.setPixel(x, y, format == QImage::Format_RGB32 ? (state | 0xFF000000) : state);
        }
    }
    return image;
}

int countPixels(const QImage& image, QRgb value)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            count += image.pixel(x, y) == value;
    }
    return count;
}

bool onlyZeroOr(const QImage& image, QRgb value)
{
    return countPixels(image, 0) + countPixels(image, value) == image.width() * image.height();
}

LassoAction* rectLasso(QRgb color, const QRect& rect)
{
    auto* action = new LassoAction(color);
    action->points << rect.topLeft() << rect.topRight() << rect.bottomRight() << rect.bottomLeft();
    return action;
}

MarkerAction* marker(QRgb color, int width, const QVector<QPoint>& points)
{
    auto* action = new MarkerAction(color, width);
    action->points = points;
    return action;
}
