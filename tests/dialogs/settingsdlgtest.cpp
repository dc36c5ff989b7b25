/*
 * Checks the preferences dialog's language combo box. It covers entry widths under the program's
 * style sheet, the order of codes and names, which entry starts out current for each stored
 * Settings/Locale value, and that only Ok stores a change. The fixture empties the settings and
 * the system locale is German, so an absent key means de_DE. itemCodes and itemTexts read each
 * row's data and text in row order for whole-list comparison.
 */
#include "settingsdlg.h"
#include "application.h"
#include "dialogtesting.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLocale>
#include <QTest>

// The style sheet lives in a static library, which drops its resources unless they are referenced.
static void initStyleResources()
{
    Q_INIT_RESOURCE(resources);
}

namespace {

const QString localeKey = QStringLiteral("Settings/Locale");

QStringList itemCodes(const QComboBox* box)
{
    QStringList codes;
    for (int i = 0; i < box->count(); ++i)
        codes << box->itemData(i).toString();
    return codes;
}

QStringList itemTexts(const QComboBox* box)
{
    QStringList texts;
    for (int i = 0; i < box->count(); ++i)
        texts << box->itemText(i);
    return texts;
}

using SettingsDlgTest = DialogTest;

// The open list draws its entries with the style sheet's padding; each must get the width it asks
// for, or the longest names lose their last letters.
TEST_F(SettingsDlgTest, OpenListShowsEveryLanguageNameWhole)
{
    initStyleResources();
    // The style sheet is applied to the whole application, so it is reset after the block to keep
    // it out of later tests.
    qApp->setStyleSheet(readStyleSheet(":/style.css"));
    {
        SettingsDlg dialog(nullptr);
        dialog.show();
        // The dialog and then the popup must be exposed before widths are read, since sizes are
        // only final once laid out on screen.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        auto* box = dialog.findChild<QComboBox*>();
        box->showPopup();
        QAbstractItemView* list = box->view();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(list->window()));
        for (int row = 0; row < box->count(); ++row) {
            const QString name = box->itemText(row);
            // The width languageEntryWidth reports for each row's name must fit inside the open
            // list's viewport.
            EXPECT_GE(list->viewport()->width(), languageEntryWidth(box, name))
                << name.toStdString();
        }
        box->hidePopup();
    }
    qApp->setStyleSheet(QString());
}

TEST_F(SettingsDlgTest, ListsEnglishThenTheCatalogsByFileName)
{
    SettingsDlg dialog(nullptr);
    auto* box = dialog.findChild<QComboBox*>();
    // English comes first and the rest follow catalog file-name order, which is why "es" follows
    // "de" although the texts are English names.
    EXPECT_EQ(itemCodes(box), QStringList({"en", "ar", "de", "es", "fr", "it", "ja", "ko", "nb_NO",
                                           "pt_BR", "ru", "sr", "tr", "zh"}));
    EXPECT_EQ(itemTexts(box),
              QStringList({"English", "Arabic", "German", "Spanish", "French", "Italian",
                           "Japanese", "Korean", "Norwegian Bokmal", "Portuguese", "Russian",
                           "Serbian", "Turkish", "Chinese"}));
}

struct CurrentLanguageCase
{
    const char* name;
    QVariant stored;
    QString current;
};

class CurrentLanguage : public DialogTest, public ::testing::WithParamInterface<CurrentLanguageCase>
{
};

// The current item is the language the program runs in: the catalog the stored code (or the
// system locale) loads at start-up, found by cutting off the country part; English when none.
TEST_P(CurrentLanguage, IsTheLanguageTheStoredCodeStartsIn)
{
    // Guards the premise of every case: the LC_ALL value set in the test helpers must have
    // produced the de_DE system locale.
    ASSERT_EQ(QLocale::system().name(), QStringLiteral("de_DE"));
    const CurrentLanguageCase& c = GetParam();
    store(localeKey, c.stored);
    SettingsDlg dialog(nullptr);
    EXPECT_EQ(dialog.selectedLocale(), c.current);
    EXPECT_EQ(dialog.findChild<QComboBox*>()->currentData().toString(), c.current);
}

// Exact catalog codes stay as they are. With a country part, the part is cut when that language
// has a catalog, so ru_RU gives ru and zh_CN gives zh. pt_PT gives en, because pt has no catalog
// of its own. "DE" gives en, so matching is case-sensitive. An absent key uses the system's de_DE
// and gives de.
INSTANTIATE_TEST_SUITE_P(
    Stored, CurrentLanguage,
    ::testing::Values(CurrentLanguageCase{"German", QStringLiteral("de"), "de"},
                      CurrentLanguageCase{"BrazilianPortuguese", QStringLiteral("pt_BR"), "pt_BR"},
                      CurrentLanguageCase{"Norwegian", QStringLiteral("nb_NO"), "nb_NO"},
                      CurrentLanguageCase{"English", QStringLiteral("en"), "en"},
                      CurrentLanguageCase{"LanguageWithCountry", QStringLiteral("ru_RU"), "ru"},
                      CurrentLanguageCase{"ChineseChina", QStringLiteral("zh_CN"), "zh"},
                      CurrentLanguageCase{"CountryWithoutCatalog", QStringLiteral("pt_PT"), "en"},
                      CurrentLanguageCase{"OtherCase", QStringLiteral("DE"), "en"},
                      CurrentLanguageCase{"Unknown", QStringLiteral("xx"), "en"},
                      CurrentLanguageCase{"NothingGermanSystem", QVariant(), "de"}),
    [](const auto& info) { return std::string(info.param.name); });

struct LanguageChoiceCase
{
    const char* name;
    QVariant stored;
    int downPresses;
    Ending ending;
    QVariant afterwards;
};

class LanguageChoice : public DialogTest, public ::testing::WithParamInterface<LanguageChoiceCase>
{
};

TEST_P(LanguageChoice, IsStoredOnlyByOk)
{
    const LanguageChoiceCase& c = GetParam();
    store(localeKey, c.stored);
    SettingsDlg dialog(nullptr);
    auto* box = dialog.findChild<QComboBox*>();

    // The exec() result is ignored here; the stored value alone shows the outcome.
    execWith(dialog, [&] {
        box->setFocus();
        // Each Down press moves the current entry one row, so from de at row 3 one press reaches
        // es.
        for (int i = 0; i < c.downPresses; ++i)
            QTest::keyClick(box, Qt::Key_Down);
        end(dialog, c.ending);
    });
    EXPECT_EQ(stored(localeKey), c.afterwards);
}

// Ok with no change still stores the current entry, so an absent key stores de and ru_RU stores
// ru. From tr at row 12, one press reaches zh, the last row.
INSTANTIATE_TEST_SUITE_P(
    Choices, LanguageChoice,
    ::testing::Values(LanguageChoiceCase{"NextLanguageOk", QStringLiteral("de"), 1, Ending::Ok,
                                         QStringLiteral("es")},
                      LanguageChoiceCase{"NextLanguageCancel", QStringLiteral("de"), 1,
                                         Ending::Cancel, QStringLiteral("de")},
                      LanguageChoiceCase{"NextLanguageEsc", QStringLiteral("de"), 1, Ending::Esc,
                                         QStringLiteral("de")},
                      LanguageChoiceCase{"NextLanguageClose", QStringLiteral("de"), 1,
                                         Ending::Close, QStringLiteral("de")},
                      LanguageChoiceCase{"NothingStoredOkKeepsTheSystemLanguage", QVariant(), 0,
                                         Ending::Ok, QStringLiteral("de")},
                      LanguageChoiceCase{"CountryPartOkKeepsItsLanguage", QStringLiteral("ru_RU"),
                                         0, Ending::Ok, QStringLiteral("ru")},
                      LanguageChoiceCase{"NothingStoredCancelStoresNothing", QVariant(), 2,
                                         Ending::Cancel, QVariant()},
                      LanguageChoiceCase{"LastLanguageOk", QStringLiteral("tr"), 1, Ending::Ok,
                                         QStringLiteral("zh")}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
