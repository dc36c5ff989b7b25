// The fill run on a real main window, driven as a user would: open a picture, paint over the
// object, run the fill, cancel it, undo and redo it, close the window while it runs.
#include "application.h"
#include "document.h"
#include "donor.h"
#include "filedialogs.h"
#include "guidelayer.h"
#include "imagelayer.h"
#include "mainview.h"
#include "mainwindow.h"
#include "messagedlg.h"
#include "scribble.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDialogButtonBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QProgressDialog>
#include <QRandomGenerator>
#include <QSet>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QUndoStack>
#include <QtTest>

#include <gtest/gtest.h>

#include <functional>

namespace {
// The two greys of the checkerboard; after a fill, every pixel of the object must be one of these.
const QRgb Dark = 0xFF303030;
const QRgb Light = 0xFFD0D0D0;
// Magenta, so that any object pixel left unfilled fails the texture check.
const QRgb Object = 0xFFFF00FF;
// Written to the settings before the window is made; paintOver divides it by the zoom to get the
// stroke width in picture pixels.
const int MarkerSize = 40;
// Default limit for waitUntil, long enough for a full engine run.
const int RunTimeoutMs = 120000;

// A checkerboard of two greys with a magenta object in it.
QImage makePicture(QSize size, QRect object)
{
    QImage picture(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            picture.setPixel(x, y, ((x / 6 + y / 6) % 2) ? Dark : Light);
    // The temporary QPainter ends with this statement, so the object is painted before the picture
    // is returned.
    QPainter(&picture).fillRect(object, QColor::fromRgba(Object));
    return picture;
}

// Counts the queued calls the window receives: every signal of a worker arrives as one.
class QueuedCallCounter : public QObject
{
public:
    // Public, so CancelTest can reset it before installing the filter.
    int count = 0;

protected:
    // A queued slot call is posted as a MetaCall event; returning false lets it go on to the
    // window unchanged.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::MetaCall)
            ++count;
        return false;
    }
};

// Runs action once, as soon as a modal dialog of type T is up.
template <typename T> void whenModalShows(std::function<void(T*)> action)
{
    // The timer has no parent and polls every millisecond until a matching dialog is visible; it
    // then frees itself.
    auto* timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, timer, [timer, action] {
        auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget());
        // The modal widget can already be active before it is shown, so acting on it early could
        // miss its own event loop.
        if (!dialog || !dialog->isVisible())
            return;
        // Stopped before the action runs, because actions that trigger a new run or click buttons
        // spin nested event loops in which the timer would fire again.
        timer->stop();
        // deleteLater, not delete, because the timer is still inside its own timeout handler.
        timer->deleteLater();
        action(dialog);
    });
    timer->start(1);
}

// Fixes the dialog type, so callers can pass a plain function such as clickCancel or a lambda.
void whenProgressShows(std::function<void(QProgressDialog*)> action)
{
    whenModalShows<QProgressDialog>(std::move(action));
}

// Answers the next message box with its first button, noting its text in messages.
void answerNextMessage(QStringList* messages)
{
    whenModalShows<MessageDlg>([messages](MessageDlg* dialog) {
        messages->append(dialog->label->text());
        // The first button in the box's order closes the message; its text is noted first, because
        // the dialog may be gone after the click.
        QTest::mouseClick(dialog->buttonBox->buttons().value(0), Qt::LeftButton);
    });
}

// Answers the file dialogs with one name while it lives.
class FileDialogAnswer
{
public:
    explicit FileDialogAnswer(const QString& fileName)
    {
        // Every file dialog request gets the same name, whatever it asks for, until the destructor
        // clears the hook; use it in a block around one action.
        setFileDialogHook([fileName](const FileDialogRequest&) { return fileName; });
    }
    ~FileDialogAnswer() { setFileDialogHook(nullptr); }
};

void clickCancel(QProgressDialog* dialog)
{
    // Found by its text, so this depends on the dialog's default English label.
    for (QAbstractButton* button : dialog->findChildren<QAbstractButton*>()) {
        if (button->text() == "Cancel") {
            QTest::mouseClick(button, Qt::LeftButton);
            return;
        }
    }
    // A non-fatal failure: the dialog stays up and the caller's wait then runs into its timeout.
    ADD_FAILURE() << "the progress dialog has no Cancel button";
}

// Processes events until done() holds or timeoutMs have passed; true when it held.
bool waitUntil(const std::function<bool()>& done, int timeoutMs = RunTimeoutMs)
{
    // The deadline starts counting here, not at the first check.
    QDeadlineTimer deadline(timeoutMs);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        // Processing events here is what lets queued worker signals and the whenModalShows timers
        // run while the test waits.
        QTest::qWait(10);
    }
    return true;
}

// Lets finished workers end and delete themselves.
void settle()
{
    for (int i = 0; i < 5; ++i) {
        QTest::qWait(20);
        // Pending deleteLater requests are delivered now, so workers that asked to be deleted
        // during the waits are gone before the checks or the next test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

class FillRunTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The names must be set before any QSettings is made, so that clear and the values below
        // go to the program's own store.
        setApplicationNames();
        QSettings().clear();
        QSettings().setValue("Settings/ShowWelcomeScreen", false);
        QSettings().setValue("Settings/MarkerSize", MarkerSize);
        // The temporary folder holds every picture and mask the tests save.
        ASSERT_TRUE(folder.isValid());
        window = new MainWindow;
        window->resize(1000, 700);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        QTest::qWait(600); // the first show fits the canvas after 500 ms
        view = window->findChild<MainView*>();
        ASSERT_NE(view, nullptr);
    }

    void TearDown() override
    {
        // QPointer makes this a no-op when the window has already deleted itself, as in the close
        // tests.
        delete window.data();
        // Lets runs still going after the window is gone finish and free themselves before the
        // next test.
        settle();
    }

    QAction* action(const QString& text) const
    {
        // The '&' mnemonic markers are stripped, so "Undo" matches "&Undo"; the first match in
        // findChildren order wins.
        for (QAction* act : window->findChildren<QAction*>())
            if (act->text().remove('&') == text)
                return act;
        ADD_FAILURE() << "no action " << text.toStdString();
        // A missing action fails the test, but callers that call trigger on the result would then
        // dereference null.
        return nullptr;
    }

    void open(const QImage& picture)
    {
        // Each call overwrites the same file, so a test can reopen a fresh picture in a loop.
        const QString path = folder.filePath("picture.png");
        ASSERT_TRUE(picture.save(path));
        window->loadFile(path);
        // An ASSERT in a void helper only leaves the helper; the calling test goes on.
        ASSERT_NE(view->document, nullptr);
    }

    QPoint toCanvas(QPointF p) const
    {
        // Maps a picture pixel to the centre of its square on the widget: at zoom 2 with offset
        // (100, 50), pixel (10, 20) lands on (121, 91).
        return (view->offset + view->zoomFactor * (p + QPointF(0.5, 0.5))).toPoint();
    }

    // One marker stroke zigzagging over area, close enough to cover every pixel in it.
    void paintOver(const QRect& area)
    {
        // Stroke width in picture pixels: MarkerSize 40 at zoom 2 gives 20, so rows 10 pixels
        // apart overlap by half a stroke.
        const int width = int(float(MarkerSize) / view->zoomFactor);
        // At high zoom the width can drop to 0; the step never goes below 1.
        const int step = qMax(1, width / 2);
        QVector<QPoint> points;
        bool leftToRight = true;
        // Running to bottom + step and clamping puts a final pass on the bottom row: with top 50,
        // bottom 61 and step 10, the rows are 50, 60 and 61.
        for (int y = area.top(); y < area.bottom() + step; y += step) {
            const int row = qMin(y, area.bottom());
            points << QPoint(leftToRight ? area.left() : area.right(), row)
                   << QPoint(leftToRight ? area.right() : area.left(), row);
            leftToRight = !leftToRight;
        }
        drag(points);
    }

    // Presses at the first point, drags through the others and releases at the last.
    void drag(const QVector<QPoint>& points)
    {
        QTest::mousePress(view, Qt::LeftButton, Qt::NoModifier, toCanvas(points.first()));
        // QTest's moves do not carry a held button to the widget; a drag needs real events.
        for (const QPoint& p : points) {
            // As for any move, no button changes (NoButton), while the held buttons (LeftButton)
            // make the view treat the move as a drag.
            QMouseEvent move(QEvent::MouseMove, toCanvas(p), Qt::NoButton, Qt::LeftButton,
                             Qt::NoModifier);
            QApplication::sendEvent(view, &move);
        }
        QTest::mouseRelease(view, Qt::LeftButton, Qt::NoModifier, toCanvas(points.last()));
    }

    void drawGuideLine(QPoint from, QPoint to)
    {
        action("Guide Lines")->trigger();
        // A midpoint gives the line a move between press and release.
        drag({from, (from + to) / 2, to});
        // Switching back to the Marker makes later paintOver calls mark the mask again.
        action("Marker")->trigger();
    }

    // A deep copy, so later fills or undos do not change an image already captured.
    QImage picture() const { return view->document->imageLayer->image->copy(); }
    // The document is looked up on each call, so after open this is the new document's stack.
    QUndoStack& history() const { return view->document->undoStack; }

    QTemporaryDir folder;
    // A QPointer, so it becomes null when the window deletes itself on close.
    QPointer<MainWindow> window;
    MainView* view = nullptr;
};
} // namespace

TEST_F(FillRunTest, FillsOnlyTheMarkedRegionAsOneUndoStep)
{
    const QRect object(70, 50, 12, 12);
    open(makePicture(QSize(160, 120), object));
    const QImage original = picture();
    // The guide line runs along row 100, well away from the object's rows 50 to 61.
    drawGuideLine(QPoint(10, 100), QPoint(150, 100));
    const QVector<QLine> lines = view->document->guideLayer->lines;
    ASSERT_EQ(lines.size(), 1);
    paintOver(object);
    QAction* mendfillAct = action("Mendfill");
    ASSERT_TRUE(mendfillAct->isEnabled());
    // The marked bounds are larger than the object because the stroke overhangs it; pixels between
    // the object and these bounds may change either way and are not checked below.
    const QRect changed = view->document->maskLayer->changedRect;
    ASSERT_TRUE(changed.contains(object))
        << changed.x() << "," << changed.y() << " " << changed.width() << "x" << changed.height()
        << " zoom " << view->zoomFactor;
    const int steps = history().count();

    mendfillAct->trigger();
    // The fill runs in a worker, and its applied result pushes exactly one undo command, so the
    // test waits for that.
    ASSERT_TRUE(waitUntil([&] { return history().count() == steps + 1; }));

    const QImage filled = picture();
    const QSet<QRgb> texture{Dark, Light};
    for (int y = 0; y < filled.height(); ++y) {
        for (int x = 0; x < filled.width(); ++x) {
            // Inside the object only texture colours may appear; outside the marked bounds,
            // nothing may change.
            if (object.contains(x, y)) {
                ASSERT_TRUE(texture.contains(filled.pixel(x, y))) << x << "," << y;
            } else if (!changed.contains(x, y)) {
                ASSERT_EQ(filled.pixel(x, y), original.pixel(x, y)) << x << "," << y;
            }
        }
    }
    EXPECT_TRUE(window->isWindowModified());
    EXPECT_FALSE(mendfillAct->isEnabled()) << "the marks are cleared with the fill";
    EXPECT_TRUE(view->document->guideLayer->lines.isEmpty());
    // The progress dialog must have closed once the result was applied.
    EXPECT_FALSE(QApplication::activeModalWidget());

    // One undo restores the picture, the marks and the guide lines, so the fill and the clearing
    // of marks form a single step.
    action("Undo")->trigger();
    EXPECT_EQ(picture(), original);
    EXPECT_EQ(view->document->maskLayer->changedRect, changed);
    EXPECT_EQ(view->document->guideLayer->lines, lines);
    EXPECT_TRUE(mendfillAct->isEnabled());

    action("Redo")->trigger();
    EXPECT_EQ(picture(), filled);
    EXPECT_FALSE(mendfillAct->isEnabled());
    EXPECT_TRUE(view->document->guideLayer->lines.isEmpty());
}

TEST_F(FillRunTest, ClearActionsRemoveTheirMarksAsOneUndoStep)
{
    // Each case names a clear action, how to make its marks, and how to tell whether they exist.
    struct Case
    {
        const char* action;
        std::function<void()> mark;
        std::function<bool()> marked;
    };
    const Case cases[] = {
        {"Clear Lines", [this] { drawGuideLine(QPoint(10, 20), QPoint(150, 90)); },
         [this] { return !view->document->guideLayer->lines.isEmpty(); }},
        {"Clear Donor",
         [this] {
             // Paints with the Donor tool, then returns to Mask so that later cases mark the mask.
             action("Donor")->trigger();
             paintOver(QRect(20, 20, 30, 20));
             action("Mask")->trigger();
         },
         [this] { return view->document->donorLayer->changedRect.isValid(); }},
        {"Clear Selection", [this] { paintOver(QRect(70, 50, 12, 12)); },
         [this] { return view->document->maskLayer->changedRect.isValid(); }},
    };
    for (const Case& c : cases) {
        // A fresh picture for each case, so marks from the previous case are gone.
        open(makePicture(QSize(160, 120), QRect(70, 50, 12, 12)));
        int steps = history().count();
        // As a user can: an action that is off with nothing to clear is not triggered.
        if (action(c.action)->isEnabled())
            action(c.action)->trigger();
        // With nothing to clear, no undo step may appear, whether or not the action is enabled.
        EXPECT_EQ(history().count(), steps) << c.action << " with nothing to clear";

        c.mark();
        ASSERT_TRUE(c.marked()) << c.action;
        steps = history().count();
        action(c.action)->trigger();
        EXPECT_FALSE(c.marked()) << c.action;
        EXPECT_EQ(history().count(), steps + 1) << c.action;

        // Undo brings the marks back, showing the clearing was one command.
        action("Undo")->trigger();
        EXPECT_TRUE(c.marked()) << c.action;
    }
}

TEST_F(FillRunTest, NothingToFillFromLeavesEverythingAsItWasAndSaysSo)
{
    struct Case
    {
        const char* name;
        QSize size;
        QRect hole;
        std::function<void()> mark;
    };
    const Case cases[] = {
        // A stroke needs a length: the lone pixel is crossed from outside the picture.
        {"one-pixel picture", QSize(1, 1), QRect(0, 0, 1, 1),
         [this] {
             // Starting and ending outside the picture, the 40-wide stroke still covers pixel (0,
             // 0).
             drag({QPoint(-1, 0), QPoint(1, 0)});
         }},
        {"every pixel marked", QSize(60, 40), QRect(0, 0, 60, 40),
         [this] { paintOver(QRect(0, 0, 60, 40)); }},
        {"donor painted over by the mask", QSize(160, 120), QRect(20, 20, 30, 30),
         [this] {
             // The donor patch at 30..39 lies wholly inside the mask painted next, so no donor is
             // left outside the hole.
             action("Donor")->trigger();
             paintOver(QRect(30, 30, 10, 10));
             action("Mask")->trigger();
             paintOver(QRect(20, 20, 30, 30));
         }},
    };
    for (const Case& c : cases) {
        // An empty object rect paints nothing, leaving a plain checkerboard.
        open(makePicture(c.size, QRect()));
        c.mark();
        const Scribble* mask = view->document->maskLayer;
        // Checks the case really marked every pixel of its hole before the run is judged.
        for (int y = c.hole.top(); y <= c.hole.bottom(); ++y)
            for (int x = c.hole.left(); x <= c.hole.right(); ++x)
                ASSERT_EQ(mask->image->pixel(x, y), MaskRed) << c.name << " " << x << "," << y;
        QAction* mendfillAct = action("Mendfill");
        ASSERT_TRUE(mendfillAct->isEnabled()) << c.name;
        const QImage original = picture();
        const QImage marking = mask->image->copy();
        const QRect changed = mask->changedRect;
        const int steps = history().count();

        QStringList messages;
        // Armed before the trigger, so the poller is already running when the message box appears.
        answerNextMessage(&messages);
        mendfillAct->trigger();
        // A result applied by mistake ends the wait too, rather than the timeout.
        ASSERT_TRUE(waitUntil([&] { return !messages.isEmpty() || history().count() != steps; }))
            << c.name;
        // The worker still has to end after the message; settle lets it free itself before the
        // checks.
        settle();

        EXPECT_EQ(messages,
                  QStringList{"The marked area can't be filled from the rest of the picture."})
            << c.name;
        EXPECT_EQ(picture(), original) << c.name;
        EXPECT_EQ(history().count(), steps) << c.name;
        EXPECT_EQ(*mask->image, marking) << c.name;
        EXPECT_EQ(mask->changedRect, changed) << c.name;
        EXPECT_FALSE(window->isWindowModified()) << c.name;
        // The marks stay, so the user can try again.
        EXPECT_TRUE(mendfillAct->isEnabled()) << c.name;
        EXPECT_FALSE(QApplication::activeModalWidget()) << c.name;
    }
}

TEST_F(FillRunTest, LoadMaskOnAnEmptyMarkingStillUndoesInTwoSteps)
{
    const QRect object(70, 50, 12, 12);
    open(makePicture(QSize(160, 120), object));
    const QImage original = picture();
    paintOver(object);
    const int steps = history().count();
    action("Mendfill")->trigger();
    // The fill must be applied before the mask is loaded onto the now empty marking.
    ASSERT_TRUE(waitUntil([&] { return history().count() == steps + 1; }));
    const QImage filled = picture();
    ASSERT_NE(filled, original);
    // Applying the fill cleared the marks.
    ASSERT_FALSE(view->document->maskLayer->changedRect.isValid());

    // A transparent mask file with one 5x5 square in MaskRed.
    QImage maskFile(original.size(), QImage::Format_ARGB32);
    maskFile.fill(Qt::transparent);
    QPainter(&maskFile).fillRect(QRect(10, 10, 5, 5), QColor::fromRgba(MaskRed));
    const QString name = folder.filePath("mask.png");
    ASSERT_TRUE(maskFile.save(name));
    {
        FileDialogAnswer answer(name);
        action("Load Mask")->trigger();
    }
    ASSERT_EQ(view->document->maskLayer->changedRect, QRect(10, 10, 5, 5));

    // The first undo removes the loaded mask, leaving the empty marking.
    action("Undo")->trigger();
    EXPECT_FALSE(view->document->maskLayer->changedRect.isValid());
    action("Undo")->trigger();
    EXPECT_EQ(picture(), filled) << "the second Undo takes back the clearing, which was empty";
    // The third undo takes back the fill and brings its marks back.
    action("Undo")->trigger();
    EXPECT_EQ(picture(), original);
    EXPECT_TRUE(view->document->maskLayer->changedRect.isValid());
}

// A job large enough that the engine is still busy when Cancel is clicked.
class CancelTest : public FillRunTest
{
protected:
    void SetUp() override
    {
        FillRunTest::SetUp();
        // Uses the object member, which is set by its initializer when the fixture is constructed,
        // before SetUp runs.
        QImage large = makePicture(QSize(320, 240), object);
        // A fixed seed keeps the noise, and so the run, the same each time.
        QRandomGenerator random(7);
        for (int y = 0; y < large.height(); ++y)
            for (int x = 0; x < large.width(); ++x)
                if (!object.contains(x, y))
                    large.setPixel(x, y, large.pixel(x, y) ^ (random.generate() & 0x0F0F0F));
        open(large);
        original = picture();
        paintOver(object);
        steps = history().count();
        // The filter is installed after opening and painting, so only calls that arrive from the
        // run are counted.
        calls.count = 0;
        window->installEventFilter(&calls);
    }

    const QRect object{110, 80, 100, 75};
    QImage original;
    int steps = 0;
    QueuedCallCounter calls;
};

TEST_F(CancelTest, CancelLeavesThePictureAndHistoryAlone)
{
    // Armed before the trigger, so Cancel is clicked as soon as the progress dialog is up.
    whenProgressShows(clickCancel);
    action("Mendfill")->trigger();
    // started() and the run's (empty) result reach the window.
    ASSERT_TRUE(waitUntil([&] { return calls.count >= 2; }));
    settle();

    EXPECT_EQ(picture(), original);
    EXPECT_EQ(history().count(), steps);
    EXPECT_FALSE(window->isWindowModified());
    EXPECT_FALSE(QApplication::activeModalWidget());
    EXPECT_TRUE(action("Mendfill")->isEnabled()) << "the marks stay for another try";
}

TEST_F(CancelTest, ACancelledRunNeverDeliversIntoTheNextRun)
{
    QAction* mendfillAct = action("Mendfill");
    // Cancels the first run, then at once starts a second one while the first may still be running
    // in its worker.
    whenProgressShows([mendfillAct](QProgressDialog* dialog) {
        clickCancel(dialog);
        mendfillAct->trigger();
    });
    mendfillAct->trigger();
    // Waits for the second run's result to be applied.
    ASSERT_TRUE(waitUntil([&] { return history().count() == steps + 1; }));
    // Both runs' started() and results have reached the window.
    ASSERT_TRUE(waitUntil([&] { return calls.count >= 4; }));
    settle();

    EXPECT_EQ(history().count(), steps + 1) << "only the second run's picture is applied";
    EXPECT_NE(picture(), original);
    // A single undo gets back to the original, so only one fill was pushed.
    action("Undo")->trigger();
    EXPECT_EQ(picture(), original);
}

TEST_F(CancelTest, ClosingTheWindowDuringARunIsSafe)
{
    // ASan reports any use of the window, its document or a run's state after they are gone.
    whenProgressShows([this](QProgressDialog*) { window->close(); });
    action("Mendfill")->trigger();
    // The window must delete itself once closed, which nulls the QPointer.
    ASSERT_TRUE(waitUntil([&] { return window.isNull(); }));
}

TEST_F(CancelTest, DestroyingTheWindowRightAfterTheStartIsSafe)
{
    action("Mendfill")->trigger();
    // Deleted with no wait, while the worker has only just started; TearDown's delete then does
    // nothing.
    delete window.data();
    EXPECT_TRUE(window.isNull());
}
