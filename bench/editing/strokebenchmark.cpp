// A 200-point marker stroke on a 6000 x 4000 picture, driven through a shown canvas as a user
// drags: the live segments while the mouse moves, each followed by the repaint it asked for,
// then the push at the release, which renders the layer once.
#include "document.h"
#include "mainview.h"
#include "markertool.h"
#include "scribble.h"

#include <QApplication>
#include <QMouseEvent>
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

namespace {
const int PictureWidth = 6000;
const int PictureHeight = 4000;
const int StrokePoints = 200;

struct Canvas
{
    Canvas()
    {
        auto* picture = new QImage(PictureWidth, PictureHeight, QImage::Format_RGB32);
        picture->fill(0xFF808080);
        document = std::make_unique<Document>(picture);
        view = std::make_unique<MainView>();
        view->resize(1200, 800);
        marker = std::make_unique<MarkerTool>(view.get(), 40);
        view->setTool(marker.get());
        view->setDocument(document.get());
        view->zoomFactor = 0.2f;
        view->show();
        QApplication::processEvents();
    }
    ~Canvas()
    {
        view->setDocument(nullptr);
        marker.reset();
        view.reset();
    }

    void send(QEvent::Type type, QPointF widgetPoint, Qt::MouseButtons buttons)
    {
        QMouseEvent event(type, widgetPoint, widgetPoint, Qt::LeftButton, buttons, Qt::NoModifier);
        QApplication::sendEvent(view.get(), &event);
        QApplication::processEvents();
    }
    // The i-th point of a wavy stroke across the canvas, in widget coordinates.
    static QPointF strokePoint(int i) { return QPointF(50 + i * 5, 400 + 150 * std::sin(i * 0.1)); }

    std::unique_ptr<Document> document;
    std::unique_ptr<MainView> view;
    std::unique_ptr<MarkerTool> marker;
};

void liveSegments(benchmark::State& state)
{
    Canvas canvas;
    for (auto _ : state) {
        canvas.send(QEvent::MouseButtonPress, Canvas::strokePoint(0), Qt::LeftButton);
        for (int i = 1; i < StrokePoints; ++i)
            canvas.send(QEvent::MouseMove, Canvas::strokePoint(i), Qt::LeftButton);
        state.PauseTiming();
        // Drop the stroke outside the measurement: the push is measured on its own.
        canvas.send(QEvent::MouseButtonRelease, Canvas::strokePoint(StrokePoints - 1),
                    Qt::NoButton);
        canvas.document->undoStack.undo();
        QApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(liveSegments)->Unit(benchmark::kMillisecond);

void wholeStrokeWithPush(benchmark::State& state)
{
    Canvas canvas;
    for (auto _ : state) {
        canvas.send(QEvent::MouseButtonPress, Canvas::strokePoint(0), Qt::LeftButton);
        for (int i = 1; i < StrokePoints; ++i)
            canvas.send(QEvent::MouseMove, Canvas::strokePoint(i), Qt::LeftButton);
        canvas.send(QEvent::MouseButtonRelease, Canvas::strokePoint(StrokePoints - 1),
                    Qt::NoButton);
        state.PauseTiming();
        canvas.document->undoStack.undo();
        QApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(wholeStrokeWithPush)->Unit(benchmark::kMillisecond);
} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
