#pragma once

#include <cstdint>

namespace cv {
class Mat;
}

// What the caller hands to fillImage. The three matrices have one size and stay the caller's;
// the result is written into image (and code MaskFilled into mask) in place.
struct FillParams
{
    cv::Mat* image = nullptr; // CV_8UC3, blue green red
    cv::Mat* mask = nullptr;  // CV_8UC1, engine mask codes
    cv::Mat* guide = nullptr; // CV_8UC3, only read
    double guideWeight = 0.5;
    // 0 seeds each level's random generator from the tick counter; any other value makes a run
    // repeatable, which tests and the benchmark rely on.
    std::uint64_t seed = 0;
};
