#pragma once

#include <QAction>
#include <QImage>
#include <QPoint>
#include <QTemporaryDir>
#include <QVector>
#include <gtest/gtest.h>

class MainView;
class MainWindow;
class SliderSpinBox;

// Application names set and an empty settings store, with the welcome dialog switched off so no
// modal dialog opens behind a test's back.
void useFreshSettings();

// A real main window on a fresh settings store, driven through its actions, keys and canvas.
class WindowTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // The window's own action with this text (menus' actions excluded).
    QAction* action(const QString& text) const;
    MainView* view() const;
    SliderSpinBox* sliderBox(const QString& caption) const;
    // Writes a PNG of the given size (a grey gradient) and opens it through loadFile.
    void openPicture(int width = 200, int height = 150);
    // A left-button drag along picture points on the canvas.
    void drag(const QVector<QPoint>& path);

    MainWindow* window = nullptr;
    QTemporaryDir dir;
};
