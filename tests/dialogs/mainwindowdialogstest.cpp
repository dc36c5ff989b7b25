/*
 * Checks that each Help entry of the main window either opens its web page through the fixture's
 * recorder or shows its dialog modally. A zero-delay timer is queued before the action fires. Once
 * the dialog's event loop runs, the timer finds the modal dialog, records its class name and
 * rejects it, so trigger() returns. A separate test checks the query and path of the maker's
 * pages.
 */
#include "dialogtesting.h"
#include "mainwindow.h"

#include <QAction>
#include <QApplication>
#include <QTimer>
#include <memory>

namespace {

struct HelpEntryCase
{
    const char* name;
    QString actionText;
    // page and dialogClass are used one at a time: dialogClass is null when page is set.
    std::function<QUrl()> page; // empty when the entry opens a dialog
    const char* dialogClass;
};

class HelpEntry : public DialogTest, public ::testing::WithParamInterface<HelpEntryCase>
{
};

// Actions that own a menu are skipped, so a submenu titled like an entry is never returned. When
// nothing matches, the failure is recorded and null is returned.
QAction* actionWithText(QWidget& window, const QString& text)
{
    for (QAction* action : window.findChildren<QAction*>()) {
        if (action->text() == text && !action->menu())
            return action;
    }
    ADD_FAILURE() << "no action " << text.toStdString();
    return nullptr;
}

TEST_P(HelpEntry, OpensItsPageOrDialog)
{
    const HelpEntryCase& c = GetParam();
    auto window = std::make_unique<MainWindow>();
    QAction* action = actionWithText(*window, c.actionText);
    ASSERT_TRUE(action);

    QString shownDialog;
    // The timer must be queued before trigger(), because a dialog entry blocks inside exec(). For
    // a page entry no modal widget exists, so shownDialog stays empty.
    QTimer::singleShot(0, [&shownDialog] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            shownDialog = dialog->metaObject()->className();
            dialog->reject();
        }
    });
    action->trigger();

    // An empty std::function selects the dialog branch.
    if (c.page) {
        EXPECT_EQ(openedPages, QList<QUrl>{c.page()});
        EXPECT_TRUE(shownDialog.isEmpty());
    } else {
        EXPECT_TRUE(openedPages.isEmpty());
        EXPECT_EQ(shownDialog, QString::fromLatin1(c.dialogClass));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Entries, HelpEntry,
    ::testing::Values(HelpEntryCase{"Help", "Help", WebPages::tutorials, nullptr},
                      HelpEntryCase{"Share", "Share", WebPages::share, nullptr},
                      HelpEntryCase{"Twitter", "Twitter", WebPages::twitter, nullptr},
                      HelpEntryCase{"Welcome", "Welcome", {}, "WelcomeDlg"},
                      HelpEntryCase{"About", "About", {}, "AboutDlg"},
                      HelpEntryCase{"Preferences", "Preferences", {}, "SettingsDlg"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WebPagesTest, TheMakersPagesCarryTheProductAndVersion)
{
    for (const QUrl& page : {WebPages::home(), WebPages::support(), WebPages::tutorials()})
        EXPECT_EQ(page.query(), QStringLiteral("app=mendfill&v=8"))
            << page.toString().toStdString();
    EXPECT_EQ(WebPages::tutorials().path(), QStringLiteral("/tutorials.html"));
}

} // namespace
