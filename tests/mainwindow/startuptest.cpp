/*
 * Exercises start-up: the application names that place the settings file, the stored locale and
 * its fallback, how a locale picks a translation catalog, reading the style sheet, the first
 * settings a window writes, and the window's minimum and restored geometry. Most tests begin with
 * useFreshSettings so that no earlier run leaves state behind. The last two start the built
 * program as a separate headless process and read the settings file it writes to see what it did.
 */
#include "application.h"
#include "mainwindow.h"
#include "windowfixture.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

TEST(StartUp, NamesPlaceTheSettingsStoreUnderOrganizationAndApplication)
{
    useFreshSettings();
    EXPECT_EQ(QCoreApplication::applicationName(), "Mendfill");
    EXPECT_EQ(QCoreApplication::organizationName(), "Ostvale");
    EXPECT_EQ(QGuiApplication::applicationDisplayName(), "Mendfill");

    QSettings settings;
    // The settings file is expected under XDG_CONFIG_HOME, in a folder named after the
    // organization, with the application name as its base name.
    const QString expected = QDir(qEnvironmentVariable("XDG_CONFIG_HOME")).filePath("Ostvale");
    EXPECT_EQ(QFileInfo(settings.fileName()).absolutePath(), QDir::cleanPath(expected));
    EXPECT_EQ(QFileInfo(settings.fileName()).completeBaseName(), "Mendfill");
}

TEST(StartUp, StoredLocaleFallsBackToTheSystemLocale)
{
    useFreshSettings();
    // With nothing stored, the system locale's name is returned.
    EXPECT_EQ(storedLocale(), QLocale::system().name());
    QSettings().setValue("Settings/Locale", "pt_BR");
    EXPECT_EQ(storedLocale(), "pt_BR");
    // A key written as a full path and one written inside a group reach the same entry, so
    // storedLocale reads "Settings/Locale" either way.
    QSettings settings;
    settings.beginGroup("Settings");
    settings.setValue("Locale", "nb_NO");
    EXPECT_EQ(storedLocale(), "nb_NO");
}

TEST(StartUp, CatalogLookupCutsTheLocaleAtItsLastDelimiter)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Every catalog is a copy of one test file. Only the names differ, so the lookup is judged by
    // which file name was loaded.
    for (const char* name : {"de", "pt_BR", "zh", "nb_NO", "sr"})
        ASSERT_TRUE(QFile::copy(TEST_CATALOG, dir.filePath(QString("mendfill_%1.qm").arg(name))));

    const struct
    {
        const char* locale;
        const char* file; // empty: no catalog, English source texts
    } cases[] = {
        {"de_DE", "mendfill_de.qm"},
        {"pt_BR", "mendfill_pt_BR.qm"},
        {"pt_PT", ""},
        {"zh_CN", "mendfill_zh.qm"},
        {"nb_NO", "mendfill_nb_NO.qm"},
        {"en", ""},
        {"sr_Latn_RS", "mendfill_sr.qm"},
        {"", ""},
    };
    // The expected files imply trailing parts are dropped until a catalog matches. de_DE ends at
    // de, pt_PT reaches pt with no catalog, and sr_Latn_RS passes sr_Latn on the way to sr. en and
    // the empty locale find nothing.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale);
        QTranslator translator;
        const bool found = loadCatalog(&translator, c.locale, dir.path());
        // A case expects a catalog exactly when its file name is non-empty.
        EXPECT_EQ(found, *c.file != '\0');
        if (found) {
            EXPECT_EQ(QFileInfo(translator.filePath()).fileName(), c.file);
        }
    }
}

TEST(StartUp, WindowBuiltAfterTheCatalogIsInstalledShowsTranslatedTexts)
{
    useFreshSettings();
    QTemporaryDir dir;
    ASSERT_TRUE(QFile::copy(TEST_CATALOG, dir.filePath("mendfill_de.qm")));
    QTranslator translator;
    ASSERT_TRUE(loadCatalog(&translator, "de_DE", dir.path()));
    // The translator is installed only while the window is built. The translated status text
    // checked afterwards must therefore have been set during construction.
    QCoreApplication::installTranslator(&translator);
    auto* window = new MainWindow;
    QCoreApplication::removeTranslator(&translator);

    EXPECT_EQ(window->statusBar()->currentMessage(), "Bereit");
    delete window;
}

TEST(StartUp, StyleSheetIsReadUpToTheFirstZeroByte)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("style.css");
    QFile file(path);
    ASSERT_TRUE(file.open(QFile::WriteOnly));
    // 44 bytes: the 36-byte sheet, which includes a two-byte UTF-8 sequence, then a zero byte and
    // 7 bytes of garbage. Passing the length keeps the embedded zero, which the C-string
    // constructor would stop at.
    file.write(QByteArray("QWidget { color: #e0e0e0; } /* \xc3\xa9 */\0garbage", 44));
    file.close();

    EXPECT_EQ(readStyleSheet(path),
              QString::fromUtf8("QWidget { color: #e0e0e0; } /* \xc3\xa9 */"));
    // A file that cannot be opened gives a null QString.
    EXPECT_EQ(readStyleSheet(dir.filePath("missing.css")), QString());
}

TEST(StartUp, FirstWindowStoresTheToleranceButNotTheMarkerSize)
{
    useFreshSettings();
    auto* window = new MainWindow;
    QSettings settings;
    // A fresh window is expected to write the tolerance default of 30 but not to store a marker
    // size.
    EXPECT_EQ(settings.value("Settings/MagicWandTolerance").toInt(), 30);
    EXPECT_FALSE(settings.contains("Settings/MarkerSize"));
    delete window;
}

TEST(StartUp, WindowCannotBeMadeSmallerThanItsMinimum)
{
    useFreshSettings();
    auto* window = new MainWindow;
    // Asking for 300 by 200 is expected to be refused, leaving the window at least 950 by 600.
    window->resize(300, 200);
    window->show();
    EXPECT_GE(window->width(), 950);
    EXPECT_GE(window->height(), 600);
    delete window;
}

TEST(StartUp, FirstRunOpensMaximizedLaterRunsTheClosedWindowsGeometry)
{
    const struct
    {
        const char* previousRun; // "": first run; "normal" or "maximized": how it was closed
        bool maximized;
    } cases[] = {{"", true}, {"normal", false}, {"maximized", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.previousRun);
        useFreshSettings();
        const QRect closedAt(120, 90, 1000, 700);
        // For a later run, a first window is shown and closed so that its geometry and state are
        // stored for the next one.
        if (*c.previousRun) {
            auto* previous = new MainWindow;
            previous->setGeometry(closedAt);
            if (QString(c.previousRun) == "maximized")
                previous->showMaximized();
            else
                previous->show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(previous));
            ASSERT_TRUE(previous->close()); // deletes itself
            // Flushing deferred deletes destroys the closed window now, so it is gone before the
            // next window is built.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        auto* window = new MainWindow;
        // The new window is expected to open maximized on a first run, and otherwise the way the
        // previous window was closed.
        showMainWindow(window);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        EXPECT_EQ(window->isMaximized(), c.maximized);
        if (*c.previousRun) {
            // Even when maximized, the normal geometry is expected to keep the 1000 by 700 size it
            // was closed at.
            EXPECT_EQ(window->normalGeometry().size(), closedAt.size());
        }
        delete window;
    }
}

// The built program runs headless with a settings store of its own under home.
QProcessEnvironment programEnvironment(const QTemporaryDir& home)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.insert("HOME", home.path());
    environment.insert("XDG_CONFIG_HOME", home.filePath("config"));
    return environment;
}

TEST(StartUp, OptionLikeArgumentEndsTheProgramWithExitCodeOne)
{
    // Each option-like argument, even with a picture path after it, is expected to end the program
    // with exit code 1 and a message on standard error.
    for (const char* argument : {"-x", "--help", "--version"}) {
        SCOPED_TRACE(argument);
        QTemporaryDir home;
        QProcess program;
        program.setProcessEnvironment(programEnvironment(home));
        program.start(MENDFILL_PROGRAM, {argument, home.filePath("picture.png")});
        // Waits up to 30 seconds for the process to end.
        ASSERT_TRUE(program.waitForFinished(30000));
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program.exitCode(), 1);
        EXPECT_FALSE(program.readAllStandardError().isEmpty());
        // The window was built (and stored its tolerance) but never closed normally.
        QSettings stored(home.filePath("config/Ostvale/Mendfill.conf"), QSettings::IniFormat);
        EXPECT_FALSE(stored.contains("Settings/MainWindowGeometry"));
        // An empty recent-files group shows the picture path given after the option was not
        // opened.
        EXPECT_TRUE(stored.childGroups().filter("RecentFileList").isEmpty());
    }
}

TEST(StartUp, FirstPositionalArgumentOpensAsAPicture)
{
    QTemporaryDir home;
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::gray);
    const QString first = home.filePath("first.png");
    const QString second = home.filePath("second.png");
    ASSERT_TRUE(picture.save(first));
    ASSERT_TRUE(picture.save(second));
    const QString store = home.filePath("config/Ostvale/Mendfill.conf");
    // The welcome screen is switched off in the program's own store so that no dialog holds up the
    // run.
    QSettings(store, QSettings::IniFormat).setValue("Settings/ShowWelcomeScreen", false);

    QProcess program;
    program.setProcessEnvironment(programEnvironment(home));
    program.start(MENDFILL_PROGRAM, {first, second});
    ASSERT_TRUE(program.waitForStarted());
    // Opening a file records it in the recent-files list, which is the trace the run leaves.
    const bool opened = QTest::qWaitFor(
        [&] {
            return !QSettings(store, QSettings::IniFormat).value("RecentFileList/File1").isNull();
        },
        20000);
    QSettings stored(store, QSettings::IniFormat);
    EXPECT_TRUE(opened);
    EXPECT_EQ(stored.value("RecentFileList/File1").toString(), first);
    // Only the first positional argument is opened, so the second leaves no File2 entry.
    EXPECT_FALSE(stored.contains("RecentFileList/File2"));
    // The program keeps running with its window open, so it is killed once the check is done.
    program.kill();
    program.waitForFinished();
}
