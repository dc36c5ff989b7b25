/*
 * Builds the synthetic pictures, masks and guides the engine tests use, and measures fill quality
 * as peak signal-to-noise ratio over a region. Each generator gives the same output for the same
 * seed through cv::RNG.
 */
#include "scenes.h"

#include "maskcodes.h"

#include <opencv2/imgproc.hpp>

#include <cmath>

cv::Mat periodicPicture(cv::Size size, int period, double noiseSigma, std::uint64_t seed)
{
    cv::RNG rng(seed);
    cv::Mat tile(period, period, CV_8UC3);
    rng.fill(tile, cv::RNG::UNIFORM, 0, 256);
    cv::Mat picture(size, CV_8UC3);
    for (int y = 0; y < size.height; ++y) {
        for (int x = 0; x < size.width; ++x) {
            picture.at<cv::Vec3b>(y, x) = tile.at<cv::Vec3b>(y % period, x % period);
        }
    }
    // The noise is signed 16-bit so negative values survive until the saturating add clips the sum
    // to 0..255.
    cv::Mat noise(size, CV_16SC3);
    rng.fill(noise, cv::RNG::NORMAL, 0, noiseSigma);
    cv::Mat sum;
    cv::add(picture, noise, sum, cv::noArray(), CV_8UC3);
    return sum;
}

cv::Mat noisePicture(cv::Size size, std::uint64_t seed)
{
    cv::RNG rng(seed);
    cv::Mat picture(size, CV_8UC3);
    // Values from the normal distribution are clipped to 0..255 by the 8-bit type.
    rng.fill(picture, cv::RNG::NORMAL, 128, 40);
    return picture;
}

cv::Mat discMask(cv::Size size, cv::Point centre, int radius)
{
    cv::Mat mask(size, CV_8UC1, cv::Scalar(MaskKnown));
    const int side = 2 * radius + 1;
    const cv::Rect box(centre.x - radius, centre.y - radius, side, side);
    // Radius 5 gives side 11, so the donor square spans 33 pixels around the centre, clipped to
    // the picture.
    const cv::Rect grown(box.x - side, box.y - side, 3 * side, 3 * side);
    mask(grown & cv::Rect(cv::Point(0, 0), size)).setTo(MaskDonor);
    // Drawn last, so the disc overrides the donor marks beneath it.
    cv::circle(mask, centre, radius, cv::Scalar(MaskTarget), cv::FILLED);
    return mask;
}

cv::Mat guideRamp(cv::Size size)
{
    cv::Mat guide(size, CV_8UC3);
    for (int y = 0; y < size.height; ++y) {
        // Row y gets 255 × y / (h − 1), from 0 on the first row to 255 on the last; the max avoids
        // dividing by zero for one row.
        guide.row(y).setTo(cv::Scalar::all(255.0 * y / std::max(1, size.height - 1)));
    }
    return guide;
}

double psnrInside(const cv::Mat& a, const cv::Mat& b, const cv::Mat& region)
{
    cv::Mat diff;
    cv::absdiff(a, b, diff);
    // Doubles keep 255² from saturating.
    diff.convertTo(diff, CV_64FC3);
    diff = diff.mul(diff);
    const cv::Scalar sums = cv::sum(diff.setTo(0, region == 0));
    const double count = 3.0 * cv::countNonZero(region);
    const double mse = (sums[0] + sums[1] + sums[2]) / count;
    // The 1e-12 floor caps identical inputs at 10 × log10(65025 / 1e-12) ≈ 168.1 dB.
    return 10.0 * std::log10(255.0 * 255.0 / std::max(mse, 1e-12));
}
