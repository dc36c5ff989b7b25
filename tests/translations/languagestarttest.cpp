/*
 * Starts the main window the way the program does for several stored locales and checks the menu
 * bar titles. The locale saved in the settings picks a catalog through storedLocale and
 * loadCatalog. That catalog is installed before the window is built.
 */
#include "application.h"
#include "mainwindow.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenuBar>
#include <QSettings>
#include <QTranslator>
#include <gtest/gtest.h>
#include <memory>

// The catalogs live in a static library, which drops its resources unless they are referenced.
static void initCatalogResources()
{
#ifdef MENDFILL_HAS_TRANSLATIONS
    Q_INIT_RESOURCE(translations);
#endif
}

namespace {

struct StartCase
{
    const char* name;
    QString locale; // stored under "Settings/Locale"
    QStringList menuTitles;
};

// Prints the case name, so gtest shows it in place of the raw bytes of the parameter.
std::ostream& operator<<(std::ostream& os, const StartCase& start)
{
    return os << start.name;
}

class LanguageStart : public ::testing::TestWithParam<StartCase>
{
protected:
    void SetUp() override
    {
        initCatalogResources();
        // Sets the application names first so QSettings reads and clears the program's own
        // settings; clearing before and after keeps one case's stored locale from reaching the
        // next.
        setApplicationNames();
        QSettings().clear();
    }
    void TearDown() override { QSettings().clear(); }
};

// Start-up as the program does it: the stored locale picks the catalog, which is installed before
// the window is built.
TEST_P(LanguageStart, ShowsTheMenusInTheStoredLanguage)
{
    QSettings().setValue("Settings/Locale", GetParam().locale);
    QTranslator translator;
    // If no catalog loads, no translator is installed and the titles stay English.
    if (loadCatalog(&translator, storedLocale()))
        QCoreApplication::installTranslator(&translator);

    auto window = std::make_unique<MainWindow>();
    QStringList titles;
    // Only actions that open a menu count; their texts are the menu titles.
    for (QAction* action : window->menuBar()->actions()) {
        if (action->menu())
            titles << action->text();
    }
    window.reset();
    QCoreApplication::removeTranslator(&translator);
    EXPECT_EQ(titles.join('|'), GetParam().menuTitles.join('|'));
}

// de_DE finds the German catalog and zh_CN the Chinese one, but pt_PT shows the English titles,
// not the Brazilian ones.
INSTANTIATE_TEST_SUITE_P(
    Locales, LanguageStart,
    ::testing::Values(
        StartCase{"GermanGermany", "de_DE", {"Datei", "Bearbeiten", "Ansicht", "Hilfe"}},
        StartCase{"German", "de", {"Datei", "Bearbeiten", "Ansicht", "Hilfe"}},
        StartCase{"BrazilianPortuguese", "pt_BR", {"Arquivo", "Editar", "Exibir", "Ajuda"}},
        StartCase{"EuropeanPortuguese", "pt_PT", {"File", "Edit", "View", "Help"}},
        StartCase{"ChineseChina", "zh_CN", {"文件", "编辑", "视图", "帮助"}},
        StartCase{"Norwegian", "nb_NO", {"Fil", "Rediger", "Vis", "Hjelp"}},
        StartCase{"Serbian", "sr", {"Датотека", "Уређивање", "Приказ", "Помоћ"}},
        StartCase{"English", "en", {"File", "Edit", "View", "Help"}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
