// Saving the mask to a PNG file and loading it back onto the open picture.
#include "filetestsupport.h"
#include "mainwindow.h"

#include <QApplication>
#include <QClipboard>
#include <QFileInfo>
#include <QImageReader>

namespace {

// Opaque pure red; RedNotQuiteOpaque and NotQuiteRed show that a value off by one in alpha or red
// counts as unmarked.
const QRgb Red = 0xFFFF0000;
// Every MaskFile test opens a picture of this size; WiderThanPicture and LowerThanPicture show
// that a mask one pixel off is refused.
const QSize PictureSize(40, 30);

// Starts fully transparent and fills each rectangle inclusively: QRect(5, 5, 10, 8) covers x 5 to
// 14 and y 5 to 12, and QRect(39, 29, 1, 1) only the bottom right pixel.
QImage maskPicture(const QSize& size, const QList<QRect>& marked, QRgb color = Red)
{
    QImage mask(size, QImage::Format_ARGB32);
    mask.fill(0);
    for (const QRect& rect : marked)
        for (int y = rect.top(); y <= rect.bottom(); ++y)
            for (int x = rect.left(); x <= rect.right(); ++x)
                mask.setPixel(x, y, color);
    return mask;
}

// The marked pixels of a mask picture, as rectangles one pixel high.
QList<QPoint> markedPixels(const QImage& mask)
{
    // Points come row by row, left to right, so two lists are equal only when the same pixels are
    // marked.
    QList<QPoint> points;
    for (int y = 0; y < mask.height(); ++y)
        for (int x = 0; x < mask.width(); ++x)
            if (mask.pixel(x, y) == Red)
                points.append({x, y});
    return points;
}

} // namespace

class MaskFile : public MainWindowTest
{
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        // Load Mask needs an open picture, so every test starts with one.
        QImage picture(PictureSize, QImage::Format_RGB32);
        picture.fill(qRgb(90, 120, 150));
        ASSERT_TRUE(picture.save(path("photo.png")));
        open(path("photo.png"));
    }

    void loadMask(const QString& fileName)
    {
        dialogs.add(fileName);
        trigger("Load Mask");
    }

    void loadMask(const QImage& mask)
    {
        // Always written to input-mask.png, replacing the previous mask file; BadMask overwrites
        // that same file after a good load.
        ASSERT_TRUE(mask.save(path("input-mask.png")));
        loadMask(path("input-mask.png"));
    }

    // The mask layer as Save Mask writes it.
    QImage savedMask()
    {
        // The counter gives each save its own file, saved-1.png, saved-2.png and so on, so reading
        // back never finds an earlier save.
        const QString name = path(QString("saved-%1.png").arg(++saves));
        dialogs.add(name);
        trigger("Save Mask");
        return QImage(name);
    }

    // Goes through Save Mask, so each call also adds a file dialog request and a saved file.
    QList<QPoint> marked() { return markedPixels(savedMask()); }

    int saves = 0;
};

TEST_F(MaskFile, SavedMaskLoadsBackAsTheSameMarking)
{
    const QImage drawn = maskPicture(PictureSize, {QRect(5, 5, 10, 8), QRect(39, 29, 1, 1)});
    loadMask(drawn);
    const QImage saved = savedMask();

    // The save dialog starts from the picture's path without its suffix plus "-mask".
    EXPECT_EQ(dialogs.requests.last().startName, path("photo-mask"));
    EXPECT_EQ(dialogs.requests.last().filter, "PNG (*.png)");
    ASSERT_EQ(saved.size(), PictureSize);
    EXPECT_TRUE(saved.hasAlphaChannel());
    for (int y = 0; y < saved.height(); ++y)
        for (int x = 0; x < saved.width(); ++x)
            ASSERT_EQ(saved.pixel(x, y), drawn.pixel(x, y)) << x << "," << y;

    // saved-1.png is the file written by the savedMask call above.
    dialogs.add(path("saved-1.png"));
    trigger("Load Mask");
    EXPECT_EQ(markedPixels(savedMask()), markedPixels(drawn));
    EXPECT_TRUE(modal.messages.isEmpty());
}

TEST_F(MaskFile, LoadingClearsTheMarkingFirstAndUndoesInTwoSteps)
{
    const QImage first = maskPicture(PictureSize, {QRect(2, 2, 6, 6)});
    const QImage second = maskPicture(PictureSize, {QRect(20, 10, 1, 1), QRect(30, 25, 2, 2)});
    loadMask(first);
    loadMask(second);
    EXPECT_EQ(dialogs.requests.last().caption, "Open Mask");
    // The open dialog starts in the picture's folder, given in canonical form.
    EXPECT_EQ(dialogs.requests.last().startName, QFileInfo(path("photo.png")).canonicalPath());

    EXPECT_EQ(marked(), markedPixels(second));
    // The first undo leaves nothing marked, so loading cleared the old marking as a step of its
    // own before marking the new mask.
    trigger("Undo");
    EXPECT_TRUE(marked().isEmpty());
    trigger("Undo");
    EXPECT_EQ(marked(), markedPixels(first));
    trigger("Redo");
    trigger("Redo");
    EXPECT_EQ(marked(), markedPixels(second));
}

TEST_F(MaskFile, ScatteredMarksInsideTheRectangleLeaveTheRestUnmarked)
{
    loadMask(maskPicture(PictureSize, {QRect(3, 4, 1, 1), QRect(30, 20, 1, 1)}));
    const QImage saved = savedMask();
    EXPECT_EQ(markedPixels(saved), (QList<QPoint>{{3, 4}, {30, 20}}));
    // (15, 10) lies between the two marks, inside their bounding rectangle, and stays fully
    // transparent.
    EXPECT_EQ(saved.pixel(15, 10), 0u);
}

TEST_F(MaskFile, FilesWithFewerBitsPerPixelStillCountPureRed)
{
    QImage palette(PictureSize, QImage::Format_Indexed8);
    // Index 1 is opaque pure red, so after conversion pixel (7, 8) counts as marked.
    palette.setColorTable({qRgba(0, 0, 0, 0), qRgb(255, 0, 0)});
    palette.fill(0);
    palette.setPixel(7, 8, 1);
    loadMask(palette);
    EXPECT_EQ(marked(), QList<QPoint>{QPoint(7, 8)});

    QImage noAlpha(PictureSize, QImage::Format_RGB888);
    noAlpha.fill(Qt::red);
    loadMask(noAlpha);
    // Without alpha, red reads as opaque, so all 40 x 30 = 1200 pixels count as marked.
    EXPECT_EQ(marked().size(), PictureSize.width() * PictureSize.height());
    EXPECT_TRUE(modal.messages.isEmpty());
}

TEST_F(MaskFile, PastedPictureLeavesTheFolderToTheDialogs)
{
    QImage pasted(PictureSize, QImage::Format_RGB32);
    pasted.fill(qRgb(1, 2, 3));
    QApplication::clipboard()->setImage(pasted);
    trigger("Paste from Clipboard");
    loadMask(maskPicture(PictureSize, {QRect(1, 1, 3, 3)}));
    // A pasted picture has no file, so the open dialog gets an empty start name.
    EXPECT_EQ(dialogs.requests.last().startName, QString());
    savedMask();
    // With no folder and no name, the save start name becomes "/-mask".
    EXPECT_EQ(dialogs.requests.last().startName, "/-mask");
}

struct BadMaskCase
{
    const char* name;
    QSize size; // empty: not a picture at all
    QRgb color;
    const char* message; // %1 stands for the file name
    // An invalid default size leaves the file's header as saved.
    QSize declared = {}; // a size the file's header declares instead of its own
};

class BadMask : public MaskFile, public ::testing::WithParamInterface<BadMaskCase>
{
};

TEST_P(BadMask, IsRefusedAndLeavesMarkingAndHistoryAlone)
{
    const BadMaskCase& c = GetParam();
    const QImage good = maskPicture(PictureSize, {QRect(1, 1, 3, 3)});
    // A good mask goes first, so the refusal can be checked against its marking and its undo step.
    loadMask(good);
    if (c.size.isEmpty())
        writeBytes(path("input-mask.png"), "not a picture");
    else
        ASSERT_TRUE(maskPicture(c.size, {QRect(0, 0, 5, 5)}, c.color).save(path("input-mask.png")));
    if (c.declared.isValid()) {
        // Saved as one bit a pixel, as a large mask file would be.
        const QImage oneBit = QImage(path("input-mask.png")).convertToFormat(QImage::Format_Mono);
        ASSERT_TRUE(oneBit.save(path("input-mask.png")));
        writeBytes(path("input-mask.png"),
                   pngDeclaringSize(fileBytes(path("input-mask.png")), c.declared));
    }
    // The same file name as the good load; only the content has changed.
    loadMask(path("input-mask.png"));

    QString message = c.message;
    // The expected message names the full path of the refused file.
    message.replace("%1", path("input-mask.png"));
    EXPECT_EQ(modal.messages, QStringList{message});
    EXPECT_EQ(marked(), markedPixels(good));
    trigger("Undo");
    EXPECT_TRUE(marked().isEmpty()); // the last step is still the good mask
}

INSTANTIATE_TEST_SUITE_P(
    Files, BadMask,
    ::testing::Values(
        BadMaskCase{"Unreadable", QSize(), Red, "Cannot read file %1."},
        BadMaskCase{"WiderThanPicture", QSize(41, 30), Red, "Mask size not equal image size."},
        BadMaskCase{"LowerThanPicture", QSize(40, 29), Red, "Mask size not equal image size."},
        // Refused on its header: the pixels it declares are not there to decode.
        BadMaskCase{"DeclaresAHugeSize", PictureSize, Red, "Mask size not equal image size.",
                    QSize(30000, 30000)},
        BadMaskCase{"DeclaresThePictureSizeButHoldsLess", QSize(40, 3), Red, "Cannot read file %1.",
                    PictureSize},
        BadMaskCase{"RedNotQuiteOpaque", PictureSize, 0xFEFF0000, "Empty mask"},
        BadMaskCase{"NotQuiteRed", PictureSize, 0xFFFE0000, "Empty mask"}),
    [](const ::testing::TestParamInfo<BadMaskCase>& info) { return info.param.name; });

// A name with a suffix is kept as typed, even a suffix that is not png.
TEST_F(MaskFile, SaveMaskAddsPngOnlyToANameWithoutSuffix)
{
    loadMask(maskPicture(PictureSize, {QRect(1, 1, 3, 3)}));
    dialogs.add(path("plain"));
    trigger("Save Mask");
    dialogs.add(path("other.dat"));
    trigger("Save Mask");

    EXPECT_EQ(QImageReader(path("plain.png")).format(), QByteArray("png"));
    // With a .dat suffix the format can only come from the content, so this shows PNG data was
    // written.
    EXPECT_EQ(QImageReader(path("other.dat")).format(), QByteArray("png"));
    EXPECT_FALSE(QFileInfo::exists(path("other.dat.png")));

    // The folder does not exist, so writing fails and a message names the file.
    dialogs.add(path("missing/folder/mask.png"));
    trigger("Save Mask");
    EXPECT_EQ(modal.messages,
              QStringList{QString("Cannot write file %1.").arg(path("missing/folder/mask.png"))});
}
