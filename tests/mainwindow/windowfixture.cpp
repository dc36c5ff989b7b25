/*
 * Gives window tests a fresh settings store and a shown MainWindow, plus helpers that find its
 * actions, canvas and slider boxes, open a picture, or drag across the canvas. SetUp must run
 * before the helpers, since they all reach through window. openPicture writes into the fixture's
 * temporary directory.
 */
#include "windowfixture.h"

#include "application.h"
#include "mainview.h"
#include "mainwindow.h"
#include "sliderspinbox.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QSettings>
#include <QTest>

void useFreshSettings()
{
    // Registers the embedded resources before any code reads from them.
    Q_INIT_RESOURCE(resources);
    setApplicationNames();
    QSettings settings;
    // clear empties the store so that no value from an earlier test survives.
    settings.clear();
    settings.setValue("Settings/ShowWelcomeScreen", false);
}

void WindowTest::SetUp()
{
    ASSERT_TRUE(dir.isValid());
    useFreshSettings();
    window = new MainWindow;
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
}

void WindowTest::TearDown()
{
    // Closing would ask to save a modified picture; deleting the window directly does not.
    delete window;
}

QAction* WindowTest::action(const QString& text) const
{
    for (QAction* action : window->findChildren<QAction*>())
        if (action->parent() == window && action->text() == text)
            return action;
    // Returns nullptr when no action owned by the window has that text.
    return nullptr;
}

MainView* WindowTest::view() const
{
    return window->findChild<MainView*>();
}

SliderSpinBox* WindowTest::sliderBox(const QString& caption) const
{
    for (SliderSpinBox* box : window->findChildren<SliderSpinBox*>())
        if (box->label->text() == caption)
            return box;
    return nullptr;
}

void WindowTest::openPicture(int width, int height)
{
    QImage picture(width, height, QImage::Format_RGB32);
    // Red follows x and green follows y, both modulo 256, so each point up to 255 in either axis
    // has its own colour.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.setPixel(x, y, qRgb(x % 256, y % 256, 128));
    const QString path = dir.filePath("picture.png");
    ASSERT_TRUE(picture.save(path));
    window->loadFile(path);
    // Success is judged by the view holding a document after loadFile.
    ASSERT_NE(view()->document, nullptr) << "loadFile did not open " << path.toStdString();
}

void WindowTest::drag(const QVector<QPoint>& path)
{
    MainView* canvas = view();
    auto toWidget = [canvas](QPoint p) {
        // A picture point p becomes offset + p * zoomFactor in widget coordinates. At zoom 2 with
        // offset (10, 5), the point (3, 4) maps to (16, 13).
        return (canvas->offset + QPointF(p) * double(canvas->zoomFactor)).toPoint();
    };
    QTest::mousePress(canvas, Qt::LeftButton, Qt::NoModifier, toWidget(path.first()));
    // QTest's moves carry no buttons on every platform; a dragging user's moves do.
    for (const QPoint& p : path) {
        // The event's button is NoButton while its buttons are LeftButton: the move changes no
        // button but reports the left one as held.
        QMouseEvent move(QEvent::MouseMove, toWidget(p), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(canvas, &move);
    }
    QTest::mouseRelease(canvas, Qt::LeftButton, Qt::NoModifier, toWidget(path.last()));
}
