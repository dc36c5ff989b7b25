#include "levelfiller.h"

#include "maskcodes.h"
#include "spiralwalker.h"

#include <climits>
#include <cmath>
#include <utility>

namespace {

bool inside(const cv::Mat& m, cv::Point q)
{
    return q.x >= 0 && q.y >= 0 && q.x < m.cols && q.y < m.rows;
}

const cv::Point noMatch(-1, -1);

cv::Point offsetAt(const cv::Mat& offsetMap, cv::Point q)
{
    const cv::Vec2i v = offsetMap.at<cv::Vec2i>(q);
    return cv::Point(v[0], v[1]);
}

std::uint64_t tickSeed()
{
    return std::uint64_t(cv::getTickCount());
}

} // namespace

LevelFiller::LevelFiller(int randomSamples, int neighbourCount, const std::atomic<bool>* cancelFlag,
                         double guideWeight, std::uint64_t seed)
    : randomSamples(randomSamples), neighbourCount(neighbourCount), cancelFlag(cancelFlag),
      guideWeight(guideWeight), rng(seed != 0 ? seed : tickSeed())
{
}

bool LevelFiller::fillLevel(LevelMats* target, LevelMats* source, cv::Mat* offsetMap,
                            std::atomic<int>* percent)
{
    this->target = target;
    this->source = source;
    this->offsetMap = offsetMap;
    donors.clear();
    collectDonorPoints(*source->mask, &donors);

    std::vector<cv::Point> order;
    if (randomSamples == 0) {
        diagonalOrder(*target->mask, targetBoundingRect(*target->mask), &order);
        partialShuffle(&order, &rng);
    } else {
        collectTargetPoints(*target->mask, &order);
        fullShuffle(&order, &rng);
    }
    if (order.empty() || donors.empty()) {
        return false;
    }
    buildCostTables(0.0625, guideWeight);

    const int n = int(order.size());
    for (int k = 0; k < n; ++k) {
        if (cancelFlag && cancelFlag->load(std::memory_order_relaxed)) {
            break;
        }
        if (percent) {
            percent->store(int(100LL * k / n), std::memory_order_relaxed);
        }
        fillPixel(order[k]);
    }
    return true;
}

void LevelFiller::fillPixel(cv::Point p)
{
    samples.clear();
    gatherNeighbours(p, &samples);

    int best = INT_MAX;
    cv::Point bestPos(0, 0);
    if (inside(*offsetMap, p)) {
        const cv::Point previous = offsetAt(*offsetMap, p);
        if (previous != noMatch) {
            patchCost(samples, previous, &best, &bestPos);
        }
    }

    const cv::Mat& sourceMask = *source->mask;
    for (const NeighbourSample& s : samples) {
        if (best == 0) {
            break;
        }
        const cv::Point q(p.x + s.dx, p.y + s.dy);
        if (!inside(*offsetMap, q)) {
            continue;
        }
        const cv::Point match = offsetAt(*offsetMap, q);
        if (match == noMatch) {
            continue;
        }
        const cv::Point c(match.x - s.dx, match.y - s.dy);
        if (inside(sourceMask, c) && sourceMask.at<uchar>(c) == MaskDonor) {
            patchCost(samples, c, &best, &bestPos);
        }
    }

    if (randomSamples > 0) {
        const int count = int(donors.size());
        for (int i = 0; i < randomSamples && best != 0; ++i) {
            patchCost(samples, donors[rng.uniform(0, count)], &best, &bestPos);
        }
    } else {
        for (const cv::Point& d : donors) {
            patchCost(samples, d, &best, &bestPos);
        }
    }
    commit(p, bestPos);
}

void LevelFiller::gatherNeighbours(cv::Point p, std::vector<NeighbourSample>* out) const
{
    const cv::Mat& mask = *target->mask;
    const cv::Mat& image = *target->image;
    const cv::Mat& guide = *target->guide;
    const long long limit = (long long)image.cols * image.rows;
    SpiralWalker walker;
    walker.next();
    int found = 0;
    for (long long probed = 1; probed < limit; walker.next()) {
        const cv::Point q(p.x + walker.x, p.y + walker.y);
        if (!inside(mask, q)) {
            continue;
        }
        ++probed;
        if (!isKnownCode(mask.at<uchar>(q))) {
            continue;
        }
        const cv::Vec3b& color = image.at<cv::Vec3b>(q);
        const cv::Vec3b& g = guide.at<cv::Vec3b>(q);
        out->push_back({walker.x, walker.y, {color[0], color[1], color[2]}, {g[0], g[1], g[2]}});
        if (++found == neighbourCount) {
            break;
        }
    }
}

void LevelFiller::patchCost(const std::vector<NeighbourSample>& samples, cv::Point candidate,
                            int* best, cv::Point* bestPos) const
{
    const cv::Mat& mask = *source->mask;
    const cv::Mat& image = *source->image;
    const cv::Mat& guide = *source->guide;
    const int* cc = colorCost + 256;
    const int* gc = guideCost + 256;
    const int penalty = 3 * (cc[-256] + gc[-256]);
    int sum = 0;
    for (const NeighbourSample& s : samples) {
        const cv::Point q(candidate.x + s.dx, candidate.y + s.dy);
        if (!inside(mask, q) || mask.at<uchar>(q) == MaskTarget) {
            sum += penalty;
        } else {
            const cv::Vec3b& color = image.at<cv::Vec3b>(q);
            const cv::Vec3b& g = guide.at<cv::Vec3b>(q);
            for (int ch = 0; ch < 3; ++ch) {
                sum += cc[s.color[ch] - color[ch]] + gc[s.guide[ch] - g[ch]];
            }
        }
        if (sum >= *best) {
            return;
        }
    }
    *best = sum;
    *bestPos = candidate;
}

void LevelFiller::commit(cv::Point p, cv::Point from)
{
    target->image->at<cv::Vec3b>(p) = source->image->at<cv::Vec3b>(from);
    target->mask->at<uchar>(p) = MaskFilled;
    offsetMap->at<cv::Vec2i>(p) = cv::Vec2i(from.x, from.y);
}

void LevelFiller::buildCostTables(double a, double weight)
{
    const double den = std::log(1.0 + (1.0 / a) * (1.0 / a));
    for (int i = -256; i < 256; ++i) {
        const double d = (i * 0.00390625) / a;
        colorCost[i + 256] = int(65536.0 * std::log(1.0 + d * d) / den);
        guideCost[i + 256] = int(double(i) * i * weight);
    }
}

void collectDonorPoints(const cv::Mat& mask, std::vector<cv::Point>* out)
{
    for (int y = 0; y < mask.rows; ++y) {
        const uchar* row = mask.ptr<uchar>(y);
        for (int x = 0; x < mask.cols; ++x) {
            if (row[x] == MaskDonor) {
                out->emplace_back(x, y);
            }
        }
    }
}

void collectTargetPoints(const cv::Mat& mask, std::vector<cv::Point>* out)
{
    for (int y = 0; y < mask.rows; ++y) {
        const uchar* row = mask.ptr<uchar>(y);
        for (int x = 0; x < mask.cols; ++x) {
            if (isTargetCode(row[x])) {
                out->emplace_back(x, y);
            }
        }
    }
}

cv::Rect targetBoundingRect(const cv::Mat& mask)
{
    int minX = INT_MAX, minY = INT_MAX, maxX = -1, maxY = -1;
    for (int y = 0; y < mask.rows; ++y) {
        const uchar* row = mask.ptr<uchar>(y);
        for (int x = 0; x < mask.cols; ++x) {
            if (isTargetCode(row[x])) {
                minX = std::min(minX, x);
                maxX = std::max(maxX, x);
                minY = std::min(minY, y);
                maxY = std::max(maxY, y);
            }
        }
    }
    if (maxX < 0) {
        return cv::Rect();
    }
    return cv::Rect(minX, minY, maxX - minX, maxY - minY);
}

void diagonalOrder(const cv::Mat& mask, cv::Rect rect, std::vector<cv::Point>* out)
{
    const int w = rect.width + 1;
    const int h = rect.height + 1;
    for (int d = 1; d <= w + h - 1; ++d) {
        const int s = std::max(0, d - h);
        const int len = std::min({h, w - s, d});
        const int m = std::min(d, h);
        for (int k = 0; k < len; ++k) {
            appendIfTarget(rect.x + s + k, rect.y + m - 1 - k, mask, out);
        }
    }
}

void appendIfTarget(int x, int y, const cv::Mat& mask, std::vector<cv::Point>* out)
{
    if (x >= 0 && y >= 0 && x < mask.cols && y < mask.rows && isTargetCode(mask.at<uchar>(y, x))) {
        out->emplace_back(x, y);
    }
}

bool isKnownPixel(const cv::Mat& mask, cv::Point q)
{
    return inside(mask, q) && isKnownCode(mask.at<uchar>(q));
}

void partialShuffle(std::vector<cv::Point>* list, cv::RNG* rng)
{
    const int n = int(list->size());
    for (int i = 0; i < n; i += 20) {
        std::swap((*list)[i], (*list)[rng->uniform(0, n)]);
    }
}

void fullShuffle(std::vector<cv::Point>* list, cv::RNG* rng)
{
    const int n = int(list->size());
    for (int i = 1; i < n; ++i) {
        std::swap((*list)[i], (*list)[rng->uniform(0, i + 1)]);
    }
}
