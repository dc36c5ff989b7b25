#pragma once

#include <QImage>
#include <QPoint>
#include <QRgb>
#include <QVector>

class LassoAction;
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
