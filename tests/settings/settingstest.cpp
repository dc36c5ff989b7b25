// The settings store: every reader's default, the recent-files list as the File menu shows it,
// the last folder and the window geometry.
#include "application.h"
#include "mainwindow.h"
#include "messagedlg.h"
#include "qualitydlg.h"
#include "welcomedlg.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <gtest/gtest.h>

#include <memory>

namespace {
// Returns the first standard pictures folder the platform reports, or the home folder when it
// reports none; lastFolder() is expected to fall back to this value.
QString firstPictureLocation()
{
    const QStringList locations =
        QStandardPaths::standardLocations(QStandardPaths::PicturesLocation);
    return locations.isEmpty() ? QDir::homePath() : locations.first();
}

class SettingsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Names are set before any QSettings() is built, because a default-constructed QSettings
        // picks its store from the application's organization and application names; clearing
        // afterwards gives every test an empty store, so each reader returns its default.
        setApplicationNames();
        QSettings().clear();
    }
};

// A window over a folder of small pictures, with the welcome dialog off.
class RecentFilesTest : public SettingsTest
{
protected:
    void SetUp() override
    {
        SettingsTest::SetUp();
        // The flag is stored before the MainWindow is built, so the window starts with it already
        // in place; ASSERT_TRUE leaves SetUp before any window exists if the temporary folder
        // could not be made.
        QSettings().setValue("Settings/ShowWelcomeScreen", false);
        ASSERT_TRUE(folder.isValid());
        window = std::make_unique<MainWindow>();
    }

    // Writes an 8 x 6 grey PNG only the first time a name is asked for; later calls just return
    // the same path, so a test can call picture("f.png") again to build its expected list.
    QString picture(const QString& name)
    {
        const QString path = folder.filePath(name);
        if (!QFile::exists(path)) {
            QImage image(8, 6, QImage::Format_RGB32);
            image.fill(Qt::gray);
            EXPECT_TRUE(image.save(path, "PNG"));
        }
        return path;
    }

    // Gives the RecentFileList group as "key=value" strings in the order childKeys() returns them,
    // e.g. {"File1=<folder>/a.png"} after one open.
    static QStringList storedList()
    {
        QSettings settings;
        settings.beginGroup("RecentFileList");
        QStringList files;
        for (const QString& key : settings.childKeys())
            files << key + "=" + settings.value(key).toString();
        return files;
    }

    // The texts of the visible entries of the Recent Files menu, top to bottom.
    static QStringList menuEntries(MainWindow* window)
    {
        QStringList texts;
        // Separators, hidden slots and the Clear List action are left out, so an empty result
        // means no file is listed.
        for (QAction* action : recentMenu(window)->actions())
            if (!action->isSeparator() && action->isVisible() && action != clearList(window))
                texts << action->text();
        return texts;
    }

    static QMenu* recentMenu(MainWindow* window)
    {
        // The '&' mnemonic marker is stripped before comparing, so the title matches however its
        // shortcut letter is marked; ADD_FAILURE records the miss without ending the test.
        for (QMenu* menu : window->findChildren<QMenu*>())
            if (menu->title().remove('&') == "Recent Files")
                return menu;
        ADD_FAILURE() << "no Recent Files menu";
        return nullptr;
    }

    static QAction* clearList(MainWindow* window)
    {
        for (QAction* action : recentMenu(window)->actions())
            if (action->text().remove('&') == "Clear List")
                return action;
        ADD_FAILURE() << "no Clear List entry";
        return nullptr;
    }

    QAction* entry(const QString& text)
    {
        for (QAction* action : recentMenu(window.get())->actions())
            if (action->text() == text)
                return action;
        ADD_FAILURE() << "no entry " << text.toStdString();
        return nullptr;
    }

    QTemporaryDir folder;
    std::unique_ptr<MainWindow> window;
};
} // namespace

// With the store cleared by SetUp, each reader yields its built-in default; the locale follows the
// system locale and the folder the pictures location.
TEST_F(SettingsTest, EveryReaderHasItsDefault)
{
    EXPECT_EQ(storedMarkerSize(), 40);
    EXPECT_EQ(storedTolerance(), 30);
    EXPECT_EQ(defaultQuality(), 85);
    EXPECT_EQ(storedFormatIndex(), 2);
    EXPECT_TRUE(showWelcomeScreen());
    EXPECT_EQ(storedLocale(), QLocale::system().name());
    EXPECT_EQ(lastFolder(), firstPictureLocation());
}

TEST_F(SettingsTest, StoredFormatOutsideTheFilterListFallsBackToPng)
{
    struct Case
    {
        QVariant stored;
        int expected;
    };
    // Indices 0 and 3 are kept; -1, 4 and 1000 lie outside the filter list and give 2; the string
    // "1" reads as index 1, while "PNG", which is no number, gives 0 rather than 2.
    const Case cases[] = {{0, 0}, {3, 3}, {-1, 2}, {4, 2}, {1000, 2}, {"1", 1}, {"PNG", 0}};
    for (const Case& c : cases) {
        QSettings().setValue("Settings/Format", c.stored);
        EXPECT_EQ(storedFormatIndex(), c.expected) << c.stored.toString().toStdString();
    }
}

// Only an existing folder is returned as stored: the "/gone" child of the temporary folder is
// never made, and an empty value counts as missing, so both fall back.
TEST_F(SettingsTest, LastFolderIsTheStoredFolderOnlyWhileItExists)
{
    QTemporaryDir existing;
    ASSERT_TRUE(existing.isValid());
    QSettings().setValue("Settings/Folder", existing.path());
    EXPECT_EQ(lastFolder(), existing.path());

    QSettings().setValue("Settings/Folder", existing.path() + "/gone");
    EXPECT_EQ(lastFolder(), firstPictureLocation());

    QSettings().setValue("Settings/Folder", QString());
    EXPECT_EQ(lastFolder(), firstPictureLocation());
}

// The window path is compared in canonical form, while the recent list holds the path exactly as
// passed to loadFile; the stored folder is the picture's parent, normalised through QDir.
TEST_F(RecentFilesTest, OpeningAFileRecordsItAndItsFolder)
{
    const QString a = picture("a.png");
    window->loadFile(a);

    EXPECT_EQ(window->windowFilePath(), QFileInfo(a).canonicalFilePath());
    EXPECT_FALSE(window->isWindowModified());
    EXPECT_EQ(QSettings().value("Settings/Folder").toString(), QDir(folder.path()).path());
    EXPECT_EQ(lastFolder(), QDir(folder.path()).path());
    EXPECT_EQ(storedList(), QStringList{"File1=" + a});
    EXPECT_EQ(menuEntries(window.get()), QStringList{"1 a.png"});
    EXPECT_TRUE(clearList(window.get())->isEnabled());
}

TEST_F(RecentFilesTest, ReopeningAFileMovesItToTheFront)
{
    const QString a = picture("a.png");
    const QString b = picture("b.png");
    window->loadFile(a);
    window->loadFile(b);
    window->loadFile(a);

    EXPECT_EQ(storedList(), (QStringList{"File1=" + a, "File2=" + b}));
    EXPECT_EQ(menuEntries(window.get()), (QStringList{"1 a.png", "2 b.png"}));
}

TEST_F(RecentFilesTest, OnlyTheFiveNewestOfSevenRemain)
{
    const QStringList names{"a.png", "b.png", "c.png", "d.png", "e.png", "f.png", "g&h.png"};
    for (const QString& name : names)
        window->loadFile(picture(name));

    EXPECT_EQ(storedList(), (QStringList{"File1=" + picture("g&h.png"), "File2=" + picture("f.png"),
                                         "File3=" + picture("e.png"), "File4=" + picture("d.png"),
                                         "File5=" + picture("c.png")}));
    // A "&" in a name is shown as itself, not as a shortcut marker.
    EXPECT_EQ(menuEntries(window.get()),
              (QStringList{"1 g&&h.png", "2 f.png", "3 e.png", "4 d.png", "5 c.png"}));
}

// The list tells files apart by the string given, so "a.png" opened relative to the current folder
// and its absolute path make two entries, though both lead to the same canonical window path.
TEST_F(RecentFilesTest, TheSameFileUnderTwoNamesGivesTwoEntries)
{
    const QString absolute = picture("a.png");
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(folder.path()));
    window->loadFile("a.png");
    const QString pathFromRelative = window->windowFilePath();
    window->loadFile(absolute);
    // The current folder is restored before the expectations run, so a failing check cannot leave
    // it changed for later tests.
    QDir::setCurrent(previous);

    EXPECT_EQ(storedList(), (QStringList{"File1=" + absolute, "File2=a.png"}));
    EXPECT_EQ(pathFromRelative, window->windowFilePath()) << "the window path is canonical";
}

TEST_F(RecentFilesTest, ChoosingAnEntryOpensItsFile)
{
    const QString a = picture("a.png");
    const QString b = picture("b.png");
    window->loadFile(a);
    window->loadFile(b);

    entry("2 a.png")->trigger();
    EXPECT_EQ(window->windowFilePath(), QFileInfo(a).canonicalFilePath());
    EXPECT_EQ(menuEntries(window.get()), (QStringList{"1 a.png", "2 b.png"}));
}

TEST_F(RecentFilesTest, AnEntryWhoseFileIsGoneReportsItAndStaysListed)
{
    const QString a = picture("a.png");
    const QString b = picture("b.png");
    window->loadFile(a);
    window->loadFile(b);
    ASSERT_TRUE(QFile::remove(a));

    QString shown;
    // The error dialog is modal, so trigger() does not return while it is open; a zero-delay timer
    // fires inside the dialog's event loop, records its text and clicks OK. With no modal
    // MessageDlg open it does nothing and shown stays empty.
    QTimer::singleShot(0, [&shown] {
        auto* dialog = qobject_cast<MessageDlg*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        shown = dialog->label->text();
        for (QAbstractButton* button : dialog->findChildren<QAbstractButton*>())
            if (button->text() == "OK")
                QTest::mouseClick(button, Qt::LeftButton);
    });
    entry("2 a.png")->trigger();

    EXPECT_EQ(shown, "Cannot read file " + a + ".");
    EXPECT_TRUE(window->windowFilePath().isEmpty());
    // The failed open leaves the order alone: a.png keeps second place instead of moving up.
    EXPECT_EQ(menuEntries(window.get()), (QStringList{"1 b.png", "2 a.png"}));
}

TEST_F(RecentFilesTest, ClearListEmptiesTheMenuAlsoAfterARestart)
{
    window->loadFile(picture("a.png"));
    window->loadFile(picture("b.png"));

    clearList(window.get())->trigger();
    EXPECT_TRUE(menuEntries(window.get()).isEmpty());
    EXPECT_FALSE(clearList(window.get())->isEnabled());

    // The first window is destroyed and a new one built from the stored settings alone, so the
    // cleared list must have reached the store.
    window.reset();
    MainWindow restarted;
    EXPECT_TRUE(menuEntries(&restarted).isEmpty());
    EXPECT_FALSE(clearList(&restarted)->isEnabled());
}

TEST_F(RecentFilesTest, EveryOpenWindowFollowsTheList)
{
    MainWindow other;
    window->loadFile(picture("a.png"));
    EXPECT_EQ(menuEntries(&other), QStringList{"1 a.png"});
}

TEST_F(RecentFilesTest, ClosingTheWindowStoresItsGeometryForTheNextStart)
{
    window.release()->deleteLater(); // replaced by a window that deletes itself on close
    auto* first = new MainWindow;
    first->setGeometry(120, 80, 1000, 700);
    first->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(first));
    // The size is read after the window is exposed, since the window system may not grant the 1000
    // x 700 asked for; the next window is compared with this actual size.
    const QSize size = first->size();
    ASSERT_TRUE(first->close());
    EXPECT_FALSE(QSettings().value("Settings/MainWindowGeometry").toByteArray().isEmpty());

    MainWindow next;
    EXPECT_EQ(next.size(), size);
    EXPECT_TRUE(next.normalGeometry().isValid()) << "the window opens normally, not maximized";
}
