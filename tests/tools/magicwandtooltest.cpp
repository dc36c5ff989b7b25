/*
 * Tests the magic wand tool on a dark 60 x 40 picture with light rectangles painted into its image
 * layer. A click pushes one undo step whose stroke covers the picked region widened by two pixels,
 * and the mark lands on the current layer in the tool's colour. The fixture opens the picture,
 * builds the tool and hands it to the view. Each test then paints, clicks and reads the stack and
 * the mask.
 */
#include "canvasfixture.h"

#include "donor.h"
#include "imagelayer.h"
#include "magicwandtool.h"
#include "scribble.h"
#include "scribblechangecommand.h"
#include "scribbleimageaction.h"

#include <QPainter>

class MagicWandToolTest : public CanvasFixture
{
protected:
    void SetUp() override
    {
        openPicture(60, 40, 0xFF202020);
        // Tolerance 30 is fixed here at construction; cases that need another tolerance build a
        // new tool.
        wand = std::make_unique<MagicWandTool>(view.get(), 30);
        wand->color = MaskRed;
        view->setTool(wand.get());
    }
    void TearDown() override
    {
        wand.reset();
        CanvasFixture::TearDown();
    }
    void paintPicture(const QRect& r, QRgb color)
    {
        // Paints straight into the picture's image without an undo step, so only the wand's click
        // shows on the stack.
        QPainter(document->imageLayer->image).fillRect(r, QColor(color));
    }
    void click(QPoint p, Qt::MouseButton button = Qt::LeftButton)
    {
        press(p, button);
        release(p, button);
    }
    // The stroke of the command on top of the undo stack; null when no click pushed one, so a
    // missing selection fails the test instead of crashing it.
    const ScribbleImageAction* lastSelection() const
    {
        const auto* command =
            dynamic_cast<const ScribbleChangeCommand*>(stack->command(stack->index() - 1));
        return command ? dynamic_cast<const ScribbleImageAction*>(command->action) : nullptr;
    }

    std::unique_ptr<MagicWandTool> wand;
};

TEST_F(MagicWandToolTest, SelectionIsTheRegionClosedAndWidenedByTwo)
{
    struct Case
    {
        const char* name;
        int tolerance;
        QVector<QRect> painted; // light areas on the dark picture
        QPoint click;
        QRect selection;
    };
    // The first case traces the widening: the 10 x 4 area at (20, 10) grows two pixels on every
    // side, to (18, 8) with size 14 x 8.
    const Case cases[] = {
        {"region 10 x 4", 30, {QRect(20, 10, 10, 4)}, {22, 11}, QRect(18, 8, 14, 8)},
        {"single pixel at tolerance 0", 0, {QRect(30, 20, 1, 1)}, {30, 20}, QRect(28, 18, 5, 5)},
        {"diagonal not followed",
         0,
         {QRect(10, 10, 1, 1), QRect(11, 11, 1, 1), QRect(12, 12, 1, 1)},
         {11, 11},
         QRect(9, 9, 5, 5)},
        {"tolerance 255 takes all", 255, {QRect(5, 5, 3, 3)}, {40, 30}, QRect(-1, -1, 62, 42)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case reopens the picture and builds a tool with its own tolerance, so the single
        // step counted below is this case's click.
        openPicture(60, 40, 0xFF202020);
        wand = std::make_unique<MagicWandTool>(view.get(), c.tolerance);
        wand->color = MaskRed;
        view->setTool(wand.get());
        for (const QRect& r : c.painted)
            paintPicture(r, 0xFFE0E0E0);
        click(c.click);
        ASSERT_EQ(stack->count(), 1);
        const ScribbleImageAction* selection = lastSelection();
        ASSERT_NE(selection, nullptr);
        EXPECT_EQ(selection->rect, c.selection);
        EXPECT_EQ(selection->image.size(), c.selection.size());
        // The expected rectangle may reach past the picture, as in the last case at (-1, -1), so
        // the mask's changed area is compared only with its part inside the 60 x 40 picture.
        EXPECT_EQ(document->maskLayer->changedRect, c.selection & QRect(0, 0, 60, 40));
        const QRect inside = c.selection & QRect(0, 0, 60, 40);
        // Two pixels in from the clipped corner lies inside the picked area: (20, 10) for the
        // first case, (2, 2) for the last.
        EXPECT_EQ(maskPixel(inside.left() + 2, inside.top() + 2), MaskRed);
    }
}

TEST_F(MagicWandToolTest, WideningIsASquareRimOfTwoPixels)
{
    paintPicture(QRect(20, 10, 10, 4), 0xFFE0E0E0);
    click(QPoint(22, 11));
    // (18, 8) and (31, 15) are the outer corners of the widened 14 x 8 rectangle, so the rim has
    // square corners; (32, 11) and (25, 16) lie one pixel beyond it.
    EXPECT_EQ(maskPixel(18, 8), MaskRed);
    EXPECT_EQ(maskPixel(31, 15), MaskRed);
    EXPECT_EQ(maskPixel(32, 11), 0u);
    EXPECT_EQ(maskPixel(25, 16), 0u);
}

TEST_F(MagicWandToolTest, MarksOnTheLayersDoNotSteerTheSelection)
{
    paintPicture(QRect(20, 10, 10, 4), 0xFFE0E0E0);
    // A mask already red everywhere still yields the same rectangle, so the region is found in the
    // picture, not in the layers.
    QPainter(document->maskLayer->image).fillRect(QRect(0, 0, 60, 40), QColor(MaskRed));
    click(QPoint(22, 11));
    const ScribbleImageAction* selection = lastSelection();
    ASSERT_NE(selection, nullptr);
    EXPECT_EQ(selection->rect, QRect(18, 8, 14, 8));
}

TEST_F(MagicWandToolTest, MissesChangeNothing)
{
    // Two clicks outside the picture and one right click.
    click(QPoint(200, 200));
    click(QPoint(-3, 5));
    click(QPoint(10, 10), Qt::RightButton);
    EXPECT_EQ(stack->count(), 0);
    EXPECT_EQ(countMask(MaskRed), 0);
}

TEST_F(MagicWandToolTest, EachClickIsOneUndoStepOnTheCurrentLayer)
{
    paintPicture(QRect(5, 5, 10, 10), 0xFFE0E0E0);
    paintPicture(QRect(40, 20, 10, 10), 0xFFE0E0E0);
    click(QPoint(8, 8));
    // Mask after the first click only, which the undo below must restore exactly.
    const QImage first = maskCopy();
    click(QPoint(45, 25));
    ASSERT_EQ(stack->count(), 2);
    EXPECT_EQ(maskPixel(45, 25), MaskRed);
    stack->undo();
    EXPECT_EQ(maskCopy(), first);
    stack->redo();
    EXPECT_EQ(maskPixel(45, 25), MaskRed);

    // Switching layer and colour sends the next click to the donor layer as a separate third step.
    view->currentLayer = document->donorLayer;
    wand->color = DonorGreen;
    click(QPoint(45, 25));
    EXPECT_EQ(stack->count(), 3);
    EXPECT_EQ(document->donorLayer->actions.size(), 2) << "the automatic rectangle and the click";
}
