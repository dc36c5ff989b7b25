// Exif metadata of the opened picture file, carried over into the files it is saved to. Every
// Exiv2 type and exception stays inside exifmetadata.cpp.
#pragma once

#include <QByteArray>
#include <QSize>
#include <QString>
#include <memory>

namespace Exiv2 {
class ExifData;
}

class ExifMetadata
{
public:
    ExifMetadata();
    ~ExifMetadata();
    ExifMetadata(const ExifMetadata&) = delete;
    ExifMetadata& operator=(const ExifMetadata&) = delete;

    bool isEmpty() const;
    void clear();

private:
    friend bool readExif(const QString& fileName, ExifMetadata& exif);
    friend void writeExif(QByteArray& encodedPicture, ExifMetadata& exif, const QSize& pictureSize);

    std::unique_ptr<Exiv2::ExifData> data;
};

// Fills exif from a JPEG or TIFF file, without the thumbnail directory, without entries a damaged
// file left malformed (no value, an unknown type) and with the orientation reset to 1 (the reader
// has already turned the pixels upright). False, and exif untouched, when the file holds no
// readable Exif.
bool readExif(const QString& fileName, ExifMetadata& exif);

// Sets the software tag in exif and writes exif into an encoded JPEG or TIFF picture of
// pictureSize held in memory. Other formats, and every Exiv2 failure, leave the picture as it was.
void writeExif(QByteArray& encodedPicture, ExifMetadata& exif, const QSize& pictureSize);
