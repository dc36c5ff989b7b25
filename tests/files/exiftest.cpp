// Exif carried over from a file whose Exif is damaged: only well-formed entries reach the saved
// file.
#include "filetestsupport.h"
#include "mainwindow.h"

#include <QtEndian>
#include <exiv2/types.hpp>

namespace {

// One entry of a TIFF directory: its value, or where its value lies, in the last four bytes.
struct DirectoryEntry
{
    quint16 tag;
    quint16 type;
    quint32 count;
    quint32 valueOrOffset;
};

// A little-endian TIFF block with one directory of these entries, followed by data.
QByteArray tiffBlock(const QVector<DirectoryEntry>& entries, const QByteArray& data)
{
    QByteArray block("II*\0", 4);
    block += littleEndian(8, 4);
    block += littleEndian(quint16(entries.size()), 2);
    for (const DirectoryEntry& entry : entries)
        block += littleEndian(entry.tag, 2) + littleEndian(entry.type, 2) +
                 littleEndian(entry.count, 4) + littleEndian(entry.valueOrOffset, 4);
    block += littleEndian(0, 4); // no further directory
    return block + data;
}

const quint16 Ascii = 2;
const quint16 Short = 3;

// A JPEG whose Exif holds, beside a good model name and orientation, a make whose value lies far
// outside the block, a host computer whose value runs past its end, a copyright of no characters
// and an artist of a type no reader knows.
void writeJpegWithDamagedExif(const QString& fileName)
{
    ASSERT_TRUE(twoTonePicture(40, 20).save(fileName, "JPEG", 95));
    const quint32 dataOffset = 8 + 2 + 6 * 12 + 4; // after the header and the directory
    const QByteArray model("Testcam\0", 8);
    const QByteArray tiff = tiffBlock({{0x010f, Ascii, 20, 0x7fff0000},
                                       {0x0110, Ascii, quint32(model.size()), dataOffset},
                                       {0x0112, Short, 1, 1},
                                       {0x013b, 99, 4, qFromLittleEndian<quint32>("abcd")},
                                       {0x013c, Ascii, 100, dataOffset},
                                       {0x8298, Ascii, 0, 0}},
                                      model);
    const QByteArray payload = QByteArray("Exif\0\0", 6) + tiff;
    const int length = payload.size() + 2; // a JPEG segment's length is big-endian
    QByteArray bytes = fileBytes(fileName);
    bytes.insert(2,
                 QByteArray::fromHex("ffe1") + char(length >> 8) + char(length & 0xFF) + payload);
    writeBytes(fileName, bytes);
}

// A TIFF type and as many values of it as the entry counts, at least one.
bool isWellFormed(const Exiv2::Exifdatum& entry)
{
    const Exiv2::TypeId type = entry.typeId();
    return type >= Exiv2::unsignedByte && type <= Exiv2::tiffIfd && entry.count() > 0 &&
           entry.size() == entry.count() * Exiv2::TypeInfo::typeSize(type);
}

} // namespace

struct DamagedExifCase
{
    const char* name;
    const char* fileName;
    const char* filter;
};

class DamagedExif : public MainWindowTest, public ::testing::WithParamInterface<DamagedExifCase>
{
};

TEST_P(DamagedExif, SavedFileKeepsOnlyTheWellFormedEntries)
{
    writeJpegWithDamagedExif(path("damaged.jpg"));
    ASSERT_EQ(valueOf(exifOf(path("damaged.jpg")), "Exif.Image.Model"), "Testcam")
        << "the fixture must be readable";
    open(path("damaged.jpg"));
    dialogs.add(path(GetParam().fileName), GetParam().filter);
    if (QString(GetParam().filter).startsWith("JPEG"))
        modal.press("OK");
    trigger("Save As...");

    EXPECT_TRUE(modal.messages.isEmpty());
    const Exiv2::ExifData exif = exifOf(path(GetParam().fileName));
    for (const Exiv2::Exifdatum& entry : exif)
        EXPECT_TRUE(isWellFormed(entry))
            << entry.key() << " type " << entry.typeId() << " count " << entry.count();
    for (const char* dropped : {"Exif.Image.Make", "Exif.Image.HostComputer",
                                "Exif.Image.Copyright", "Exif.Image.Artist"})
        EXPECT_FALSE(hasKey(exif, dropped)) << dropped;
    EXPECT_EQ(valueOf(exif, "Exif.Image.Model"), "Testcam");
    EXPECT_EQ(valueOf(exif, "Exif.Image.Orientation"), "1");
    EXPECT_EQ(valueOf(exif, "Exif.Image.Software"), "Mendfill");
}

INSTANTIATE_TEST_SUITE_P(
    Formats, DamagedExif,
    ::testing::Values(DamagedExifCase{"Jpeg", "saved.jpg", "JPEG (*.jpg *.jpeg)"},
                      DamagedExifCase{"Tiff", "saved.tif", "TIFF(*.tif *.tiff)"}),
    [](const ::testing::TestParamInfo<DamagedExifCase>& info) { return info.param.name; });
