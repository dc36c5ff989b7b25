#pragma once

#include "layer.h"

#include <QCursor>
#include <QObject>
#include <QRgb>

class MainView;
class QKeyEvent;
class QMouseEvent;
class QPainter;

// Base of the editing tools: receives the canvas's events in picture coordinates and paints its
// feedback over the layers.
class LayerTool : public QObject
{
    Q_OBJECT

public:
    explicit LayerTool(MainView* view);

    virtual QCursor cursor();
    virtual void mousePressEvent(QMouseEvent* event) = 0;
    virtual void mouseMoveEvent(QMouseEvent* event) = 0;
    virtual void mouseReleaseEvent(QMouseEvent* event) = 0;
    virtual void paint(QPainter* painter);
    virtual void keyPressEvent(QKeyEvent* event);
    virtual void keyReleaseEvent(QKeyEvent* event);
    // Ends an open gesture as a release would; the canvas calls it when panning takes over, so
    // nothing painted live is left outside the layer's strokes. The base does nothing.
    virtual void endGesture();

    MainView* view;
    QRgb color = MaskRed;
};
