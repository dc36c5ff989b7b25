/*
 * Selects a colour region with one click. The picture is converted to an OpenCV matrix and
 * flood-filled from the clicked pixel into a mask within the tolerance. The mask is then closed,
 * thresholded and dilated, cropped to its bounding box by maskBoundingRect, and coloured by
 * selectionImage. The resulting image goes into a ScribbleImageAction, pushed as one
 * ScribbleChangeCommand on the current Scribble layer. Move and release do nothing, since the
 * whole gesture happens on the press.
 */
#include "magicwandtool.h"

#include "document.h"
#include "imageconversion.h"
#include "imagelayer.h"
#include "mainview.h"
#include "scribble.h"
#include "scribblechangecommand.h"
#include "scribbleimageaction.h"

#include <QMouseEvent>

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <new>

MagicWandTool::MagicWandTool(MainView* view, int tolerance) : LayerTool(view), tolerance(tolerance)
{
}

QCursor MagicWandTool::cursor()
{
    return QCursor(Qt::CrossCursor);
}

void MagicWandTool::setTolerance(int tolerance)
{
    this->tolerance = tolerance;
}

void MagicWandTool::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // Only a Scribble layer can take the selection.
    auto* layer = qobject_cast<Scribble*>(view->currentLayer);
    if (!layer || !view->document)
        return;
    // A failed click (seed outside the picture, no memory) simply selects nothing.
    try {
        cv::Mat picture;
        qimageToMat(view->document->imageLayer->image, &picture);
        const QPoint seedPoint = event->localPos().toPoint();
        const cv::Point seed(seedPoint.x(), seedPoint.y());

        // The mask has a one-pixel frame around the picture, as the flood fill requires.
        cv::Mat mask(picture.rows + 2, picture.cols + 2, CV_8UC1, cv::Scalar(0));
        const double t = tolerance;
        // The flags ask for 4-connectivity, 255 written into the mask (bits 8 to 15), and a fixed
        // range, so each pixel is compared with the seed rather than with its neighbour. The
        // picture itself is left unchanged.
        const int flags = 4 | (255 << 8) | cv::FLOODFILL_FIXED_RANGE | cv::FLOODFILL_MASK_ONLY;
        // The same lower and upper difference is used on three channels. With tolerance 20 and a
        // seed of (100,100,100), a pixel joins when each of those channels lies in 80..120.
        cv::floodFill(picture, mask, seed, cv::Scalar(0), nullptr, cv::Scalar(t, t, t),
                      cv::Scalar(t, t, t), flags);

        // The kernel is a 5x5 rectangle anchored at its centre.
        const cv::Mat kernel =
            cv::getStructuringElement(cv::MORPH_RECT, cv::Size(5, 5), cv::Point(2, 2));
        // Closing fills holes and gaps narrower than the kernel inside the region.
        cv::morphologyEx(mask, mask, cv::MORPH_CLOSE, kernel, cv::Point(-1, -1), 1,
                         cv::BORDER_CONSTANT, cv::morphologyDefaultBorderValue());
        // This forces every mask pixel to 0 or 255, the exact value both helpers test for.
        cv::threshold(mask, mask, 128, 255, cv::THRESH_BINARY);
        // Dilation with the 5x5 kernel grows the region by two pixels on each side.
        cv::morphologyEx(mask, mask, cv::MORPH_DILATE, kernel, cv::Point(-1, -1), 1,
                         cv::BORDER_CONSTANT, cv::morphologyDefaultBorderValue());

        // When no pixel is 255 the rectangle is empty, which makes selectionImage null and ends
        // the click.
        const cv::Rect r = maskBoundingRect(mask);
        const QImage selection = selectionImage(mask, r, color);
        if (selection.isNull())
            return;
        // Mask coordinates are one pixel right of and below picture coordinates.
        auto* action =
            new ScribbleImageAction(selection, QRect(r.x - 1, r.y - 1, r.width, r.height));
        view->document->undoStack.push(new ScribbleChangeCommand(layer, action));
    } catch (...) {
    }
}

void MagicWandTool::mouseMoveEvent(QMouseEvent*)
{
}

void MagicWandTool::mouseReleaseEvent(QMouseEvent*)
{
}

cv::Rect maskBoundingRect(const cv::Mat& mask)
{
    // Each pixel is scanned once, top to bottom. The last matching row is therefore the bottom, so
    // no max is needed for it. With 255 only at (3,2) and (7,5), the result is x 3, y 2, width 5,
    // height 4.
    int left = mask.cols, top = mask.rows, right = -1, bottom = -1;
    for (int y = 0; y < mask.rows; ++y) {
        const uchar* row = mask.ptr<uchar>(y);
        for (int x = 0; x < mask.cols; ++x) {
            if (row[x] != 255)
                continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = y;
        }
    }
    // right stays -1 only when no pixel matched.
    if (right < 0)
        return cv::Rect();
    return cv::Rect(left, top, right - left + 1, bottom - top + 1);
}

QImage selectionImage(const cv::Mat& mask, const cv::Rect& r, QRgb color)
{
    if (r.width <= 0 || r.height <= 0)
        return QImage();
    QImage image(r.width, r.height, QImage::Format_ARGB32);
    // A null image means the allocation failed. The throw reaches the press handler's catch, which
    // selects nothing.
    if (image.isNull())
        throw std::bad_alloc();
    for (int i = 0; i < r.height; ++i) {
        // The row pointer is offset by r.x, so j counts columns inside the rectangle.
        const uchar* row = mask.ptr<uchar>(r.y + i) + r.x;
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(i));
        for (int j = 0; j < r.width; ++j)
            out[j] = row[j] == 255 ? color : 0;
    }
    return image;
}
