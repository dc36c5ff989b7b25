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
// read reports success. Scan data never holds a marker byte pair other than restarts, so a
// complete file has its end-of-image marker after the start of its last scan.
bool jpegIsComplete(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray data = file.readAll();
    const int lastScan = data.lastIndexOf("\xFF\xDA");
    return lastScan >= 0 && data.indexOf("\xFF\xD9", lastScan) >= 0;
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
            if (!writer.write(image))
                return false;
        }
        if (exif)
            writeExif(encoded, *exif);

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
