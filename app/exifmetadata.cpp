#include "exifmetadata.h"

#include <QFile>
#include <exiv2/error.hpp>
#include <exiv2/exif.hpp>
#include <exiv2/image.hpp>
#include <exiv2/jpgimage.hpp>
#include <exiv2/tiffimage.hpp>
#include <exiv2/types.hpp>
#include <iterator>
#include <utility>

namespace {

// Exiv2 reports damaged metadata on the console; the program has no console output.
void muteExiv2()
{
    Exiv2::LogMsg::setLevel(Exiv2::LogMsg::mute);
}

bool carriesExif(int imageType)
{
    return imageType == Exiv2::ImageType::jpeg || imageType == Exiv2::ImageType::tiff;
}

// Every saved picture is stored at 300 dpi; an Exif resolution copied from the source would
// contradict the resolution the picture writer recorded.
void setPrintResolution(Exiv2::ExifData& exif)
{
    const char* keys[] = {"Exif.Image.XResolution", "Exif.Image.YResolution",
                          "Exif.Image.ResolutionUnit"};
    bool present = false;
    for (const char* key : keys)
        present = present || exif.findKey(Exiv2::ExifKey(key)) != exif.end();
    if (!present)
        return;
    exif["Exif.Image.XResolution"] = Exiv2::URational(300, 1);
    exif["Exif.Image.YResolution"] = Exiv2::URational(300, 1);
    exif["Exif.Image.ResolutionUnit"] = uint16_t(2);
}

// The pixels are stored upright, so the dimensions a camera recorded for a picture stored turned
// a quarter are swapped; the recorded ones are made to match what was written.
void setPixelDimensions(Exiv2::ExifData& exif, const QSize& size)
{
    const std::pair<const char*, int> dimensions[] = {
        {"Exif.Photo.PixelXDimension", size.width()},
        {"Exif.Photo.PixelYDimension", size.height()}};
    for (const auto& dimension : dimensions) {
        const Exiv2::ExifKey key(dimension.first);
        if (exif.findKey(key) != exif.end())
            exif[dimension.first] = uint32_t(dimension.second);
    }
}

// A TIFF file's first directory also describes its own pixel layout; those entries would be
// wrong in any other file the picture is saved to, and a TIFF writer supplies its own.
void eraseLayoutTags(Exiv2::ExifData& exif)
{
    const char* keys[] = {"Exif.Image.ImageWidth",
                          "Exif.Image.ImageLength",
                          "Exif.Image.BitsPerSample",
                          "Exif.Image.Compression",
                          "Exif.Image.PhotometricInterpretation",
                          "Exif.Image.StripOffsets",
                          "Exif.Image.SamplesPerPixel",
                          "Exif.Image.RowsPerStrip",
                          "Exif.Image.StripByteCounts",
                          "Exif.Image.PlanarConfiguration",
                          "Exif.Image.Predictor",
                          "Exif.Image.TileWidth",
                          "Exif.Image.TileLength",
                          "Exif.Image.TileOffsets",
                          "Exif.Image.TileByteCounts",
                          "Exif.Image.ExtraSamples",
                          "Exif.Image.SampleFormat",
                          "Exif.Image.FillOrder"};
    for (const char* key : keys) {
        auto entry = exif.findKey(Exiv2::ExifKey(key));
        if (entry != exif.end())
            exif.erase(entry);
    }
}

// Exiv2 keeps what it could read of a damaged directory: a value whose offset lay outside the
// data becomes an entry of count 0, and an unknown type stays as it was. Written back, such
// entries make a file other readers complain about; they carry nothing worth keeping.
bool isWellFormed(const Exiv2::Exifdatum& entry)
{
    const Exiv2::TypeId type = entry.typeId();
    if (type < Exiv2::unsignedByte || type > Exiv2::tiffIfd)
        return false;
    return entry.count() > 0 && entry.size() == entry.count() * Exiv2::TypeInfo::typeSize(type);
}

void eraseMalformedEntries(Exiv2::ExifData& exif)
{
    for (auto entry = exif.begin(); entry != exif.end();)
        entry = isWellFormed(*entry) ? std::next(entry) : exif.erase(entry);
}

} // namespace

ExifMetadata::ExifMetadata() : data(std::make_unique<Exiv2::ExifData>())
{
}

ExifMetadata::~ExifMetadata() = default;

bool ExifMetadata::isEmpty() const
{
    return data->empty();
}

void ExifMetadata::clear()
{
    data->clear();
}

bool readExif(const QString& fileName, ExifMetadata& exif)
{
    muteExiv2();
    try {
        auto image = Exiv2::ImageFactory::open(QFile::encodeName(fileName).toStdString());
        if (!image.get() || !carriesExif(image->imageType()))
            return false;
        image->readMetadata();
        Exiv2::ExifData read = image->exifData();
        Exiv2::ExifThumb(read).erase();
        eraseLayoutTags(read);
        eraseMalformedEntries(read);
        auto orientation = read.findKey(Exiv2::ExifKey("Exif.Image.Orientation"));
        if (orientation != read.end() && orientation->toLong() != 1)
            orientation->setValue("1");
        *exif.data = read;
        return true;
    } catch (...) {
        return false;
    }
}

void writeExif(QByteArray& encodedPicture, ExifMetadata& exif, const QSize& pictureSize)
{
    muteExiv2();
    try {
        auto image = Exiv2::ImageFactory::open(
            reinterpret_cast<const Exiv2::byte*>(encodedPicture.constData()),
            long(encodedPicture.size()));
        if (!image.get() || !carriesExif(image->imageType()))
            return;
        (*exif.data)["Exif.Image.Software"] = "Mendfill";
        Exiv2::ExifData written = *exif.data;
        setPrintResolution(written);
        setPixelDimensions(written, pictureSize);
        image->setExifData(written);
        image->writeMetadata();
        Exiv2::BasicIo& io = image->io();
        if (io.open() != 0)
            return;
        Exiv2::DataBuf bytes = io.read(long(io.size()));
        io.close();
        if (bytes.size_ > 0)
            encodedPicture = QByteArray(reinterpret_cast<const char*>(bytes.pData_), bytes.size_);
    } catch (...) {
    }
}
