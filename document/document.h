#pragma once

#include <QObject>
#include <QUndoStack>

class Donor;
class GuideLayer;
class ImageLayer;
class QImage;
class Scribble;

// An open picture with its mask, donor and guide layers and its own undo history.
class Document : public QObject
{
    Q_OBJECT

public:
    explicit Document(QImage* picture);
    ~Document() override;

    QUndoStack undoStack;
    Scribble* maskLayer = nullptr;
    Donor* donorLayer = nullptr;
    GuideLayer* guideLayer = nullptr;
    ImageLayer* imageLayer = nullptr;
};
