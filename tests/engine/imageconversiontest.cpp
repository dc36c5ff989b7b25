/*
 * Checks the conversions between QImage and cv::Mat: makeMaskMat turns a mask layer and a donor
 * layer into one code per pixel, qimageToMat copies a picture into a three-channel blue, green,
 * red matrix, and matToQImage copies such a matrix back into an opaque ARGB32 image. Each test
 * sets a few pixels, converts, and compares single entries, so a swapped channel, a wrong byte
 * order or a wrong size shows as one mismatched value. Other tests check that an output of the
 * right size and type is written in place, that any other output is replaced, and that a failed
 * allocation leaves the output untouched.
 */
#include "engine.h"

#include <QImage>
#include <gtest/gtest.h>

#include <new>

namespace {

// Builds a w by h image with every pixel set to value; in the default ARGB32 format, value is read
// as 0xAARRGGBB.
QImage filled(int w, int h, QRgb value, QImage::Format format = QImage::Format_ARGB32)
{
    QImage image(w, h, format);
    image.fill(value);
    return image;
}

// One row of the mask table: the colours put at column 1, row 1 of the mask and donor layers, and
// the code makeMaskMat must write there.
struct MaskCase
{
    QRgb mask;
    QRgb donor;
    uchar code;
};

class MakeMaskMatCodes : public ::testing::TestWithParam<MaskCase>
{
};

} // namespace

TEST_P(MakeMaskMatCodes, OnlyExactColoursCount)
{
    const MaskCase c = GetParam();
    // Both layers are transparent black except at (1, 1), so only that pixel may get a code other
    // than the background's.
    QImage mask = filled(3, 2, 0);
    QImage donor = filled(3, 2, 0);
    mask.setPixel(1, 1, c.mask);
    donor.setPixel(1, 1, c.donor);
    cv::Mat out;
    makeMaskMat(&mask, &donor, &out);
    ASSERT_EQ(out.type(), CV_8UC1);
    ASSERT_EQ(out.size(), cv::Size(3, 2));
    EXPECT_EQ(out.at<uchar>(1, 1), c.code);
    // The count catches a code leaking onto neighbouring pixels: it must be 1 when the expected
    // code is non-zero and 0 otherwise.
    EXPECT_EQ(cv::countNonZero(out), c.code == 0 ? 0 : 1);
}

// Per the table, only opaque pure red in the mask layer gives MaskTarget, even over an opaque
// green donor. Only opaque pure green in the donor layer gives MaskDonor. A colour one step off, a
// half-transparent one, or any other colour gives MaskKnown.
INSTANTIATE_TEST_SUITE_P(Conversions, MakeMaskMatCodes,
                         ::testing::Values(MaskCase{0xFFFF0000, 0x00000000, MaskTarget},
                                           MaskCase{0xFFFF0000, 0xFF00FF00, MaskTarget},
                                           MaskCase{0x00000000, 0xFF00FF00, MaskDonor},
                                           MaskCase{0x80FF0000, 0xFF00FF00,
                                                    MaskDonor}, // half-transparent red
                                           MaskCase{0xFFFE0000, 0x00000000, MaskKnown},
                                           MaskCase{0x80FF0000, 0x00000000, MaskKnown},
                                           MaskCase{0x00000000, 0xFF00FE00, MaskKnown},
                                           MaskCase{0x00000000, 0x8000FF00, MaskKnown},
                                           MaskCase{0xFF0000FF, 0xFF0000FF, MaskKnown}));

TEST(Conversions, MaskWithSmallerDonorTreatsTheRestAsUnmarked)
{
    QImage mask = filled(4, 3, 0);
    QImage donor = filled(2, 2, 0xFF00FF00);
    cv::Mat out;
    makeMaskMat(&mask, &donor, &out);
    ASSERT_EQ(out.size(), cv::Size(4, 3));
    // The 4 non-zero pixels are the donor's 2 by 2 area; the other 8 lie beyond the donor and are
    // expected as MaskKnown, so this count requires MaskKnown to be written as zero.
    EXPECT_EQ(cv::countNonZero(out), 4);
    EXPECT_EQ(out.at<uchar>(1, 1), MaskDonor);
    EXPECT_EQ(out.at<uchar>(2, 1), MaskKnown);
    EXPECT_EQ(out.at<uchar>(1, 2), MaskKnown);
}

TEST(Conversions, PictureKeepsStoredBytesAndComesBackOpaque)
{
    QImage picture(3, 2, QImage::Format_ARGB32);
    // Alpha values 0x00, 0x80 and 0x01 check that the colour bytes of transparent pixels survive;
    // ARGB32 is not premultiplied, so setPixel stores each value as given.
    const QRgb values[6] = {0x00123456, 0x80FF0010, 0xFFABCDEF, 0x01020304, 0x00000000, 0xFFFFFFFF};
    for (int i = 0; i < 6; ++i) {
        picture.setPixel(i % 3, i / 3, values[i]);
    }
    cv::Mat mat;
    qimageToMat(&picture, &mat);
    ASSERT_EQ(mat.type(), CV_8UC3);
    ASSERT_EQ(mat.size(), cv::Size(3, 2));
    // Blue, green, red in that order, without un-premultiplying transparent pixels.
    EXPECT_EQ(mat.at<cv::Vec3b>(0, 0), cv::Vec3b(0x56, 0x34, 0x12));
    // 0x80FF0010 has red 0xFF, green 0x00 and blue 0x10, stored blue first.
    EXPECT_EQ(mat.at<cv::Vec3b>(0, 1), cv::Vec3b(0x10, 0x00, 0xFF));

    QImage back(3, 2, QImage::Format_ARGB32);
    back.fill(0);
    // The image already has the matrix's size, so the pointer returned is the very image passed
    // in.
    EXPECT_EQ(matToQImage(&mat, &back), &back);
    for (int i = 0; i < 6; ++i) {
        // A three-channel matrix has no alpha, so each pixel comes back with alpha 0xFF and its
        // colour bytes unchanged, for example 0x00123456 as 0xFF123456.
        EXPECT_EQ(back.pixel(i % 3, i / 3), values[i] | 0xFF000000u) << i;
    }
}

TEST(Conversions, ReusesAMatrixOfTheSameSizeAndReallocatesOthers)
{
    const QImage picture = filled(4, 3, 0xFF102030, QImage::Format_RGB32);
    cv::Mat mat(3, 4, CV_8UC3, cv::Scalar(0, 0, 0));
    // sharing holds a second reference to mat's buffer, so equal data pointers show that
    // qimageToMat wrote into that buffer and did not allocate a new one.
    cv::Mat sharing = mat;
    qimageToMat(&picture, &mat);
    EXPECT_EQ(mat.data, sharing.data);
    // RGB32 0xFF102030 is red 0x10, green 0x20, blue 0x30, which lands in the matrix as (0x30,
    // 0x20, 0x10).
    EXPECT_EQ(sharing.at<cv::Vec3b>(2, 3), cv::Vec3b(0x30, 0x20, 0x10));

    cv::Mat wrongSize(5, 4, CV_8UC3, cv::Scalar(0, 0, 0));
    // keeper keeps the 5-row buffer alive; it must stay zero, which shows the mismatched matrix
    // was replaced rather than written into.
    cv::Mat keeper = wrongSize;
    qimageToMat(&picture, &wrongSize);
    EXPECT_NE(wrongSize.data, keeper.data);
    EXPECT_EQ(wrongSize.size(), cv::Size(4, 3));
    EXPECT_EQ(keeper.at<cv::Vec3b>(0, 0), cv::Vec3b(0, 0, 0));

    cv::Mat wrongType(3, 4, CV_8UC1, cv::Scalar(0));
    qimageToMat(&picture, &wrongType);
    EXPECT_EQ(wrongType.type(), CV_8UC3);
}

TEST(Conversions, OtherPixelFormatsAreConvertedNotMisread)
{
    // RGB888 packs three bytes per pixel, unlike the four-byte ARGB32 rows, so the expected triple
    // at the last column shows the rows were not read as four-byte pixels.
    QImage rgb888(5, 3, QImage::Format_RGB888);
    rgb888.fill(QColor(0x11, 0x22, 0x33));
    cv::Mat mat;
    qimageToMat(&rgb888, &mat);
    ASSERT_EQ(mat.size(), cv::Size(5, 3));
    EXPECT_EQ(mat.at<cv::Vec3b>(2, 4), cv::Vec3b(0x33, 0x22, 0x11));
}

TEST(Conversions, MatIntoImageOfAnotherSizeGivesANewImage)
{
    cv::Mat mat(2, 3, CV_8UC3, cv::Scalar(1, 2, 3));
    QImage image;
    // A null image differs in size from the matrix, so a new ARGB32 image is made; Scalar(1, 2, 3)
    // is blue 1, green 2, red 3, giving 0xFF030201.
    matToQImage(&mat, &image);
    ASSERT_EQ(image.size(), QSize(3, 2));
    EXPECT_EQ(image.format(), QImage::Format_ARGB32);
    EXPECT_EQ(image.pixel(2, 1), 0xFF030201u);
}

// QImage gives a null image for a row longer than it can address, as it does when memory runs
// out: the fill worker must hear of it as out of memory.
TEST(Conversions, MatTooLargeForAnImageIsReportedAsOutOfMemory)
{
    // 2^26 columns need 4 × 2^26 = 2^28 bytes per ARGB32 row; the test expects bad_alloc, and the
    // checks below require the existing image to keep its size and pixels.
    const cv::Mat wide(1, 1 << 26, CV_8UC3);
    QImage image = filled(3, 2, 0xFF112233);
    EXPECT_THROW(matToQImage(&wide, &image), std::bad_alloc);
    EXPECT_EQ(image.size(), QSize(3, 2));
    EXPECT_EQ(image.pixel(2, 1), 0xFF112233u);
}
