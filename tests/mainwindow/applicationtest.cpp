// Runs on the program's own application object instead of the shared GUI test main.
#include "application.h"
#include "mainview.h"
#include "mainwindow.h"

#include <QFileOpenEvent>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(Application, FileOpenEventOpensThePictureInTheMainWindow)
{
    QTemporaryDir dir;
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    const QString path = dir.filePath("opened.png");
    ASSERT_TRUE(picture.save(path));

    // The cast holds because this file's main makes an Application.
    auto* app = static_cast<Application*>(QCoreApplication::instance());
    QSettings().setValue("Settings/ShowWelcomeScreen", false);
    auto* window = new MainWindow;
    // The application opens files into the window set here; without it the event has no window to
    // open into.
    app->mainWindow = window;

    QFileOpenEvent event(path);
    EXPECT_TRUE(QCoreApplication::sendEvent(app, &event));
    EXPECT_NE(window->findChild<MainView*>()->document, nullptr);
    // The window's file path is the canonical form of the opened path.
    EXPECT_EQ(window->windowFilePath(), QFileInfo(path).canonicalFilePath());

    // Cleared before the delete, so the application keeps no pointer to a deleted window.
    app->mainWindow = nullptr;
    delete window;
}

int main(int argc, char** argv)
{
    // Uses the offscreen platform unless one is already set, so the test can run without a
    // display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The Application must exist before the tests run, since the test takes it from
    // QCoreApplication::instance().
    Application app(argc, argv);
    setApplicationNames();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
