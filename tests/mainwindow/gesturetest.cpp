/*
 * Checks that a tool or mode switch, or closing or replacing the picture while the left button is
 * held, ends the current gesture on the layer it began on and adds nothing afterwards. The fixture
 * builds on WindowTest: it activates the window, opens a picture, sets a 10-pixel marker and shows
 * it at zoom 1. press, moveHeld and release take picture coordinates, and pick takes either a key
 * or an action's text. Tests with several cases call TearDown and SetUp around each one to start
 * from a fresh window. Undoing everything must then leave no red mask pixels, showing that every
 * mark belongs to an undoable step.
 */
#include "document.h"
#include "donor.h"
#include "mainview.h"
#include "mainwindow.h"
#include "scribble.h"
#include "sliderspinbox.h"
#include "windowfixture.h"

#include <QApplication>
#include <QMouseEvent>
#include <QSlider>
#include <QTest>

namespace {
// The colour mask strokes leave in the layer image.
const QRgb Red = 0xFFFF0000;

int pixelsOf(const Layer* layer, QRgb color)
{
    // Counts exact matches only, so blended edge pixels are not counted.
    int count = 0;
    for (int y = 0; y < layer->image->height(); ++y)
        for (int x = 0; x < layer->image->width(); ++x)
            count += layer->image->pixel(x, y) == color;
    return count;
}
} // namespace

// Tool and mode switches while the mouse button is down, as a user's key or click makes them.
class GestureTest : public WindowTest
{
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        openPicture();
        // A brush 10 pixels wide, so the pixels checked below lie clearly on or off the stroke.
        sliderBox("Marker\nSize")->slider->setValue(10);
        // At zoom 1 a picture pixel maps to the widget by the offset alone.
        view()->normalSize();
        ASSERT_EQ(view()->zoomFactor, 1.0f);
    }

    Document* document() const { return view()->document; }
    QPoint toWidget(QPoint p) const
    {
        // Unlike the fill tests, this maps a pixel's corner, not its centre: at zoom 1 with offset
        // (30, 10), pixel (20, 20) maps to (50, 30).
        return (view()->offset + QPointF(p) * double(view()->zoomFactor)).toPoint();
    }
    void press(QPoint p) { QTest::mousePress(view(), Qt::LeftButton, {}, toWidget(p)); }
    void moveHeld(QPoint p)
    {
        // No button changes, while LeftButton is held, so the view sees a drag.
        QMouseEvent move(QEvent::MouseMove, toWidget(p), Qt::NoButton, Qt::LeftButton, {});
        QApplication::sendEvent(view(), &move);
    }
    void release(QPoint p) { QTest::mouseRelease(view(), Qt::LeftButton, {}, toWidget(p)); }
    // A single character is the action's key, anything longer the text of an action to trigger.
    void pick(const QString& what)
    {
        if (what.size() == 1)
            QTest::keyClick(view(), what.at(0).toLatin1());
        else
            action(what)->trigger();
    }
    void undoAll()
    {
        // Undoes one step at a time until nothing is left to undo.
        while (document()->undoStack.canUndo())
            document()->undoStack.undo();
    }
};

TEST_F(GestureTest, SwitchDuringADragEndsTheGestureOnTheLayerItBeganOn)
{
    const struct
    {
        const char* tool;
        const char* switchTo;
    } cases[] = {
        {"Marker", "g"}, {"Marker", "Guide Lines"}, {"Marker", "l"}, {"Marker", "w"},
        {"Lasso", "g"},  {"Lasso", "Guide Lines"},  {"Lasso", "m"},  {"Marker", "Move Image"},
    };
    // onlyAfter lies on the last segment, drawn only after the switch.
    const QPoint onBefore(58, 22); // on the marker's path and inside the lasso's triangle
    const QPoint onlyAfter(25, 55);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.tool) + " then " + c.switchTo);
        // A fresh window for each case, so each gesture starts from an empty undo stack.
        TearDown();
        SetUp();
        pick(c.tool);
        press(QPoint(20, 20));
        moveHeld(QPoint(60, 20));
        moveHeld(QPoint(60, 60));
        pick(c.switchTo);
        moveHeld(QPoint(20, 60));
        release(QPoint(20, 60));

        Scribble* mask = document()->maskLayer;
        EXPECT_EQ(document()->undoStack.count(), 1) << "the switch ends the gesture";
        EXPECT_EQ(mask->actions.size(), 1);
        EXPECT_EQ(mask->image->pixel(onBefore), Red);
        EXPECT_NE(mask->image->pixel(onlyAfter), Red) << "the drag after the switch adds nothing";
        // No case may spill marks onto the donor layer.
        EXPECT_EQ(pixelsOf(document()->donorLayer, Red), 0);
        undoAll();
        EXPECT_EQ(pixelsOf(mask, Red), 0) << "every red pixel belongs to an undoable stroke";
    }
}

TEST_F(GestureTest, PressInAnotherModeAfterASwitchLeavesTheMaskAsItsStrokesDrawIt)
{
    // The default tool draws the first segment, then Guide Lines is picked mid-drag.
    press(QPoint(20, 20));
    moveHeld(QPoint(60, 20));
    pick("Guide Lines");
    moveHeld(QPoint(60, 60));
    release(QPoint(60, 60));
    // Mask mode, then g, before a second press elsewhere.
    pick("m");
    pick("g");
    press(QPoint(100, 100));
    moveHeld(QPoint(140, 100));
    release(QPoint(140, 100));

    // One step for the interrupted stroke, one for the second gesture.
    EXPECT_EQ(document()->undoStack.count(), 2);
    EXPECT_EQ(document()->maskLayer->image->pixel(40, 20), Red);
    EXPECT_EQ(pixelsOf(document()->donorLayer, Red), 0);
    undoAll();
    EXPECT_EQ(pixelsOf(document()->maskLayer, Red), 0);
}

TEST_F(GestureTest, ClosingOrReplacingThePictureMidDragLeavesTheNextPictureUntouched)
{
    const struct
    {
        const char* tool;
        bool reopen;
    } cases[] = {{"Marker", false}, {"Marker", true}, {"Lasso", false}, {"Lasso", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.tool) + (c.reopen ? ", replaced" : ", closed"));
        TearDown();
        SetUp();
        pick(c.tool);
        press(QPoint(20, 20));
        moveHeld(QPoint(60, 20));
        moveHeld(QPoint(60, 60));
        // The picture is replaced or closed between moves while the button is still held.
        if (c.reopen)
            openPicture();
        else
            action("Close")->trigger();
        // The rest of the drag and the release arrive after the change.
        moveHeld(QPoint(20, 60));
        release(QPoint(20, 60));
        // When the picture was closed, a new one is opened only after the release.
        if (!c.reopen)
            openPicture();

        // The new picture has no undo steps and no red pixels from the old gesture.
        EXPECT_EQ(document()->undoStack.count(), 0) << "the old picture's gesture stays with it";
        EXPECT_EQ(pixelsOf(document()->maskLayer, Red), 0);
    }
}
