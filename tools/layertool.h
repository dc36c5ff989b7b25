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
    // Ends an open gesture as a release would; the canvas calls it when another tool takes over
    // (panning included), and the main window before the tools turn to another layer, so a
    // gesture stays on the layer it began on. The base does nothing.
    virtual void endGesture();

    MainView* view;
    QRgb color = MaskRed;
};
