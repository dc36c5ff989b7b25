// Reading and writing picture files. A write goes to a temporary file beside the target that is
// renamed into place only when complete, so a failed save never damages the file already there;
// only where the folder takes no new file is the target written in place.
#pragma once

#include <QByteArray>
#include <QString>

class ExifMetadata;
class QImage;

// Reads a picture file of any format the reader detects, turned upright by its recorded
// orientation. A new QImage owned by the caller, or nullptr when nothing could be read.
QImage* readImage(const QString& fileName);

// Whether the file holds more than one picture (the pages of a TIFF file), which a save of the
// one picture edited would drop.
bool holdsSeveralPictures(const QString& fileName);

// The writer format the file name's suffix names, or an empty array when no writer knows it.
QByteArray writerFormat(const QString& fileName);

// Encodes image in format with quality, without the text the reader kept with it, embeds exif
// (when given and the format takes it) and replaces fileName with the result. False when anything
// failed; the old file is then untouched.
bool writeImageFile(const QImage& image, const QString& fileName, const QByteArray& format,
                    int quality, ExifMetadata* exif = nullptr);
