/*
 * Drives a real MainView over a Document with synthetic Qt events sent straight to the view.
 * openPicture builds the picture, the document and then the view, and points stack at the
 * document's undo stack. The mouse helpers map picture points through toWidget and keep a mask of
 * held buttons, so each event reports the buttons down. A PaintRecorder filter adds every paint
 * region to painted, which paintedRegion clears, flushes and returns; TearDown unhooks tools and
 * document before destroying the view and then the document.
 */
#include "canvasfixture.h"

#include "donor.h"
#include "scribble.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPaintEvent>

namespace {
// Collects the regions of the canvas's paint events.
class PaintRecorder : public QObject
{
public:
    // Parented to the view, so it is deleted with it; returning false lets each paint event go on
    // to the view.
    PaintRecorder(QRegion* region, QObject* parent) : QObject(parent), region(region) {}
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            *region += static_cast<QPaintEvent*>(event)->region();
        return false;
    }
    QRegion* region;
};
} // namespace

void CanvasFixture::openPicture(int width, int height, QRgb fill)
{
    // A previous view is detached from its document before either is replaced, the same order
    // TearDown keeps.
    if (view)
        view->setDocument(nullptr);
    view.reset();
    auto* picture = new QImage(width, height, QImage::Format_RGB32);
    picture->fill(fill);
    document = std::make_unique<Document>(picture);
    stack = &document->undoStack;
    view = std::make_unique<MainView>();
    view->resize(400, 300);
    // Installed before show() so the first exposure's paints are caught, then dropped by the final
    // paintedRegion() call, leaving later calls only the test's own repaints.
    view->installEventFilter(new PaintRecorder(&painted, view.get()));
    view->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(view.get()));
    view->setDocument(document.get());
    paintedRegion();
}

void CanvasFixture::TearDown()
{
    // The shell's order: let go of the tool (a test's own may be gone already, so it is not asked
    // to end a gesture), detach the document, then delete it.
    if (view) {
        view->currentTool = nullptr;
        view->savedTool = nullptr;
        view->setDocument(nullptr);
    }
    view.reset();
    document.reset();
}

QPoint CanvasFixture::toWidget(const QPointF& p) const
{
    // E.g. offset (0, 0) and zoom 2 take picture point (10.2, 3) to (20.4, 6), which toPoint()
    // rounds to (20, 6).
    return (view->offset + p * double(view->zoomFactor)).toPoint();
}

void CanvasFixture::sendMouse(QEvent::Type type, QPoint p, Qt::MouseButton button,
                              Qt::KeyboardModifiers modifiers)
{
    const QPoint w = toWidget(p);
    QMouseEvent event(type, w, view->mapToGlobal(w), button, held, modifiers);
    QApplication::sendEvent(view.get(), &event);
}

void CanvasFixture::widgetMouse(QEvent::Type type, QPoint w, Qt::MouseButton button)
{
    if (type == QEvent::MouseButtonPress)
        held |= button;
    if (type == QEvent::MouseButtonRelease)
        held &= ~button;
    QMouseEvent event(type, w, view->mapToGlobal(w), button, held, Qt::NoModifier);
    QApplication::sendEvent(view.get(), &event);
}

void CanvasFixture::press(QPoint p, Qt::MouseButton button, Qt::KeyboardModifiers modifiers)
{
    // held changes before the event is sent, so a press reports its own button as down and a
    // release reports it as already up, as Qt's own events do.
    held |= button;
    sendMouse(QEvent::MouseButtonPress, p, button, modifiers);
}

void CanvasFixture::move(QPoint p, Qt::KeyboardModifiers modifiers)
{
    sendMouse(QEvent::MouseMove, p, Qt::NoButton, modifiers);
}

void CanvasFixture::release(QPoint p, Qt::MouseButton button, Qt::KeyboardModifiers modifiers)
{
    held &= ~button;
    sendMouse(QEvent::MouseButtonRelease, p, button, modifiers);
}

void CanvasFixture::doubleClick(QPoint p)
{
    press(p);
    release(p);
    // release() cleared the left button, so it is set again for the double-click event and cleared
    // once more by the final release.
    held |= Qt::LeftButton;
    sendMouse(QEvent::MouseButtonDblClick, p, Qt::LeftButton, Qt::NoModifier);
    release(p);
}

void CanvasFixture::drag(const QVector<QPoint>& points)
{
    // Needs at least one point; a single point gives a press and a release there with no move.
    press(points.first());
    for (int i = 1; i < points.size(); ++i)
        move(points[i]);
    release(points.last());
}

void CanvasFixture::key(int key, bool pressed, bool autoRepeat)
{
    QKeyEvent event(pressed ? QEvent::KeyPress : QEvent::KeyRelease, key, Qt::NoModifier, QString(),
                    autoRepeat);
    QApplication::sendEvent(view.get(), &event);
}

void CanvasFixture::wheel(QPoint widgetPoint, int delta)
{
    wheel(widgetPoint, QPoint(0, delta));
}

void CanvasFixture::wheel(QPoint widgetPoint, QPoint angleDelta)
{
    QWheelEvent event(widgetPoint, view->mapToGlobal(widgetPoint), QPoint(), angleDelta,
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(view.get(), &event);
}

QRegion CanvasFixture::paintedRegion()
{
    // Clearing first and then flushing with processEvents() limits the result to repaints queued
    // since the previous call.
    painted = QRegion();
    QApplication::processEvents();
    return painted;
}

QRgb CanvasFixture::maskPixel(int x, int y) const
{
    return document->maskLayer->image->pixel(x, y);
}

QRgb CanvasFixture::donorPixel(int x, int y) const
{
    return document->donorLayer->image->pixel(x, y);
}

int CanvasFixture::countMask(QRgb color) const
{
    const QImage& image = *document->maskLayer->image;
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixel(x, y) == color;
    return count;
}

QImage CanvasFixture::maskCopy() const
{
    return document->maskLayer->image->copy();
}
