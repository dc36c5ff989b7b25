#pragma once

#include <QImage>
#include <QObject>
#include <QPoint>
#include <QRegion>
#include <QRgb>
#include <QVector>

#include <iosfwd>
#include <memory>

class Document;
class LassoAction;
class Layer;
class MainView;
class MarkerAction;

constexpr QRgb maskRed = 0xFFFF0000;
constexpr QRgb donorGreen = 0xFF00FF00;
constexpr QRgb eraser = 0xFFFFFFFF;

// A picture of deterministic noise, alpha included for ARGB32.
QImage noisePicture(int width, int height, QImage::Format format, unsigned seed);
// Number of pixels exactly equal to value.
int countPixels(const QImage& image, QRgb value);
// True when every pixel is either 0 or value: painting left no blended pixel.
bool onlyZeroOr(const QImage& image, QRgb value);
LassoAction* rectLasso(QRgb color, const QRect& rect);
MarkerAction* marker(QRgb color, int width, const QVector<QPoint>& points);

// Lists a region's rectangles in failure messages.
void PrintTo(const QRegion& region, std::ostream* os);

// A canvas shown offscreen at zoom 2 with an offset, recording the regions it repaints: what a
// change of a layer puts on screen. Declare it after the layers it shows, so it goes first.
class WatchedCanvas : public QObject
{
public:
    WatchedCanvas();
    ~WatchedCanvas() override;

    // Shows every layer of the document, or just one layer, and forgets the repaints so far.
    void show(Document* document);
    void show(Layer* layer);
    // Runs the pending repaints and returns the region they covered.
    QRegion repainted();
    // Where a picture rectangle lies on the canvas; an invalid rectangle stands for all of it.
    QRegion onCanvas(const QRect& pictureRect) const;

    std::unique_ptr<MainView> view;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QRegion painted;
};
