/*
 * Tests the multiscale fill driver. levelCount and levelParameters choose how many halved levels a
 * picture gets and how each level searches. fillImage fills the pixels a mask marks as targets
 * from donor pixels, level by level, while reporting progress and watching a cancel flag. Scene
 * keeps working clones of a picture and its mask for fillImage to write into, beside untouched
 * originals that the checks compare against. The tests require that pixels outside the targets
 * never change and that targets end up marked filled. They also require that one seed always gives
 * one result, and that a cancel keeps only what had already been committed.
 */
#include "engine.h"
#include "scenes.h"

#include <gtest/gtest.h>

#include <ostream>
#include <thread>

namespace {

struct LevelCase
{
    // levels is the expected levelCount for a picture of cols by rows.
    int cols;
    int rows;
    int levels;
};

class LevelCount : public ::testing::TestWithParam<LevelCase>
{
};

struct SearchCase
{
    // Expected outputs of levelParameters for one level, where the level count comes from cols and
    // rows.
    int cols;
    int rows;
    int level;
    int randomSamples;
    int neighbourCount;
};

// Lets the test framework print a failing case readably.
std::ostream& operator<<(std::ostream& out, const SearchCase& c)
{
    return out << "level " << c.level << " of " << c.cols << " x " << c.rows;
}

class LevelSearch : public ::testing::TestWithParam<SearchCase>
{
};

// A picture with its engine mask and guide, and the untouched copies to compare with.
struct Scene
{
    // image and mask are deep copies for fillImage to write into. original and originalMask share
    // the caller's buffers, so they keep the inputs only while the caller leaves those unchanged.
    Scene(cv::Mat picture, cv::Mat mask)
        : image(picture.clone()), mask(mask.clone()), guide(guideRamp(picture.size())),
          original(picture), originalMask(mask)
    {
    }

    // The parameters point into this scene's members, so the scene must outlive any fillImage call
    // made with them.
    FillParams params(std::uint64_t seed = 7)
    {
        FillParams p;
        p.image = &image;
        p.mask = &mask;
        p.guide = &guide;
        p.guideWeight = 0.5;
        p.seed = seed;
        return p;
    }

    // Pixels whose code was 0 or 128 must come back as they were.
    int changedKnownPixels() const
    {
        int changed = 0;
        for (int y = 0; y < image.rows; ++y) {
            for (int x = 0; x < image.cols; ++x) {
                // Only pixels that were not targets at the start are counted. A change to the
                // colour, the mask code or both counts once.
                if (originalMask.at<uchar>(y, x) != MaskTarget &&
                    (image.at<cv::Vec3b>(y, x) != original.at<cv::Vec3b>(y, x) ||
                     mask.at<uchar>(y, x) != originalMask.at<uchar>(y, x))) {
                    ++changed;
                }
            }
        }
        return changed;
    }

    // Counts the pixels of the working mask that hold code.
    int countCode(uchar code) const { return cv::countNonZero(mask == code); }

    cv::Mat image;
    cv::Mat mask;
    cv::Mat guide;
    cv::Mat original;
    cv::Mat originalMask;
};

bool identical(const cv::Mat& a, const cv::Mat& b)
{
    // Size and type are compared first because cv::norm needs them to match. A NORM_INF of 0 means
    // no element differs.
    return a.size() == b.size() && a.type() == b.type() && cv::norm(a, b, cv::NORM_INF) == 0;
}

} // namespace

TEST_P(LevelCount, HalvesUntilSmallEnough)
{
    const LevelCase c = GetParam();
    // 200 x 199 and 200 x 200 bracket where a second level appears. Degenerate sizes such as 0 x 0
    // and 1 x 50000 still get one level.
    EXPECT_EQ(levelCount(c.cols, c.rows), c.levels);
}

INSTANTIATE_TEST_SUITE_P(FillDriver, LevelCount,
                         ::testing::Values(LevelCase{199, 199, 1}, LevelCase{200, 199, 1},
                                           LevelCase{200, 200, 2}, LevelCase{640, 480, 3},
                                           LevelCase{1920, 1080, 4}, LevelCase{4000, 3000, 6},
                                           LevelCase{0, 0, 1}, LevelCase{1, 50000, 1}));

TEST_P(LevelSearch, CoarsestSearchesEveryDonorAndFinerLevelsSampleAtRandom)
{
    const SearchCase c = GetParam();
    // Both outputs start at -1, so one that levelParameters leaves unwritten fails the comparison.
    int randomSamples = -1;
    int neighbourCount = -1;
    levelParameters(c.level, levelCount(c.cols, c.rows), &randomSamples, &neighbourCount);
    EXPECT_EQ(randomSamples, c.randomSamples);
    EXPECT_EQ(neighbourCount, c.neighbourCount);
}

// A single level is the coarsest; the finest of several samples one random donor; the levels
// between sample 200.
INSTANTIATE_TEST_SUITE_P(
    FillDriver, LevelSearch,
    ::testing::Values(SearchCase{199, 199, 0, 0, 100}, SearchCase{200, 200, 1, 0, 100},
                      SearchCase{200, 200, 0, 1, 16}, SearchCase{640, 480, 2, 0, 100},
                      SearchCase{640, 480, 1, 200, 30}, SearchCase{640, 480, 0, 1, 16},
                      SearchCase{4000, 3000, 5, 0, 100}, SearchCase{4000, 3000, 4, 200, 30},
                      SearchCase{4000, 3000, 1, 200, 30}, SearchCase{4000, 3000, 0, 1, 16}));

TEST(FillDriver, CancelBeforeTheCallWritesNothing)
{
    Scene scene(periodicPicture({220, 210}, 16, 4, 1), discMask({220, 210}, {110, 100}, 12));
    FillParams params = scene.params();
    FillProgress progress;
    const std::atomic<bool> cancel{true};
    // A cancel that is already set makes fillImage return true having written nothing. progress
    // still reports the level count, 2 for 220 x 210.
    EXPECT_TRUE(fillImage(&params, &progress, &cancel));
    EXPECT_TRUE(identical(scene.image, scene.original));
    EXPECT_TRUE(identical(scene.mask, scene.originalMask));
    EXPECT_EQ(progress.levels, 2);
}

// Cancels from another thread once the coarse level is under way, as the GUI would. On a busy
// machine the cancel may come too late for the coarse level; another attempt is made then.
TEST(FillDriver, CancelDuringTheCoarseLevelCarriesWhatWasCommitted)
{
    for (int attempt = 0; attempt < 5; ++attempt) {
        Scene scene(periodicPicture({200, 200}, 16, 4, 2), discMask({200, 200}, {100, 100}, 40));
        FillParams params = scene.params();
        FillProgress progress;
        // Starting at -1 keeps the canceller waiting until fillImage actually reports level 0,
        // whatever the default value is.
        progress.level = -1;
        std::atomic<bool> cancel{false};
        // done lets the canceller stop spinning if the fill finishes before reaching 2 percent of
        // level 0.
        std::atomic<bool> done{false};
        std::thread canceller([&] {
            while (!done && (progress.level != 0 || progress.percent < 2)) {
                std::this_thread::yield();
            }
            cancel = true;
        });
        EXPECT_TRUE(fillImage(&params, &progress, &cancel));
        done = true;
        canceller.join();
        // If the level is no longer 0, the cancel landed after the coarse level, so this attempt
        // proves nothing and another is made.
        if (progress.level != 0) {
            continue;
        }

        EXPECT_GT(scene.countCode(MaskFilled), 0);
        EXPECT_GT(scene.countCode(MaskTarget), 0);
        for (int y = 0; y < scene.mask.rows; ++y) {
            for (int x = 0; x < scene.mask.cols; ++x) {
                if (scene.mask.at<uchar>(y, x) == MaskFilled) {
                    // Coarse pixels committed before the cancel are carried to the finest grid at
                    // doubled positions, so every filled pixel has even coordinates.
                    ASSERT_TRUE(x % 2 == 0 && y % 2 == 0) << x << "," << y;
                }
            }
        }
        EXPECT_EQ(scene.changedKnownPixels(), 0);
        return;
    }
    FAIL() << "the cancel never arrived during the coarse level";
}

TEST(FillDriver, PictureWithoutDonorsComesBackUnchanged)
{
    cv::Mat mask = discMask({230, 220}, {100, 100}, 20);
    // Turning every donor into a known pixel leaves nothing to copy from, so fillImage must return
    // true and change neither image nor mask.
    mask.setTo(MaskKnown, mask == MaskDonor);
    Scene scene(noisePicture({230, 220}, 3), mask);
    FillParams params = scene.params();
    FillProgress progress;
    const std::atomic<bool> cancel{false};
    EXPECT_TRUE(fillImage(&params, &progress, &cancel));
    EXPECT_TRUE(identical(scene.image, scene.original));
    EXPECT_TRUE(identical(scene.mask, scene.originalMask));
}

// At odd sizes the nearest reduction samples column 2j - 1 for coarse column j, so a doubled
// coarse position can land on a known pixel next to the hole.
TEST(FillDriver, UnmarkedPixelsStayUnchangedAtOddSizes)
{
    const cv::Size size(211, 203);
    // Ensures the coarse level, and with it the odd-size reduction, actually runs.
    ASSERT_EQ(levelCount(size.width, size.height), 2);
    cv::Mat mask = discMask(size, {150, 101}, 12);
    // A hole ending at the last but one column and row exercises the edges too.
    mask(cv::Rect(170, 160, 41, 43)).setTo(MaskDonor);
    // The targets cover columns 200 to 209 and rows 190 to 201, one short of the last column 210
    // and the last row 202. They sit inside a donor block that reaches the picture edge.
    mask(cv::Rect(200, 190, 10, 12)).setTo(MaskTarget);
    Scene scene(periodicPicture(size, 16, 4, 4), mask);
    FillParams params = scene.params();
    FillProgress progress;
    const std::atomic<bool> cancel{false};
    EXPECT_TRUE(fillImage(&params, &progress, &cancel));
    EXPECT_EQ(scene.changedKnownPixels(), 0);
    EXPECT_EQ(scene.countCode(MaskTarget), 0);
    // Every original target is filled and marked once, and nothing else is marked filled.
    EXPECT_EQ(scene.countCode(MaskFilled), cv::countNonZero(scene.originalMask == MaskTarget));
}

TEST(FillDriver, RebuildsAPeriodicTexture)
{
    const cv::Size size(120, 110);
    const cv::Mat truth = periodicPicture(size, 16, 4, 5);
    const cv::Mat mask = discMask(size, {60, 55}, 12);
    Scene scene(truth, mask);
    FillParams params = scene.params();
    FillProgress progress;
    const std::atomic<bool> cancel{false};
    EXPECT_TRUE(fillImage(&params, &progress, &cancel));
    // 120 x 110 gets a single level, numbered 0.
    EXPECT_EQ(progress.levels, 1);
    EXPECT_EQ(progress.level, 0);
    EXPECT_EQ(scene.countCode(MaskTarget), 0);
    // Quality is measured only over the original targets, against the picture without a hole.
    const double psnr = psnrInside(scene.image, truth, mask == MaskTarget);
    // Measured 33.1 to 33.3 dB over 15 seeds: the limit the noise itself sets.
    EXPECT_GT(psnr, 30.0);
    EXPECT_EQ(scene.changedKnownPixels(), 0);
}

TEST(FillDriver, SameSeedGivesTheSameResult)
{
    const cv::Size size(230, 205);
    Scene first(periodicPicture(size, 16, 4, 6), discMask(size, {115, 100}, 20));
    // Built from the first scene's originals, so both runs start from the same picture and mask.
    Scene second(first.original, first.originalMask);
    const std::atomic<bool> cancel{false};
    FillProgress progress;
    FillParams a = first.params(11);
    FillParams b = second.params(11);
    fillImage(&a, &progress, &cancel);
    fillImage(&b, &progress, &cancel);
    EXPECT_EQ(progress.levels, 2);
    // progress is shared between the two runs; after the second it reports level 1 of 2.
    EXPECT_EQ(progress.level, 1);
    EXPECT_TRUE(identical(first.image, second.image));
    // The fill must change something, so that equal results are not just two untouched copies.
    EXPECT_FALSE(identical(first.image, first.original));
}

// A one-pixel line on odd columns vanishes in the nearest reduction: the coarse level has no
// target and fills nothing, and the finest level still fills the line.
TEST(FillDriver, TargetsTooThinForTheCoarseLevelAreFilledAtTheFinest)
{
    const cv::Size size(220, 210);
    cv::Mat mask = discMask(size, {110, 100}, 8);
    // The disc becomes donor area, which leaves the line as the only target.
    mask.setTo(MaskDonor, mask == MaskTarget);
    // Column 101 is odd, and the line is one pixel wide and 40 rows tall, so exactly 40 pixels
    // must end up filled.
    mask(cv::Rect(101, 80, 1, 40)).setTo(MaskTarget);
    Scene scene(periodicPicture(size, 16, 4, 8), mask);
    FillParams params = scene.params();
    FillProgress progress;
    const std::atomic<bool> cancel{false};
    EXPECT_TRUE(fillImage(&params, &progress, &cancel));
    EXPECT_EQ(progress.levels, 2);
    EXPECT_EQ(scene.countCode(MaskTarget), 0);
    EXPECT_EQ(scene.countCode(MaskFilled), 40);
    EXPECT_EQ(scene.changedKnownPixels(), 0);
}

TEST(FillDriver, MatricesOfDifferentSizesAreRefusedUntouched)
{
    Scene scene(periodicPicture({40, 30}, 16, 4, 9), discMask({40, 30}, {20, 15}, 4));
    const std::atomic<bool> cancel{false};
    FillProgress progress;
    for (int which = 0; which < 2; ++which) {
        // which 0 gives a mask one row short; which 1 gives a guide one column too wide.
        cv::Mat wrong = which == 0 ? cv::Mat(29, 40, CV_8UC1, cv::Scalar(MaskDonor))
                                   : cv::Mat(30, 41, CV_8UC3, cv::Scalar::all(0));
        FillParams params = scene.params();
        (which == 0 ? params.mask : params.guide) = &wrong;
        EXPECT_THROW(fillImage(&params, &progress, &cancel), cv::Exception);
        // The image is checked after each throw, showing the refusal comes before any write.
        EXPECT_TRUE(identical(scene.image, scene.original));
    }
}
