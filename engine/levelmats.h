#pragma once

namespace cv {
class Mat;
}

// The three matrices of one pyramid level, all of one size, with the encodings of FillParams.
struct LevelMats
{
    cv::Mat* image = nullptr;
    cv::Mat* mask = nullptr;
    cv::Mat* guide = nullptr;
};
