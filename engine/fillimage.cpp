#include "fillimage.h"

#include "fillparams.h"
#include "fillprogress.h"
#include "levelfiller.h"
#include "levelmats.h"
#include "maskcodes.h"

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

bool cancelled(const std::atomic<bool>* cancel)
{
    return cancel && cancel->load(std::memory_order_relaxed);
}

// The box of a level's targets, empty when it has none. Only targets ever hold a match, so the
// offset map covers this box alone.
cv::Rect targetBox(const cv::Mat& mask)
{
    const cv::Rect rect = targetBoundingRect(mask);
    // That rectangle spans one column and row less than the targets, and is all zeros both for
    // no target and for a lone target at the origin.
    if (rect == cv::Rect() && (mask.empty() || !isTargetCode(mask.at<uchar>(0, 0))))
        return cv::Rect();
    return cv::Rect(rect.x, rect.y, rect.width + 1, rect.height + 1);
}

// A map with no match anywhere: every element (-1, -1), every byte 0xFF.
cv::Mat emptyOffsetMap(cv::Size size)
{
    cv::Mat map(size, CV_32SC2);
    if (!map.empty()) {
        std::memset(map.data, 0xFF, map.total() * map.elemSize());
    }
    return map;
}

// Starts the finer level n - 1 from what level n committed. Only positions that are targets at
// the finer level receive a value: a known pixel there (possible at odd sizes, where the doubled
// position is not the one the reduction sampled) must keep its colour.
void carryDown(const cv::Mat& coarseMask, const cv::Mat& coarseOffsets, cv::Point coarseOrigin,
               cv::Mat* fineImage, cv::Mat* fineMask, cv::Mat* fineOffsets, cv::Point fineOrigin)
{
    for (int r = 0; r < coarseOffsets.rows; ++r) {
        const int i = coarseOrigin.y + r;
        const uchar* codes = coarseMask.ptr<uchar>(i);
        const cv::Vec2i* offsets = coarseOffsets.ptr<cv::Vec2i>(r);
        for (int c = 0; c < coarseOffsets.cols; ++c) {
            const int j = coarseOrigin.x + c;
            if (codes[j] != MaskFilled) {
                continue;
            }
            uchar& fineCode = fineMask->at<uchar>(2 * i, 2 * j);
            if (!isTargetCode(fineCode)) {
                continue;
            }
            const int x = 2 * offsets[c][0];
            const int y = 2 * offsets[c][1];
            fineOffsets->at<cv::Vec2i>(2 * i - fineOrigin.y, 2 * j - fineOrigin.x) =
                cv::Vec2i(x, y);
            fineCode = MaskFilled;
            fineImage->at<cv::Vec3b>(2 * i, 2 * j) = fineImage->at<cv::Vec3b>(y, x);
        }
    }
}

} // namespace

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

    cv::Rect offsetBox = targetBox(masks[levels - 1]);
    cv::Mat offsetMap = emptyOffsetMap(offsetBox.size());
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
            filler.offsetOrigin = offsetBox.tl();
            LevelMats level{&pictures[n], &masks[n], &guides[n]};
            filler.fillLevel(&level, &level, &offsetMap, progress ? &progress->percent : nullptr);
        }
        if (n > 0) {
            const cv::Rect finerBox = targetBox(masks[n - 1]);
            cv::Mat finerOffsets = emptyOffsetMap(finerBox.size());
            carryDown(masks[n], offsetMap, offsetBox.tl(), &pictures[n - 1], &masks[n - 1],
                      &finerOffsets, finerBox.tl());
            offsetMap = finerOffsets;
            offsetBox = finerBox;
            pictures[n].release();
            masks[n].release();
            guides[n].release();
        }
    }
    return true;
}
