#include "levelfiller.h"

#include "maskcodes.h"
#include "spiralwalker.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <utility>

namespace {

bool inside(const cv::Mat& m, cv::Point q)
{
    return q.x >= 0 && q.y >= 0 && q.x < m.cols && q.y < m.rows;
}

const cv::Point noMatch(-1, -1);

// A counting pass first lets the point lists be allocated once, at their final size.
template <typename Predicate> size_t countCodes(const cv::Mat& mask, Predicate predicate)
{
    size_t count = 0;
    for (int y = 0; y < mask.rows; ++y) {
        const uchar* row = mask.ptr<uchar>(y);
        for (int x = 0; x < mask.cols; ++x) {
            count += predicate(row[x]) ? 1 : 0;
        }
    }
    return count;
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
    packSource(order);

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

cv::Point LevelFiller::matchAt(cv::Point q) const
{
    q -= offsetOrigin;
    if (!inside(*offsetMap, q)) {
        return noMatch;
    }
    const cv::Vec2i v = offsetMap->at<cv::Vec2i>(q);
    return cv::Point(v[0], v[1]);
}

void LevelFiller::fillPixel(cv::Point p)
{
    prepareSamples(p);

    int best = INT_MAX;
    cv::Point bestPos(0, 0);
    const cv::Point previous = matchAt(p);
    if (previous != noMatch) {
        candidateCost(previous, &best, &bestPos);
    }

    const cv::Mat& sourceMask = *source->mask;
    for (const NeighbourSample& s : samples) {
        if (best == 0) {
            break;
        }
        const cv::Point match = matchAt(cv::Point(p.x + s.dx, p.y + s.dy));
        if (match == noMatch) {
            continue;
        }
        const cv::Point c(match.x - s.dx, match.y - s.dy);
        if (inside(sourceMask, c) && sourceMask.at<uchar>(c) == MaskDonor) {
            candidateCost(c, &best, &bestPos);
        }
    }

    if (randomSamples > 0) {
        // Random donors land anywhere in the level, so each one is a cache miss. A copy of the
        // generator draws a few candidates ahead to fetch their patches early; the generator
        // itself then advances by exactly the draws used, as if drawn one by one.
        const int count = int(donors.size());
        constexpr int ahead = 8;
        cv::Point upcoming[ahead];
        cv::RNG lookahead = rng;
        for (int i = 0; i < ahead && i < randomSamples; ++i) {
            upcoming[i] = donors[lookahead.uniform(0, count)];
            prefetchPatch(upcoming[i]);
        }
        int used = 0;
        for (; used < randomSamples && best != 0; ++used) {
            const cv::Point candidate = upcoming[used % ahead];
            if (used + ahead < randomSamples) {
                upcoming[used % ahead] = donors[lookahead.uniform(0, count)];
                prefetchPatch(upcoming[used % ahead]);
            }
            candidateCost(candidate, &best, &bestPos);
        }
        for (int i = 0; i < used; ++i) {
            rng.next();
        }
    } else {
        searchAllDonors(&best, &bestPos);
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
    const cv::Vec3b color = source->image->at<cv::Vec3b>(from);
    target->image->at<cv::Vec3b>(p) = color;
    target->mask->at<uchar>(p) = MaskFilled;
    offsetMap->at<cv::Vec2i>(p - offsetOrigin) = cv::Vec2i(from.x, from.y);
    // The level is filled from itself: later candidates read this pixel through the packed copy.
    if (target == source && window.contains(p)) {
        uchar* q = packed.get() +
                   8 * (size_t(p.y - window.y) * size_t(window.width) + size_t(p.x - window.x));
        q[0] = color[0];
        q[1] = color[1];
        q[2] = color[2];
        q[6] = MaskFilled;
    }
}

void LevelFiller::prepareSamples(cv::Point p)
{
    samples.clear();
    gatherNeighbours(p, &samples);
    packedSamples.resize(samples.size());
    int minDx = 0, maxDx = 0, minDy = 0, maxDy = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        const NeighbourSample& s = samples[i];
        minDx = std::min(minDx, s.dx);
        maxDx = std::max(maxDx, s.dx);
        minDy = std::min(minDy, s.dy);
        maxDy = std::max(maxDy, s.dy);
        PackedSample& packedSample = packedSamples[i];
        packedSample.offset = 8 * (s.dy * window.width + s.dx);
        for (int ch = 0; ch < 3; ++ch) {
            packedSample.costs[ch] = colorCost + 256 + s.color[ch];
            packedSample.costs[ch + 3] = guideCost + 256 + s.guide[ch];
        }
    }
    fastMinX = window.x - minDx;
    fastMaxX = window.x + window.width - 1 - maxDx;
    fastMinY = window.y - minDy;
    fastMaxY = window.y + window.height - 1 - maxDy;
}

void LevelFiller::candidateCost(cv::Point candidate, int* best, cv::Point* bestPos) const
{
    if (candidate.x < fastMinX || candidate.x > fastMaxX || candidate.y < fastMinY ||
        candidate.y > fastMaxY) {
        patchCost(samples, candidate, best, bestPos);
        return;
    }
    const uchar* centre =
        packed.get() + 8 * (size_t(candidate.y - window.y) * size_t(window.width) +
                            size_t(candidate.x - window.x));
    packedCost(centre, candidate, best, bestPos);
}

inline void LevelFiller::packedCost(const unsigned char* centre, cv::Point candidate, int* best,
                                    cv::Point* bestPos) const
{
    const int limit = *best;
    int sum = 0;
    for (const PackedSample& s : packedSamples) {
        const uchar* q = centre + s.offset;
        if (q[6] == MaskTarget) {
            sum += penalty;
        } else {
            sum += s.costs[0][-q[0]] + s.costs[1][-q[1]] + s.costs[2][-q[2]] + s.costs[3][-q[3]] +
                   s.costs[4][-q[4]] + s.costs[5][-q[5]];
        }
        if (sum >= limit) {
            return;
        }
    }
    *best = sum;
    *bestPos = candidate;
}

void LevelFiller::searchAllDonors(int* best, cv::Point* bestPos) const
{
    const size_t stride = window.width;
    for (const cv::Point& d : donors) {
        if (d.x < fastMinX || d.x > fastMaxX || d.y < fastMinY || d.y > fastMaxY) {
            patchCost(samples, d, best, bestPos);
        } else {
            packedCost(packed.get() +
                           8 * (size_t(d.y - window.y) * stride + size_t(d.x - window.x)),
                       d, best, bestPos);
        }
    }
}

void LevelFiller::prefetchPatch(cv::Point candidate) const
{
    if (candidate.x < fastMinX || candidate.x > fastMaxX || candidate.y < fastMinY ||
        candidate.y > fastMaxY) {
        return;
    }
    // The nearest samples decide most candidates: fetch the rows just around the centre.
    const uchar* centre =
        packed.get() + 8 * (size_t(candidate.y - window.y) * size_t(window.width) +
                            size_t(candidate.x - window.x));
    const std::ptrdiff_t row = 8 * std::ptrdiff_t(window.width);
    for (std::ptrdiff_t dy = -row; dy <= row; dy += row) {
        __builtin_prefetch(centre + dy - 8);
        __builtin_prefetch(centre + dy + 8);
    }
}

void LevelFiller::packSource(const std::vector<cv::Point>& order)
{
    // Targets and donors with a margin hold nearly every patch; the rare patch reaching further
    // is costed from the matrices themselves.
    const int margin = 16;
    int minX = INT_MAX, minY = INT_MAX, maxX = INT_MIN, maxY = INT_MIN;
    const std::vector<cv::Point>* lists[] = {&order, &donors};
    for (const std::vector<cv::Point>* points : lists) {
        for (const cv::Point& q : *points) {
            minX = std::min(minX, q.x);
            maxX = std::max(maxX, q.x);
            minY = std::min(minY, q.y);
            maxY = std::max(maxY, q.y);
        }
    }
    const cv::Mat& image = *source->image;
    window = cv::Rect(cv::Point(minX - margin, minY - margin),
                      cv::Point(maxX + margin + 1, maxY + margin + 1)) &
             cv::Rect(0, 0, image.cols, image.rows);
    packed.reset(new uchar[8 * size_t(window.area())]);
    for (int y = 0; y < window.height; ++y) {
        const uchar* color = image.ptr<uchar>(window.y + y) + 3 * window.x;
        const uchar* guide = source->guide->ptr<uchar>(window.y + y) + 3 * window.x;
        const uchar* code = source->mask->ptr<uchar>(window.y + y) + window.x;
        uchar* q = packed.get() + 8 * size_t(y) * size_t(window.width);
        for (int x = 0; x < window.width; ++x, q += 8) {
            q[0] = color[3 * x];
            q[1] = color[3 * x + 1];
            q[2] = color[3 * x + 2];
            q[3] = guide[3 * x];
            q[4] = guide[3 * x + 1];
            q[5] = guide[3 * x + 2];
            q[6] = code[x];
            q[7] = 0;
        }
    }
}

void LevelFiller::buildCostTables(double a, double weight)
{
    const double den = std::log(1.0 + (1.0 / a) * (1.0 / a));
    for (int i = -256; i < 256; ++i) {
        const double d = (i * 0.00390625) / a;
        colorCost[i + 256] = int(65536.0 * std::log(1.0 + d * d) / den);
        guideCost[i + 256] = int(double(i) * i * weight);
    }
    penalty = 3 * (colorCost[0] + guideCost[0]);
}

void collectDonorPoints(const cv::Mat& mask, std::vector<cv::Point>* out)
{
    out->reserve(out->size() + countCodes(mask, [](uchar code) { return code == MaskDonor; }));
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
    out->reserve(out->size() + countCodes(mask, isTargetCode));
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
