#pragma once

#include "document.h"
#include "mainview.h"

#include <QImage>
#include <QRegion>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

class LayerTool;

// A real canvas showing a small document, driven with the mouse and keyboard as a user would.
// Picture points are turned into the widget points that map onto them at the current zoom.
class CanvasFixture : public ::testing::Test
{
protected:
    // Picture of the given size filled with grey, in a canvas of 400 x 300 at zoom 1.
    void openPicture(int width = 200, int height = 150, QRgb fill = 0xFF808080);
    void TearDown() override;

    QPoint toWidget(const QPointF& picturePoint) const;
    void press(QPoint p, Qt::MouseButton button = Qt::LeftButton,
               Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void move(QPoint p, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void release(QPoint p, Qt::MouseButton button = Qt::LeftButton,
                 Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void doubleClick(QPoint p);
    // Press at the first point, move through the rest, release at the last.
    void drag(const QVector<QPoint>& points);
    // Mouse event at a widget point, for the pan tool, which works in screen distances.
    void widgetMouse(QEvent::Type type, QPoint widgetPoint, Qt::MouseButton button);
    void key(int key, bool pressed, bool autoRepeat = false);
    void wheel(QPoint widgetPoint, int delta);
    void wheel(QPoint widgetPoint, QPoint angleDelta);
    // Runs pending repaints and returns the region they covered.
    QRegion paintedRegion();

    QRgb maskPixel(int x, int y) const;
    QRgb donorPixel(int x, int y) const;
    // Number of mask pixels equal to the colour code.
    int countMask(QRgb color) const;
    QImage maskCopy() const;

    std::unique_ptr<MainView> view;
    std::unique_ptr<Document> document;
    QUndoStack* stack = nullptr;

private:
    void sendMouse(QEvent::Type type, QPoint p, Qt::MouseButton button,
                   Qt::KeyboardModifiers modifiers);

    Qt::MouseButtons held;
    QRegion painted;
};
