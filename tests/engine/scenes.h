#pragma once

#include <opencv2/core.hpp>

// Small generated pictures for the engine tests.

// Every colour component repeats every period pixels, with a little Gaussian noise on top.
cv::Mat periodicPicture(cv::Size size, int period, double noiseSigma, std::uint64_t seed);
// Gaussian noise, independent per pixel and channel.
cv::Mat noisePicture(cv::Size size, std::uint64_t seed);
// MaskTarget in a disc, MaskDonor in the disc's bounding box grown by its own width and height on
// each side, MaskKnown elsewhere: the mask the editor builds for one stroke.
cv::Mat discMask(cv::Size size, cv::Point centre, int radius);
// The guide image the editor hands over when there are no guide lines: a vertical ramp.
cv::Mat guideRamp(cv::Size size);
double psnrInside(const cv::Mat& a, const cv::Mat& b, const cv::Mat& region);
