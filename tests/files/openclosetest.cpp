// Opening and closing pictures in the main window: files, drops, the clipboard, View Original and
// the question whether to save a modified picture.
#include "filetestsupport.h"
#include "mainview.h"
#include "mainwindow.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QFileInfo>
#include <QMimeData>
#include <QTest>
#include <QToolButton>
#include <QUrl>
#include <sys/resource.h>
#include <unistd.h>

namespace {

QImage filled(int width, int height, QRgb color, QImage::Format format = QImage::Format_RGB32)
{
    QImage picture(width, height, format);
    picture.fill(color);
    return picture;
}

// Caps the address space of the process a little above what it uses now, as a machine short of
// memory does, until destroyed.
class AddressSpaceCap
{
public:
    // The first field of /proc/self/statm is the process's total size in pages, turned into bytes
    // with the page size.
    explicit AddressSpaceCap(qint64 spare)
    {
        QFile statm("/proc/self/statm");
        const bool known = statm.open(QIODevice::ReadOnly);
        const qint64 used =
            statm.readAll().split(' ').value(0).toLongLong() * sysconf(_SC_PAGESIZE);
        EXPECT_TRUE(known && used > 0);
        getrlimit(RLIMIT_AS, &previous);
        rlimit capped = previous;
        // Only the soft limit is lowered, so the destructor can raise it back without privileges;
        // the hard limit stays as it was.
        capped.rlim_cur = rlim_t(used + spare);
        EXPECT_EQ(setrlimit(RLIMIT_AS, &capped), 0);
    }
    ~AddressSpaceCap() { setrlimit(RLIMIT_AS, &previous); }

private:
    rlimit previous;
};

QColor canvasCentre(MainView* view)
{
    // Reads the centre pixel of the canvas as drawn; the tests call normalSize first.
    return view->grab().toImage().pixelColor(view->width() / 2, view->height() / 2);
}

} // namespace

using OpenFile = MainWindowTest;

TEST_F(OpenFile, ShowsAJpegUprightByItsExifOrientation)
{
    // Stored 40 wide with red on top; orientation 6 turns it a quarter clockwise for display.
    writeJpegWithExif(path("turned.jpg"), twoTonePicture(40, 20), 6);
    // Orientation 6 shows the picture 20 wide and 40 high with the red top half turned to the
    // right, so columns 0 to 7 must be blue and 12 to 19 red.
    open(path("turned.jpg"));

    EXPECT_EQ(dialogs.requests.at(0).caption, "Open Image");
    EXPECT_EQ(dialogs.requests.at(0).filter, "*.jpg *.jpeg *.bmp *.png *.tif *.tiff");
    EXPECT_EQ(statusMessage(), "File loaded 20x40");
    EXPECT_EQ(window->windowFilePath(), QFileInfo(path("turned.jpg")).canonicalFilePath());
    const QImage shown = copiedPicture();
    ASSERT_EQ(shown.size(), QSize(20, 40));
    // A tolerance of 16 absorbs JPEG loss; the four middle columns, where compression blurs the
    // edge, are left unchecked.
    EXPECT_LT(maxChannelDifference(shown.copy(0, 0, 8, 40), filled(8, 40, qRgb(0, 0, 255))), 16);
    EXPECT_LT(maxChannelDifference(shown.copy(12, 0, 8, 40), filled(8, 40, qRgb(255, 0, 0))), 16);
    EXPECT_TRUE(modal.messages.isEmpty());
}

TEST_F(OpenFile, StartsWithTheMarkerInMaskModeAFittedViewAndAnEmptyHistory)
{
    // Large enough that fitting it means zooming out.
    ASSERT_TRUE(filled(3000, 2000, qRgb(10, 20, 30)).save(path("a.png")));
    open(path("a.png"));
    const QPoint centre = canvas()->rect().center();
    // A stroke on the canvas gives the history an undo step, and the tool, mode and zoom changes
    // that follow must all be undone by opening b.png.
    QTest::mousePress(canvas(), Qt::LeftButton, Qt::NoModifier, centre);
    QTest::mouseMove(canvas(), centre + QPoint(30, 10));
    QTest::mouseRelease(canvas(), Qt::LeftButton, Qt::NoModifier, centre + QPoint(30, 10));
    ASSERT_TRUE(action("Undo")->isEnabled());
    trigger("Eraser");
    trigger("Donor");
    trigger("Zoom In");
    trigger("Zoom In");
    ASSERT_TRUE(filled(3000, 2000, qRgb(10, 20, 30)).save(path("b.png")));
    open(path("b.png"));
    // The zoom right after loading; Zoom In followed by Zoom to Fit must come back to it.
    const float loadedZoom = canvas()->zoomFactor;

    EXPECT_TRUE(action("Marker")->isChecked());
    EXPECT_FALSE(action("Eraser")->isChecked());
    EXPECT_TRUE(action("Mask")->isChecked());
    EXPECT_FALSE(action("Undo")->isEnabled());
    EXPECT_FALSE(action("Redo")->isEnabled());
    trigger("Zoom In");
    trigger("Zoom to Fit");
    // Tool bars that appear with the picture may take a pixel or two from the canvas afterwards.
    EXPECT_NEAR(canvas()->zoomFactor, loadedZoom, loadedZoom * 0.02);
}

TEST_F(OpenFile, UnreadableFilesAreReportedAndLeaveNoPictureOpen)
{
    // A PNG header announcing a picture far too large for memory, a file of noise, a JPEG cut
    // off in its scan data and a missing file all fail the same way, after the open picture was
    // closed.
    ASSERT_TRUE(filled(2, 2, qRgb(1, 2, 3)).save(path("huge.png")));
    // A 2x2 PNG whose header now claims 100000 x 100000 pixels.
    writeBytes(path("huge.png"), pngDeclaringSize(fileBytes(path("huge.png")), {100000, 100000}));
    writeBytes(path("noise.jpg"), QByteArray(3000, '\x5a'));
    ASSERT_TRUE(filled(30, 20, qRgb(10, 20, 30)).save(path("good.png")));
    QImage noisy(64, 64, QImage::Format_RGB32);
    for (int y = 0; y < noisy.height(); ++y)
        for (int x = 0; x < noisy.width(); ++x)
            noisy.setPixel(x, y, qRgb(x * 4, y * 4, (x * y) % 256));
    ASSERT_TRUE(noisy.save(path("whole.jpg"), "JPG", 95));
    const QByteArray whole = fileBytes(path("whole.jpg"));
    // Keeps the first two thirds of a complete JPEG, cutting into its scan data.
    writeBytes(path("cut.jpg"), whole.left(whole.size() * 2 / 3));
    // The complete file opens first, so cut.jpg fails from the cut alone and not from how it was
    // encoded.
    open(path("whole.jpg"));
    EXPECT_TRUE(pictureOpen()) << "a complete JPEG opens";

    for (const QString& name :
         {path("huge.png"), path("noise.jpg"), path("cut.jpg"), path("missing.jpg")}) {
        SCOPED_TRACE(name.toStdString());
        // Reopened each round, so every failure must also close the picture that was open.
        open(path("good.png"));
        ASSERT_TRUE(pictureOpen());
        // Cleared so that only the message from this open is compared.
        modal.messages.clear();
        open(name);
        EXPECT_EQ(modal.messages, QStringList{QString("Cannot read file %1.").arg(name)});
        EXPECT_FALSE(pictureOpen());
        EXPECT_TRUE(window->windowFilePath().isEmpty());
    }
}

TEST_F(OpenFile, RefusesAPictureMemoryCannotHoldBeforeDecodingIt)
{
    // A small file whose header declares 300 million pixels, recorded a quarter turn off: the
    // picture, its upright copy and the document's layers would take over 7 GB.
    writeJpegWithExif(path("small.jpg"), twoTonePicture(16, 8), 8);
    // 20000 x 15000 is the 300 million pixels the comment above counts.
    writeBytes(path("huge.jpg"), jpegDeclaringSize(fileBytes(path("small.jpg")), {20000, 15000}));
    ASSERT_TRUE(filled(30, 20, qRgb(10, 20, 30)).save(path("good.png")));
    open(path("good.png"));
    {
        // 512 MiB of spare address space, only while opening; the cap is lifted at the closing
        // brace, before the checks.
        AddressSpaceCap cap(qint64(512) << 20);
        open(path("huge.jpg"));
    }

    EXPECT_EQ(modal.messages, QStringList{QString("Cannot read file %1.").arg(path("huge.jpg"))});
    EXPECT_FALSE(pictureOpen());
    // Opening again after the cap is lifted shows the window still works.
    open(path("good.png"));
    EXPECT_TRUE(pictureOpen());
}

TEST_F(OpenFile, KeepsTheLoadedFormatWhileEditingIn32Bits)
{
    QImage indexed(12, 10, QImage::Format_Indexed8);
    indexed.setColorTable({qRgb(0, 0, 0), qRgb(200, 100, 50), qRgb(7, 8, 9)});
    indexed.fill(1);
    indexed.setPixel(3, 4, 2);
    ASSERT_TRUE(indexed.save(path("indexed.png")));
    open(path("indexed.png"));
    const QImage held = copiedPicture();
    // Index 2 at (3, 4) and index 1 everywhere else come back as their 32-bit colours.
    EXPECT_EQ(held.pixel(3, 4), qRgb(7, 8, 9));
    EXPECT_EQ(held.pixel(0, 0), qRgb(200, 100, 50));

    dialogs.add(path("again.png"));
    // saveAs is called by name through the meta-object system; the queued answer names the file.
    QMetaObject::invokeMethod(window, "saveAs");
    EXPECT_EQ(QImage(path("again.png")).format(), QImage::Format_Indexed8);
}

using Clipboard = MainWindowTest;

TEST_F(Clipboard, PastedPictureIsEditedAsRgbAndCopiedBack)
{
    // With alpha 255, premultiplied and plain values are equal, so the pixel check below can be
    // exact.
    QImage premultiplied =
        filled(16, 9, qRgba(40, 80, 120, 255), QImage::Format_ARGB32_Premultiplied);
    QApplication::clipboard()->setImage(premultiplied);
    trigger("Paste from Clipboard");

    ASSERT_TRUE(pictureOpen());
    EXPECT_TRUE(window->windowFilePath().isEmpty());
    EXPECT_EQ(statusMessage(), "File loaded 16x9");
    const QImage copied = copiedPicture();
    ASSERT_EQ(copied.size(), QSize(16, 9));
    EXPECT_EQ(copied.pixel(5, 5), qRgb(40, 80, 120));
}

TEST_F(Clipboard, PasteWithoutAPictureClosesTheOpenOneAndSaysSo)
{
    ASSERT_TRUE(filled(30, 20, qRgb(10, 20, 30)).save(path("a.png")));
    open(path("a.png"));
    // Text only, no image, for the paste to find.
    QApplication::clipboard()->setText("no picture here");
    trigger("Paste from Clipboard");

    EXPECT_EQ(modal.messages, QStringList{"Cannot read image from clipboard."});
    EXPECT_FALSE(pictureOpen());
}

using DragAndDrop = MainWindowTest;

TEST_F(DragAndDrop, OpensTheFirstDroppedFileAndIgnoresOtherData)
{
    ASSERT_TRUE(filled(30, 20, qRgb(255, 0, 0)).save(path("first.png")));
    ASSERT_TRUE(filled(30, 20, qRgb(0, 255, 0)).save(path("second.png")));
    // The enter event must be accepted, or the drop that follows would not be a valid test of the
    // drop handling.
    const auto drop = [this](QMimeData* data) {
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(window, &enter);
        EXPECT_TRUE(enter.isAccepted());
        QDropEvent dropped(QPointF(5, 5), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(window, &dropped);
    };

    QMimeData files;
    files.setUrls(
        {QUrl::fromLocalFile(path("first.png")), QUrl::fromLocalFile(path("second.png"))});
    // Two files are dropped; only the first opens.
    drop(&files);
    EXPECT_EQ(window->windowFilePath(), QFileInfo(path("first.png")).canonicalFilePath());
    EXPECT_EQ(copiedPicture().pixel(0, 0), qRgb(255, 0, 0));

    QMimeData text;
    text.setText("hello");
    // Neither text nor a non-local URL changes the open file or shows a message.
    drop(&text);
    QMimeData web;
    web.setUrls({QUrl("https://example.com/picture.png")});
    drop(&web);
    EXPECT_EQ(window->windowFilePath(), QFileInfo(path("first.png")).canonicalFilePath());
    EXPECT_TRUE(modal.messages.isEmpty());
}

using ViewOriginal = MainWindowTest;

TEST_F(ViewOriginal, ShowsTheFileAsItIsOnDiskWhileHeld)
{
    ASSERT_TRUE(filled(60, 40, qRgb(0, 0, 255)).save(path("photo.png")));
    open(path("photo.png"));
    canvas()->normalSize();
    ASSERT_EQ(canvasCentre(canvas()), QColor(0, 0, 255));

    // The file on disk turns yellow after opening, so only View Original can show yellow.
    ASSERT_TRUE(filled(60, 40, qRgb(255, 255, 0)).save(path("photo.png")));
    QToolButton* button = viewOriginalButton();
    ASSERT_TRUE(button);
    QTest::mousePress(button, Qt::LeftButton);
    EXPECT_EQ(canvasCentre(canvas()), QColor(255, 255, 0));
    QTest::mouseRelease(button, Qt::LeftButton);
    // On release the canvas shows the picture held in memory again.
    EXPECT_EQ(canvasCentre(canvas()), QColor(0, 0, 255));
}

TEST_F(ViewOriginal, DoesNothingForAPastedPicture)
{
    // A pasted picture has no file, so pressing View Original still shows the same green.
    QApplication::clipboard()->setImage(filled(60, 40, qRgb(0, 128, 0)));
    trigger("Paste from Clipboard");
    canvas()->normalSize();
    QToolButton* button = viewOriginalButton();
    ASSERT_TRUE(button);
    QTest::mousePress(button, Qt::LeftButton);
    EXPECT_EQ(canvasCentre(canvas()), QColor(0, 128, 0));
    QTest::mouseRelease(button, Qt::LeftButton);
    EXPECT_TRUE(modal.messages.isEmpty());
}

struct SaveQuestionCase
{
    const char* name;
    const char* answer;     // button text, or "Esc" / "Close"
    const char* saveAsName; // answer to the Save As dialog after "Yes"; "" cancels it
    // Whether new.png replaces old.png; otherwise old.png stays open and still modified.
    bool newFileOpens;
};

class SaveQuestion : public MainWindowTest, public ::testing::WithParamInterface<SaveQuestionCase>
{
};

TEST_P(SaveQuestion, DecidesWhetherTheModifiedPictureMakesWay)
{
    const SaveQuestionCase& c = GetParam();
    ASSERT_TRUE(filled(30, 20, qRgb(255, 0, 0)).save(path("old.png")));
    ASSERT_TRUE(filled(30, 20, qRgb(0, 255, 0)).save(path("new.png")));
    open(path("old.png"));
    window->setWindowModified(true);

    // The handler is queued before the trigger; the question appears after the open dialog has
    // given its answer.
    modal.press(c.answer);
    dialogs.add(path("new.png")); // the open dialog comes first, then the question
    if (QString(c.answer) == "Yes") {
        // Only Yes leads to Save As; an empty name cancels it, which also cancels opening the new
        // file.
        dialogs.add(QString(c.saveAsName).isEmpty() ? QString() : path(c.saveAsName),
                    "PNG (*.png)");
    }
    trigger("Open...");

    // The question is a MessageDlg, so its text is recorded as the first message.
    EXPECT_EQ(modal.messages.value(0),
              "The image has been modified.\nDo you want to save your changes?");
    const QString expectedFile = c.newFileOpens ? path("new.png") : path("old.png");
    EXPECT_EQ(window->windowFilePath(), QFileInfo(expectedFile).canonicalFilePath());
    // A picture that stays open keeps its modified flag; a newly opened one is unmodified.
    EXPECT_EQ(window->isWindowModified(), !c.newFileOpens);
    if (!QString(c.saveAsName).isEmpty()) {
        // The saved file holds the old red picture, not the new green one.
        EXPECT_EQ(QImage(path(c.saveAsName)).pixel(0, 0), qRgb(255, 0, 0));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Answers, SaveQuestion,
    ::testing::Values(SaveQuestionCase{"YesAndSaved", "Yes", "saved.png", true},
                      SaveQuestionCase{"YesButSaveAsCancelled", "Yes", "", false},
                      SaveQuestionCase{"No", "No", "", true},
                      SaveQuestionCase{"Cancel", "Cancel", "", false},
                      SaveQuestionCase{"Escape", "Esc", "", false},
                      SaveQuestionCase{"TitleBarClose", "Close", "", false}),
    [](const ::testing::TestParamInfo<SaveQuestionCase>& info) { return info.param.name; });

TEST_F(MainWindowTest, CancelledSaveQuestionKeepsTheWindowOpenOnClose)
{
    ASSERT_TRUE(filled(30, 20, qRgb(255, 0, 0)).save(path("old.png")));
    open(path("old.png"));
    window->setWindowModified(true);
    modal.press("Cancel");
    // Cancel on the question makes close() return false, and the window and its picture stay.
    EXPECT_FALSE(window->close());
    ASSERT_TRUE(window);
    EXPECT_TRUE(pictureOpen());
}
