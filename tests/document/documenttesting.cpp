/*
 * Helpers shared by the document tests: deterministic noise pictures, exact pixel counts,
 * ready-made lasso and marker strokes, a region printer for Google Test messages, and
 * WatchedCanvas. WatchedCanvas shows a MainView and filters its paint events into an accumulated
 * region. Each repainted() call empties that region, runs the pending events and returns what they
 * painted. The constructor and both show() overloads end with that call, so earlier paints never
 * reach a test's expectation.
 */
#include "documenttesting.h"

#include "lassoaction.h"
#include "mainview.h"
#include "markeraction.h"

#include <QApplication>
#include <QPaintEvent>
#include <QTest>
#include <gtest/gtest.h>

#include <ostream>

QImage noisePicture(int width, int height, QImage::Format format, unsigned seed)
{
    QImage image(width, height, format);
    // One linear congruential step per pixel, wrapping modulo 2^32, so a seed always yields the
    // same picture. RGB32 pixels get an opaque alpha forced on, while ARGB32 keeps the generated
    // alpha byte.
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
    // True when zero and value together account for every pixel.
    return countPixels(image, 0) + countPixels(image, value) == image.width() * image.height();
}

LassoAction* rectLasso(QRgb color, const QRect& rect)
{
    auto* action = new LassoAction(color);
    // QRect corners are inclusive: QRect(10, 20, 5, 6) gives (10, 20), (14, 20), (14, 25) and (10,
    // 25). The caller owns the returned action.
    action->points << rect.topLeft() << rect.topRight() << rect.bottomRight() << rect.bottomLeft();
    return action;
}

MarkerAction* marker(QRgb color, int width, const QVector<QPoint>& points)
{
    auto* action = new MarkerAction(color, width);
    action->points = points;
    return action;
}

void PrintTo(const QRegion& region, std::ostream* os)
{
    *os << "{";
    for (const QRect& r : region)
        *os << " (" << r.x() << ", " << r.y() << ") " << r.width() << " x " << r.height();
    *os << " }";
}

WatchedCanvas::WatchedCanvas() : view(std::make_unique<MainView>())
{
    view->resize(320, 240);
    // The filter is installed before show(), so the first paint is recorded too and is then
    // drained by repainted().
    view->installEventFilter(this);
    view->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(view.get()));
    // Whole widget pixels per picture pixel, so the expected regions are exact.
    view->zoomFactor = 2.0f;
    view->offset = QPointF(7, 5);
    repainted();
}

WatchedCanvas::~WatchedCanvas()
{
    // Detaches the document and the layers before the view is destroyed.
    view->setDocument(nullptr);
    view->clearLayers();
    view.reset();
}

void WatchedCanvas::show(Document* document)
{
    view->setDocument(document);
    repainted();
}

void WatchedCanvas::show(Layer* layer)
{
    view->addLayer(layer);
    repainted();
}

QRegion WatchedCanvas::repainted()
{
    painted = QRegion();
    QApplication::processEvents();
    return painted;
}

QRegion WatchedCanvas::onCanvas(const QRect& pictureRect) const
{
    if (!pictureRect.isValid())
        return view->rect();
    const double z = view->zoomFactor;
    // Example: QRect(10, 20, 5, 6) at zoom 2 and offset (7, 5) maps to (27, 45) with size 10 x 12,
    // then is cut to the widget.
    const QRectF mapped(view->offset + QPointF(pictureRect.topLeft()) * z,
                        QSizeF(pictureRect.size()) * z);
    return mapped.toRect() & view->rect();
}

bool WatchedCanvas::eventFilter(QObject*, QEvent* event)
{
    if (event->type() == QEvent::Paint)
        painted += static_cast<QPaintEvent*>(event)->region();
    // Returning false lets the paint go on; the filter only records its region.
    return false;
}
