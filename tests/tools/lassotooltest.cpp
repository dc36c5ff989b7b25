/*
 * Checks the freehand and polygonal lasso tools on the default 200 x 150 grey picture. Each
 * fixture builds its tool after openPicture, since the tool is made for the view, sets it to
 * MaskRed and makes it current; its TearDown destroys the tool before the base unhooks and deletes
 * view and document. The tests check that each finished outline is exactly one undo step, which
 * pixels it fills and which rectangles are repainted while drawing.
 */
#include "canvasfixture.h"

#include "donor.h"
#include "lassoaction.h"
#include "lassotool.h"
#include "polygonallassotool.h"
#include "scribble.h"

#include <QFontMetrics>

class LassoToolTest : public CanvasFixture
{
protected:
    void SetUp() override
    {
        openPicture();
        lasso = std::make_unique<LassoTool>(view.get());
        lasso->color = MaskRed;
        view->setTool(lasso.get());
    }
    void TearDown() override
    {
        lasso.reset();
        CanvasFixture::TearDown();
    }
    QVector<QPoint> lastPolygon() const
    {
        return static_cast<LassoAction*>(document->maskLayer->actions.last())->points;
    }

    std::unique_ptr<LassoTool> lasso;
};

TEST_F(LassoToolTest, DragFillsThePolygonAsOneUndoStep)
{
    press(QPoint(0, 0));
    move(QPoint(10, 0));
    move(QPoint(10, 10));
    move(QPoint(0, 10));
    EXPECT_EQ(countMask(MaskRed), 0) << "nothing reaches the layer before the release";
    // The release point (80, 80) is no vertex, and the fill includes the outline: the square (0,
    // 0) to (10, 10) covers 11 x 11 = 121 pixels, with (10, 10) marked and (11, 11) not.
    release(QPoint(80, 80));

    ASSERT_EQ(stack->count(), 1);
    EXPECT_EQ(lastPolygon(), QVector<QPoint>({{0, 0}, {10, 0}, {10, 10}, {0, 10}}))
        << "the release position is no vertex";
    EXPECT_EQ(countMask(MaskRed), 11 * 11);
    EXPECT_EQ(maskPixel(10, 10), MaskRed);
    EXPECT_EQ(maskPixel(11, 11), 0u);

    stack->undo();
    EXPECT_EQ(countMask(MaskRed), 0);
    stack->redo();
    EXPECT_EQ(countMask(MaskRed), 11 * 11);
}

TEST_F(LassoToolTest, ClickWithoutDragPushesOnePixel)
{
    press(QPoint(40, 40));
    release(QPoint(40, 40));
    ASSERT_EQ(stack->count(), 1);
    EXPECT_EQ(document->maskLayer->changedRect, QRect(40, 40, 1, 1));
    EXPECT_EQ(countMask(MaskRed), 1);
    EXPECT_EQ(maskPixel(40, 40), MaskRed) << "the rectangle's pixel is marked";
    stack->undo();
    EXPECT_EQ(countMask(MaskRed), 0);
}

TEST_F(LassoToolTest, OutlineMeasuresFollowTheZoom)
{
    struct Case
    {
        float zoom;
        int width;
        int margin;
    };
    // Width and margin shrink as the zoom grows: 5 and 3 at zoom 1, 3 and 2 at zoom 2, 1 and 1 at
    // zoom 16, 80 and 41 at zoom 1/16. The rectangle is built with swapped corners and comes back
    // normalised and grown by the margin.
    const Case cases[] = {{1.0f, 5, 3}, {2.0f, 3, 2}, {16.0f, 1, 1}, {0.0625f, 80, 41}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.zoom);
        view->zoomFactor = c.zoom;
        EXPECT_EQ(view->outlineWidth(), c.width);
        const QRect r(QPoint(20, 30), QPoint(10, 5));
        EXPECT_EQ(lasso->outlineRect(r),
                  QRect(QPoint(10 - c.margin, 5 - c.margin), QPoint(20 + c.margin, 30 + c.margin)));
    }
}

TEST_F(LassoToolTest, MovesRepaintTheOutlineRectangle)
{
    press(QPoint(20, 20));
    move(QPoint(30, 25));
    paintedRegion();
    move(QPoint(35, 40));
    // The outline's points so far span (20, 20) to (35, 40); grown by the margin 3 at zoom 1 that
    // gives (17, 17) to (38, 43).
    EXPECT_EQ(paintedRegion(), QRegion(QRect(QPoint(17, 17), QPoint(38, 43))));
    release(QPoint(35, 40));
}

TEST_F(LassoToolTest, RightReleaseAndSpaceBarBothEndTheLasso)
{
    drag({QPoint(10, 10), QPoint(30, 10), QPoint(30, 30)});
    press(QPoint(50, 50));
    move(QPoint(70, 50));
    move(QPoint(70, 70));
    release(QPoint(70, 70), Qt::RightButton);
    EXPECT_EQ(stack->count(), 2);

    press(QPoint(100, 10));
    move(QPoint(120, 10));
    move(QPoint(120, 30));
    // The space bar ends the third outline while the left button is still down; (119, 12) lies
    // inside the triangle (100, 10), (120, 10), (120, 30), so it is already filled, and the later
    // move and release push nothing.
    key(Qt::Key_Space, true);
    EXPECT_EQ(stack->count(), 3);
    EXPECT_EQ(maskPixel(119, 12), MaskRed);
    move(QPoint(140, 140));
    release(QPoint(140, 140));
    key(Qt::Key_Space, false);
    EXPECT_EQ(stack->count(), 3);
}

TEST_F(LassoToolTest, DonorModeFillsGreen)
{
    view->currentLayer = document->donorLayer;
    lasso->color = DonorGreen;
    drag({QPoint(0, 0), QPoint(20, 0), QPoint(20, 20)});
    EXPECT_EQ(donorPixel(15, 5), DonorGreen);
    EXPECT_EQ(countMask(MaskRed), 0);
}

class PolygonalLassoTest : public CanvasFixture
{
protected:
    void SetUp() override
    {
        openPicture();
        polygon = std::make_unique<PolygonalLassoTool>(view.get());
        polygon->color = MaskRed;
        view->setTool(polygon.get());
    }
    void TearDown() override
    {
        polygon.reset();
        CanvasFixture::TearDown();
    }
    void click(QPoint p, Qt::MouseButton button = Qt::LeftButton)
    {
        press(p, button);
        release(p, button);
    }
    // A zoom at which the handle size is exactly 9.
    void zoomForHandleSize9()
    {
        // The assertion stops the test if this font's metrics do not give a handle size of 9; the
        // offset is reset so picture points map through the zoom alone.
        const int twiceCharWidth = 2 * QFontMetrics(view->font()).averageCharWidth();
        view->zoomFactor = float(twiceCharWidth) / 8.5f;
        view->offset = QPointF(0, 0);
        ASSERT_EQ(view->handleSize(), 9);
    }

    std::unique_ptr<PolygonalLassoTool> polygon;
};

TEST_F(PolygonalLassoTest, ClickingTheStartBoxClosesThePolygon)
{
    struct Case
    {
        QPoint click;
        bool closes;
    };
    // (104, 96) and (96, 104) lie 4 from the start vertex (100, 100) on each axis and close the
    // polygon; (105, 100) and (100, 95), 5 away on one axis, only add a vertex.
    const Case cases[] = {
        {{104, 96}, true}, {{105, 100}, false}, {{96, 104}, true}, {{100, 95}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.click.x() * 1000 + c.click.y());
        zoomForHandleSize9();
        const int before = stack->count();
        click(QPoint(100, 100));
        click(QPoint(130, 100));
        click(QPoint(130, 130));
        click(c.click);
        EXPECT_EQ(stack->count(), before + (c.closes ? 1 : 0));
        // Escape drops a polygon left open, so the next case starts fresh; before is read anew
        // each case since closed polygons stay on the stack.
        key(Qt::Key_Escape, true);
    }
}

TEST_F(PolygonalLassoTest, ClosedPolygonIsOneUndoStep)
{
    click(QPoint(10, 10));
    EXPECT_EQ(polygon->cursorPos, QPoint(10, 10)) << "the first click starts the rubber band";
    click(QPoint(50, 10));
    click(QPoint(50, 50));
    click(QPoint(10, 50));
    EXPECT_EQ(countMask(MaskRed), 0);
    click(QPoint(11, 11));
    ASSERT_EQ(stack->count(), 1);
    EXPECT_EQ(maskPixel(30, 30), MaskRed);
    EXPECT_EQ(maskPixel(51, 30), 0u);
    stack->undo();
    EXPECT_EQ(countMask(MaskRed), 0);
    stack->redo();
    EXPECT_EQ(maskPixel(30, 30), MaskRed);
}

TEST_F(PolygonalLassoTest, EscapeDiscardsAndRightClicksAreIgnored)
{
    click(QPoint(10, 10));
    click(QPoint(50, 10), Qt::RightButton);
    click(QPoint(50, 50));
    key(Qt::Key_Escape, true);
    // After Escape, (60, 60) starts a new polygon, so (10, 10) is only its second vertex and
    // closes nothing.
    click(QPoint(60, 60));
    click(QPoint(10, 10));
    EXPECT_EQ(stack->count(), 0) << "Esc dropped the polygon; (60, 60) starts a new one";
    key(Qt::Key_Escape, true);
    // The first Escape drops the open polygon; the second, with nothing open, must still repaint
    // the whole view.
    paintedRegion();
    key(Qt::Key_Escape, true);
    EXPECT_EQ(paintedRegion(), QRegion(view->rect())) << "Esc repaints even with nothing open";
    EXPECT_EQ(countMask(MaskRed), 0);
}

TEST_F(PolygonalLassoTest, DoubleClickPushesATwoVertexPolygon)
{
    doubleClick(QPoint(40, 40));
    ASSERT_EQ(stack->count(), 1);
    EXPECT_EQ(static_cast<LassoAction*>(document->maskLayer->actions.last())->points,
              QVector<QPoint>({{40, 40}, {40, 40}}));
    EXPECT_EQ(countMask(MaskRed), 1);
    EXPECT_EQ(maskPixel(40, 40), MaskRed);
}

TEST_F(PolygonalLassoTest, PanningLeavesThePolygonOpen)
{
    click(QPoint(10, 10));
    click(QPoint(50, 10));
    // Pressing and releasing space pans without closing or dropping the open polygon.
    key(Qt::Key_Space, true);
    key(Qt::Key_Space, false);
    click(QPoint(50, 50));
    EXPECT_EQ(stack->count(), 0);
    click(QPoint(10, 10));
    EXPECT_EQ(stack->count(), 1);
}

TEST_F(PolygonalLassoTest, RubberBandRepaintsOldAndNewEdgeRectangles)
{
    click(QPoint(20, 20));
    move(QPoint(30, 30));
    paintedRegion();
    move(QPoint(40, 25));
    // Margin 3 at zoom 1 around (20, 20)-(30, 30) and (20, 20)-(40, 25).
    EXPECT_EQ(paintedRegion(), QRegion(QRect(QPoint(17, 17), QPoint(43, 33))));
}
