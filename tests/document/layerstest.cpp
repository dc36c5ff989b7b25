// Mask and donor layers: rendering from strokes, change rectangles and the donor's automatic
// rectangle.
#include "documenttesting.h"
#include "donor.h"
#include "lassoaction.h"
#include "markeraction.h"
#include "scribble.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace {

// A layer's strokes with their owner, as the undo commands would hold them.
struct Strokes
{
    // Owns every stroke it is given, while the layers keep only raw pointers. A layer's clear() or
    // removeAction() therefore leaves the stroke alive here.
    std::vector<std::unique_ptr<ScribbleAction>> owned;

    ScribbleAction* add(ScribbleAction* action)
    {
        owned.emplace_back(action);
        return action;
    }
};

struct ChangedRectCase
{
    // The name becomes the test name. make adds the strokes, and expected is checked only when
    // valid is true.
    const char* name;
    std::function<void(Strokes&)> make;
    QRect expected;
    bool valid;
};

class ScribbleChangedRect : public ::testing::TestWithParam<ChangedRectCase>
{
};

TEST_P(ScribbleChangedRect, IsTheClampedUnionOfAllStrokes)
{
    Scribble layer(100, 80);
    Strokes strokes;
    GetParam().make(strokes);
    // Strokes go straight into the list, and one redraw then computes the rectangle.
    for (const auto& action : strokes.owned)
        layer.actions.append(action.get());
    layer.redraw(true);
    EXPECT_EQ(layer.changedRect.isValid(), GetParam().valid);
    if (GetParam().valid) {
        EXPECT_EQ(layer.changedRect, GetParam().expected);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Strokes, ScribbleChangedRect,
    ::testing::Values(
        ChangedRectCase{"None", [](Strokes&) {}, QRect(), false},
        ChangedRectCase{"OneLasso",
                        [](Strokes& s) { s.add(rectLasso(maskRed, QRect(10, 20, 5, 6))); },
                        QRect(10, 20, 5, 6), true},
        ChangedRectCase{"UnionOfTwo",
                        [](Strokes& s) {
                            // The expected corners match the marker points grown by its width 4 on
                            // every side, (46, 1)-(64, 11), united with the lasso's (10, 20)-(14,
                            // 25).
                            s.add(rectLasso(maskRed, QRect(10, 20, 5, 6)));
                            s.add(marker(maskRed, 4, {{50, 5}, {60, 7}}));
                        },
                        QRect(QPoint(10, 1), QPoint(64, 25)), true},
        ChangedRectCase{"EachEdgeClamped",
                        [](Strokes& s) {
                            // The union (-10, -5)-(130, 95) is cut to the 100 x 80 picture, giving
                            // (0, 0)-(99, 79).
                            s.add(rectLasso(maskRed, QRect(QPoint(-10, -5), QPoint(20, 30))));
                            s.add(rectLasso(maskRed, QRect(QPoint(90, 70), QPoint(130, 95))));
                        },
                        QRect(QPoint(0, 0), QPoint(99, 79)), true},
        ChangedRectCase{
            "WhollyRightOfPicture",
            [](Strokes& s) { s.add(rectLasso(maskRed, QRect(QPoint(120, 10), QPoint(140, 20)))); },
            QRect(), false},
        ChangedRectCase{"WhollyAbovePicture",
                        [](Strokes& s) {
                            // Even grown by its width 2, the marker reaches only y = -28. It lies
                            // wholly outside the picture, so the rectangle is invalid.
                            s.add(marker(maskRed, 2, {{10, -50}, {40, -30}}));
                        },
                        QRect(), false},
        ChangedRectCase{"EraserThatRemovedEveryMarkCounts",
                        [](Strokes& s) {
                            // The eraser's area counts although it leaves no mark. Its rectangle
                            // contains the lasso's (30, 30)-(33, 33), so the union is the eraser's
                            // own.
                            s.add(rectLasso(maskRed, QRect(30, 30, 4, 4)));
                            s.add(rectLasso(eraser, QRect(QPoint(20, 25), QPoint(40, 45))));
                        },
                        QRect(QPoint(20, 25), QPoint(40, 45)), true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Scribble, RedrawWithoutStrokesIsTransparentAndStillSignals)
{
    Scribble layer(30, 20);
    Strokes strokes;
    layer.actions.append(strokes.add(rectLasso(maskRed, QRect(2, 2, 10, 10))));
    layer.redraw(true);
    // The list is emptied directly rather than through clear(). Redrawing must still emit
    // changed() once and leave the image transparent.
    layer.actions.clear();
    QSignalSpy spy(&layer, SIGNAL(changed()));
    layer.redraw(true);
    EXPECT_EQ(spy.count(), 1);
    EXPECT_TRUE(layer.changedRect.isNull());
    EXPECT_EQ(countPixels(*layer.image, 0), 30 * 20);
}

TEST(Scribble, NewLayerIsTransparentHalfOpaqueArgb)
{
    Scribble layer(30, 20);
    EXPECT_EQ(layer.image->format(), QImage::Format_ARGB32);
    EXPECT_EQ(layer.image->size(), QSize(30, 20));
    EXPECT_EQ(countPixels(*layer.image, 0), 30 * 20);
    EXPECT_EQ(layer.opacity, 50);
    EXPECT_TRUE(layer.changedRect.isNull());
}

TEST(Scribble, LaterStrokesPaintOverEarlierOnes)
{
    Scribble layer(40, 40);
    Strokes strokes;
    layer.actions.append(strokes.add(rectLasso(maskRed, QRect(5, 5, 20, 20))));
    // The eraser's white stroke must turn the crossed red pixels transparent. onlyZeroOr then
    // shows no pixel was left half-blended at its edges.
    layer.actions.append(strokes.add(marker(eraser, 4, {{0, 15}, {39, 15}})));
    layer.redraw(true);
    EXPECT_EQ(layer.image->pixel(10, 15), 0u);
    EXPECT_EQ(layer.image->pixel(10, 8), maskRed);
    EXPECT_TRUE(onlyZeroOr(*layer.image, maskRed));
}

TEST(Scribble, RemoveActionTakesOutOnlyThatStroke)
{
    Scribble layer(40, 40);
    Strokes strokes;
    ScribbleAction* left = strokes.add(rectLasso(maskRed, QRect(0, 0, 10, 10)));
    ScribbleAction* right = strokes.add(rectLasso(maskRed, QRect(20, 0, 10, 10)));
    layer.actions << left << right;
    layer.redraw(true);

    // Removal takes the pointer out of the list and redraws, so the image and the rectangle keep
    // only the right square.
    layer.removeAction(left);
    EXPECT_EQ(layer.actions, QVector<ScribbleAction*>{right});
    EXPECT_EQ(layer.image->pixel(5, 5), 0u);
    EXPECT_EQ(layer.image->pixel(25, 5), maskRed);
    EXPECT_EQ(layer.changedRect, QRect(20, 0, 10, 10));
}

TEST(Scribble, RemovingAStrokeNotInTheListChangesNothing)
{
    Scribble layer(40, 40);
    Strokes strokes;
    layer.actions << strokes.add(rectLasso(maskRed, QRect(0, 0, 10, 10)));
    layer.redraw(true);
    std::unique_ptr<LassoAction> stranger(rectLasso(maskRed, QRect(20, 20, 5, 5)));
    QSignalSpy spy(&layer, SIGNAL(changed()));
    // A pointer that is not in the list emits nothing and leaves the list and the rectangle
    // unchanged.
    layer.removeAction(stranger.get());
    EXPECT_EQ(spy.count(), 0);
    EXPECT_EQ(layer.actions.size(), 1);
    EXPECT_EQ(layer.changedRect, QRect(0, 0, 10, 10));
}

TEST(Scribble, ClearDropsStrokesWithoutDeletingThem)
{
    Scribble layer(40, 40);
    Strokes strokes;
    layer.actions << strokes.add(rectLasso(maskRed, QRect(0, 0, 10, 10)));
    layer.redraw(true);
    QSignalSpy spy(&layer, SIGNAL(changed()));
    layer.clear();
    EXPECT_EQ(spy.count(), 1);
    EXPECT_TRUE(layer.actions.isEmpty());
    EXPECT_TRUE(layer.changedRect.isNull());
    EXPECT_EQ(countPixels(*layer.image, 0), 40 * 40);
    // This is still readable because Strokes owns the stroke; clear() only empties the list.
    EXPECT_EQ(strokes.owned.front()->boundingRect(), QRect(0, 0, 10, 10));
}

struct ExpandCase
{
    QRect rect;
    int dx;
    int dy;
    QRect expected;
};

class ExpandDonorRect : public ::testing::TestWithParam<ExpandCase>
{
};

TEST_P(ExpandDonorRect, GrowsAndCutsToThePicture)
{
    QRect r = GetParam().rect;
    // Grows r by dx on the left and right and by dy at top and bottom, then cuts it to a 400 x 300
    // picture.
    expandDonorRect(r, GetParam().dx, GetParam().dy, QSize(400, 300));
    EXPECT_EQ(r, GetParam().expected);
}

// (100, 50)-(149, 89) grows to (50, 10)-(199, 129). (10, 10)-(59, 29) reaches (-40, -10)-(109, 49)
// and is cut at the top left. (380, 290)-(399, 299) reaches (419, 309) and is cut at the bottom
// right. The whole picture stays whole, and zero growth keeps a one-pixel rectangle.
INSTANTIATE_TEST_SUITE_P(Examples, ExpandDonorRect,
                         ::testing::Values(ExpandCase{QRect(QPoint(100, 50), QPoint(149, 89)), 50,
                                                      40, QRect(QPoint(50, 10), QPoint(199, 129))},
                                           ExpandCase{QRect(QPoint(10, 10), QPoint(59, 29)), 50, 20,
                                                      QRect(QPoint(0, 0), QPoint(109, 49))},
                                           ExpandCase{QRect(QPoint(380, 290), QPoint(399, 299)), 20,
                                                      10,
                                                      QRect(QPoint(360, 280), QPoint(399, 299))},
                                           ExpandCase{QRect(QPoint(0, 0), QPoint(399, 299)), 400,
                                                      300, QRect(QPoint(0, 0), QPoint(399, 299))},
                                           ExpandCase{QRect(QPoint(7, 8), QPoint(7, 8)), 0, 0,
                                                      QRect(QPoint(7, 8), QPoint(7, 8))}));

// A 400 x 300 mask with its donor; strokes are owned here as the undo commands would own them.
class DonorTest : public ::testing::Test
{
protected:
    // The mask is declared first, so it exists when the donor is built from its address.
    Scribble mask{400, 300};
    Donor donor{&mask};
    Strokes strokes;

    // Appends and redraws. The tests show that a mask redraw also brings the donor up to date.
    void addTo(Scribble& layer, ScribbleAction* action)
    {
        layer.actions.append(strokes.add(action));
        layer.redraw(true);
    }
    void removeFrom(Scribble& layer, ScribbleAction* action) { layer.removeAction(action); }
};

TEST_F(DonorTest, StartsEmptyAndTransparent)
{
    EXPECT_TRUE(donor.actions.isEmpty());
    EXPECT_TRUE(donor.changedRect.isNull());
    EXPECT_EQ(donor.image->size(), QSize(400, 300));
    EXPECT_EQ(donor.opacity, 50);
    EXPECT_EQ(countPixels(*donor.image, 0), 400 * 300);
}

TEST_F(DonorTest, FirstMaskStrokeGivesTheAutomaticRectangle)
{
    // The 50 x 40 mask square grown by its own size gives the 150 x 120 rectangle (50, 10)-(199,
    // 129).
    addTo(mask, rectLasso(maskRed, QRect(QPoint(100, 50), QPoint(149, 89))));
    ASSERT_EQ(donor.actions, QVector<ScribbleAction*>{donor.autoAction});
    const QRect expected(QPoint(50, 10), QPoint(199, 129));
    EXPECT_EQ(donor.changedRect, expected);
    EXPECT_EQ(donor.image->pixel(50, 10), donorGreen);
    EXPECT_EQ(donor.image->pixel(199, 129), donorGreen);
    EXPECT_EQ(donor.image->pixel(200, 129), 0u);
    EXPECT_EQ(donor.image->pixel(120, 70), 0u) << "no donor pixel under a marked mask pixel";
    // The rectangle's 18000 pixels minus the 2000 under the mask square leave 16000 green.
    EXPECT_EQ(countPixels(*donor.image, donorGreen), 150 * 120 - 50 * 40);
}

TEST_F(DonorTest, AutomaticRectangleFollowsEveryMaskChange)
{
    addTo(mask, rectLasso(maskRed, QRect(QPoint(100, 50), QPoint(149, 89))));
    ScribbleAction* second = strokes.add(rectLasso(maskRed, QRect(QPoint(10, 10), QPoint(59, 29))));
    mask.actions.append(second);
    // The union is 140 x 80, and growing it reaches (-130, -70)-(289, 169) before the cut.
    mask.redraw(true);
    // Mask rectangle (10, 10)-(149, 89) grown by its own size and cut to the picture.
    EXPECT_EQ(donor.changedRect, QRect(QPoint(0, 0), QPoint(289, 169)));

    // Removing the second stroke shrinks the donor back to the first stroke's rectangle.
    removeFrom(mask, second);
    EXPECT_EQ(donor.changedRect, QRect(QPoint(50, 10), QPoint(199, 129)));
}

TEST_F(DonorTest, UndoingTheOnlyMaskStrokeLeavesAnEmptyAutomaticAction)
{
    ScribbleAction* stroke = strokes.add(rectLasso(maskRed, QRect(100, 50, 50, 40)));
    mask.actions.append(stroke);
    mask.redraw(true);
    // removeAction redraws the mask, which leaves the automatic action in the donor's list but
    // with no points.
    mask.removeAction(stroke);

    EXPECT_EQ(donor.actions, QVector<ScribbleAction*>{donor.autoAction});
    EXPECT_TRUE(donor.autoAction->points.isEmpty());
    EXPECT_TRUE(donor.changedRect.isNull());
    EXPECT_EQ(countPixels(*donor.image, 0), 400 * 300);

    // Putting the same stroke back rebuilds the rectangle from its points.
    mask.actions.append(stroke);
    mask.redraw(true);
    EXPECT_EQ(donor.changedRect, QRect(QPoint(50, 10), QPoint(199, 129)));
}

TEST_F(DonorTest, ClearingTheMaskEmptiesTheAutomaticDonor)
{
    addTo(mask, rectLasso(maskRed, QRect(100, 50, 50, 40)));
    mask.clear();
    EXPECT_TRUE(donor.changedRect.isNull());
    EXPECT_EQ(countPixels(*donor.image, 0), 400 * 300);
}

TEST_F(DonorTest, EmptyMaskChangeLeavesAnEmptyDonorAlone)
{
    // Redrawing a mask with no strokes must not create the automatic action.
    mask.redraw(true);
    EXPECT_TRUE(donor.actions.isEmpty());
    EXPECT_TRUE(donor.changedRect.isNull());
}

TEST_F(DonorTest, ClearedDonorTakesTheAutomaticRectangleBackAtTheNextMaskChange)
{
    addTo(mask, rectLasso(maskRed, QRect(QPoint(100, 50), QPoint(149, 89))));
    // Clearing the donor also drops the automatic action from its list.
    donor.clear();
    ASSERT_TRUE(donor.actions.isEmpty());
    ASSERT_TRUE(donor.changedRect.isNull());

    ScribbleAction* second = strokes.add(rectLasso(maskRed, QRect(QPoint(10, 10), QPoint(59, 29))));
    mask.actions.append(second);
    mask.redraw(true);
    // The next mask change puts the automatic action back, sized from the new union.
    EXPECT_EQ(donor.actions, QVector<ScribbleAction*>{donor.autoAction});
    EXPECT_EQ(donor.changedRect, QRect(QPoint(0, 0), QPoint(289, 169)));

    // Taking the mask stroke away again rebuilds the rectangle; it does not empty the donor.
    mask.removeAction(second);
    EXPECT_EQ(donor.actions, QVector<ScribbleAction*>{donor.autoAction});
    EXPECT_EQ(donor.changedRect, QRect(QPoint(50, 10), QPoint(199, 129)));
}

TEST_F(DonorTest, OwnDonorStrokeStopsFollowingTheMask)
{
    addTo(mask, rectLasso(maskRed, QRect(100, 50, 50, 40)));
    addTo(donor, rectLasso(donorGreen, QRect(300, 200, 20, 20)));
    const QImage before = donor.image->copy();
    const QRect rectBefore = donor.changedRect;

    // The new mask stroke lies on green donor pixels, which stay until the donor's next redraw.
    addTo(mask, rectLasso(maskRed, QRect(305, 205, 5, 5)));
    // With two actions, the automatic one plus the user's own, the donor keeps its old rectangle
    // and image.
    EXPECT_EQ(donor.actions.size(), 2);
    EXPECT_EQ(donor.changedRect, rectBefore);
    EXPECT_EQ(*donor.image, before);
}

TEST_F(DonorTest, SingleOwnStrokeIsRedrawnUnderTheNewMask)
{
    // The donor cleared and painted once: one action of the user's own.
    addTo(donor, rectLasso(donorGreen, QRect(300, 200, 20, 20)));
    ASSERT_EQ(donor.actions.size(), 1);
    addTo(mask, rectLasso(maskRed, QRect(QPoint(305, 205), QPoint(309, 209))));

    EXPECT_EQ(donor.actions.size(), 1);
    EXPECT_NE(donor.actions.first(), donor.autoAction);
    // The automatic points are rebuilt although the action is not in the list. Only the own stroke
    // is drawn, and it is cut where the mask is red.
    EXPECT_EQ(donor.autoAction->points.size(), 4) << "rebuilt all the same";
    EXPECT_EQ(donor.changedRect, QRect(300, 200, 20, 20));
    EXPECT_EQ(donor.image->pixel(307, 207), 0u);
    EXPECT_EQ(donor.image->pixel(301, 201), donorGreen);
}

TEST_F(DonorTest, DonorWhollyUnderTheMaskShowsNothingButIsValid)
{
    addTo(donor, rectLasso(donorGreen, QRect(110, 110, 20, 20)));
    addTo(mask, rectLasso(maskRed, QRect(100, 100, 60, 60)));
    // The green square lies wholly under the 60 x 60 mask square, so no green remains, yet the own
    // stroke's rectangle stays valid.
    EXPECT_EQ(countPixels(*donor.image, donorGreen), 0);
    EXPECT_TRUE(donor.changedRect.isValid());
}

struct MaskChangeCase
{
    const char* name;
    // Strokes added to the donor besides any automatic action.
    int ownDonorStrokes;
    int maskStrokesBefore;
    bool maskStrokeAdded; // else the mask is redrawn as it is
    // Whether the mask change repaints the whole donor canvas, or nothing at all.
    bool repaintsTheCanvas;
};

class DonorRepaintOnMaskChange : public ::testing::TestWithParam<MaskChangeCase>
{
};

TEST_P(DonorRepaintOnMaskChange, CoversTheWholeCanvasWhileTheDonorFollows)
{
    const MaskChangeCase& c = GetParam();
    Scribble mask(100, 80);
    Donor donor(&mask);
    Strokes strokes;
    // Each earlier mask stroke is redrawn at once, so the donor already follows it before the
    // canvas appears.
    for (int i = 0; i < c.maskStrokesBefore; ++i) {
        mask.actions.append(strokes.add(rectLasso(maskRed, QRect(10 + 20 * i, 10, 10, 10))));
        mask.redraw(true);
    }
    for (int i = 0; i < c.ownDonorStrokes; ++i) {
        donor.actions.append(strokes.add(rectLasso(donorGreen, QRect(5 + 30 * i, 60, 10, 10))));
        donor.redraw(true);
    }
    // Only the donor is shown: the mask asks for no repaint of its own.
    WatchedCanvas canvas;
    // show() drains the first paints, so only the repaint caused by the mask change below is
    // counted.
    canvas.show(&donor);

    if (c.maskStrokeAdded)
        mask.actions.append(strokes.add(rectLasso(maskRed, QRect(50, 30, 10, 10))));
    mask.redraw(true);
    // Either the whole view or an empty region is expected, never a part.
    EXPECT_EQ(canvas.repainted(), c.repaintsTheCanvas ? canvas.onCanvas(QRect()) : QRegion());
}

// An empty donor with an empty mask stays put. The first mask stroke, a change while only the
// automatic rectangle is held, and a single own stroke each repaint everything. With two own
// strokes nothing is repainted.
INSTANTIATE_TEST_SUITE_P(
    DonorActions, DonorRepaintOnMaskChange,
    ::testing::Values(MaskChangeCase{"NoneAndMaskEmpty", 0, 0, false, false},
                      MaskChangeCase{"NoneAndFirstMaskStroke", 0, 0, true, true},
                      MaskChangeCase{"OnlyTheAutomaticRectangle", 0, 1, true, true},
                      MaskChangeCase{"OneOwnStroke", 1, 0, true, true},
                      MaskChangeCase{"TwoOwnStrokes", 2, 0, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

struct MaskedPixelCase
{
    const char* name;
    QRgb maskPixel;
    bool insideMaskRect;
    bool cleared;
};

class DonorMaskedPixels : public ::testing::TestWithParam<MaskedPixelCase>
{
};

TEST_P(DonorMaskedPixels, AreClearedOnlyUnderExactMaskRedInsideTheMaskRectangle)
{
    Scribble mask(20, 20);
    Donor donor(&mask);
    // All 400 donor pixels are green, and the mask's rectangle is set by hand without any stroke.
    donor.image->fill(donorGreen);
    mask.changedRect = QRect(0, 0, 10, 10);
    const QPoint p = GetParam().insideMaskRect ? QPoint(5, 5) : QPoint(15, 15);
    mask.image->setPixel(p, GetParam().maskPixel);
    // Only the one pixel set above can be cleared, so the count is 400 or 399.
    donor.clearMaskedPixels();
    EXPECT_EQ(donor.image->pixel(p), GetParam().cleared ? 0u : donorGreen);
    EXPECT_EQ(countPixels(*donor.image, donorGreen), 400 - (GetParam().cleared ? 1 : 0));
}

// Only fully opaque 0xFFFF0000 inside the rectangle clears. Half alpha, a red channel of 254,
// transparency, or red outside the rectangle all keep the green.
INSTANTIATE_TEST_SUITE_P(
    Pixels, DonorMaskedPixels,
    ::testing::Values(MaskedPixelCase{"MaskRed", 0xFFFF0000, true, true},
                      MaskedPixelCase{"HalfTransparentRed", 0x80FF0000, true, false},
                      MaskedPixelCase{"NearlyRed", 0xFFFE0000, true, false},
                      MaskedPixelCase{"Transparent", 0x00000000, true, false},
                      MaskedPixelCase{"RedOutsideMaskRect", 0xFFFF0000, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DonorMaskedPixels, NothingWhenTheMaskRectangleIsInvalid)
{
    Scribble mask(20, 20);
    Donor donor(&mask);
    donor.image->fill(donorGreen);
    mask.image->fill(maskRed);
    // The right edge at 19 lies left of 25, which makes the rectangle invalid. Nothing is cleared,
    // even though the whole mask is red.
    mask.changedRect = QRect(QPoint(25, 25), QPoint(19, 19));
    donor.clearMaskedPixels();
    EXPECT_EQ(countPixels(*donor.image, donorGreen), 400);
}

} // namespace
