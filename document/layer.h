#pragma once

#include <QImage>
#include <QObject>
#include <QRect>
#include <QRectF>

class MainView;
class QPainter;

// The colour codes of the layers. A layer pixel counts as marked only when it equals its code
// exactly; EraserColor is never stored, it selects the clear composition mode.
constexpr QRgb MaskRed = 0xFFFF0000;
constexpr QRgb DonorGreen = 0xFF00FF00;
constexpr QRgb EraserColor = 0xFFFFFFFF;

// Base of the document's layers: one picture-sized image, how the canvas shows it, the area its
// last redraw covered, and the canvas it asks for repaints.
class Layer : public QObject
{
    Q_OBJECT

public:
    Layer();
    ~Layer() override;

    virtual void paint(QPainter* painter, const QRectF& visibleRect);
    virtual void setVisible(bool visible);

    void createImage(int width, int height);
    // Asks the canvas showing the layer to repaint rect (picture coordinates; an invalid rect
    // means everything); does nothing while no canvas shows the layer.
    void requestRepaint(const QRect& rect = QRect());

    MainView* view = nullptr;
    bool visible = true;
    QImage* image = nullptr;
    QRect changedRect;
    int opacity = 100;

signals:
    void changed();
};
