/*
 * Tests the main view's zooming, panning and repainting against an opened picture. It covers zoom
 * buttons, wheel notches, fit and normal size, arrow keys, and the space bar that lends the pan
 * tool while held. It also checks how picture rectangles map to repaint areas and what happens
 * without a current layer or document. Tests drive the view through the fixture's key, wheel and
 * mouse helpers and read zoomFactor, offset and the painted region.
 */
#include "canvasfixture.h"

#include "imagelayer.h"
#include "layertool.h"
#include "markertool.h"
#include "movetool.h"
#include "scribble.h"

#include <QSignalSpy>

#include <cmath>

using MainViewTest = CanvasFixture;

TEST_F(MainViewTest, ZoomStepsOfButtonsAndWheel)
{
    struct Case
    {
        const char* name;
        bool useWheel;
        QPoint angleDelta;
        float first;
        float second;
    };
    // Buttons step by adding, 1 + 0.12 + 0.12 = 1.24, while each wheel notch multiplies, 1.12 ×
    // 1.12 = 1.2544 and 0.88 × 0.88 = 0.7744. A sideways notch counts like an upward one, and in
    // (-120, 60) the horizontal part is larger, so its minus sign zooms out.
    const Case cases[] = {
        {"zoom in", false, {}, 1.12f, 1.24f},
        {"wheel notch", true, {0, 120}, 1.12f, 1.2544f},
        {"wheel notch back", true, {0, -120}, 0.88f, 0.7744f},
        {"sideways notch", true, {120, 0}, 1.12f, 1.2544f},
        {"larger turn decides", true, {-120, 60}, 0.88f, 0.7744f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        openPicture();
        // Picture point (50, 50) mapped to the widget, so the wheel lands on the picture.
        const QPoint overPicture = toWidget(QPoint(50, 50));
        auto step = [&] {
            if (c.useWheel)
                wheel(overPicture, c.angleDelta);
            else
                view->zoomIn();
        };
        step();
        EXPECT_NEAR(view->zoomFactor, c.first, 1e-5);
        step();
        EXPECT_NEAR(view->zoomFactor, c.second, 1e-5);
    }
}

TEST_F(MainViewTest, ZoomLimitsStillSignalButTinyChangesDoNot)
{
    openPicture();
    QSignalSpy spy(view.get(), &MainView::zoomFactorChanged);
    // Both calls signal: first setting 16, then the zoom-in that is held at the 16 limit.
    view->setZoomFactor(16.0f, 0, 0);
    view->zoomIn();
    ASSERT_EQ(spy.count(), 2);
    EXPECT_EQ(spy.at(1).at(0).toFloat(), 16.0f);
    EXPECT_EQ(view->zoomFactor, 16.0f);

    // 0.0625 is the lower limit; zooming out from it still signals 0.0625.
    view->setZoomFactor(0.0625f, 0, 0);
    view->zoomOut();
    EXPECT_EQ(view->zoomFactor, 0.0625f);
    EXPECT_EQ(spy.last().at(0).toFloat(), 0.0625f);

    const int before = spy.count();
    // Called once to drop the area collected so far, so the check below sees only what the tiny
    // change repaints.
    paintedRegion();
    view->setZoomFactor(0.0625f + 0.00005f, 0, 0);
    EXPECT_EQ(spy.count(), before);
    EXPECT_TRUE(paintedRegion().isEmpty());
}

TEST_F(MainViewTest, ZoomToFitAndNormalSizeCentreThePicture)
{
    struct Case
    {
        int pictureWidth, pictureHeight, canvasWidth, canvasHeight;
        float zoom;
    };
    // 400 x 300 into 100 x 50 takes the smaller ratio, min(0.25, 50 / 300) = 1/6; 10 x 10 into 400
    // x 300 would give 30 but is held at 16.
    const Case cases[] = {
        {400, 300, 100, 50, 1.0f / 6.0f},
        {10, 10, 400, 300, 16.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pictureWidth);
        openPicture(c.pictureWidth, c.pictureHeight);
        view->resize(c.canvasWidth, c.canvasHeight);
        view->zoomToFit();
        EXPECT_NEAR(view->zoomFactor, c.zoom, 1e-6);
        // Centred: for the first case 100 / 2 - 400 × (1/6) / 2 ≈ 16.67, and for y 25 - 25 = 0.
        EXPECT_NEAR(view->offset.x(), c.canvasWidth / 2.0 - c.pictureWidth * c.zoom / 2.0, 1e-3);
        EXPECT_NEAR(view->offset.y(), c.canvasHeight / 2.0 - c.pictureHeight * c.zoom / 2.0, 1e-3);
    }
    // Runs on the last case's 400 x 300 canvas, so the 10 x 10 picture at zoom 1 is centred at x =
    // 200 - 5 = 195.
    view->normalSize();
    EXPECT_EQ(view->zoomFactor, 1.0f);
    EXPECT_NEAR(view->offset.x(), 400 / 2.0 - 10 / 2.0, 1e-9);
}

TEST_F(MainViewTest, WheelKeepsThePictureUnderTheMouse)
{
    openPicture();
    const QPoint mouse(37, 81);
    const QPointF before = view->mapToImage(mouse);
    for (int notch = 0; notch < 5; ++notch)
        wheel(mouse, 120);
    wheel(mouse, -120);
    const QPointF after = view->mapToImage(mouse);
    // The difference in picture units times the zoom gives widget pixels. Under one pixel means
    // the point under the mouse stayed put through five notches in and one out.
    EXPECT_LT(std::abs(after.x() - before.x()) * view->zoomFactor, 1.0);
    EXPECT_LT(std::abs(after.y() - before.y()) * view->zoomFactor, 1.0);
}

TEST_F(MainViewTest, WheelOutsideThePictureZoomsAboutTheCentre)
{
    openPicture(100, 100);
    // The canvas centre (200, 150) lies outside the 100 x 100 picture too: the centre still
    // keeps its place.
    const QPointF centreBefore = view->mapToImage(QPointF(200, 150));
    // (390, 290) lies outside the 100 x 100 picture.
    wheel(QPoint(390, 290), 120);
    const QPointF centreAfter = view->mapToImage(QPointF(200, 150));
    EXPECT_LT(std::abs(centreAfter.x() - centreBefore.x()) * view->zoomFactor, 1.0);
    EXPECT_LT(std::abs(centreAfter.y() - centreBefore.y()) * view->zoomFactor, 1.0);
}

TEST_F(MainViewTest, ArrowKeysPanTenPixelsPerPressAndRepeat)
{
    openPicture();
    // Left twice, the second as an auto-repeat, adds 20 to the x offset; Down then takes 10 from
    // y.
    key(Qt::Key_Left, true);
    key(Qt::Key_Left, true, true);
    key(Qt::Key_Down, true);
    EXPECT_EQ(view->offset, QPointF(20, -10));
    key(Qt::Key_Right, true);
    key(Qt::Key_Up, true);
    EXPECT_EQ(view->offset, QPointF(10, 0));
}

TEST_F(MainViewTest, SpaceBarPansAndRestoresTheToolHeldBeforeTheFirstPress)
{
    openPicture();
    MarkerTool marker(view.get(), 10);
    view->setTool(&marker);
    // Two auto-repeats of Space follow the press, yet the tool restored later is still the marker.
    key(Qt::Key_Space, true);
    key(Qt::Key_Space, true, true);
    key(Qt::Key_Space, true, true);
    EXPECT_EQ(view->currentTool, view->panTool);
    EXPECT_EQ(view->cursor().shape(), Qt::OpenHandCursor);

    widgetMouse(QEvent::MouseButtonPress, QPoint(50, 50), Qt::LeftButton);
    widgetMouse(QEvent::MouseMove, QPoint(60, 45), Qt::NoButton);
    widgetMouse(QEvent::MouseMove, QPoint(70, 47), Qt::NoButton);
    widgetMouse(QEvent::MouseButtonRelease, QPoint(70, 47), Qt::LeftButton);
    // Moves after the release do not pan.
    widgetMouse(QEvent::MouseMove, QPoint(90, 90), Qt::NoButton);
    // The pan follows the drag from (50, 50) to (70, 47), moving the offset by (20, -3), and the
    // marker paints nothing.
    EXPECT_EQ(view->offset, QPointF(20, -3));
    EXPECT_EQ(stack->count(), 0);
    EXPECT_EQ(countMask(MaskRed), 0);

    key(Qt::Key_Space, false);
    EXPECT_EQ(view->currentTool, &marker);
}

TEST_F(MainViewTest, PanDragOutlivingTheSpaceBarDoesNotPanLater)
{
    openPicture();
    MarkerTool marker(view.get(), 10);
    view->setTool(&marker);
    key(Qt::Key_Space, true);
    widgetMouse(QEvent::MouseButtonPress, QPoint(50, 50), Qt::LeftButton);
    widgetMouse(QEvent::MouseMove, QPoint(60, 50), Qt::NoButton);
    // Space is let go mid-drag: the move before it panned by (10, 0), and the release goes to the
    // restored marker.
    key(Qt::Key_Space, false);
    widgetMouse(QEvent::MouseButtonRelease, QPoint(60, 50), Qt::LeftButton);
    EXPECT_EQ(view->offset, QPointF(10, 0));
    EXPECT_EQ(stack->count(), 0) << "the release reached the marker, which had no stroke";

    key(Qt::Key_Space, true);
    widgetMouse(QEvent::MouseMove, QPoint(120, 90), Qt::NoButton);
    EXPECT_EQ(view->offset, QPointF(10, 0)) << "no button held: no pan";
    key(Qt::Key_Space, false);
}

TEST_F(MainViewTest, SpaceBarDuringAMoveImageDragKeepsItPanning)
{
    openPicture();
    MarkerTool marker(view.get(), 10);
    view->setTool(&marker);
    // Here the pan tool is chosen directly rather than borrowed with Space. Space during the drag
    // then neither ends the pan nor swaps tools, and the offset follows the whole drag, (60, 60) -
    // (50, 50).
    view->usePanTool();
    widgetMouse(QEvent::MouseButtonPress, QPoint(50, 50), Qt::LeftButton);
    key(Qt::Key_Space, true);
    widgetMouse(QEvent::MouseMove, QPoint(55, 58), Qt::NoButton);
    key(Qt::Key_Space, false);
    widgetMouse(QEvent::MouseMove, QPoint(60, 60), Qt::NoButton);
    widgetMouse(QEvent::MouseButtonRelease, QPoint(60, 60), Qt::LeftButton);
    EXPECT_EQ(view->offset, QPointF(10, 10));
    EXPECT_EQ(view->currentTool, view->panTool);
}

TEST_F(MainViewTest, RepaintRequestsMapPictureRectanglesToTheWidget)
{
    openPicture();
    // At zoom 2 and offset 0, picture pixel (5, 5) covers widget pixels (10, 10) to (11, 11).
    view->zoomFactor = 2.0f;
    view->offset = QPointF(0, 0);
    paintedRegion();
    view->updateImageRect(QRect(5, 5, 1, 1));
    EXPECT_EQ(paintedRegion(), QRegion(10, 10, 2, 2));
    // A null rectangle repaints the whole widget.
    view->updateImageRect(QRect());
    EXPECT_EQ(paintedRegion(), QRegion(view->rect()));
}

TEST_F(MainViewTest, ToolInputNeedsACurrentLayer)
{
    openPicture();
    MarkerTool marker(view.get(), 10);
    view->setTool(&marker);
    // With the mask layer removed the drag pushes nothing; the layer must be added again and made
    // current.
    view->removeLayer(document->maskLayer);
    drag({QPoint(10, 10), QPoint(30, 10)});
    EXPECT_EQ(stack->count(), 0);

    view->addLayer(document->maskLayer);
    view->currentLayer = document->maskLayer;
    drag({QPoint(10, 10), QPoint(30, 10)});
    EXPECT_EQ(stack->count(), 1);
    EXPECT_EQ(maskPixel(20, 10), MaskRed);
}

TEST_F(MainViewTest, DetachingForgetsTheLayers)
{
    openPicture();
    // Detaching clears each layer's view pointer.
    view->setDocument(nullptr);
    EXPECT_EQ(document->maskLayer->view, nullptr);
    EXPECT_EQ(document->imageLayer->view, nullptr);
    // Without a document zooming does nothing.
    view->zoomIn();
    view->zoomToFit();
    EXPECT_EQ(view->zoomFactor, 1.0f);
}
