/*
 * Tests the marker tool. A left drag paints segments straight onto the current layer as it moves,
 * and the release turns the stroke into one MarkerAction pushed as one undo step, which also
 * refreshes the donor layer. The width is the tool size divided by the zoom at the press. Shift
 * holds the stroke to a line, the eraser colour clears, and Space or a right release end an open
 * stroke. Each test starts from the fixture's picture with a size 10 marker set as the view's
 * tool.
 */
#include "canvasfixture.h"

#include "donor.h"
#include "markeraction.h"
#include "markertool.h"
#include "movetool.h"
#include "scribble.h"
#include "scribbleclearcommand.h"

#include <QSignalSpy>

class MarkerToolTest : public CanvasFixture
{
protected:
    void SetUp() override
    {
        openPicture();
        marker = std::make_unique<MarkerTool>(view.get(), 10);
        view->setTool(marker.get());
    }
    void TearDown() override
    {
        marker.reset();
        CanvasFixture::TearDown();
    }
    const QVector<QPoint>& lastStrokePoints() const
    {
        // Assumes the mask layer's last action is a MarkerAction, which holds once a stroke has
        // been pushed.
        return static_cast<MarkerAction*>(document->maskLayer->actions.last())->points;
    }

    std::unique_ptr<MarkerTool> marker;
};

TEST_F(MarkerToolTest, StrokeIsPaintedLiveAndBecomesOneUndoStep)
{
    // Counts layer renders: live segments are drawn without one, and the push renders once.
    QSignalSpy renders(document->maskLayer, &Layer::changed);
    press(QPoint(20, 20));
    move(QPoint(40, 20));
    EXPECT_EQ(maskPixel(30, 20), MaskRed) << "segment painted while dragging";
    EXPECT_EQ(stack->count(), 0);
    EXPECT_TRUE(document->maskLayer->actions.isEmpty());
    move(QPoint(60, 20));
    EXPECT_EQ(renders.count(), 0) << "no move renders the layer";
    release(QPoint(60, 20));
    EXPECT_EQ(renders.count(), 1);

    ASSERT_EQ(stack->count(), 1);
    const QImage marked = maskCopy();
    EXPECT_EQ(maskPixel(50, 24), MaskRed);
    EXPECT_EQ(maskPixel(50, 26), 0u) << "width 10 reaches 5 pixels from the line";
    EXPECT_NE(document->donorLayer->changedRect, QRect()) << "donor follows at the push";

    stack->undo();
    EXPECT_EQ(countMask(MaskRed), 0);
    stack->redo();
    EXPECT_EQ(maskCopy(), marked);
}

TEST_F(MarkerToolTest, WidthIsSizeOverZoomFixedAtThePress)
{
    // Size 10 at zoom 0.5 gives width 20; the zoom change after the press must not alter it.
    view->zoomFactor = 0.5f;
    view->offset = QPointF(0, 0);
    press(QPoint(20, 40));
    view->zoomFactor = 4.0f;
    move(QPoint(40, 40));
    release(QPoint(40, 40));
    auto* stroke = static_cast<MarkerAction*>(document->maskLayer->actions.last());
    EXPECT_EQ(stroke->width, 20);
}

TEST_F(MarkerToolTest, WidthIsTruncatedNotRounded)
{
    struct Case
    {
        int size;
        float zoom;
        int width;
    };
    // Each width is size / zoom cut down to an integer: 40 / 0.3 = 133.3 gives 133, 40 / 3 = 13.3
    // gives 13, 40 / 16 = 2.5 gives 2, and 10 / 16 = 0.625 gives 0.
    const Case cases[] = {
        {40, 1.0f, 40}, {40, 0.3f, 133}, {40, 3.0f, 13}, {40, 16.0f, 2}, {10, 16.0f, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.zoom);
        marker->size = c.size;
        view->zoomFactor = c.zoom;
        view->offset = QPointF(0, 0);
        // Each drag pushes a new stroke; only the last one is read.
        drag({QPoint(2, 3), QPoint(9, 3)});
        auto* stroke = static_cast<MarkerAction*>(document->maskLayer->actions.last());
        EXPECT_EQ(stroke->width, c.width);
    }
}

TEST_F(MarkerToolTest, StrokeThatNeverLeavesThePressPixelLeavesNothing)
{
    // A press and release at one point with no move pushes nothing.
    press(QPoint(30, 30));
    release(QPoint(30, 30));
    EXPECT_EQ(stack->count(), 0);

    // A thin pen paints a dot for a zero-length segment; a wide one paints nothing.
    marker->size = 1;
    press(QPoint(30, 30));
    move(QPoint(30, 30));
    EXPECT_EQ(maskPixel(30, 30), MaskRed);
    move(QPoint(30, 30));
    release(QPoint(30, 30));
    EXPECT_EQ(stack->count(), 0);
    EXPECT_TRUE(document->maskLayer->actions.isEmpty());
    EXPECT_EQ(countMask(MaskRed), 0) << "the dot painted live is rendered away";
}

TEST_F(MarkerToolTest, DroppedStrokeLeavesAClearedDonorAlone)
{
    drag({QPoint(20, 20), QPoint(60, 20)});
    // The clear becomes the second step, after the first stroke.
    stack->push(new ScribbleClearCommand(document->donorLayer));
    ASSERT_TRUE(document->donorLayer->actions.isEmpty());
    const QImage mask = maskCopy();

    marker->size = 1;
    // This stroke stays on its press pixel and is dropped, which must not refresh the donor layer
    // the clear emptied.
    press(QPoint(100, 100));
    move(QPoint(100, 100));
    release(QPoint(100, 100));
    EXPECT_EQ(stack->count(), 2);
    EXPECT_TRUE(document->donorLayer->actions.isEmpty()) << "no step brought the donor back";
    EXPECT_TRUE(document->donorLayer->changedRect.isNull());
    EXPECT_EQ(maskCopy(), mask);
}

TEST_F(MarkerToolTest, EraserClearsLiveAndAsAnUndoStep)
{
    drag({QPoint(10, 50), QPoint(100, 50)});
    // The eraser colour makes the same tool clear mask pixels.
    marker->color = EraserColor;
    press(QPoint(50, 30));
    move(QPoint(50, 70));
    // Cleared already during the drag, before any step exists.
    EXPECT_EQ(maskPixel(50, 50), 0u);
    release(QPoint(50, 70));
    ASSERT_EQ(stack->count(), 2);
    EXPECT_EQ(maskPixel(50, 50), 0u);
    // (20, 50) lies on the first line but away from the eraser's vertical stroke at x = 50.
    EXPECT_EQ(maskPixel(20, 50), MaskRed);
    stack->undo();
    EXPECT_EQ(maskPixel(50, 50), MaskRed);
}

TEST_F(MarkerToolTest, DonorModePaintsGreenOnTheDonorLayer)
{
    view->currentLayer = document->donorLayer;
    marker->color = DonorGreen;
    drag({QPoint(10, 10), QPoint(50, 10)});
    ASSERT_EQ(stack->count(), 1);
    EXPECT_EQ(donorPixel(30, 10), DonorGreen);
    EXPECT_EQ(countMask(MaskRed), 0);
    stack->undo();
    EXPECT_EQ(donorPixel(30, 10), 0u);
}

TEST_F(MarkerToolTest, RightButtonReleaseEndsTheStroke)
{
    // A right press starts no stroke, so the move paints nothing.
    press(QPoint(10, 10), Qt::RightButton);
    move(QPoint(20, 10));
    EXPECT_EQ(countMask(MaskRed), 0) << "a right press opens no stroke";
    release(QPoint(20, 10), Qt::RightButton);

    press(QPoint(10, 10));
    move(QPoint(30, 10));
    // A right release ends the open left stroke; the later left release finds no stroke and pushes
    // nothing.
    release(QPoint(30, 10), Qt::RightButton);
    EXPECT_EQ(stack->count(), 1);
    release(QPoint(30, 10));
    EXPECT_EQ(stack->count(), 1);
}

TEST_F(MarkerToolTest, ShiftHoldsTheStrokeToOneDirection)
{
    struct Move
    {
        QPoint to;
        bool shift;
    };
    struct Case
    {
        const char* name;
        QVector<Move> moves;
        QVector<QPoint> points;
    };
    // With horizontal set, the first Shift move keeps the y of the point before it, so (15, 12)
    // becomes (15, 10). In the first case the next Shift move (18, 20) becomes (15, 20), keeping
    // x, and the unshifted move and the release each add (18, 20). In the second case the
    // unshifted (16, 30) passes through and makes (20, 31) a first Shift move again, giving (20,
    // 30); (22, 50) then gives (20, 50) for both the move and the release.
    const Case cases[] = {
        {"second Shift event decides",
         {{{15, 12}, true}, {{18, 20}, true}, {{18, 20}, false}},
         {{10, 10}, {15, 10}, {15, 20}, {18, 20}, {18, 20}}},
        {"a move without Shift resets the count",
         {{{15, 12}, true}, {{16, 30}, false}, {{20, 31}, true}, {{22, 50}, true}},
         {{10, 10}, {15, 10}, {16, 30}, {20, 30}, {20, 50}, {20, 50}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        marker->horizontal = true;
        press(QPoint(10, 10));
        for (const Move& m : c.moves)
            move(m.to, m.shift ? Qt::ShiftModifier : Qt::NoModifier);
        const Move& last = c.moves.last();
        release(last.to, Qt::LeftButton, last.shift ? Qt::ShiftModifier : Qt::NoModifier);
        EXPECT_EQ(lastStrokePoints(), c.points);
    }
}

TEST_F(MarkerToolTest, SpaceBarEndsAnOpenStrokeAsAReleaseWould)
{
    press(QPoint(20, 20));
    move(QPoint(60, 20));
    // Space ends the stroke the way a release would, pushing it as one step.
    key(Qt::Key_Space, true);
    ASSERT_EQ(stack->count(), 1);
    EXPECT_EQ(maskPixel(40, 20), MaskRed);

    // The left button is still down: the drag now pans and paints nothing.
    move(QPoint(60, 80));
    release(QPoint(60, 80));
    key(Qt::Key_Space, false);
    EXPECT_EQ(view->currentTool, marker.get());
    EXPECT_EQ(stack->count(), 1);
    stack->undo();
    EXPECT_EQ(countMask(MaskRed), 0) << "no live pixel outside the stroke list";
}

TEST_F(MarkerToolTest, DragRepaintsOnlyTheSegmentRectangles)
{
    press(QPoint(20, 20));
    // Drops the area repainted at the press, so only the move's repaint is compared.
    paintedRegion();
    // Segment (20, 20) to (30, 22) grown by 7 on each side gives x 13 to 37 and y 13 to 29.
    move(QPoint(30, 22));
    // Width 10: the segment's rectangle grown by 10 / 2 + 2.
    EXPECT_EQ(paintedRegion(), QRegion(QRect(QPoint(13, 13), QPoint(37, 29))));
    release(QPoint(30, 22));
}

TEST_F(MarkerToolTest, CursorShowsTheBrushFromSize20)
{
    // Below 20 the brush cursor gives way to the arrow.
    marker->size = 19;
    EXPECT_EQ(marker->cursor().shape(), Qt::ArrowCursor);

    marker->size = 20;
    const QCursor cursor = marker->cursor();
    EXPECT_EQ(cursor.shape(), Qt::BitmapCursor);
    // The 20 x 20 brush image is centred on the hot spot (10, 10), and its corner pixel lies
    // outside the drawn circle.
    EXPECT_EQ(cursor.pixmap().size(), QSize(20, 20));
    EXPECT_EQ(cursor.hotSpot(), QPoint(10, 10));
    const QImage image = cursor.pixmap().toImage();
    EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0) << "outside the circle";
    EXPECT_GT(qRed(image.pixel(5, 5)), qBlue(image.pixel(5, 5))) << "red brush inside";

    marker->color = EraserColor;
    const QImage eraser = marker->cursor().pixmap().toImage();
    const QRgb inside = eraser.pixel(5, 5);
    EXPECT_EQ(qRed(inside), qBlue(inside)) << "white brush for the eraser";
}
