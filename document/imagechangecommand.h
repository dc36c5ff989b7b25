#pragma once

#include <QImage>
#include <QRect>
#include <QUndoCommand>

class ImageLayer;
class QTemporaryFile;

// Replaces a region of the picture; keeps the region before and after as PNG snapshots in
// temporary files instead of picture copies in memory.
class ImageChangeCommand : public QUndoCommand
{
public:
    ImageChangeCommand(ImageLayer* layer, QImage* result, const QRect& region);
    ~ImageChangeCommand() override;

    void undo() override;
    void redo() override;

    void restore(QTemporaryFile* file);

    ImageLayer* layer;
    QTemporaryFile* before;
    QTemporaryFile* after;
    QRect region;
};

// Writes region of image into a new temporary PNG file, rewound to its start; the file stays
// empty when it cannot be opened.
QTemporaryFile* snapshotRegion(const QImage& image, const QRect& region);
// Copies the 32-bit words of source into target at region, without conversion or blending.
void pasteRegion(QImage& target, const QImage& source, const QRect& region);
