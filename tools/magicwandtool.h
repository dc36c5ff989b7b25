#pragma once

#include "layertool.h"

#include <QImage>

namespace cv {
class Mat;
template <typename T> class Rect_;
typedef Rect_<int> Rect;
} // namespace cv

// Marks with one click the connected region whose colour is within the tolerance of the clicked
// pixel, as one undo step.
class MagicWandTool : public LayerTool
{
    Q_OBJECT

public:
    MagicWandTool(MainView* view, int tolerance);

    QCursor cursor() override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

    // Largest per-channel difference from the clicked pixel that still joins the region (0-255).
    int tolerance;

public slots:
    void setTolerance(int tolerance);
};

// Smallest rectangle holding every 255 pixel of a one-channel mask (empty when there is none).
cv::Rect maskBoundingRect(const cv::Mat& mask);
// Image of r's size holding color where the mask is 255 and transparent elsewhere; null for an
// empty rectangle.
QImage selectionImage(const cv::Mat& mask, const cv::Rect& r, QRgb color);
