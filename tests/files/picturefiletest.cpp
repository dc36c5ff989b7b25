// Writing picture files safely and finding the marked area of mask files.
#include "picturefile.h"
#include "filetestsupport.h"
#include "maskfile.h"

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>
#include <QRandomGenerator>
#include <csignal>
#include <exiv2/image.hpp>
#include <memory>
#include <pwd.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

// Opaque pure red in ARGB form (alpha 0xFF, red 0xFF, green and blue 0); the mask tests below
// count a pixel as marked only when it equals this value exactly.
const QRgb Red = 0xFFFF0000;

} // namespace

TEST(WriteImageFile, FailureLeavesTheExistingFileUntouched)
{
    // A picture is saved first, then three writes that must each fail are tried: a null image, an
    // empty format name and a format no writer knows. The byte comparison and the one-entry folder
    // listing together show that the old file was not changed and that no temporary file was left
    // beside it.
    QTemporaryDir folder;
    const QString target = folder.filePath("picture.png");
    const QImage picture = twoTonePicture(8, 6);
    ASSERT_TRUE(picture.save(target));
    const QByteArray before = fileBytes(target);

    const QImage empty;
    EXPECT_FALSE(writeImageFile(empty, target, "png", -1));
    EXPECT_FALSE(writeImageFile(picture, target, "", -1));
    EXPECT_FALSE(writeImageFile(picture, target, "no-such-format", -1));
    EXPECT_EQ(fileBytes(target), before);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"picture.png"});
}

// Sets permissions for a while and restores the owner's full access when destroyed, so the
// temporary folder can be removed whatever the test did.
class Permissions
{
public:
    // Takes effect at once; the result of setPermissions is not checked, so a failure shows only
    // in the test's later expectations.
    Permissions(const QString& path, QFile::Permissions permissions) : path(path)
    {
        QFile::setPermissions(path, permissions);
    }
    // Does not bring back the permissions the path had before but sets owner read, write and
    // execute, which a folder needs for QTemporaryDir to delete what is inside it.
    ~Permissions()
    {
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

private:
    QString path;
};

// Root writes anywhere, whatever a folder's permissions say. For a while root takes the identity
// of the unprivileged user for file access, so the permissions bind as for anyone else.
class UnprivilegedFileAccess
{
public:
    // Decided once from the effective user id, so the destructor switches back only when the
    // constructor switched away.
    UnprivilegedFileAccess() : root(geteuid() == 0)
    {
        if (root) {
            const passwd* nobody = getpwnam("nobody");
            // Falls back to the fixed id 65534 when getpwnam finds no such user. Only the
            // effective id changes; the real and saved ids stay 0, which is what lets the
            // destructor's seteuid(0) succeed.
            EXPECT_EQ(seteuid(nobody ? nobody->pw_uid : 65534), 0);
        }
    }
    ~UnprivilegedFileAccess()
    {
        if (root) {
            EXPECT_EQ(seteuid(0), 0);
        }
    }

private:
    bool root;
};

// The folder is made read-only in every case; only the file's own write bits differ between cases.
struct ReadOnlyFolderCase
{
    const char* name;
    bool fileWritable;
};

class ReadOnlyFolder : public ::testing::TestWithParam<ReadOnlyFolderCase>
{
};

TEST_P(ReadOnlyFolder, WritesAWritableFileInPlaceAndLeavesNoTemporaryFile)
{
    const ReadOnlyFolderCase& c = GetParam();
    QTemporaryDir folder;
    const QString target = folder.filePath("picture.png");
    ASSERT_TRUE(twoTonePicture(8, 6).save(target));
    const QByteArray before = fileBytes(target);
    const QFile::Permissions readable = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
    const QFile::Permissions writable = QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther;
    // The folder keeps its execute bits, so the file inside can still be opened by path; without
    // them the reachability assertion below would fail before the write is tried.
    QFile::setPermissions(target, c.fileWritable ? readable | writable : readable);
    const Permissions folderReadOnly(folder.path(), readable | QFile::ExeOwner | QFile::ExeGroup |
                                                        QFile::ExeOther);
    QImage replacement(4, 4, QImage::Format_RGB32);
    replacement.fill(qRgb(0, 200, 0));

    bool written = false;
    {
        // If creating a new file in the read-only folder still works, permissions do not bind this
        // user, and the test skips instead of passing for the wrong reason. GTEST_SKIP returns
        // from the test, and both guards' destructors still run.
        const UnprivilegedFileAccess user;
        QFile probe(folder.filePath("probe"));
        if (probe.open(QIODevice::WriteOnly)) {
            probe.remove();
            GTEST_SKIP() << "permissions do not bind this user";
        }
        ASSERT_TRUE(QFile(target).open(QIODevice::ReadOnly)) << "the folder cannot be reached";
        // The write happens while the unprivileged identity is active; the block closes before the
        // checks, so they run as the original user again.
        written = writeImageFile(replacement, target, "png", -1);
    }

    // The folder allows no new entry, so a successful write must have gone straight into the
    // existing file; with a read-only file the write must fail and leave every byte as it was.
    EXPECT_EQ(written, c.fileWritable);
    if (c.fileWritable) {
        EXPECT_EQ(QImage(target).pixel(1, 1), qRgb(0, 200, 0));
    } else {
        EXPECT_EQ(fileBytes(target), before);
    }
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"picture.png"});
}

// The third argument names each instance after the case's name field, so a failure reads as, for
// example, Files/ReadOnlyFolder.WritesAWritableFileInPlaceAndLeavesNoTemporaryFile/ReadOnlyFile.
INSTANTIATE_TEST_SUITE_P(Files, ReadOnlyFolder,
                         ::testing::Values(ReadOnlyFolderCase{"WritableFile", true},
                                           ReadOnlyFolderCase{"ReadOnlyFile", false}),
                         [](const ::testing::TestParamInfo<ReadOnlyFolderCase>& info) {
                             return info.param.name;
                         });

TEST(WriteImageFile, DiskFillingUpMidWriteKeepsTheOldFile)
{
    QTemporaryDir folder;
    const QString target = folder.filePath("picture.bmp");
    ASSERT_TRUE(twoTonePicture(8, 6).save(target));
    const QByteArray before = fileBytes(target);
    // Random pixels in a 200 by 200 picture make the BMP data tens of kilobytes at any depth, far
    // past the 4096-byte limit set below, so the write must fail partway.
    QImage noisy(200, 200, QImage::Format_RGB32);
    for (int y = 0; y < noisy.height(); ++y)
        for (int x = 0; x < noisy.width(); ++x)
            noisy.setPixel(x, y, QRandomGenerator::global()->generate());

    // A file size limit makes every write past 4 KiB fail, as a full disk does.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    // Exceeding RLIMIT_FSIZE raises SIGXFSZ, whose default action ends the process; with the
    // signal ignored the write call fails with EFBIG instead, which the writer sees as an ordinary
    // failed write.
    rlimit previous;
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &previous), 0);
    rlimit small = previous;
    // Only the soft limit is lowered; a process may raise its soft limit again up to the hard
    // limit, so restoring the previous values afterwards succeeds.
    small.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool written = writeImageFile(noisy, target, "bmp", -1);
    // The limit and the handler are put back straight after the write, so the checks and every
    // later test write files without them.
    setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_FALSE(written);
    EXPECT_EQ(fileBytes(target), before);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"picture.bmp"});
}

// edit turns the bytes of the complete file into the bytes under test; readable says whether
// readImage must return a picture for them.
struct JpegBytesCase
{
    const char* name;
    bool progressive;
    std::function<QByteArray(const QByteArray&)> edit;
    bool readable;
};

class ReadJpeg : public ::testing::TestWithParam<JpegBytesCase>
{
};

TEST_P(ReadJpeg, ReadsUpToTheEndMarkerAndRefusesAFileCutShort)
{
    const JpegBytesCase& c = GetParam();
    QTemporaryDir folder;
    // A smooth pattern whose values follow x and y: red x times 4 reaches 252 at x = 63, green y
    // times 5 reaches 235 at y = 47.
    QImage noisy(64, 48, QImage::Format_RGB32);
    for (int y = 0; y < noisy.height(); ++y)
        for (int x = 0; x < noisy.width(); ++x)
            noisy.setPixel(x, y, qRgb(x * 4, y * 5, (x * y) % 256));
    const QString source = folder.filePath("source.jpg");
    {
        QImageWriter writer(source, "jpeg");
        // A progressive file holds several scans one after another, which the CutInALaterScan case
        // depends on.
        writer.setProgressiveScanWrite(c.progressive);
        ASSERT_TRUE(writer.write(noisy));
    }
    // The thumbnail in the Exif segment brings an end marker of its own before the scans.
    writeJpegWithExif(source, QImage(source), 1);
    const QString edited = folder.filePath("edited.jpg");
    writeBytes(edited, c.edit(fileBytes(source)));

    // readImage gives back a null pointer when it refuses the file; otherwise unique_ptr owns the
    // picture and deletes it at the end of the test.
    std::unique_ptr<QImage> read(readImage(edited));
    EXPECT_EQ(read != nullptr, c.readable);
    if (read) {
        EXPECT_EQ(read->size(), noisy.size());
    }
}

// The first three cases keep everything up to the final end marker and must read at full size; the
// last three lose bytes from the end (a third of the file, the last 40 bytes, or only the final
// two-byte end marker) and must be refused.
INSTANTIATE_TEST_SUITE_P(
    Files, ReadJpeg,
    ::testing::Values(
        JpegBytesCase{"Whole", false, [](const QByteArray& b) { return b; }, true},
        JpegBytesCase{"WholeProgressive", true, [](const QByteArray& b) { return b; }, true},
        // Appended data, as phones store a video after the picture, may hold any byte pair.
        JpegBytesCase{"TrailerAfterTheEnd", false,
                      [](const QByteArray& b) {
                          return b +
                                 QByteArray::fromHex("00000018667479706d703432ffda000c64617461");
                      },
                      true},
        JpegBytesCase{"CutInTheScan", false,
                      [](const QByteArray& b) { return b.left(b.size() * 2 / 3); }, false},
        JpegBytesCase{"CutInALaterScan", true,
                      [](const QByteArray& b) { return b.left(b.size() - 40); }, false},
        JpegBytesCase{"EndMarkerMissing", false,
                      [](const QByteArray& b) { return b.left(b.size() - 2); }, false}),
    [](const ::testing::TestParamInfo<JpegBytesCase>& info) { return info.param.name; });

struct OrientationCase
{
    const char* name;
    const char* fileName;
    QImage::Format format;
    int orientation;
};

class ReadOrientation : public ::testing::TestWithParam<OrientationCase>
{
};

TEST_P(ReadOrientation, TurnsThePictureUprightAsTheReaderWould)
{
    const OrientationCase& c = GetParam();
    QTemporaryDir folder;
    const QString file = folder.filePath(c.fileName);
    // Every pixel different, so any wrong mirror or turn shows.
    QImage stored(7, 4, QImage::Format_RGB32);
    // Red runs from 0 to 216 with x, green from 0 to 240 with y, and blue alternates between 0 and
    // 255 like a chessboard.
    for (int y = 0; y < stored.height(); ++y)
        for (int x = 0; x < stored.width(); ++x)
            stored.setPixel(x, y, qRgb(x * 36, y * 80, (x + y) % 2 * 255));
    // The conversion decides the pixel format handed to the writer, so the grey and TIFF cases
    // store other layouts than 32-bit colour.
    ASSERT_TRUE(stored.convertToFormat(c.format).save(file));
    // Exiv2 rewrites only the orientation tag; the pixels stay as stored, so only the tag tells a
    // reader to turn them.
    auto image = Exiv2::ImageFactory::open(QFile::encodeName(file).toStdString());
    image->readMetadata();
    Exiv2::ExifData exif = image->exifData();
    exif["Exif.Image.Orientation"] = uint16_t(c.orientation);
    image->setExifData(exif);
    image->writeMetadata();

    // Qt's own reader with automatic transformation is the reference: readImage must match its
    // pixel format, its size and every pixel.
    QImageReader reference(file);
    reference.setAutoTransform(true);
    const QImage expected = reference.read();
    ASSERT_FALSE(expected.isNull());
    // Orientations 5 to 8 swap width and height, so the 7 by 4 picture must read 4 wide; if it is
    // still 7 wide, the tag never reached the file.
    ASSERT_EQ(expected.width(), c.orientation >= 5 ? 4 : 7) << "the orientation was not stored";
    std::unique_ptr<QImage> read(readImage(file));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->format(), expected.format());
    EXPECT_EQ(read->size(), expected.size());
    EXPECT_TRUE(*read == expected);
}

// Values 1 to 8 cover every orientation on a colour JPEG; the last three cases repeat a
// size-swapping value for a grey JPEG and for two TIFF pixel layouts.
INSTANTIATE_TEST_SUITE_P(
    Files, ReadOrientation,
    ::testing::Values(OrientationCase{"Upright", "a.jpg", QImage::Format_RGB32, 1},
                      OrientationCase{"Mirrored", "a.jpg", QImage::Format_RGB32, 2},
                      OrientationCase{"HalfTurn", "a.jpg", QImage::Format_RGB32, 3},
                      OrientationCase{"Flipped", "a.jpg", QImage::Format_RGB32, 4},
                      OrientationCase{"Transposed", "a.jpg", QImage::Format_RGB32, 5},
                      OrientationCase{"QuarterClockwise", "a.jpg", QImage::Format_RGB32, 6},
                      OrientationCase{"Transversed", "a.jpg", QImage::Format_RGB32, 7},
                      OrientationCase{"QuarterAnticlockwise", "a.jpg", QImage::Format_RGB32, 8},
                      OrientationCase{"GreyJpeg", "a.jpg", QImage::Format_Grayscale8, 8},
                      OrientationCase{"RgbTiff", "a.tif", QImage::Format_RGB888, 6},
                      OrientationCase{"MonoTiff", "a.tif", QImage::Format_Mono, 5}),
    [](const ::testing::TestParamInfo<OrientationCase>& info) { return info.param.name; });

// The format follows the file name's suffix in lower case, and a dot in a folder name such as
// "b.c" does not count. No suffix, or one no writer knows, gives an empty byte array, and "tiff"
// is returned as written rather than shortened.
TEST(WriterFormat, FollowsTheSuffixWhateverItsCase)
{
    EXPECT_EQ(writerFormat("/a/b.c/photo.JPG"), QByteArray("jpg"));
    EXPECT_EQ(writerFormat("photo.tiff"), QByteArray("tiff"));
    EXPECT_EQ(writerFormat("photo"), QByteArray());
    EXPECT_EQ(writerFormat("photo.unknown"), QByteArray());
}

// A null area means the whole image; expected is a null QRect when no pixel in the area matches.
struct BoundingCase
{
    const char* name;
    QSize size;
    QList<QPoint> marked;
    QRect area;
    QRect expected;
};

class ColorBoundingRect : public ::testing::TestWithParam<BoundingCase>
{
};

TEST_P(ColorBoundingRect, SpansExactlyTheMatchingPixels)
{
    const BoundingCase& c = GetParam();
    // fill(0) makes every pixel transparent black, which never equals Red.
    QImage image(c.size, QImage::Format_ARGB32);
    image.fill(0);
    // Near misses: one step off in alpha or in red never count.
    image.setPixel(0, c.size.height() - 1, 0xFEFF0000);
    // The two near misses sit in opposite corners, so a comparison that ignored one channel would
    // stretch the rectangle out to the image's edges.
    image.setPixel(c.size.width() - 1, 0, 0xFFFE0000);
    for (const QPoint& p : c.marked)
        image.setPixel(p, Red);
    // A case that leaves area as QRect() means the whole image; emptyArea needs its explicit
    // QRect(3, 3, 0, 0), which does not compare equal to QRect().
    const QRect area = c.area == QRect() ? image.rect() : c.area;
    EXPECT_EQ(colorBoundingRect(image, area, Red), c.expected);
}

// Worked example: lastRowAndColumn marks (5,5) and (9,7), giving left 5, top 5, width 9 - 5 + 1 =
// 5 and height 7 - 5 + 1 = 3, so the rectangle ends in the last column and row. In onlyInsideArea,
// (0,0) lies outside the area starting at (2,2), so only (6,6) counts.
INSTANTIATE_TEST_SUITE_P(
    Cases, ColorBoundingRect,
    ::testing::Values(
        BoundingCase{"none", {10, 8}, {}, {}, QRect()},
        BoundingCase{"single", {10, 8}, {{4, 3}}, {}, QRect(4, 3, 1, 1)},
        BoundingCase{"lastRowAndColumn", {10, 8}, {{9, 7}, {5, 5}}, {}, QRect(5, 5, 5, 3)},
        BoundingCase{"scattered", {10, 8}, {{1, 6}, {8, 2}, {3, 1}}, {}, QRect(1, 1, 8, 6)},
        BoundingCase{
            "onlyInsideArea", {10, 8}, {{0, 0}, {6, 6}}, QRect(2, 2, 8, 6), QRect(6, 6, 1, 1)},
        BoundingCase{"emptyArea", {10, 8}, {{0, 0}}, QRect(3, 3, 0, 0), QRect()}),
    [](const ::testing::TestParamInfo<BoundingCase>& info) { return info.param.name; });

TEST(ReadMaskImage, GivesEveryFileThirtyTwoBitsWithPureRedMarked)
{
    QTemporaryDir folder;
    // Index 0 is transparent black and index 1 is red; only the pixel at (2,1) uses red.
    QImage palette(6, 4, QImage::Format_Indexed8);
    palette.setColorTable({qRgba(0, 0, 0, 0), qRgb(255, 0, 0)});
    palette.fill(0);
    palette.setPixel(2, 1, 1);
    // This format has no alpha; saved as PNG and as BMP, its red pixel must still come back equal
    // to the opaque Red.
    QImage noAlpha(6, 4, QImage::Format_RGB888);
    noAlpha.fill(Qt::white);
    noAlpha.setPixelColor(2, 1, Qt::red);
    QImage grey(6, 4, QImage::Format_Grayscale8);
    grey.fill(255);

    const QList<QPair<QString, QImage>> files = {
        {"palette.png", palette}, {"rgb.png", noAlpha}, {"rgb.bmp", noAlpha}};
    for (const auto& file : files) {
        SCOPED_TRACE(file.first.toStdString());
        ASSERT_TRUE(file.second.save(folder.filePath(file.first)));
        // Starts true so the check below shows that readMaskImage set it to false for a file of
        // the expected 6 by 4 size.
        bool sizeDiffers = true;
        const QImage mask = readMaskImage(folder.filePath(file.first), {6, 4}, &sizeDiffers);
        EXPECT_FALSE(sizeDiffers);
        ASSERT_EQ(mask.depth(), 32);
        EXPECT_EQ(colorBoundingRect(mask, mask.rect(), Red), QRect(2, 1, 1, 1));
    }
    // An all-white grey file is still widened to 32 bits but marks nothing, so its bounding
    // rectangle is invalid.
    ASSERT_TRUE(grey.save(folder.filePath("grey.png")));
    bool sizeDiffers = true;
    const QImage greyMask = readMaskImage(folder.filePath("grey.png"), {6, 4}, &sizeDiffers);
    ASSERT_EQ(greyMask.depth(), 32);
    EXPECT_FALSE(colorBoundingRect(greyMask, greyMask.rect(), Red).isValid());
    // A missing file gives a null image and is not reported as a size difference.
    EXPECT_TRUE(readMaskImage(folder.filePath("missing.png"), {6, 4}, &sizeDiffers).isNull());
    EXPECT_FALSE(sizeDiffers);
}
