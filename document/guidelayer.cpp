/*
 * Renders the guide field into the layer image. With no lines it is a vertical black-to-white
 * ramp. Otherwise it is one repeating two-colour gradient per line, laid along the line's normal
 * and blended over white and over the earlier gradients. setLines replaces the lines, rebuilds the
 * image and asks for a full repaint, while paint draws nothing.
 */
#include "guidelayer.h"

#include <QLineF>
#include <QLinearGradient>
#include <QPainter>

#include <algorithm>
#include <cstdlib>

GuideLayer::GuideLayer(int width, int height)
{
    createImage(width, height);
    redraw(true);
    opacity = 20;
}

GuideLayer::~GuideLayer() = default;

void GuideLayer::paint(QPainter*, const QRectF&)
{
}

// A random colour channel value, 0 to 254. The generator is never seeded here.
static int randomChannel()
{
    return std::rand() % 255;
}

static QColor randomColor(int alpha)
{
    const int blue = randomChannel();
    const int green = randomChannel();
    const int red = randomChannel();
    return QColor(red, green, blue, alpha);
}

void GuideLayer::redraw(bool)
{
    image->fill(0xFFFFFFFF);
    QPainter painter(image);
    if (lines.isEmpty()) {
        QLinearGradient ramp(0, 0, 0, image->height() + 1);
        ramp.setColorAt(0, Qt::black);
        ramp.setColorAt(1, Qt::white);
        painter.fillRect(image->rect(), QBrush(ramp));
    } else {
        // The lines share the opacity evenly: with 3 lines each gradient gets alpha 255 / 3 = 85.
        const int alpha = 255 / lines.size();
        // One gradient period is the picture's longer side, for example 640 on a 640 x 480
        // picture.
        const qreal length = std::max(image->width(), image->height());
        for (const QLine& line : qAsConst(lines)) {
            // The gradient runs across the line, so its colour bands lie parallel to the line.
            QLineF normal = QLineF(line).normalVector();
            normal.setLength(length);
            QLinearGradient gradient(normal.p1(), normal.p2());
            // Separate statements fix the order in which the random numbers are drawn.
            const QColor first = randomColor(alpha);
            const QColor second = randomColor(alpha);
            gradient.setColorAt(0, first);
            gradient.setColorAt(1, second);
            gradient.setSpread(QGradient::RepeatSpread);
            painter.fillRect(image->rect(), QBrush(gradient));
        }
    }
    painter.end();
}

void GuideLayer::setLines(const QVector<QLine>& lines)
{
    this->lines = lines;
    redraw(true);
    requestRepaint(QRect());
}
