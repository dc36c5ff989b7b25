#include "application.h"
#include "mainwindow.h"
#include "windowfixture.h"

#include <QApplication>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QTranslator>

// The style sheet and catalogs live in a static library, which drops its resources unless they
// are referenced.
static void initResources()
{
#ifdef MENDFILL_HAS_TRANSLATIONS
    Q_INIT_RESOURCE(translations);
#endif
    Q_INIT_RESOURCE(resources);
}

namespace {

// Each language the program can start in: English and every embedded catalog.
const char* const languages[] = {"en", "ar",    "de",    "es", "fr", "it", "ja",
                                 "ko", "nb_NO", "pt_BR", "ru", "sr", "tr", "zh"};

// The window in one language with the program's style sheet, both in place before it is built,
// as at start-up.
class ToolBarFit : public WindowTest, public ::testing::WithParamInterface<const char*>
{
protected:
    void SetUp() override
    {
        initResources();
        const QString locale = QString::fromLatin1(GetParam());
        if (locale != QLatin1String("en")) {
            ASSERT_TRUE(loadCatalog(&translator, locale)) << GetParam();
            QCoreApplication::installTranslator(&translator);
        }
        qApp->setStyleSheet(readStyleSheet(":/style.css"));
        WindowTest::SetUp();
    }

    void TearDown() override
    {
        WindowTest::TearDown();
        qApp->setStyleSheet(QString());
        QCoreApplication::removeTranslator(&translator);
    }

    // The titles of the shown toolbars that hide buttons behind their extension arrow.
    QStringList toolBarsWithHiddenButtons() const
    {
        window->resize(window->minimumSize());
        QCoreApplication::processEvents();
        QStringList crowded;
        for (QToolBar* toolBar : window->findChildren<QToolBar*>()) {
            auto* extension = toolBar->findChild<QToolButton*>("qt_toolbar_ext_button");
            if (toolBar->isVisible() && extension && extension->isVisible())
                crowded << toolBar->windowTitle();
        }
        return crowded;
    }

    QTranslator translator;
};

TEST_P(ToolBarFit, MinimumSizeShowsEveryToolBarButton)
{
    EXPECT_GE(window->minimumWidth(), 950);
    EXPECT_GE(window->minimumHeight(), 600);
    EXPECT_EQ(toolBarsWithHiddenButtons().join(", ").toStdString(), "") << "without a picture";

    // A picture brings the Marker toolbar; the magic wand swaps it for the wider tolerance bar.
    openPicture();
    EXPECT_EQ(toolBarsWithHiddenButtons().join(", ").toStdString(), "") << "with the marker";
    QTest::mouseClick(window->findChild<QToolButton*>("magicWandBtn"), Qt::LeftButton);
    EXPECT_EQ(toolBarsWithHiddenButtons().join(", ").toStdString(), "") << "with the magic wand";
}

INSTANTIATE_TEST_SUITE_P(Languages, ToolBarFit, ::testing::ValuesIn(languages),
                         [](const auto& info) { return std::string(info.param); });

} // namespace
