#pragma once

#include "layer.h"

#include <QLine>
#include <QVector>

// The guide lines and the guide field rendered from them, which steers the fill engine towards
// donor patches at the same position relative to the lines. The field is never shown.
class GuideLayer : public Layer
{
    Q_OBJECT

public:
    GuideLayer(int width, int height);
    ~GuideLayer() override;

    void paint(QPainter* painter, const QRectF& visibleRect) override;
    virtual void redraw(bool clearFirst);

    void setLines(const QVector<QLine>& lines);

    QVector<QLine> lines;
};
