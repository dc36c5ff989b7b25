#include "imagechangecommand.h"

#include "imagelayer.h"

#include <QTemporaryFile>

ImageChangeCommand::ImageChangeCommand(ImageLayer* layer, QImage* result, const QRect& region)
    : layer(layer), region(region & layer->image->rect())
{
    // The region is clipped to the picture so that no restore can write outside it.
    before = snapshotRegion(*layer->image, this->region);
    after = snapshotRegion(result ? *result : QImage(), this->region);
}

// Deleting the files removes them from disk; the layer may already be gone.
ImageChangeCommand::~ImageChangeCommand()
{
    delete before;
    delete after;
}

void ImageChangeCommand::undo()
{
    restore(before);
}

void ImageChangeCommand::redo()
{
    restore(after);
}

void ImageChangeCommand::restore(QTemporaryFile* file)
{
    // A snapshot that could not be written is an unopened file.
    if (!file->isOpen())
        return;
    QImage snapshot;
    const bool loaded = file->seek(0) && snapshot.load(file, "PNG");
    file->seek(0);
    if (!loaded)
        return;
    QImage& picture = *layer->image;
    // A snapshot that does not fit the region (a damaged or foreign file) changes nothing.
    if (snapshot.size() != region.size() || picture.depth() != 32 ||
        !picture.rect().contains(region))
        return;
    if (snapshot.depth() != 32)
        snapshot = snapshot.convertToFormat(QImage::Format_ARGB32);
    pasteRegion(picture, snapshot, region);
    layer->requestRepaint(region);
}

QTemporaryFile* snapshotRegion(const QImage& image, const QRect& region)
{
    auto* file = new QTemporaryFile;
    file->setAutoRemove(true);
    // An empty region is left unwritten: copy() would take the whole picture for it.
    if (!file->open() || region.isEmpty())
        return file;
    image.copy(region).save(file, "PNG", -1);
    file->seek(0);
    return file;
}

void pasteRegion(QImage& target, const QImage& source, const QRect& region)
{
    for (int i = 0; i < region.height(); ++i) {
        const QRgb* from = reinterpret_cast<const QRgb*>(source.constScanLine(i));
        QRgb* to = reinterpret_cast<QRgb*>(target.scanLine(region.top() + i)) + region.left();
        for (int j = 0; j < region.width(); ++j)
            to[j] = from[j];
    }
}
