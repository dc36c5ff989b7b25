#include "picturefile.h"

#include "exifmetadata.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QSaveFile>
#include <cstdlib>
#include <cstring>
#include <new>

#ifdef Q_OS_UNIX
#include <sys/mman.h>
#endif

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

// A document holds the picture and its mask, donor and guide layers, each four bytes a pixel.
const int DocumentLayers = 4;
const int LayerBytesPerPixel = 4;

// What opening a picture of this size takes at most: the decoded picture, its upright copy when
// the file records an orientation, and the document's layers. A format the reader cannot tell
// before decoding is counted at four bytes a pixel.
qint64 bytesToOpen(const QSize& size, QImage::Format decodedFormat, bool reoriented)
{
    const int depth = decodedFormat == QImage::Format_Invalid
                          ? 32
                          : QImage::toPixelFormat(decodedFormat).bitsPerPixel();
    const qint64 pixels = qint64(size.width()) * size.height();
    const qint64 decoded = (qint64(size.width()) * depth + 31) / 32 * 4 * size.height();
    return decoded * (reoriented ? 2 : 1) + pixels * DocumentLayers * LayerBytesPerPixel;
}

// Whether bytes of memory can be had now. The system is asked for a mapping of that size, given
// back at once: a limit on the address space, or on what the system commits, refuses it before
// any decoder allocates.
bool memoryAvailable(qint64 bytes)
{
#ifdef Q_OS_UNIX
    void* block =
        mmap(nullptr, size_t(bytes), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (block == MAP_FAILED)
        return false;
    munmap(block, size_t(bytes));
    return true;
#else
    void* block = std::malloc(size_t(bytes));
    std::free(block);
    return block != nullptr;
#endif
}

// The picture turned upright by the orientation recorded in its file, as the reader's own
// transform does (mirror and flip first, then a quarter turn clockwise), but into a picture whose
// allocation is checked: a null image when there is no memory for it.
QImage upright(const QImage& stored, QImageIOHandler::Transformations transformation)
{
    if (transformation == QImageIOHandler::TransformationNone)
        return stored;
    const bool turned = transformation & QImageIOHandler::TransformationRotate90;
    const bool mirrored = transformation & QImageIOHandler::TransformationMirror;
    const bool flipped = transformation & QImageIOHandler::TransformationFlip;
    const int w = stored.width();
    const int h = stored.height();
    QImage result(turned ? h : w, turned ? w : h, stored.format());
    if (result.isNull())
        return result;
    result.setColorTable(stored.colorTable());
    result.setDotsPerMeterX(turned ? stored.dotsPerMeterY() : stored.dotsPerMeterX());
    result.setDotsPerMeterY(turned ? stored.dotsPerMeterX() : stored.dotsPerMeterY());

    const int depth = stored.depth();
    const int bytesPerPixel = depth / 8;
    // Tiles keep the column-wise reads of a quarter turn within the cache.
    const int Tile = 64;
    for (int tileY = 0; tileY < result.height(); tileY += Tile) {
        for (int tileX = 0; tileX < result.width(); tileX += Tile) {
            const int endY = qMin(tileY + Tile, result.height());
            const int endX = qMin(tileX + Tile, result.width());
            for (int y = tileY; y < endY; ++y) {
                uchar* line = result.scanLine(y);
                for (int x = tileX; x < endX; ++x) {
                    int sx = turned ? y : x;
                    int sy = turned ? h - 1 - x : y;
                    if (mirrored)
                        sx = w - 1 - sx;
                    if (flipped)
                        sy = h - 1 - sy;
                    if (depth == 32) {
                        reinterpret_cast<quint32*>(line)[x] =
                            reinterpret_cast<const quint32*>(stored.constScanLine(sy))[sx];
                    } else if (depth >= 8) {
                        std::memcpy(line + x * bytesPerPixel,
                                    stored.constScanLine(sy) + sx * bytesPerPixel,
                                    size_t(bytesPerPixel));
                    } else {
                        result.setPixel(x, y, uint(stored.pixelIndex(sx, sy)));
                    }
                }
            }
        }
    }
    return result;
}

} // namespace

QImage* readImage(const QString& fileName)
{
    try {
        QImageReader reader(fileName);
        // The reader's own transform does not check its allocation; the orientation is applied
        // below instead.
        reader.setAutoTransform(false);
        const QImageIOHandler::Transformations transformation = reader.transformation();
        const QSize size = reader.size();
        if (size.isValid()) {
            if (qint64(size.width()) * size.height() > MaxPixels)
                return nullptr;
            const bool reoriented = transformation != QImageIOHandler::TransformationNone;
            if (!memoryAvailable(bytesToOpen(size, reader.imageFormat(), reoriented)))
                return nullptr;
        }
        if (reader.format() == "jpeg" && !jpegIsComplete(fileName))
            return nullptr;
        const QImage picture = upright(reader.read(), transformation);
        if (picture.isNull())
            return nullptr;
        return new QImage(picture);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

bool holdsSeveralPictures(const QString& fileName)
{
    return QImageReader(fileName).imageCount() > 1;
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

        // Where no temporary file can be made beside the target (a writable file in a read-only
        // folder), the file is written in place rather than not at all.
        QSaveFile file(fileName);
        file.setDirectWriteFallback(true);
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
