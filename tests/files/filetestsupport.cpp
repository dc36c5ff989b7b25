/*
 * Builds test inputs and drives the main window for the file tests. Picture helpers make images,
 * write JPEGs with Exiv2 metadata, and assemble or patch PNG, JPEG and TIFF bytes so that a header
 * can claim a size its data does not hold. FileDialogScript replaces the file dialogs with a hook
 * that takes queued answers in order, and ModalAnswerer answers real modal dialogs from a timer
 * with queued handlers. MainWindowTest owns one of each, a temporary folder and a fresh
 * MainWindow, so a test queues its answers first and then triggers actions by their text.
 */
#include "filetestsupport.h"

#include "mainview.h"
#include "mainwindow.h"
#include "messagedlg.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QFile>
#include <QLabel>
#include <QSettings>
#include <QStatusBar>
#include <QTest>
#include <QToolButton>
#include <exiv2/image.hpp>

QImage twoTonePicture(int width, int height)
{
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(qRgb(255, 0, 0));
    // Rows from height / 2 down are blue: for height 20 that is rows 10 to 19, and for an odd
    // height such as 21 the blue half gets the extra row.
    for (int y = height / 2; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.setPixel(x, y, qRgb(0, 0, 255));
    return picture;
}

void writeJpegWithExif(const QString& fileName, const QImage& picture, int orientation)
{
    // ASSERT_TRUE in a void function returns from it on failure, so no metadata is written to a
    // missing file.
    ASSERT_TRUE(picture.save(fileName, "JPEG", 95));
    QByteArray thumbnail;
    QBuffer buffer(&thumbnail);
    buffer.open(QIODevice::WriteOnly);
    // An 8x8 JPEG of the same picture, kept in memory to become the Exif thumbnail.
    picture.scaled(8, 8).save(&buffer, "JPEG");

    auto image = Exiv2::ImageFactory::open(QFile::encodeName(fileName).toStdString());
    // The Exif is built from nothing and then set, so it replaces whatever Exif the saved JPEG
    // already had.
    Exiv2::ExifData exif;
    exif["Exif.Image.Orientation"] = uint16_t(orientation);
    exif["Exif.Image.Make"] = "Testcam";
    exif["Exif.Image.XResolution"] = Exiv2::URational(72, 1);
    exif["Exif.Image.YResolution"] = Exiv2::URational(72, 1);
    exif["Exif.Image.ResolutionUnit"] = uint16_t(2);
    exif["Exif.Photo.DateTimeOriginal"] = "2021:06:05 04:03:02";
    exif["Exif.Photo.PixelXDimension"] = uint32_t(picture.width());
    exif["Exif.Photo.PixelYDimension"] = uint32_t(picture.height());
    Exiv2::ExifThumb(exif).setJpegThumbnail(
        reinterpret_cast<const Exiv2::byte*>(thumbnail.constData()), long(thumbnail.size()));
    image->setExifData(exif);
    image->setComment("holiday");
    image->xmpData()["Xmp.dc.title"] = "Holiday";
    image->iptcData()["Iptc.Application2.Caption"] = "Holiday";
    // Nothing reaches the file until this call; the Exif, comment, XMP and IPTC set above are
    // written together here.
    image->writeMetadata();
}

Exiv2::ExifData exifOf(const QString& fileName)
{
    try {
        auto image = Exiv2::ImageFactory::open(QFile::encodeName(fileName).toStdString());
        image->readMetadata();
        return image->exifData();
    } catch (const std::exception&) {
        return Exiv2::ExifData();
    }
}

bool hasKey(const Exiv2::ExifData& exif, const char* key)
{
    return exif.findKey(Exiv2::ExifKey(key)) != exif.end();
}

std::string valueOf(const Exiv2::ExifData& exif, const char* key)
{
    auto entry = exif.findKey(Exiv2::ExifKey(key));
    return entry == exif.end() ? std::string("<none>") : entry->toString();
}

namespace {

// Computes the checksum each PNG chunk ends with, one bit at a time: 0 - (crc & 1) is all ones
// only when the low bit is set, so the polynomial is XORed in only then.
quint32 crc32(const QByteArray& bytes)
{
    quint32 crc = 0xFFFFFFFF;
    for (char byte : bytes) {
        crc ^= quint8(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320 & (0 - (crc & 1)));
    }
    return ~crc;
}

QByteArray bigEndian(quint32 value, int bytes)
{
    QByteArray out;
    // Most significant byte first, as PNG and JPEG headers store numbers: bigEndian(0x0102, 2)
    // gives 01 02, and higher bytes beyond the count are dropped.
    for (int i = bytes - 1; i >= 0; --i)
        out.append(char(value >> (8 * i)));
    return out;
}

} // namespace

QByteArray littleEndian(quint32 value, int bytes)
{
    QByteArray out;
    // littleEndian(8, 4) gives 08 00 00 00; bytes beyond the count are dropped, so
    // littleEndian(0x10000, 2) gives 00 00.
    for (int i = 0; i < bytes; ++i)
        out.append(char(value >> (8 * i)));
    return out;
}

QByteArray pngDeclaringSize(const QByteArray& png, const QSize& size)
{
    // The header chunk follows the 8-byte signature: length, "IHDR", width, height, ..., CRC.
    QByteArray patched = png;
    // Width sits at offset 16 (8 signature + 4 length + 4 type) and height right after it at 20.
    patched.replace(16, 8,
                    bigEndian(quint32(size.width()), 4) + bigEndian(quint32(size.height()), 4));
    // The CRC covers the chunk type and the 13 data bytes, 17 bytes from offset 12, and is stored
    // right after them at 12 + 17 = 29.
    patched.replace(29, 4, bigEndian(crc32(patched.mid(12, 17)), 4));
    return patched;
}

QByteArray jpegDeclaringSize(const QByteArray& jpeg, const QSize& size)
{
    // Walk the segments by their lengths, past any thumbnail inside the Exif segment, to the
    // frame header: marker, length, precision, height, width.
    QByteArray patched = jpeg;
    // Starts after the two-byte start-of-image marker; the loop stops at the first position that
    // does not hold a 0xFF marker byte.
    int pos = 2;
    // pos + 9 < size keeps every read below, up to the width's last byte at pos + 8, inside the
    // data.
    while (pos + 9 < patched.size() && uchar(patched.at(pos)) == 0xFF) {
        const uchar marker = uchar(patched.at(pos + 1));
        // Markers 0xC0 to 0xCF are frame headers except the three excluded ones, which share the
        // range but are other segments.
        if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 &&
            marker != 0xCC) {
            // Skips the marker (2), the length (2) and the precision (1), so height lies at pos +
            // 5 and width at pos + 7, two bytes each.
            patched.replace(pos + 5, 4,
                            bigEndian(quint32(size.height()), 2) +
                                bigEndian(quint32(size.width()), 2));
            return patched;
        }
        // A segment's length counts its own two length bytes but not the marker, hence the extra
        // 2.
        pos += 2 + (uchar(patched.at(pos + 2)) << 8 | uchar(patched.at(pos + 3)));
    }
    ADD_FAILURE() << "no frame header";
    return patched;
}

QByteArray multiPageTiff(const QList<QImage>& pages)
{
    // "II" marks Intel byte order, so every number after it is written with littleEndian.
    QByteArray tiff("II*\0", 4);
    tiff += littleEndian(8, 4); // the first directory follows the header
    for (int i = 0; i < pages.size(); ++i) {
        const QImage grey = pages.at(i).convertToFormat(QImage::Format_Grayscale8);
        const int entries = 8;
        const quint32 directory = quint32(tiff.size());
        // Each directory is a 2-byte count, 8 entries of 12 bytes and a 4-byte next offset; the
        // first page's directory sits at 8, so its pixels start at 8 + 2 + 96 + 4 = 110.
        const quint32 pixels = directory + 2 + entries * 12 + 4;
        const quint32 next =
            i + 1 < pages.size() ? pixels + quint32(grey.width() * grey.height()) : 0;
        const auto entry = [](quint16 tag, quint16 type, quint32 value) {
            // Each entry holds one value stored inline in its last four bytes; small values
            // written little-endian land in the low bytes a SHORT reads.
            return littleEndian(tag, 2) + littleEndian(type, 2) + littleEndian(1, 4) +
                   littleEndian(value, 4);
        };
        const quint16 Short = 3, Long = 4;
        tiff += littleEndian(entries, 2);
        // Entries are written in ascending tag order, as TIFF directories require.
        tiff += entry(256, Long, quint32(grey.width()));
        tiff += entry(257, Long, quint32(grey.height()));
        tiff += entry(258, Short, 8); // bits per sample
        tiff += entry(259, Short, 1); // no compression
        tiff += entry(262, Short, 1); // black is zero
        tiff += entry(273, Long, pixels);
        tiff += entry(277, Short, 1); // samples per pixel
        tiff += entry(279, Long, quint32(grey.width() * grey.height()));
        tiff += littleEndian(next, 4);
        // Copies only width bytes per row, since scan lines in a QImage may be padded beyond the
        // width.
        for (int y = 0; y < grey.height(); ++y)
            tiff.append(reinterpret_cast<const char*>(grey.constScanLine(y)), grey.width());
    }
    return tiff;
}

QByteArray fileBytes(const QString& fileName)
{
    QFile file(fileName);
    // A file that cannot be opened reads as empty, the same as an empty file.
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

void writeBytes(const QString& fileName, const QByteArray& bytes)
{
    QFile file(fileName);
    // WriteOnly truncates, so the new bytes replace the whole file.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

int maxChannelDifference(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return 256;
    int worst = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            worst = qMax(worst, qAbs(qRed(p) - qRed(q)));
            worst = qMax(worst, qAbs(qGreen(p) - qGreen(q)));
            worst = qMax(worst, qAbs(qBlue(p) - qBlue(q)));
        }
    return worst;
}

FileDialogScript::FileDialogScript()
{
    // The hook captures this, so the destructor must remove it before the object goes away.
    setFileDialogHook([this](const FileDialogRequest& request) {
        requests.append(request);
        // Records the preset filter before the answer can overwrite it; dialogs without a filter
        // pointer record an empty string.
        preselectedFilters.append(request.selectedFilter ? *request.selectedFilter : QString());
        if (answers.isEmpty()) {
            ADD_FAILURE() << "unexpected file dialog " << request.caption.toStdString();
            // An empty name is what a cancelled dialog gives, so the code under test takes its
            // cancel path.
            return QString();
        }
        const Answer answer = answers.takeFirst();
        // An empty answer filter leaves the preset in place.
        if (request.selectedFilter && !answer.filter.isEmpty())
            *request.selectedFilter = answer.filter;
        return answer.fileName;
    });
}

FileDialogScript::~FileDialogScript()
{
    setFileDialogHook(nullptr);
    // Answers still queued mean a dialog the test expected never opened.
    EXPECT_TRUE(answers.isEmpty()) << "file dialogs that never opened";
}

void FileDialogScript::add(const QString& fileName, const QString& filter)
{
    answers.append({fileName, filter});
}

ModalAnswerer::ModalAnswerer()
{
    // A modal dialog's exec runs its own event loop, where this timer still fires, so poll can
    // answer dialogs while the code under test waits for them.
    connect(&timer, &QTimer::timeout, this, &ModalAnswerer::poll);
    timer.start(10);
}

void ModalAnswerer::add(std::function<void(QDialog*)> handler)
{
    handlers.append(std::move(handler));
}

void ModalAnswerer::press(const QString& buttonText)
{
    add([buttonText](QDialog* dialog) {
        // "Esc" and "Close" are special texts, so a button labelled either of them cannot be
        // clicked through press.
        if (buttonText == "Esc") {
            QTest::keyClick(dialog, Qt::Key_Escape);
            return;
        }
        if (buttonText == "Close") {
            dialog->close();
            return;
        }
        // Takes the first button whose text matches exactly.
        for (QAbstractButton* button : dialog->findChildren<QAbstractButton*>())
            if (button->text() == buttonText) {
                button->click();
                return;
            }
        ADD_FAILURE() << "no button " << buttonText.toStdString();
        // Rejecting keeps the test from hanging on a dialog no handler could answer.
        dialog->reject();
    });
}

void ModalAnswerer::poll()
{
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    // lastHandled keeps a dialog from being answered again on later ticks while it is still open;
    // as a QPointer it clears itself when that dialog is deleted.
    if (!dialog || dialog == lastHandled)
        return;
    lastHandled = dialog;
    // Every MessageDlg's text is recorded, whether or not a handler answers it.
    if (auto* message = qobject_cast<MessageDlg*>(dialog))
        messages.append(message->label->text());
    if (handlers.isEmpty()) {
        // A MessageDlg with no handler is rejected quietly; any other dialog without a handler
        // fails the test.
        if (!qobject_cast<MessageDlg*>(dialog))
            ADD_FAILURE() << "unexpected dialog " << dialog->metaObject()->className();
        dialog->reject();
        return;
    }
    handlers.takeFirst()(dialog);
}

void MainWindowTest::SetUp()
{
    ASSERT_TRUE(folder.isValid());
    Q_INIT_RESOURCE(resources);
    QCoreApplication::setOrganizationName("Ostvale");
    QCoreApplication::setApplicationName("Mendfill");
    // Settings are cleared so each test starts from defaults; the names set just before decide
    // which store QSettings opens.
    QSettings().clear();
    // Written before the window is built, so the window reads it on creation.
    QSettings().setValue("Settings/ShowWelcomeScreen", false);
    QApplication::clipboard()->clear();
    // window is a QPointer, so TearDown sees null if a test has already destroyed the window.
    window = new MainWindow;
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
}

void MainWindowTest::TearDown()
{
    if (window) {
        // Cleared before deletion so the window is not destroyed holding a picture marked as
        // modified.
        window->setWindowModified(false);
        delete window;
    }
    // Handlers left queued mean a modal dialog the test expected never appeared.
    EXPECT_EQ(modal.pending(), 0) << "dialogs that never opened";
}

QAction* MainWindowTest::action(const QString& text) const
{
    for (QAction* candidate : window->findChildren<QAction*>())
        if (candidate->text() == text)
            return candidate;
    // Fails the test and returns null; trigger then does nothing.
    ADD_FAILURE() << "no action " << text.toStdString();
    return nullptr;
}

void MainWindowTest::trigger(const QString& text)
{
    if (QAction* found = action(text))
        found->trigger();
}

QToolButton* MainWindowTest::viewOriginalButton() const
{
    // Found by its tooltip; null when no tool button has that tooltip.
    for (QToolButton* button : window->findChildren<QToolButton*>())
        if (button->toolTip() == "View Original")
            return button;
    return nullptr;
}

MainView* MainWindowTest::canvas() const
{
    return window->findChild<MainView*>();
}

bool MainWindowTest::pictureOpen() const
{
    return canvas()->document != nullptr;
}

QImage MainWindowTest::copiedPicture()
{
    // Cleared first, so a copy that puts nothing on the clipboard gives a null image rather than
    // an earlier one.
    QApplication::clipboard()->clear();
    trigger("Copy to Clipboard");
    return QApplication::clipboard()->image();
}

void MainWindowTest::open(const QString& fileName)
{
    // The answer must be queued before the trigger, since the hook reads the queue while the
    // action runs.
    dialogs.add(fileName);
    trigger("Open...");
}

QString MainWindowTest::statusMessage() const
{
    return window->statusBar()->currentMessage();
}
