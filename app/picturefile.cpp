#include "picturefile.h"

#include "exifmetadata.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QSaveFile>
#include <new>

namespace {

// The largest picture the editor takes on: every layer must stay within what a QImage and its
// painters address with 32-bit sizes. Larger files are refused before any pixel is allocated.
const qint64 MaxPixels = qint64(1) << 29;

// The JPEG decoder fills the missing rows of a cut-off file with grey and only warns, so the
// read reports success. A complete file reaches its end-of-image marker: walk the segments by
// their lengths (an embedded thumbnail has an end marker of its own) and the scan data by its
// markers, and stop at the first end marker, as data appended after it (a phone's video, a
// vendor trailer) is no part of the picture.
bool jpegIsComplete(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray data = file.readAll();
    const auto byteAt = [&data](int i) { return uchar(data.at(i)); };
    int pos = 2; // after the start-of-image marker
    while (true) {
        pos = data.indexOf('\xFF', pos);
        if (pos < 0)
            return false;
        while (pos < data.size() && byteAt(pos) == 0xFF)
            ++pos;
        if (pos >= data.size())
            return false;
        const uchar marker = byteAt(pos++);
        if (marker == 0xD9)
            return true;
        // Stuffed zero bytes and restart markers inside scan data carry no length.
        if (marker == 0x00 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7))
            continue;
        if (pos + 2 > data.size())
            return false;
        pos += (byteAt(pos) << 8) | byteAt(pos + 1);
    }
}

// The reader keeps a file's comment and text chunks (XMP among them) as the picture's text, and
// the writers would store them again; of the opened file's metadata only its Exif is carried over.
// The copy shares the pixels.
QImage withoutText(const QImage& image)
{
    if (image.textKeys().isEmpty())
        return image;
    QImage bare(image.constBits(), image.width(), image.height(), int(image.bytesPerLine()),
                image.format());
    bare.setColorTable(image.colorTable());
    bare.setDotsPerMeterX(image.dotsPerMeterX());
    bare.setDotsPerMeterY(image.dotsPerMeterY());
    bare.setOffset(image.offset());
    return bare;
}

} // namespace

QImage* readImage(const QString& fileName)
{
    try {
        QImageReader reader(fileName);
        reader.setAutoTransform(true);
        const QSize size = reader.size();
        if (size.isValid() && qint64(size.width()) * size.height() > MaxPixels)
            return nullptr;
        if (reader.format() == "jpeg" && !jpegIsComplete(fileName))
            return nullptr;
        QImage picture = reader.read();
        if (picture.isNull())
            return nullptr;
        return new QImage(picture);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

QByteArray writerFormat(const QString& fileName)
{
    const QByteArray suffix = QFileInfo(fileName).suffix().toLower().toLatin1();
    if (suffix.isEmpty() || !QImageWriter::supportedImageFormats().contains(suffix))
        return QByteArray();
    return suffix;
}

bool writeImageFile(const QImage& image, const QString& fileName, const QByteArray& format,
                    int quality, ExifMetadata* exif)
{
    if (image.isNull() || format.isEmpty() || fileName.isEmpty())
        return false;
    try {
        QByteArray encoded;
        {
            QBuffer buffer(&encoded);
            buffer.open(QIODevice::WriteOnly);
            QImageWriter writer(&buffer, format);
            writer.setQuality(quality);
            if (!writer.write(withoutText(image)))
                return false;
        }
        if (exif)
            writeExif(encoded, *exif, image.size());

        QSaveFile file(fileName);
        if (!file.open(QIODevice::WriteOnly))
            return false;
        if (file.write(encoded) != encoded.size()) {
            file.cancelWriting();
            return false;
        }
        return file.commit();
    } catch (const std::bad_alloc&) {
        return false;
    }
}
