#pragma once

// The one place where QImage and cv::Mat meet; the rest of the engine stays free of Qt.

class QImage;
namespace cv {
class Mat;
}

// Picture or guide image (32-bit RGB or ARGB) to a CV_8UC3 matrix in blue, green, red order.
// Alpha is dropped and colour bytes are taken as stored. Reuses out's memory when it fits.
void qimageToMat(const QImage* image, cv::Mat* out);

// Writes a CV_8UC3 matrix into image as opaque ARGB32 pixels and returns image. An image of
// another size or format is replaced by a new ARGB32 image of the matrix's size; throws
// std::bad_alloc, leaving image untouched, when that image cannot be allocated.
QImage* matToQImage(const cv::Mat* mat, QImage* image);

// Engine mask of the mask image's size: MaskTarget where the mask pixel is exactly mask red,
// else MaskDonor where the donor pixel is exactly donor green, else MaskKnown.
void makeMaskMat(const QImage* mask, const QImage* donor, cv::Mat* out);
