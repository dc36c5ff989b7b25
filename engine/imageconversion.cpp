#include "imageconversion.h"

#include "maskcodes.h"

#include <QImage>
#include <opencv2/core.hpp>

#include <algorithm>
#include <new>
#include <utility>

namespace {

const QRgb maskRed = 0xFFFF0000;
const QRgb donorGreen = 0xFF00FF00;

// Layer images are 32-bit with blue in the low byte. Anything else would be read past its rows,
// so it is converted first (a copy only in that unusual case).
QImage readable32Bit(const QImage* image)
{
    switch (image->format()) {
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32:
    case QImage::Format_ARGB32_Premultiplied:
        return *image;
    default:
        return image->convertToFormat(QImage::Format_ARGB32);
    }
}

} // namespace

void qimageToMat(const QImage* image, cv::Mat* out)
{
    const QImage source = readable32Bit(image);
    out->create(source.height(), source.width(), CV_8UC3);
    for (int y = 0; y < source.height(); ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        uchar* dst = out->ptr<uchar>(y);
        for (int x = 0; x < source.width(); ++x) {
            const QRgb v = row[x];
            dst[3 * x] = uchar(v);
            dst[3 * x + 1] = uchar(v >> 8);
            dst[3 * x + 2] = uchar(v >> 16);
        }
    }
}

QImage* matToQImage(const cv::Mat* mat, QImage* image)
{
    CV_Assert(mat->type() == CV_8UC3);
    if (image->width() != mat->cols || image->height() != mat->rows ||
        image->format() != QImage::Format_ARGB32) {
        QImage replacement(mat->cols, mat->rows, QImage::Format_ARGB32);
        // QImage answers a failed allocation with a null image; the worker reports a bad_alloc
        // as out of memory, and the caller's image stays as it was.
        if (replacement.isNull() && !mat->empty()) {
            throw std::bad_alloc();
        }
        *image = std::move(replacement);
    }
    for (int y = 0; y < mat->rows; ++y) {
        const uchar* src = mat->ptr<uchar>(y);
        QRgb* row = reinterpret_cast<QRgb*>(image->scanLine(y));
        for (int x = 0; x < mat->cols; ++x) {
            row[x] =
                0xFF000000u | QRgb(src[3 * x + 2]) << 16 | QRgb(src[3 * x + 1]) << 8 | src[3 * x];
        }
    }
    return image;
}

void makeMaskMat(const QImage* mask, const QImage* donor, cv::Mat* out)
{
    const QImage maskImage = readable32Bit(mask);
    const QImage donorImage = readable32Bit(donor);
    out->create(maskImage.height(), maskImage.width(), CV_8UC1);
    // A donor image of another size counts as unmarked where it does not reach.
    const int donorWidth = std::min(donorImage.width(), maskImage.width());
    for (int y = 0; y < maskImage.height(); ++y) {
        const QRgb* m = reinterpret_cast<const QRgb*>(maskImage.constScanLine(y));
        const QRgb* d = y < donorImage.height()
                            ? reinterpret_cast<const QRgb*>(donorImage.constScanLine(y))
                            : nullptr;
        uchar* dst = out->ptr<uchar>(y);
        for (int x = 0; x < maskImage.width(); ++x) {
            if (m[x] == maskRed) {
                dst[x] = MaskTarget;
            } else if (d && x < donorWidth && d[x] == donorGreen) {
                dst[x] = MaskDonor;
            } else {
                dst[x] = MaskKnown;
            }
        }
    }
}
