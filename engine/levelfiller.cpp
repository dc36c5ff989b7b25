/*
 * Fills the target pixels of one pyramid level. fillLevel collects the donors and a visiting
 * order, builds the cost tables, copies the source into an interleaved packed window, then runs
 * fillPixel on each target. fillPixel gathers p's nearest known neighbours and costs several
 * candidates: the carried match, the matches propagated from neighbours, and random or all donors.
 * commit writes the winner to the image, the mask, the offset map and, when target and source are
 * one level, the packed copy. A candidate's cost is read from the packed window when its whole
 * patch lies in it, and from the matrices otherwise; either way it stops once the running sum
 * reaches the best.
 */
#include "levelfiller.h"

#include "maskcodes.h"
#include "spiralwalker.h"

#include <algorithm>
#if defined(__GNUC__) && defined(__x86_64__)
#include <immintrin.h>
#endif
#include <climits>
#include <cmath>
#include <utility>

namespace {

bool inside(const cv::Mat& m, cv::Point q)
{
    return q.x >= 0 && q.y >= 0 && q.x < m.cols && q.y < m.rows;
}

// Returned by matchAt where the offset map has no entry; callers test for it before using a match.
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

constexpr int runLength = 32;

#if defined(__GNUC__) && defined(__x86_64__)
// Asked once; the static keeps the CPU check for later calls.
bool runsSupported()
{
    static const bool avx2 = __builtin_cpu_supports("avx2");
    return avx2;
}

// Lower bounds of the colour cost of 32 side-by-side candidates, in units of 256: per sample
// and channel, the table entry of the absolute difference / 4 (differences from 60 on share the
// last entry). Stops early, returning true with bounds still partial, once every candidate's
// bound reaches best; partial bounds remain lower bounds.
__attribute__((target("avx2"))) bool colorBounds(const uchar* first, size_t plane,
                                                 const std::ptrdiff_t* offsets,
                                                 const NeighbourSample* samples, int count,
                                                 const uchar* table, int best,
                                                 std::uint16_t* bounds)
{
    // The 16 table entries go into both 128-bit halves, since the byte shuffle looks up within
    // each half.
    const __m256i lut =
        _mm256_broadcastsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(table)));
    const __m256i cap = _mm256_set1_epi8(63);
    const __m256i lowNibble = _mm256_set1_epi8(0x0F);
    const __m256i zero = _mm256_setzero_si256();
    // Bounds count units of 256, so a candidate is done once its bound reaches best / 256 rounded
    // up: best 1000 gives 4, as 4 * 256 reaches 1000.
    const int limit = int(std::min((best + 255LL) / 256, 65535LL));
    const __m256i threshold = _mm256_set1_epi16(short(limit));
    __m256i low = zero;
    __m256i high = zero;
    for (int i = 0; i < count; ++i) {
        const uchar* at = first + offsets[i];
        for (int ch = 0; ch < 3; ++ch) {
            const __m256i x = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(at + ch * plane));
            const __m256i v = _mm256_set1_epi8(char(samples[i].color[ch]));
            // Saturating subtraction both ways leaves |x - v| in one result and zero in the other.
            __m256i diff = _mm256_or_si256(_mm256_subs_epu8(x, v), _mm256_subs_epu8(v, x));
            diff = _mm256_min_epu8(diff, cap);
            // The 16-bit shift carries bits of the next byte into each byte's top; the mask keeps
            // only diff / 4, 0 to 15 after the cap.
            const __m256i index = _mm256_and_si256(_mm256_srli_epi16(diff, 2), lowNibble);
            const __m256i bound = _mm256_shuffle_epi8(lut, index);
            low = _mm256_add_epi16(low, _mm256_unpacklo_epi8(bound, zero));
            high = _mm256_add_epi16(high, _mm256_unpackhi_epi8(bound, zero));
        }
        // Every eighth sample: an unsigned max equal to the sum means sum >= threshold, checked
        // for all 32 lanes.
        if ((i & 7) == 7) {
            const __m256i lowDone = _mm256_cmpeq_epi16(_mm256_max_epu16(low, threshold), low);
            const __m256i highDone = _mm256_cmpeq_epi16(_mm256_max_epu16(high, threshold), high);
            if (_mm256_movemask_epi8(_mm256_and_si256(lowDone, highDone)) == -1) {
                break;
            }
        }
    }
    alignas(32) std::uint16_t lows[16];
    alignas(32) std::uint16_t highs[16];
    _mm256_store_si256(reinterpret_cast<__m256i*>(lows), low);
    _mm256_store_si256(reinterpret_cast<__m256i*>(highs), high);
    // Unpacking works within each 128-bit half: bytes 0-7 and 16-23 went low, 8-15 and 24-31
    // high.
    for (int j = 0; j < 8; ++j) {
        bounds[j] = lows[j];
        bounds[8 + j] = highs[j];
        bounds[16 + j] = lows[8 + j];
        bounds[24 + j] = highs[8 + j];
    }
    return true;
}

bool colorBoundsOfRun(const uchar* first, size_t plane, const std::ptrdiff_t* offsets,
                      const NeighbourSample* samples, int count, const uchar* table, int best,
                      std::uint16_t* bounds)
{
    // The bounds are summed in 16 bits; sample lists that could overflow take the plain path.
    if (3 * count * int(*std::max_element(table, table + 16)) > 65535) {
        return false;
    }
    return colorBounds(first, plane, offsets, samples, count, table, best, bounds);
}
#else
bool runsSupported()
{
    return false;
}

bool colorBoundsOfRun(const uchar*, size_t, const std::ptrdiff_t*, const NeighbourSample*, int,
                      const uchar*, int, std::uint16_t*)
{
    return false;
}
#endif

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
    // Kept in members for the level; fillPixel, the cost functions and commit read the matrices
    // through them.
    this->target = target;
    this->source = source;
    this->offsetMap = offsetMap;
    donors.clear();
    // Row-major, as the run test of searchAllDonors needs.
    collectDonorPoints(*source->mask, &donors);

    std::vector<cv::Point> order;
    // Exhaustive search visits targets anti-diagonally from the box's top-left corner, lightly
    // shuffled; random search visits them in uniform random order.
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
    // Needs both order and donors, since the window is their bounding box.
    packSource(order);
    // The bound leaves out the guide term, so it holds only while that term cannot be negative.
    useRuns = pruneWithBounds && randomSamples == 0 && guideWeight >= 0 && runsSupported();
    if (useRuns) {
        buildColorPlanes();
    }

    const int n = int(order.size());
    for (int k = 0; k < n; ++k) {
        // Cancelling stops between pixels and still returns true.
        if (cancelFlag && cancelFlag->load(std::memory_order_relaxed)) {
            break;
        }
        if (percent) {
            // In 64 bits: 100 * k overflows int once k passes about 21 million.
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
    // Must precede every cost: it sets samples, packedSamples and the fast ranges for p.
    prepareSamples(p);

    int best = INT_MAX;
    cv::Point bestPos(0, 0);
    // The carried match is costed first, so a finite best prunes the rest.
    const cv::Point previous = matchAt(p);
    if (previous != noMatch) {
        candidateCost(previous, &best, &bestPos);
    }

    const cv::Mat& sourceMask = *source->mask;
    for (const NeighbourSample& s : samples) {
        if (best == 0) {
            break;
        }
        // Neighbour s matched source position match, so p takes the same shift: a neighbour at
        // (-1, 0) matched to (40, 12) proposes (41, 12).
        const cv::Point match = matchAt(cv::Point(p.x + s.dx, p.y + s.dy));
        if (match == noMatch) {
            continue;
        }
        const cv::Point c(match.x - s.dx, match.y - s.dy);
        // A shifted candidate may fall off the source or on a non-donor pixel; only donors are
        // costed.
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
            // Draws an index from 0 to count - 1; fillLevel has already returned when the list is
            // empty.
            upcoming[i] = donors[lookahead.uniform(0, count)];
            prefetchPatch(upcoming[i]);
        }
        int used = 0;
        for (; used < randomSamples && best != 0; ++used) {
            // Slot used % 8 holds draw number used and is then refilled with draw used + 8: with
            // 20 samples, slot 0 holds draws 0, 8 and 16.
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
    // probed starts at 1 for p itself, which the first next() steps past; the walk ends after
    // every in-level pixel has been probed.
    const long long limit = (long long)image.cols * image.rows;
    SpiralWalker walker;
    walker.next();
    int found = 0;
    for (long long probed = 1; probed < limit; walker.next()) {
        const cv::Point q(p.x + walker.x, p.y + walker.y);
        // Off-level positions are not counted, so near an edge the spiral keeps going toward
        // farther pixels.
        if (!inside(mask, q)) {
            continue;
        }
        ++probed;
        // Filled pixels count as known, so each fill adds a sample for later pixels.
        if (!isKnownCode(mask.at<uchar>(q))) {
            continue;
        }
        const cv::Vec3b& color = image.at<cv::Vec3b>(q);
        const cv::Vec3b& g = guide.at<cv::Vec3b>(q);
        out->push_back({walker.x, walker.y, {color[0], color[1], color[2]}, {g[0], g[1], g[2]}});
        // With neighbourCount 0 or less, found never equals it and every known pixel is gathered.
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
    // Offset by 256 so a signed byte difference indexes the tables directly.
    const int* cc = colorCost + 256;
    const int* gc = guideCost + 256;
    // An unreadable pixel costs as much as a difference of -256 in all three colour and guide
    // channels.
    const int penalty = 3 * (cc[-256] + gc[-256]);
    int sum = 0;
    for (const NeighbourSample& s : samples) {
        const cv::Point q(candidate.x + s.dx, candidate.y + s.dy);
        // Outside the source or still a target: nothing to compare, so the penalty is added.
        if (!inside(mask, q) || mask.at<uchar>(q) == MaskTarget) {
            sum += penalty;
        } else {
            const cv::Vec3b& color = image.at<cv::Vec3b>(q);
            const cv::Vec3b& g = guide.at<cv::Vec3b>(q);
            for (int ch = 0; ch < 3; ++ch) {
                sum += cc[s.color[ch] - color[ch]] + gc[s.guide[ch] - g[ch]];
            }
        }
        // Once the sum reaches best the candidate cannot replace it, so ties keep the earlier
        // candidate.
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
    // MaskFilled makes p a known neighbour for later pixels, while isTargetCode still visits it at
    // the next finer level.
    target->mask->at<uchar>(p) = MaskFilled;
    offsetMap->at<cv::Vec2i>(p - offsetOrigin) = cv::Vec2i(from.x, from.y);
    // The level is filled from itself: later candidates read this pixel through the packed copy.
    if (target == source && window.contains(p)) {
        // Updates the colour and code bytes; the guide bytes stay as packed.
        uchar* q = packed.get() +
                   8 * (size_t(p.y - window.y) * size_t(window.width) + size_t(p.x - window.x));
        q[0] = color[0];
        q[1] = color[1];
        q[2] = color[2];
        q[6] = MaskFilled;
        // Planes exist only with useRuns and must mirror the packed colours the bounds are
        // computed from.
        if (!colorPlanes.empty()) {
            const size_t plane = size_t(window.area());
            const size_t at =
                size_t(p.y - window.y) * size_t(window.width) + size_t(p.x - window.x);
            colorPlanes[at] = color[0];
            colorPlanes[plane + at] = color[1];
            colorPlanes[2 * plane + at] = color[2];
        }
    }
}

void LevelFiller::prepareSamples(cv::Point p)
{
    samples.clear();
    gatherNeighbours(p, &samples);
    // Same order as samples, so the packed cost sums in the same order as patchCost.
    packedSamples.resize(samples.size());
    // Starting at 0 counts the candidate itself; with no samples the fast ranges cover the whole
    // window and every candidate costs 0.
    int minDx = 0, maxDx = 0, minDy = 0, maxDy = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        const NeighbourSample& s = samples[i];
        minDx = std::min(minDx, s.dx);
        maxDx = std::max(maxDx, s.dx);
        minDy = std::min(minDy, s.dy);
        maxDy = std::max(maxDy, s.dy);
        PackedSample& packedSample = packedSamples[i];
        // A sample may lie a whole level away: in a window near the picture limit its offset
        // exceeds an int.
        packedSample.offset = 8 * (std::ptrdiff_t(s.dy) * window.width + s.dx);
        for (int ch = 0; ch < 3; ++ch) {
            // costs[ch][-b] reads colorCost[256 + sample - b]: sample blue 100 and source blue 40
            // read colorCost[316], the cost of difference 60.
            packedSample.costs[ch] = colorCost + 256 + s.color[ch];
            packedSample.costs[ch + 3] = guideCost + 256 + s.guide[ch];
        }
    }
    if (useRuns) {
        planeOffsets.resize(samples.size());
        for (size_t i = 0; i < samples.size(); ++i) {
            // The same offsets in bytes of a single plane, one byte a pixel.
            planeOffsets[i] = std::ptrdiff_t(samples[i].dy) * window.width + samples[i].dx;
        }
    }
    // Offsets dx -3 to 2 in a window over x 10 to 109 give candidates x 13 to 107.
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
        // Within the fast ranges every sample is inside the window, so only MaskTarget needs the
        // penalty.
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
    const size_t count = donors.size();
    for (size_t k = 0; k < count;) {
        const cv::Point d = donors[k];
        // Donors are listed row by row, so 32 of them often lie side by side in one row.
        if (useRuns && k + runLength <= count && donors[k + runLength - 1].y == d.y &&
            donors[k + runLength - 1].x == d.x + runLength - 1 && d.y >= fastMinY &&
            d.y <= fastMaxY && d.x >= fastMinX && d.x + runLength - 1 <= fastMaxX &&
            searchDonorRun(&donors[k], best, bestPos)) {
            // The 32 are consecutive columns: donors are unique and row-major, so a last entry on
            // the same row 31 columns on leaves no gap.
            k += runLength;
            continue;
        }
        // After a failed run test, only donor k is costed; the test is tried again at k + 1.
        if (d.x < fastMinX || d.x > fastMaxX || d.y < fastMinY || d.y > fastMaxY) {
            patchCost(samples, d, best, bestPos);
        } else {
            packedCost(packed.get() +
                           8 * (size_t(d.y - window.y) * stride + size_t(d.x - window.x)),
                       d, best, bestPos);
        }
        ++k;
    }
}

bool LevelFiller::searchDonorRun(const cv::Point* run, int* best, cv::Point* bestPos) const
{
    // The three planes lie one after another, each window.area() bytes; first indexes the run's
    // first donor within a plane.
    const size_t plane = size_t(window.area());
    const size_t first =
        size_t(run[0].y - window.y) * size_t(window.width) + size_t(run[0].x - window.x);
    std::uint16_t bounds[runLength];
    if (!colorBoundsOfRun(colorPlanes.data() + first, plane, planeOffsets.data(), samples.data(),
                          int(samples.size()), boundTable, *best, bounds)) {
        return false;
    }
    // A candidate whose bound already reaches the best cannot replace it; the others are
    // costed exactly, in list order, so ties resolve as in the plain search.
    const size_t stride = window.width;
    for (int j = 0; j < runLength; ++j) {
        // 256 * bounds[j] never exceeds j's colour cost and the guide cost is not negative here,
        // so no strictly cheaper candidate is skipped; best tightens as candidates win.
        if (256LL * bounds[j] >= *best) {
            continue;
        }
        const cv::Point d = run[j];
        packedCost(packed.get() + 8 * (size_t(d.y - window.y) * stride + size_t(d.x - window.x)), d,
                   best, bestPos);
    }
    return true;
}

void LevelFiller::buildColorPlanes()
{
    const size_t area = size_t(window.area());
    const size_t plane = area;
    colorPlanes.assign(3 * plane, 0);
    for (size_t i = 0; i < area; ++i) {
        for (int ch = 0; ch < 3; ++ch) {
            colorPlanes[ch * plane + i] = packed[8 * i + ch];
        }
    }
    // Smallest colour cost over differences 4b to 4b + 3 of either sign (60 to 255 for b 15),
    // divided by 256 and rounded down: b 4 covers 16 to 19, whose smallest cost 8186 gives 31.
    for (int b = 0; b < 16; ++b) {
        int lowest = INT_MAX;
        const int last = b == 15 ? 255 : 4 * b + 3;
        for (int d = 4 * b; d <= last; ++d) {
            lowest = std::min({lowest, colorCost[256 + d], colorCost[256 - d]});
        }
        boundTable[b] = uchar(std::min(lowest / 256, 255));
    }
}

void LevelFiller::prefetchPatch(cv::Point candidate) const
{
    // Outside the fast ranges the cost reads the matrices, so nothing in the window is fetched.
    if (candidate.x < fastMinX || candidate.x > fastMaxX || candidate.y < fastMinY ||
        candidate.y > fastMaxY) {
        return;
    }
    // The nearest samples decide most candidates: fetch the rows just around the centre.
    const uchar* centre =
        packed.get() + 8 * (size_t(candidate.y - window.y) * size_t(window.width) +
                            size_t(candidate.x - window.x));
    const std::ptrdiff_t row = 8 * std::ptrdiff_t(window.width);
    // Rows above, at and below the centre; in each, the pixels just left and right.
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
    // Both lists are non-empty when fillLevel calls this, so the box is valid.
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
    // Clipped to the image: points spanning x 5 to 80 in a 100-column level give window x 0 to 96.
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
            // Bytes 0-2 colour, 3-5 guide, 6 mask code, 7 padding.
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
    // den is the log term of a difference of 256, so that difference would cost 65536; with a =
    // 0.0625, a difference of 16 gives d = 1 and a cost of about 8186.
    const double den = std::log(1.0 + (1.0 / a) * (1.0 / a));
    for (int i = -256; i < 256; ++i) {
        const double d = (i * 0.00390625) / a;
        colorCost[i + 256] = int(65536.0 * std::log(1.0 + d * d) / den);
        // Squared difference times weight, truncated: weight 0.5 and difference 10 cost 50.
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
    // For a 3-by-2 box, relative to its corner: (0, 0); (0, 1), (1, 0); (1, 1), (2, 0); (2, 1).
    const int w = rect.width + 1;
    const int h = rect.height + 1;
    for (int d = 1; d <= w + h - 1; ++d) {
        // s is the diagonal's first column and m - 1 its first row; len cuts the diagonal at the
        // box's edges.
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
    // Partners come from the whole list: with 100 points only 5 swaps happen, at 0, 20, 40, 60 and
    // 80.
    for (int i = 0; i < n; i += 20) {
        std::swap((*list)[i], (*list)[rng->uniform(0, n)]);
    }
}

void fullShuffle(std::vector<cv::Point>* list, cv::RNG* rng)
{
    const int n = int(list->size());
    for (int i = 1; i < n; ++i) {
        // uniform's upper bound is exclusive, so i + 1 lets element i stay in place.
        std::swap((*list)[i], (*list)[rng->uniform(0, i + 1)]);
    }
}
