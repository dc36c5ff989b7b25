/*
 * Checks the line tool, which edits the guide layer's list of lines: a drag from empty space draws
 * a line, a drag from an end moves that end, and a click on a line's centre deletes it, each as
 * one undo step. SetUp makes the tool current and the guide layer the current layer; TearDown
 * destroys the tool before the base unhooks view and document. Lines are seeded either with a
 * LineChangeCommand, itself an undoable step, or with setLines, which adds no step.
 */
#include "canvasfixture.h"

#include "guidelayer.h"
#include "linechangecommand.h"
#include "linetool.h"
#include "movetool.h"
#include "scribble.h"

#include <QFontMetrics>

class LineToolTest : public CanvasFixture
{
protected:
    void SetUp() override
    {
        openPicture();
        tool = std::make_unique<LineTool>(view.get());
        view->setTool(tool.get());
        view->currentLayer = document->guideLayer;
    }
    void TearDown() override
    {
        tool.reset();
        CanvasFixture::TearDown();
    }
    const QVector<QLine>& lines() const { return document->guideLayer->lines; }
    // A zoom at which the handle size is exactly 14.
    void zoomForHandleSize14()
    {
        const int twiceCharWidth = 2 * QFontMetrics(view->font()).averageCharWidth();
        view->zoomFactor = float(twiceCharWidth) / 13.5f;
        view->offset = QPointF(0, 0);
        ASSERT_EQ(view->handleSize(), 14);
    }

    std::unique_ptr<LineTool> tool;
};

TEST_F(LineToolTest, DrawMoveAndDeleteEachOneUndoStep)
{
    // A copy of the guide image before any line, to show that pushing a line re-renders it and
    // undoing every line restores it pixel for pixel.
    const QImage ramp = document->guideLayer->image->copy();
    drag({QPoint(10, 10), QPoint(40, 20), QPoint(100, 50)});
    ASSERT_EQ(stack->count(), 1);
    EXPECT_EQ(lines(), QVector<QLine>({QLine(10, 10, 100, 50)}));
    EXPECT_NE(*document->guideLayer->image, ramp) << "the push renders the guide field";

    drag({QPoint(100, 50), QPoint(120, 80)});
    EXPECT_EQ(stack->count(), 2);
    EXPECT_EQ(lines(), QVector<QLine>({QLine(10, 10, 120, 80)}));

    // (65, 45) is the centre of the moved line (10, 10)-(120, 80), so this click deletes it.
    press(QPoint(65, 45));
    release(QPoint(65, 45));
    EXPECT_EQ(stack->count(), 3);
    EXPECT_TRUE(lines().isEmpty());

    stack->undo();
    EXPECT_EQ(lines(), QVector<QLine>({QLine(10, 10, 120, 80)}));
    stack->undo();
    EXPECT_EQ(lines(), QVector<QLine>({QLine(10, 10, 100, 50)}));
    stack->undo();
    EXPECT_TRUE(lines().isEmpty());
    EXPECT_EQ(*document->guideLayer->image, ramp);
    stack->redo();
    stack->redo();
    EXPECT_EQ(lines(), QVector<QLine>({QLine(10, 10, 120, 80)}));
}

TEST_F(LineToolTest, ClickAddsAZeroLengthLineThatTheNextClickDeletes)
{
    // A click without a move adds a zero-length line whose centre is the click point, so a second
    // click there deletes it; each is one step.
    press(QPoint(30, 30));
    release(QPoint(30, 30));
    EXPECT_EQ(lines(), QVector<QLine>({QLine(30, 30, 30, 30)}));
    press(QPoint(30, 30));
    release(QPoint(30, 30));
    EXPECT_TRUE(lines().isEmpty());
    EXPECT_EQ(stack->count(), 2);
}

TEST_F(LineToolTest, SpaceBarEndsALineDragWithItsOwnUndoStep)
{
    const struct
    {
        const char* name;
        QVector<QLine> start;
        QPoint press, to;
        QVector<QLine> ended;
    } cases[] = {
        {"new line", {}, {20, 20}, {60, 40}, {QLine(20, 20, 60, 40)}},
        {"moved end", {QLine(10, 10, 100, 50)}, {100, 50}, {120, 80}, {QLine(10, 10, 120, 80)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Rebuilding the fixture per case gives each a fresh document and an empty stack.
        TearDown();
        SetUp();
        if (!c.start.isEmpty())
            stack->push(new LineChangeCommand(document->guideLayer, {}, c.start));
        const int before = stack->count();
        press(c.press);
        move(c.to);
        key(Qt::Key_Space, true);
        EXPECT_EQ(stack->count(), before + 1) << "the pan ends the drag as a release would";
        EXPECT_EQ(lines(), c.ended);
        EXPECT_EQ(view->cursor().shape(), Qt::OpenHandCursor);

        // The button is still down: the drag pans, and afterwards the line no longer follows.
        move(QPoint(150, 120));
        release(QPoint(150, 120));
        key(Qt::Key_Space, false);
        move(QPoint(30, 100));
        EXPECT_EQ(lines(), c.ended);
        EXPECT_EQ(stack->count(), before + 1);

        // The next line is a step of its own: undoing it keeps the ended one.
        drag({QPoint(150, 20), QPoint(180, 40)});
        stack->undo();
        EXPECT_EQ(lines(), c.ended);
        stack->undo();
        EXPECT_EQ(lines(), c.start);
    }
}

TEST_F(LineToolTest, UndoOfADeletePutsTheLineBackAtItsPlace)
{
    const QVector<QLine> three{QLine(10, 10, 60, 10), QLine(10, 50, 60, 50), QLine(10, 90, 60, 90)};
    stack->push(new LineChangeCommand(document->guideLayer, {}, three));
    press(QPoint(35, 50));
    release(QPoint(35, 50));
    // The click hits the middle line's centre (35, 50); undo puts that line back between the other
    // two, not at the end.
    EXPECT_EQ(lines(), QVector<QLine>({three[0], three[2]}));
    stack->undo();
    EXPECT_EQ(lines(), three);
}

TEST_F(LineToolTest, GrabbingAnEndWithoutMovingIsStillOneStep)
{
    stack->push(new LineChangeCommand(document->guideLayer, {}, {QLine(10, 10, 100, 50)}));
    press(QPoint(100, 50));
    EXPECT_EQ(view->cursor().shape(), Qt::SizeAllCursor);
    // No move between press and release still pushes a step, and undoing it leaves the unchanged
    // line in place.
    release(QPoint(100, 50));
    EXPECT_EQ(stack->count(), 2);
    EXPECT_EQ(view->cursor().shape(), Qt::ArrowCursor) << "the release unsets the cursor";
    EXPECT_EQ(lines(), QVector<QLine>({QLine(10, 10, 100, 50)}));
    stack->undo();
    EXPECT_EQ(lines(), QVector<QLine>({QLine(10, 10, 100, 50)}));
}

TEST_F(LineToolTest, EndHandleReachesHalfTheHandleSize)
{
    struct Case
    {
        QPoint press;
        bool grabs;
    };
    // (107, 57) and (93, 43) lie 7 from the end (100, 50) on each axis and grab it; (108, 57) is 8
    // away on x, so the drag draws a second line instead; setLines resets the lines each case
    // without a step.
    const Case cases[] = {{{107, 57}, true}, {{108, 57}, false}, {{93, 43}, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.press.x());
        zoomForHandleSize14();
        document->guideLayer->setLines({QLine(10, 10, 100, 50)});
        press(c.press);
        move(QPoint(150, 120));
        release(QPoint(150, 120));
        EXPECT_EQ(lines().first().p2(), c.grabs ? QPoint(150, 120) : QPoint(100, 50));
        EXPECT_EQ(lines().size(), c.grabs ? 1 : 2);
    }
}

TEST_F(LineToolTest, CentreHandleWinsOverAnEndHandle)
{
    // Line B's centre (50, 50) is line A's end.
    document->guideLayer->setLines({QLine(0, 50, 50, 50), QLine(50, 0, 50, 100)});
    move(QPoint(50, 50));
    EXPECT_EQ(view->cursor().shape(), Qt::SizeAllCursor) << "hover: the first line decides";
    // The press at (50, 50) deletes line B through its centre instead of grabbing line A's end.
    press(QPoint(50, 50));
    release(QPoint(50, 50));
    EXPECT_EQ(lines(), QVector<QLine>({QLine(0, 50, 50, 50)}));
}

TEST_F(LineToolTest, HoverCursorsAndTheRightButton)
{
    document->guideLayer->setLines({QLine(10, 10, 110, 10)});
    // (60, 10) is the line's centre, where the cursor is a cross; (110, 11) is near the end; (60,
    // 100) is off the line, and a right click at the centre deletes nothing.
    move(QPoint(60, 10));
    EXPECT_EQ(view->cursor().shape(), Qt::CrossCursor);
    move(QPoint(110, 11));
    EXPECT_EQ(view->cursor().shape(), Qt::SizeAllCursor);
    move(QPoint(60, 100));
    EXPECT_EQ(view->cursor().shape(), Qt::ArrowCursor);

    press(QPoint(60, 10), Qt::RightButton);
    release(QPoint(60, 10), Qt::RightButton);
    EXPECT_EQ(lines().size(), 1);

    // A right release finishes a line drawn with the left button.
    press(QPoint(20, 80));
    move(QPoint(90, 90));
    release(QPoint(90, 90), Qt::RightButton);
    EXPECT_EQ(stack->count(), 1);
    EXPECT_EQ(lines().last(), QLine(20, 80, 90, 90));
}

TEST_F(LineToolTest, DrawingRepaintsOnlyAroundTheLine)
{
    press(QPoint(20, 20));
    move(QPoint(30, 30));
    paintedRegion();
    move(QPoint(40, 25));
    // The repaint covers the line's old and new extent, (20, 20) to (40, 30), grown on each side
    // by half the handle size plus 2.
    const int m = view->handleSize() / 2 + 2;
    EXPECT_EQ(paintedRegion(), QRegion(QRect(QPoint(20 - m, 20 - m), QPoint(40 + m, 30 + m))));
    release(QPoint(40, 25));
}

TEST_F(LineToolTest, CanvasShowsTheLinesOnlyWhileTheToolIsCurrent)
{
    document->guideLayer->setLines({QLine(10, 100, 190, 100)});
    // Scans rows 95 to 105 of column x in a grab of the view for a dark blue pixel near the line
    // at y = 100.
    auto darkBlueAt = [this](int x) {
        const QImage screen = view->grab().toImage();
        for (int y = 95; y <= 105; ++y)
            if (screen.pixel(x, y) == QColor(Qt::darkBlue).rgb())
                return true;
        return false;
    };
    EXPECT_TRUE(darkBlueAt(60));
    EXPECT_FALSE(darkBlueAt(195)) << "beyond the line's end and handle";
    view->currentLayer = document->maskLayer;
    view->setTool(view->panTool);
    // With the mask layer current and the pan tool active, no dark blue is drawn where the line
    // runs.
    EXPECT_FALSE(darkBlueAt(60));
}
