// Saving pictures: formats, resolution, pixel format, Exif carried over, and failed writes.
#include "filetestsupport.h"
#include "mainwindow.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QSettings>
#include <exiv2/image.hpp>

namespace {

// 300 dots per inch divided by 0.0254 metres per inch is 11811.02, which QImage keeps as whole
// dots per metre.
const int DotsPerMeterAt300Dpi = 11811;
// These strings must match the save dialog's filters exactly, joined by ";;"; the TIFF one has no
// space before its bracket.
const char JpegFilter[] = "JPEG (*.jpg *.jpeg)";
const char BmpFilter[] = "BMP (*.bmp)";
const char PngFilter[] = "PNG (*.png)";
const char TiffFilter[] = "TIFF(*.tif *.tiff)";

// True as soon as any entry belongs to Exiv2's "Thumbnail" group.
bool hasThumbnailEntries(const Exiv2::ExifData& exif)
{
    for (const Exiv2::Exifdatum& entry : exif)
        if (entry.groupName() == "Thumbnail")
            return true;
    return false;
}

// Comment, XMP or IPTC data in a file.
bool hasOtherMetadata(const QString& fileName)
{
    auto image = Exiv2::ImageFactory::open(QFile::encodeName(fileName).toStdString());
    image->readMetadata();
    return !image->comment().empty() || !image->xmpData().empty() || !image->iptcData().empty();
}

} // namespace

// keepsExif says whether the format carries Exif at all; tolerance is the largest channel
// difference allowed between the written pixels and the held picture.
struct SaveCase
{
    const char* name;
    const char* fileName;
    const char* filter;
    bool keepsExif;
    int tolerance; // JPEG is lossy
};

// Combines the main window fixture with a parameter, so each SaveCase runs with the window
// helpers.
class SaveAs : public MainWindowTest, public ::testing::WithParamInterface<SaveCase>
{
};

TEST_P(SaveAs, WritesUprightPixelsAt300DpiWithTheExifTheFormatTakes)
{
    const SaveCase& c = GetParam();
    // The source has orientation 6, so the picture the window holds is already turned upright.
    writeJpegWithExif(path("camera.jpg"), twoTonePicture(40, 20), 6);
    open(path("camera.jpg"));
    // The picture as the window holds it after opening, the reference the written pixels are
    // compared to.
    const QImage held = copiedPicture();
    const QString target = path(c.fileName);
    // Queues the answer the next file dialog gives: the path and the filter picked. Only the JPEG
    // filter brings up the quality question, so OK is queued only then.
    dialogs.add(target, c.filter);
    if (QString(c.filter) == JpegFilter)
        modal.press("OK");
    trigger("Save As...");

    EXPECT_TRUE(modal.messages.isEmpty());
    // After a successful save the window takes the written file as its current file.
    EXPECT_EQ(window->windowFilePath(), QFileInfo(target).canonicalFilePath());
    EXPECT_EQ(statusMessage(), "File saved");
    const QImage written(target);
    ASSERT_FALSE(written.isNull());
    EXPECT_LE(maxChannelDifference(written, held), c.tolerance);
    EXPECT_EQ(written.dotsPerMeterX(), DotsPerMeterAt300Dpi);
    EXPECT_EQ(written.dotsPerMeterY(), DotsPerMeterAt300Dpi);

    // No format may carry a comment, XMP or IPTC data into the written file.
    EXPECT_FALSE(hasOtherMetadata(target));
    const Exiv2::ExifData exif = exifOf(target);
    if (!c.keepsExif) {
        EXPECT_TRUE(exif.empty());
        return;
    }
    // The thumbnail is dropped and the orientation reset to 1 because the pixels were already
    // turned; the camera's Make and date stay, the Software tag is set, and the resolution agrees
    // with the 11811 dots per metre above.
    EXPECT_FALSE(hasThumbnailEntries(exif));
    EXPECT_EQ(valueOf(exif, "Exif.Image.Orientation"), "1");
    EXPECT_EQ(valueOf(exif, "Exif.Image.Software"), "Mendfill");
    EXPECT_EQ(valueOf(exif, "Exif.Image.Make"), "Testcam");
    EXPECT_EQ(valueOf(exif, "Exif.Photo.DateTimeOriginal"), "2021:06:05 04:03:02");
    EXPECT_EQ(valueOf(exif, "Exif.Image.XResolution"), "300/1");
    // Stored 40 by 20 and turned upright by its orientation, the picture is now 20 by 40.
    EXPECT_EQ(valueOf(exif, "Exif.Photo.PixelXDimension"), "20");
    EXPECT_EQ(valueOf(exif, "Exif.Photo.PixelYDimension"), "40");
    // The source's layout is not carried into the written file.
    EXPECT_NE(valueOf(exif, "Exif.Image.ImageWidth"), "40");
}

// Only JPEG is lossy, hence its tolerance of 48; PNG and BMP carry no Exif.
INSTANTIATE_TEST_SUITE_P(Formats, SaveAs,
                         ::testing::Values(SaveCase{"Jpeg", "out.jpg", JpegFilter, true, 48},
                                           SaveCase{"Tiff", "out.tif", TiffFilter, true, 0},
                                           SaveCase{"Png", "out.png", PngFilter, false, 0},
                                           SaveCase{"Bmp", "out.bmp", BmpFilter, false, 0}),
                         [](const ::testing::TestParamInfo<SaveCase>& info) {
                             return info.param.name;
                         });

using Save = MainWindowTest;

TEST_F(Save, TiffOpenedAndSavedAsJpegKeepsItsTagsButNotItsLayout)
{
    // The picture goes JPEG, then TIFF (no quality question), then is reopened and saved as JPEG
    // again. Layout tags that the TIFF writer produced, such as StripOffsets and ImageWidth, must
    // not follow into the JPEG, while the camera tags do.
    writeJpegWithExif(path("camera.jpg"), twoTonePicture(40, 20), 1);
    open(path("camera.jpg"));
    dialogs.add(path("first.tif"), TiffFilter);
    trigger("Save As...");
    open(path("first.tif"));
    dialogs.add(path("second.jpg"), JpegFilter);
    modal.press("OK");
    trigger("Save As...");

    const Exiv2::ExifData exif = exifOf(path("second.jpg"));
    EXPECT_EQ(valueOf(exif, "Exif.Image.Make"), "Testcam");
    EXPECT_FALSE(hasKey(exif, "Exif.Image.StripOffsets"));
    EXPECT_FALSE(hasKey(exif, "Exif.Image.ImageWidth"));
    // Away from the edge between the halves, two JPEG generations keep the colours.
    const QImage second(path("second.jpg"));
    const QImage expected = twoTonePicture(40, 20);
    // Rows 0 to 6 and 13 to 19 of the 20 rows are compared, leaving rows 7 to 12 around the middle
    // edge unchecked.
    EXPECT_LE(maxChannelDifference(second.copy(0, 0, 40, 7), expected.copy(0, 0, 40, 7)), 24);
    EXPECT_LE(maxChannelDifference(second.copy(0, 13, 40, 7), expected.copy(0, 13, 40, 7)), 24);
}

TEST_F(Save, PastedPictureAsksForANameAndGetsOnlyTheSoftwareTag)
{
    // A pasted picture has no file, so Save asks for a name with a dialog starting at "/", and
    // with no source Exif only the Software tag is written.
    QApplication::clipboard()->setImage(twoTonePicture(10, 10));
    trigger("Paste from Clipboard");
    dialogs.add(path("pasted.tif"), TiffFilter);
    trigger("Save");

    ASSERT_EQ(dialogs.requests.size(), 1);
    EXPECT_EQ(dialogs.requests.at(0).kind, FileDialogRequest::Save);
    EXPECT_EQ(dialogs.requests.at(0).startName, "/");
    EXPECT_TRUE(modal.messages.isEmpty());
    const Exiv2::ExifData exif = exifOf(path("pasted.tif"));
    EXPECT_EQ(valueOf(exif, "Exif.Image.Software"), "Mendfill");
    EXPECT_FALSE(hasKey(exif, "Exif.Image.Make"));
    EXPECT_FALSE(hasKey(exif, "Exif.Photo.DateTimeOriginal"));
    const QImage written(path("pasted.tif"));
    EXPECT_EQ(written.dotsPerMeterX(), DotsPerMeterAt300Dpi);
    EXPECT_EQ(written.dotsPerMeterY(), DotsPerMeterAt300Dpi);
}

TEST_F(Save, DamagedExifOpensAndSavesWithoutAWord)
{
    ASSERT_TRUE(twoTonePicture(40, 20).save(path("damaged.jpg"), "JPEG", 95));
    QByteArray bytes = fileBytes(path("damaged.jpg"));
    // An Exif segment whose first directory lies far beyond the end of the data.
    const QByteArray payload =
        QByteArray("Exif\0\0II*\0", 10) + QByteArray::fromHex("00ffff7f") + QByteArray(40, 'x');
    // A segment length counts the payload plus its own two length bytes: 10 + 4 + 40 = 54, plus 2
    // is 56, stored high byte first.
    const int length = payload.size() + 2;
    // Inserted right after the file's first two bytes, so the broken segment is the first one a
    // reader meets.
    bytes.insert(2,
                 QByteArray::fromHex("ffe1") + char(length >> 8) + char(length & 0xFF) + payload);
    writeBytes(path("damaged.jpg"), bytes);

    // Opening must still give the 40 by 20 picture, and the save must write fresh Exif with no
    // message shown.
    open(path("damaged.jpg"));
    ASSERT_EQ(copiedPicture().size(), QSize(40, 20));
    dialogs.add(path("saved.jpg"), JpegFilter);
    modal.press("OK");
    trigger("Save As...");

    EXPECT_TRUE(modal.messages.isEmpty());
    const Exiv2::ExifData exif = exifOf(path("saved.jpg"));
    EXPECT_EQ(valueOf(exif, "Exif.Image.Software"), "Mendfill");
    EXPECT_EQ(QImage(path("saved.jpg")).size(), QSize(40, 20));
}

TEST_F(Save, AFileOfSeveralPagesIsNeverOverwrittenButSavedUnderANewName)
{
    QImage second(12, 8, QImage::Format_Grayscale8);
    second.fill(200);
    writeBytes(path("pages.tif"), multiPageTiff({twoTonePicture(20, 10), second}));
    ASSERT_EQ(QImageReader(path("pages.tif")).imageCount(), 2);
    const QByteArray pages = fileBytes(path("pages.tif"));
    open(path("pages.tif"));
    // Marked modified so that Save has something to do; request 0 is the open dialog.
    window->setWindowModified(true);

    // Save on a file of several pages asks for a new name instead of writing in place. The first
    // dialog is cancelled and the window stays modified; the second names a file, giving three
    // requests in all.
    dialogs.add(QString(), TiffFilter); // the user cancels the Save As dialog
    trigger("Save");
    EXPECT_TRUE(window->isWindowModified());
    dialogs.add(path("first-page.tif"), TiffFilter);
    trigger("Save");

    ASSERT_EQ(dialogs.requests.size(), 3);
    EXPECT_EQ(dialogs.requests.at(1).kind, FileDialogRequest::Save);
    // The dialog starts from the file's name without its suffix, and the original pages stay byte
    // for byte as they were.
    EXPECT_EQ(dialogs.requests.at(1).startName, path("pages"));
    EXPECT_EQ(fileBytes(path("pages.tif")), pages);
    EXPECT_EQ(QImageReader(path("first-page.tif")).imageCount(), 1);
    EXPECT_EQ(window->windowFilePath(), QFileInfo(path("first-page.tif")).canonicalFilePath());
    EXPECT_FALSE(window->isWindowModified());
    EXPECT_TRUE(modal.messages.isEmpty());
}

TEST_F(Save, WritesToTheCurrentFileWithTheStoredQuality)
{
    writeJpegWithExif(path("camera.jpg"), twoTonePicture(40, 20), 1);
    open(path("camera.jpg"));
    window->setWindowModified(true);
    // Quality 10 and then 100 written into the same file; the larger second size shows the stored
    // setting is read at each save.
    QSettings().setValue("Settings/DefaultQuality", 10);
    trigger("Save");
    const qint64 lowQuality = QFileInfo(path("camera.jpg")).size();
    QSettings().setValue("Settings/DefaultQuality", 100);
    trigger("Save");

    // Saving into the current file asks no dialog and keeps the camera's Exif.
    EXPECT_TRUE(dialogs.requests.size() == 1); // only the open dialog
    EXPECT_FALSE(window->isWindowModified());
    EXPECT_GT(QFileInfo(path("camera.jpg")).size(), lowQuality);
    EXPECT_EQ(valueOf(exifOf(path("camera.jpg")), "Exif.Image.Make"), "Testcam");
}

TEST_F(Save, KeepsThePixelFormatThePictureWasLoadedIn)
{
    // Indexed, grey and translucent sources; the pixel at (3,4) differs in each, and in the
    // translucent one it has alpha 100.
    QImage indexed(12, 10, QImage::Format_Indexed8);
    indexed.setColorTable({qRgb(0, 0, 0), qRgb(200, 100, 50), qRgb(7, 8, 9)});
    indexed.fill(1);
    indexed.setPixel(3, 4, 2);
    QImage grey(12, 10, QImage::Format_Grayscale8);
    grey.fill(77);
    QImage translucent(12, 10, QImage::Format_ARGB32);
    translucent.fill(qRgba(10, 20, 30, 255));
    translucent.setPixel(3, 4, qRgba(40, 50, 60, 100));
    for (QImage source : {indexed, grey, translucent}) {
        SCOPED_TRACE(source.format());
        // Text chunks, XMP among them, stay with the file they came from.
        source.setText("Comment", "drawn by hand");
        ASSERT_TRUE(source.save(path("source.png")));
        open(path("source.png"));
        // The window holds 32 bits whatever the file, yet saving must return to the format the
        // file was loaded in, with identical pixels and alpha.
        EXPECT_EQ(copiedPicture().depth(), 32);
        dialogs.add(path("again.png"), PngFilter);
        trigger("Save As...");
        const QImage again(path("again.png"));
        EXPECT_EQ(again.format(), source.format());
        EXPECT_EQ(maxChannelDifference(again, source), 0);
        EXPECT_EQ(qAlpha(again.pixel(3, 4)), qAlpha(source.pixel(3, 4)));
        // The comment set above must not be written again.
        EXPECT_TRUE(again.textKeys().isEmpty());
    }
}

TEST_F(Save, TheChosenFilterDecidesTheQualityDialogAndTheSuffixTheFormat)
{
    writeJpegWithExif(path("my.holiday.photo.jpg"), twoTonePicture(40, 20), 1);
    open(path("my.holiday.photo.jpg"));

    // PNG filter with a JPEG name: JPEG data, no quality question.
    dialogs.add(path("typed.jpg"), PngFilter);
    trigger("Save As...");
    // The suffix decides the data format, while the filter index is stored: JPEG 0, BMP 1, PNG 2
    // and TIFF 3, in the order the filter list shows.
    EXPECT_EQ(QImageReader(path("typed.jpg")).format(), QByteArray("jpeg"));
    EXPECT_EQ(QSettings().value("Settings/Format").toInt(), 2);

    // JPEG filter with a PNG name: the quality question, then PNG data.
    dialogs.add(path("typed.png"), JpegFilter);
    modal.press("OK");
    trigger("Save As...");
    EXPECT_EQ(QImageReader(path("typed.png")).format(), QByteArray("png"));

    // Cancelling the quality question writes nothing but remembers the filter.
    QSettings().setValue("Settings/Format", 3);
    dialogs.add(path("never.jpg"), JpegFilter);
    modal.press("Cancel");
    trigger("Save As...");
    EXPECT_FALSE(QFileInfo::exists(path("never.jpg")));
    EXPECT_EQ(QSettings().value("Settings/Format").toInt(), 0);

    // Requests in order: 0 the open dialog, 1 typed.jpg, 2 typed.png, 3 never.jpg.
    ASSERT_GE(dialogs.requests.size(), 3);
    EXPECT_EQ(dialogs.requests.at(1).startName, path("my"));    // the name up to its first dot
    EXPECT_EQ(dialogs.requests.at(2).startName, path("typed")); // the file saved last
    EXPECT_EQ(dialogs.requests.at(1).filter,
              "JPEG (*.jpg *.jpeg);;BMP (*.bmp);;PNG (*.png);;TIFF(*.tif *.tiff)");
    EXPECT_TRUE(modal.messages.isEmpty());
}

TEST_F(Save, PreselectsTheStoredFilterAndPngForAnythingElse)
{
    ASSERT_TRUE(twoTonePicture(8, 8).save(path("a.png")));
    open(path("a.png"));
    const QList<QPair<QVariant, QString>> cases = {
        {QVariant(), PngFilter}, {1, BmpFilter}, {3, TiffFilter}, {7, PngFilter}, {-1, PngFilter}};
    for (const auto& c : cases) {
        if (c.first.isValid())
            QSettings().setValue("Settings/Format", c.first);
        else
            QSettings().remove("Settings/Format");
        // Each dialog is cancelled; only the filter it was shown with is checked.
        dialogs.add(QString());
        trigger("Save As...");
        EXPECT_EQ(dialogs.preselectedFilters.last(), c.second) << c.first.toString().toStdString();
    }
    EXPECT_EQ(dialogs.requests.at(1).startName, path("a"));
}

TEST_F(Save, FailedWriteSaysSoAndChangesNothing)
{
    ASSERT_TRUE(twoTonePicture(8, 8).save(path("a.png")));
    open(path("a.png"));
    window->setWindowModified(true);
    ASSERT_TRUE(twoTonePicture(4, 4).save(path("existing.xyz"), "PNG"));
    const QByteArray existing = fileBytes(path("existing.xyz"));

    // Each target fails in another way: a missing folder, no suffix, a suffix no writer knows
    // (over an existing file), and a path under a file. Every time exactly one message names the
    // target, the window stays modified and keeps a.png as its current file.
    const QStringList targets = {path("missing/folder/b.png"), path("no-suffix"),
                                 path("existing.xyz"), path("a.png/inside.png")};
    for (const QString& target : targets) {
        modal.messages.clear();
        dialogs.add(target, PngFilter);
        trigger("Save As...");
        EXPECT_EQ(modal.messages, QStringList{QString("Cannot write file %1.").arg(target)});
        EXPECT_TRUE(window->isWindowModified());
        EXPECT_EQ(window->windowFilePath(), QFileInfo(path("a.png")).canonicalFilePath());
    }
    // The failed write over existing.xyz left its bytes unchanged, and a.png still reads as a
    // picture.
    EXPECT_EQ(fileBytes(path("existing.xyz")), existing);
    EXPECT_FALSE(QImage(path("a.png")).isNull());
}
