#pragma once

#include <QList>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QWidget>

class Document;
class Layer;
class LayerTool;
class MoveTool;

// The canvas: shows the document's layers zoomed and panned, hands mouse and key events to the
// current tool in picture coordinates and lets the tool draw its feedback over the layers.
class MainView : public QWidget
{
    Q_OBJECT

public:
    // The zoom factor stays within these limits.
    static constexpr float MinZoom = 0.0625f;
    static constexpr float MaxZoom = 16.0f;

    MainView();
    ~MainView() override;

    virtual void setDocument(Document* document);
    void addLayer(Layer* layer);
    void removeLayer(Layer* layer);
    void clearLayers();
    void setTool(LayerTool* tool);
    void usePanTool();
    void setZoomFactor(float zoom, int x, int y);
    void updateImageRect(const QRect& rect);
    QPointF mapToImage(const QPointF& point) const;
    QRectF mapRectToImage(const QRectF& rect) const;
    int handleSize() const;
    // Outline width and margin (picture pixels) of the lasso tools' dashed outlines.
    int outlineWidth() const;
    int outlineMargin() const;

    float zoomFactor = 1.0f;
    QPointF offset;
    Layer* currentLayer = nullptr;
    LayerTool* currentTool = nullptr;
    Document* document = nullptr;
    QList<Layer*> layers;
    MoveTool* panTool = nullptr;
    LayerTool* savedTool = nullptr;

signals:
    void zoomFactorChanged(float zoom);

public slots:
    void zoomIn();
    void zoomOut();
    void normalSize();
    void zoomToFit();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void enterEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void centerImage();
    void forwardMouseEvent(QMouseEvent* event);
};
