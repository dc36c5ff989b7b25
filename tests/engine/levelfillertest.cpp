/*
 * Tests the level filler piece by piece: its colour and guide cost tables, the spiral and diagonal
 * visiting orders, neighbour gathering, patch costs, the per-pixel search through previous
 * matches, propagated matches and random or exhaustive donor scans, and whole-level filling. Most
 * tests store image, mask, guide and offset matrices in the filler's public fields, build its cost
 * tables, pack the source with the target order, and only then call one method, mirroring how
 * fillLevel prepares a level. Two tests run a fast path beside the general one on the same data
 * and require identical choices. The last one maps zero pages so that a level half a million
 * pixels wide fits in memory.
 */
#include "engine.h"

#include <gtest/gtest.h>
#include <opencv2/imgproc.hpp>

#include <sys/mman.h>

#include <climits>
#include <set>
#include <utility>
#include <vector>

namespace {

using Points = std::vector<cv::Point>;

// One difference and its expected table entries: the colour cost, and the guide cost at guide
// weights 0.5 and 5.0.
struct CostCase
{
    int difference;
    int color;
    int guideHalf;
    int guideFive;
};

class CostTables : public ::testing::TestWithParam<CostCase>
{
};

// A small level filled from itself: uniform grey with a zero guide, every pixel a donor unless
// a test marks it otherwise, and an offset map with no matches.
class SmallLevel : public ::testing::Test
{
protected:
    // An offset of (-1, -1) means no match yet; matchAt also reports (-1, -1) for points outside
    // the offset map.
    SmallLevel()
        : image(12, 12, CV_8UC3, cv::Scalar::all(100)),
          mask(12, 12, CV_8UC1, cv::Scalar(MaskDonor)), guide(12, 12, CV_8UC3, cv::Scalar::all(0)),
          offsets(12, 12, CV_32SC2, cv::Scalar(-1, -1)), level{&image, &mask, &guide}
    {
    }

    // Stores the level in the filler as fillLevel does, without filling anything.
    void attach(LevelFiller* filler)
    {
        filler->target = &level;
        filler->source = &level;
        filler->offsetMap = &offsets;
        filler->donors.clear();
        // Donors must be collected before the tables are built and the source packed, the same
        // order fillLevel follows.
        collectDonorPoints(mask, &filler->donors);
        filler->buildCostTables(0.0625, filler->guideWeight);
        Points order;
        collectTargetPoints(mask, &order);
        filler->packSource(order);
    }

    // Returns the match stored for p, or (-1, -1) when p has none.
    cv::Point matchOf(cv::Point p) const
    {
        const cv::Vec2i v = offsets.at<cv::Vec2i>(p);
        return {v[0], v[1]};
    }

    cv::Mat image;
    cv::Mat mask;
    cv::Mat guide;
    cv::Mat offsets;
    LevelMats level;
    // Never set, so no fill in these tests is cancelled.
    const std::atomic<bool> cancel{false};
};

// Zero-filled memory that costs nothing until written: untouched pages all map the kernel's one
// zero page, so a level of hundreds of millions of pixels fits in a test.
class ZeroPages
{
public:
    // MAP_NORESERVE lets the mapping exceed free memory; on failure data holds MAP_FAILED, which
    // every test checks before using it.
    explicit ZeroPages(size_t size)
        : size(size), data(mmap(nullptr, size, PROT_READ | PROT_WRITE,
                                MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0))
    {
    }
    ~ZeroPages()
    {
        if (data != MAP_FAILED) {
            munmap(data, size);
        }
    }
    // Copying is deleted so that no two objects unmap the same mapping.
    ZeroPages(const ZeroPages&) = delete;
    ZeroPages& operator=(const ZeroPages&) = delete;

    // The matrix wraps data without owning it, so the ZeroPages object must outlive every matrix
    // made from it.
    cv::Mat mat(int rows, int cols, int type) const { return cv::Mat(rows, cols, type, data); }

    const size_t size;
    void* const data;
};

} // namespace

TEST_P(CostTables, MatchTheRobustAndSquaredCurves)
{
    const CostCase c = GetParam();
    LevelFiller half(0, 100, nullptr, 0.5);
    half.buildCostTables(0.0625, 0.5);
    LevelFiller five(0, 100, nullptr, 5.0);
    five.buildCostTables(0.0625, 5.0);
    for (int sign : {1, -1}) {
        // Tables are indexed by difference + 256, so indices 0..511 cover −256..255; for −256 the
        // positive sign gives index 0 and the negative one gives 512, which is skipped.
        const int index = sign * c.difference + 256;
        if (index < 0 || index > 511) {
            continue;
        }
        EXPECT_EQ(half.colorCost[index], c.color) << sign * c.difference;
        EXPECT_EQ(half.guideCost[index], c.guideHalf) << sign * c.difference;
        EXPECT_EQ(five.guideCost[index], c.guideFive) << sign * c.difference;
    }
}

// Guide costs are weight × difference², rounded down: at 0.5, 255 gives 32512.5 → 32512 and 1
// gives 0; at 5.0, 255 gives 325125. Colour costs climb steeply at first and level off toward
// 65536 at a difference of 256.
INSTANTIATE_TEST_SUITE_P(
    LevelFiller, CostTables,
    ::testing::Values(CostCase{0, 0, 0, 0}, CostCase{1, 46, 0, 5}, CostCase{2, 183, 2, 20},
                      CostCase{8, 2635, 32, 320}, CostCase{16, 8186, 128, 1280},
                      CostCase{32, 19007, 512, 5120}, CostCase{64, 33460, 2048, 20480},
                      CostCase{128, 49300, 8192, 81920}, CostCase{255, 65443, 32512, 325125},
                      CostCase{-256, 65536, 32768, 327680}));

TEST(LevelFiller, SpiralVisitsNearestRingsFirst)
{
    const Points expected = {{1, 0},  {1, 1},  {0, 1},  {-1, 1}, {-1, 0}, {-1, -1},
                             {0, -1}, {1, -1}, {2, -1}, {2, 0},  {2, 1},  {2, 2},
                             {1, 2},  {0, 2},  {-1, 2}, {-2, 2}, {-2, 1}};
    SpiralWalker walker;
    for (const cv::Point& offset : expected) {
        walker.next();
        EXPECT_EQ(cv::Point(walker.x, walker.y), offset);
    }

    // A 7 by 7 square holds 48 offsets besides its centre, so 48 distinct steps within distance 3
    // mean rings 1 to 3 are each visited once and the centre never is.
    SpiralWalker ring;
    std::set<std::pair<int, int>> seen;
    for (int step = 0; step < 7 * 7 - 1; ++step) {
        ring.next();
        EXPECT_LE(std::max(std::abs(ring.x), std::abs(ring.y)), 3);
        seen.insert({ring.x, ring.y});
    }
    EXPECT_EQ(seen.size(), 48u);
    EXPECT_EQ(seen.count({0, 0}), 0u);
}

TEST(LevelFiller, DiagonalOrderRunsFromLowerLeftToUpperRight)
{
    cv::Mat mask(6, 8, CV_8UC1, cv::Scalar(MaskTarget));
    Points order;
    diagonalOrder(mask, cv::Rect(2, 3, 2, 1), &order);
    // The rect's width and height are one less than the span, so x runs 2..4 and y 3..4. Points
    // come by increasing x + y and, within one sum, from the lower left: sum 6 gives (2, 4) before
    // (3, 3).
    const Points expected = {{2, 3}, {2, 4}, {3, 3}, {3, 4}, {4, 3}, {4, 4}};
    EXPECT_EQ(order, expected);

    // Cells that are not targets are skipped; filled pixels are targets.
    mask.at<uchar>(4, 2) = MaskDonor;
    mask.at<uchar>(3, 4) = MaskFilled;
    order.clear();
    diagonalOrder(mask, cv::Rect(2, 3, 2, 1), &order);
    const Points skipped = {{2, 3}, {3, 3}, {3, 4}, {4, 3}, {4, 4}};
    EXPECT_EQ(order, skipped);
}

TEST(LevelFiller, BoundingRectIsOneLessThanTheSpan)
{
    cv::Mat mask(10, 10, CV_8UC1, cv::Scalar(MaskDonor));
    mask.at<uchar>(2, 3) = MaskTarget;
    mask.at<uchar>(6, 8) = MaskFilled;
    // The target at (3, 2) and the filled pixel at (8, 6) span 6 columns and 5 rows, so the rect
    // is 5 by 4.
    EXPECT_EQ(targetBoundingRect(mask), cv::Rect(3, 2, 5, 4));
}

TEST_F(SmallLevel, BorderPixelGathersKnownNeighboursInsideInSpiralOrder)
{
    // Taking a 3 by 3 view means spiral offsets past column or row 2 lie outside the level, even
    // though the underlying 12 by 12 matrix continues there.
    cv::Mat small = mask(cv::Rect(0, 0, 3, 3));
    small.setTo(MaskKnown);
    small.at<uchar>(0, 0) = MaskTarget;
    image.at<cv::Vec3b>(2, 1) = cv::Vec3b(1, 2, 3);
    guide.at<cv::Vec3b>(2, 1) = cv::Vec3b(4, 5, 6);
    cv::Mat smallImage = image(cv::Rect(0, 0, 3, 3));
    cv::Mat smallGuide = guide(cv::Rect(0, 0, 3, 3));
    LevelMats smallLevel{&smallImage, &small, &smallGuide};
    LevelFiller filler(0, 100, &cancel, 0.5);
    filler.target = &smallLevel;

    std::vector<NeighbourSample> samples;
    filler.gatherNeighbours({0, 0}, &samples);
    const Points expected = {{1, 0}, {1, 1}, {0, 1}, {2, 0}, {2, 1}, {2, 2}, {1, 2}, {0, 2}};
    ASSERT_EQ(samples.size(), expected.size());
    for (size_t i = 0; i < samples.size(); ++i) {
        EXPECT_EQ(cv::Point(samples[i].dx, samples[i].dy), expected[i]);
    }
    // The seventh sample is offset (1, 2), the pixel at row 2, column 1 set above.
    EXPECT_EQ(samples[6].color[2], 3);
    EXPECT_EQ(samples[6].guide[0], 4);
}

TEST_F(SmallLevel, PatchCostPenalisesOutsideAndUnfilledAndKeepsTheEarlierTie)
{
    LevelFiller filler(0, 100, &cancel, 0.5);
    attach(&filler);
    const std::vector<NeighbourSample> samples = {{1, 0, {100, 100, 100}, {0, 0, 0}}};
    // Cost of a sample outside the level: three channels, each at the table maxima of 65536 for
    // colour and 32768 for guide at weight 0.5.
    const int penalty = 3 * (65536 + 32768);

    int best = INT_MAX;
    cv::Point bestPos(-5, -5);
    filler.patchCost(samples, {11, 4}, &best, &bestPos); // sample outside the level
    EXPECT_EQ(best, penalty);
    EXPECT_EQ(bestPos, cv::Point(11, 4));

    mask.at<uchar>(4, 5) = MaskTarget;
    // Candidate (4, 4) would read the unfilled target at (5, 4); it does not beat the outside
    // penalty, so (11, 4) stays best.
    filler.patchCost(samples, {4, 4}, &best, &bestPos); // sample on an unfilled target
    EXPECT_EQ(bestPos, cv::Point(11, 4));

    mask.at<uchar>(4, 5) = MaskFilled;
    image.at<cv::Vec3b>(4, 5) = cv::Vec3b(101, 100, 100);
    filler.patchCost(samples, {4, 4}, &best, &bestPos); // a filled pixel is readable
    // One channel differs by 1 and the guide matches, so the cost is the colour table's 46 for a
    // difference of 1.
    EXPECT_EQ(best, 46);
    EXPECT_EQ(bestPos, cv::Point(4, 4));

    // A difference of 1 in green also costs 46; the tie must not replace the earlier (4, 4).
    image.at<cv::Vec3b>(7, 8) = cv::Vec3b(100, 99, 100);
    filler.patchCost(samples, {7, 7}, &best, &bestPos); // equally cheap: the first one stays
    EXPECT_EQ(bestPos, cv::Point(4, 4));
}

TEST_F(SmallLevel, ExhaustiveSearchKeepsTheFirstOfEqualDonors)
{
    mask.at<uchar>(6, 6) = MaskTarget;
    LevelFiller filler(0, 8, &cancel, 0.5);
    attach(&filler);
    // Filling writes the chosen match into the offset map and marks the pixel MaskFilled.
    filler.fillPixel({6, 6});
    // Every donor whose patch lies inside costs 0; (1, 1) is the first of them in scan order.
    EXPECT_EQ(matchOf({6, 6}), cv::Point(1, 1));
    EXPECT_EQ(mask.at<uchar>(6, 6), MaskFilled);
}

TEST_F(SmallLevel, PreviousMatchNeedNotBeADonorAndStopsTheSearchAtCostZero)
{
    mask.at<uchar>(6, 6) = MaskFilled;
    mask.at<uchar>(2, 2) = MaskKnown;
    // Only (2, 2) itself is red; the samples around it and around (6, 6) are grey, so the previous
    // match costs 0, and its red is what gets copied.
    image.at<cv::Vec3b>(2, 2) = cv::Vec3b(0, 0, 255);
    offsets.at<cv::Vec2i>(6, 6) = cv::Vec2i(2, 2);
    LevelFiller filler(200, 8, &cancel, 0.5, 42);
    attach(&filler);
    // Seeded with 42; an unchanged state afterwards proves no random donor was drawn.
    const uint64 state = filler.rng.state;
    filler.fillPixel({6, 6});
    EXPECT_EQ(matchOf({6, 6}), cv::Point(2, 2));
    EXPECT_EQ(image.at<cv::Vec3b>(6, 6), cv::Vec3b(0, 0, 255));
    EXPECT_EQ(filler.rng.state, state) << "random donors were drawn after a perfect match";
}

TEST_F(SmallLevel, PropagationOffersOnlyDonorCentres)
{
    // One run with the proposed centre (3, 3) a donor and one with it merely known; only the donor
    // run may take it without drawing random donors.
    for (uchar code : {MaskDonor, MaskKnown}) {
        SCOPED_TRACE(int(code));
        mask.setTo(MaskDonor);
        offsets.setTo(cv::Scalar(-1, -1));
        mask.at<uchar>(6, 6) = MaskTarget;
        mask.at<uchar>(3, 3) = code;
        // The right-hand neighbour was matched with (4, 3), which proposes (3, 3) for (6, 6).
        offsets.at<cv::Vec2i>(6, 7) = cv::Vec2i(4, 3);
        LevelFiller filler(1, 8, &cancel, 0.5, 42);
        attach(&filler);
        const uint64 state = filler.rng.state;
        filler.fillPixel({6, 6});
        if (code == MaskDonor) {
            EXPECT_EQ(matchOf({6, 6}), cv::Point(3, 3));
            EXPECT_EQ(filler.rng.state, state);
        } else {
            EXPECT_NE(matchOf({6, 6}), cv::Point(3, 3));
            EXPECT_NE(filler.rng.state, state);
        }
    }
}

TEST_F(SmallLevel, LevelWithoutTargetsOrDonorsIsLeftAlone)
{
    for (bool withTargets : {false, true}) {
        SCOPED_TRACE(withTargets);
        // Without targets the mask is all donors; with targets, no pixel is a donor, so neither
        // run has anything to fill from or into.
        mask.setTo(withTargets ? MaskKnown : MaskDonor);
        if (withTargets) {
            mask(cv::Rect(4, 4, 3, 3)).setTo(MaskTarget);
        }
        const cv::Mat maskBefore = mask.clone();
        const cv::Mat imageBefore = image.clone();
        std::atomic<int> percent{-1};
        LevelFiller filler(0, 100, &cancel, 0.5);
        EXPECT_FALSE(filler.fillLevel(&level, &level, &offsets, &percent));
        EXPECT_EQ(cv::norm(mask, maskBefore, cv::NORM_INF), 0);
        EXPECT_EQ(cv::norm(image, imageBefore, cv::NORM_INF), 0);
        EXPECT_EQ(cv::countNonZero(offsets.reshape(1) != -1), 0);
        EXPECT_EQ(percent, -1);
    }
}

TEST_F(SmallLevel, FillsEveryTargetAndStopsShortOfHundredPercent)
{
    mask(cv::Rect(4, 4, 3, 2)).setTo(MaskTarget);
    std::atomic<int> percent{-1};
    for (int randomSamples : {0, 200}) {
        LevelFiller filler(randomSamples, 30, &cancel, 0.5, 3);
        // Targets are marked again before each run, but offsets is not reset, so the second run
        // starts with the first run's matches stored.
        mask(cv::Rect(4, 4, 3, 2)).setTo(MaskTarget);
        EXPECT_TRUE(filler.fillLevel(&level, &level, &offsets, &percent));
        EXPECT_EQ(cv::countNonZero(mask == MaskTarget), 0);
        EXPECT_EQ(cv::countNonZero(mask == MaskFilled), 6);
        // With 6 targets the last report is 100 × 5 / 6 = 83 in integer division, never 100.
        EXPECT_EQ(percent, 100 * 5 / 6);
    }
}

// The packed fast path must cost every candidate exactly as the general one does, including
// patches that reach past the packed window or the level.
TEST(LevelFiller, PackedCostEqualsTheGeneralCost)
{
    cv::RNG rng(5);
    cv::Mat image(40, 50, CV_8UC3), guide(40, 50, CV_8UC3), mask(40, 50, CV_8UC1);
    rng.fill(image, cv::RNG::UNIFORM, 0, 256);
    rng.fill(guide, cv::RNG::UNIFORM, 0, 256);
    const uchar codes[] = {MaskKnown, MaskDonor, MaskDonor, MaskFilled, MaskTarget};
    for (int y = 0; y < mask.rows; ++y) {
        for (int x = 0; x < mask.cols; ++x) {
            // Random codes only inside this box; its corners (16, 11) and (34, 29) are two of the
            // pixels tested below.
            const bool nearHole = x > 15 && x < 35 && y > 10 && y < 30;
            mask.at<uchar>(y, x) = nearHole ? codes[rng.uniform(0, 5)] : MaskKnown;
        }
    }
    cv::Mat offsets(40, 50, CV_32SC2, cv::Scalar(-1, -1));
    LevelMats level{&image, &mask, &guide};
    LevelFiller filler(0, 30, nullptr, 5.0);
    filler.target = &level;
    filler.source = &level;
    filler.offsetMap = &offsets;
    collectDonorPoints(mask, &filler.donors);
    filler.buildCostTables(0.0625, 5.0);
    Points order;
    collectTargetPoints(mask, &order);
    filler.packSource(order);

    for (const cv::Point p : {cv::Point(20, 20), cv::Point(16, 11), cv::Point(34, 29)}) {
        // prepareSamples readies the packed samples candidateCost reads for p, while
        // gatherNeighbours lists the same samples for patchCost. Every candidate, including ones
        // two pixels past each edge, is then costed both ways starting from INT_MAX.
        filler.prepareSamples(p);
        std::vector<NeighbourSample> samples;
        filler.gatherNeighbours(p, &samples);
        for (int y = -2; y < mask.rows + 2; ++y) {
            for (int x = -2; x < mask.cols + 2; ++x) {
                int general = INT_MAX, packed = INT_MAX;
                cv::Point generalPos(-9, -9), packedPos(-9, -9);
                filler.patchCost(samples, {x, y}, &general, &generalPos);
                filler.candidateCost({x, y}, &packed, &packedPos);
                ASSERT_EQ(packed, general) << p << " candidate " << x << "," << y;
                ASSERT_EQ(packedPos, generalPos);
            }
        }
    }
}

TEST_F(SmallLevel, OffsetMapMayCoverOnlyTheTargetsBox)
{
    mask.at<uchar>(6, 6) = MaskFilled;
    mask.at<uchar>(6, 7) = MaskTarget;
    image.at<cv::Vec3b>(2, 3) = cv::Vec3b(0, 0, 255);
    cv::Mat box(1, 2, CV_32SC2, cv::Scalar(-1, -1));
    box.at<cv::Vec2i>(0, 0) = cv::Vec2i(2, 2);
    LevelFiller filler(200, 8, &cancel, 0.5, 42);
    attach(&filler);
    filler.offsetMap = &box;
    filler.offsetOrigin = cv::Point(6, 6);
    // The map's cell (0, 0) stands for point (6, 6); (5, 6) and (8, 6) lie outside its two cells.
    EXPECT_EQ(filler.matchAt({6, 6}), cv::Point(2, 2));
    EXPECT_EQ(filler.matchAt({5, 6}), cv::Point(-1, -1));
    EXPECT_EQ(filler.matchAt({8, 6}), cv::Point(-1, -1));
    filler.fillPixel({7, 6});
    // The left neighbour (6, 6) matched (2, 2), which proposes (3, 2) for (7, 6); that pixel was
    // painted red above.
    EXPECT_EQ(box.at<cv::Vec2i>(0, 1), cv::Vec2i(3, 2)) << "propagated from the left neighbour";
    EXPECT_EQ(image.at<cv::Vec3b>(6, 7), cv::Vec3b(0, 0, 255));
}

// The exhaustive search prunes candidates with a vectorised lower bound where the processor
// allows; it must choose exactly what the plain search chooses.
TEST(LevelFiller, BoundPrunedSearchChoosesWhatThePlainSearchChooses)
{
    cv::RNG rng(9);
    cv::Mat noise(48, 72, CV_32FC3);
    rng.fill(noise, cv::RNG::NORMAL, 0, 1);
    cv::GaussianBlur(noise, noise, cv::Size(0, 0), 1.5);
    cv::Mat image;
    // Scaled by 120 around 128 and clipped to 0..255.
    noise.convertTo(image, CV_8UC3, 120, 128);
    cv::Mat guide(image.size(), CV_8UC3, cv::Scalar::all(50));
    cv::Mat mask(image.size(), CV_8UC1, cv::Scalar(MaskDonor));
    cv::circle(mask, {36, 24}, 5, cv::Scalar(MaskTarget), cv::FILLED);

    cv::Mat results[2];
    cv::Mat offsets[2];
    for (int run = 0; run < 2; ++run) {
        results[run] = image.clone();
        cv::Mat runMask = mask.clone();
        cv::Mat runGuide = guide.clone();
        offsets[run] = cv::Mat(image.size(), CV_32SC2, cv::Scalar(-1, -1));
        LevelMats level{&results[run], &runMask, &runGuide};
        LevelFiller filler(0, 30, nullptr, 0.5, 4);
        // The first run prunes with bounds, the second does not; both start from identical copies.
        filler.pruneWithBounds = run == 0;
        ASSERT_TRUE(filler.fillLevel(&level, &level, &offsets[run], nullptr));
    }
    EXPECT_EQ(cv::norm(results[0], results[1], cv::NORM_INF), 0);
    EXPECT_EQ(cv::norm(offsets[0].reshape(1), offsets[1].reshape(1), cv::NORM_INF), 0);
}

// A pixel whose known neighbours lie hundreds of rows away in a level half a million pixels wide:
// their byte offsets in the packed window exceed the range of an int.
TEST(LevelFiller, FarNeighboursInAVeryWideLevel)
{
    const int reach = 520;
    const int rows = reach + 1;
    const int cols = 1 << 19;
    const cv::Point target(0, 0);
    const cv::Point donor(cols - 1024, 0);
    // Each colour plane is 521 × 524288 × 3 bytes, about 820 MB, of which only touched pages take
    // memory; the zeroed mask reads as MaskKnown.
    ZeroPages pixels(size_t(rows) * cols * 3), guides(size_t(rows) * cols * 3),
        codes(size_t(rows) * cols);
    ASSERT_NE(pixels.data, MAP_FAILED);
    ASSERT_NE(guides.data, MAP_FAILED);
    ASSERT_NE(codes.data, MAP_FAILED);
    cv::Mat image = pixels.mat(rows, cols, CV_8UC3);
    cv::Mat guide = guides.mat(rows, cols, CV_8UC3);
    cv::Mat mask = codes.mat(rows, cols, CV_8UC1);
    mask.at<uchar>(target) = MaskTarget;
    mask.at<uchar>(donor) = MaskDonor;
    image.at<cv::Vec3b>(donor) = cv::Vec3b(10, 20, 30);
    // 8 × 520 × 523265 ≈ 2.18 × 10⁹, above INT_MAX ≈ 2.15 × 10⁹.
    ASSERT_GT(8LL * reach * (donor.x + 1), INT_MAX);

    cv::Mat offsets(1, 1, CV_32SC2, cv::Scalar(-1, -1));
    LevelMats level{&image, &mask, &guide};
    // Every known pixel up to the reach, so the last samples are that many rows down.
    LevelFiller filler(0, rows * rows - 1, nullptr, 0.5);
    // As fillLevel prepares the level, without scanning all of it for targets and donors.
    filler.target = &level;
    filler.source = &level;
    filler.offsetMap = &offsets;
    filler.donors = {donor};
    filler.buildCostTables(0.0625, 0.5);
    filler.packSource({target});
    filler.fillPixel(target);
    EXPECT_EQ(mask.at<uchar>(target), MaskFilled);
    EXPECT_EQ(image.at<cv::Vec3b>(target), cv::Vec3b(10, 20, 30));
    EXPECT_EQ(offsets.at<cv::Vec2i>(0, 0), cv::Vec2i(donor.x, donor.y));
}
