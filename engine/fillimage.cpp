#include "fillimage.h"

#include "fillparams.h"
#include "fillprogress.h"
#include "levelfiller.h"
#include "levelmats.h"
#include "maskcodes.h"

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <vector>

namespace {

bool cancelled(const std::atomic<bool>* cancel)
{
    return cancel && cancel->load(std::memory_order_relaxed);
}

// Random candidates and neighbour counts per level: the coarsest level searches every donor.
void levelParameters(int n, int levels, int* randomSamples, int* neighbourCount)
{
    if (n == levels - 1) {
        *randomSamples = 0;
        *neighbourCount = 100;
    } else if (n == 0) {
        *randomSamples = 1;
        *neighbourCount = 16;
    } else {
        *randomSamples = 200;
        *neighbourCount = 30;
    }
}

// Starts the finer level n - 1 from what level n committed. Only positions that are targets at
// the finer level receive a value: a known pixel there (possible at odd sizes, where the doubled
// position is not the one the reduction sampled) must keep its colour.
void carryDown(const cv::Mat& coarseMask, const cv::Mat& coarseOffsets, cv::Mat* fineImage,
               cv::Mat* fineMask, cv::Mat* fineOffsets)
{
    for (int i = 0; i < coarseMask.rows; ++i) {
        const uchar* codes = coarseMask.ptr<uchar>(i);
        const cv::Vec2i* offsets = coarseOffsets.ptr<cv::Vec2i>(i);
        for (int j = 0; j < coarseMask.cols; ++j) {
            if (codes[j] != MaskFilled) {
                continue;
            }
            uchar& fineCode = fineMask->at<uchar>(2 * i, 2 * j);
            if (!isTargetCode(fineCode)) {
                continue;
            }
            const int x = 2 * offsets[j][0];
            const int y = 2 * offsets[j][1];
            fineOffsets->at<cv::Vec2i>(2 * i, 2 * j) = cv::Vec2i(x, y);
            fineCode = MaskFilled;
            fineImage->at<cv::Vec3b>(2 * i, 2 * j) = fineImage->at<cv::Vec3b>(y, x);
        }
    }
}

} // namespace

int levelCount(int cols, int rows)
{
    long long a = cols / 2;
    long long b = rows / 2;
    int count = 1;
    while (a * b >= 10000) {
        a /= 2;
        b /= 2;
        ++count;
    }
    return count;
}

bool fillImage(FillParams* params, FillProgress* progress, const std::atomic<bool>* cancel)
{
    const cv::Mat& image = *params->image;
    CV_Assert(image.type() == CV_8UC3 && params->mask->type() == CV_8UC1 &&
              params->guide->type() == CV_8UC3);
    CV_Assert(params->mask->size() == image.size() && params->guide->size() == image.size());

    const int levels = levelCount(image.cols, image.rows);
    if (progress) {
        progress->levels = levels;
        progress->percent = 0;
        progress->level = 0;
    }

    std::vector<cv::Mat> pictures(levels), masks(levels), guides(levels);
    pictures[0] = *params->image;
    masks[0] = *params->mask;
    guides[0] = *params->guide;
    for (int l = 1; l < levels; ++l) {
        if (cancelled(cancel)) {
            break;
        }
        cv::pyrDown(pictures[l - 1], pictures[l]);
        cv::resize(masks[l - 1], masks[l], pictures[l].size(), 0, 0, cv::INTER_NEAREST);
        cv::resize(guides[l - 1], guides[l], pictures[l].size(), 0, 0, cv::INTER_LINEAR);
    }

    cv::Mat offsetMap(pictures[levels - 1].size(), CV_32SC2, cv::Scalar(-1, -1));
    for (int n = levels - 1; n >= 0; --n) {
        if (cancelled(cancel)) {
            break;
        }
        if (progress) {
            progress->level = levels - 1 - n;
            progress->percent = 0;
        }
        int randomSamples = 0;
        int neighbourCount = 0;
        levelParameters(n, levels, &randomSamples, &neighbourCount);
        // A fixed seed still gives each level a generator of its own.
        const std::uint64_t seed = params->seed != 0 ? params->seed + std::uint64_t(n) : 0;
        {
            LevelFiller filler(randomSamples, neighbourCount, cancel, params->guideWeight, seed);
            LevelMats level{&pictures[n], &masks[n], &guides[n]};
            filler.fillLevel(&level, &level, &offsetMap, progress ? &progress->percent : nullptr);
        }
        if (n > 0) {
            cv::Mat finerOffsets(pictures[n - 1].size(), CV_32SC2, cv::Scalar(-1, -1));
            carryDown(masks[n], offsetMap, &pictures[n - 1], &masks[n - 1], &finerOffsets);
            offsetMap = finerOffsets;
            pictures[n].release();
            masks[n].release();
            guides[n].release();
        }
    }
    return true;
}
