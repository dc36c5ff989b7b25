/*
 * Checks the About dialog using the shared DialogTest fixture. Each link row of its form must open
 * the expected page on the recorder that stands in for the browser, and the dialog must stay open
 * afterwards. A parameterized suite then builds four dialogs from factories and checks that each
 * has a fixed size and no context-help button.
 */
#include "aboutdlg.h"
#include "dialogtesting.h"
#include "qualitydlg.h"
#include "settingsdlg.h"
#include "welcomedlg.h"

#include <QFormLayout>
#include <QLabel>
#include <QTest>
#include <memory>

namespace {

using AboutDlgTest = DialogTest;

TEST_F(AboutDlgTest, LinkRowsOpenTheirPagesAndTheBoxStaysOpen)
{
    struct Row
    {
        QString label;
        QString path;
        QString query;
    };
    // Expected rows in form order. The Share row has no query, so its query is compared with an
    // empty string.
    const QList<Row> rows{{"Web", "/", "app=mendfill&v=8"},
                          {"Support", "/support.html", "app=mendfill&v=8"},
                          {"Share", "/share.html", ""}};

    AboutDlg dialog(nullptr);
    dialog.show();
    auto* form = dialog.findChild<QFormLayout*>();
    // The row count must match the table first, so the loop never asks the form for a row it
    // lacks.
    ASSERT_EQ(form->rowCount(), rows.size());
    for (int i = 0; i < rows.size(); ++i) {
        // Failures inside the loop are tagged with the row's label, so a broken row is named in
        // the output.
        SCOPED_TRACE(rows[i].label.toStdString());
        auto* rowLabel = qobject_cast<QLabel*>(form->itemAt(i, QFormLayout::LabelRole)->widget());
        auto* link = qobject_cast<QLabel*>(form->itemAt(i, QFormLayout::FieldRole)->widget());
        EXPECT_EQ(rowLabel->text(), rows[i].label);
        // The anchor starts at the label's left edge.
        QTest::mouseClick(link, Qt::LeftButton, Qt::NoModifier, QPoint(3, link->height() / 2));
        // Each successful click appends one page, so after row i the recorder holds i + 1 pages. A
        // click that misses the anchor leaves the count short and stops the test.
        ASSERT_EQ(openedPages.size(), i + 1);
        const QUrl page = openedPages.last();
        EXPECT_EQ(page.scheme(), QStringLiteral("https"));
        EXPECT_EQ(page.host(), WebPages::home().host());
        EXPECT_EQ(page.path(), rows[i].path);
        EXPECT_EQ(page.query(), rows[i].query);
        // The row shows the address without its query.
        EXPECT_TRUE(link->text().contains(">" + page.toString(QUrl::RemoveQuery) + "</a>"))
            << link->text().toStdString();
        // Opening a page must not close or hide the dialog.
        EXPECT_TRUE(dialog.isVisible());
    }
    // The About dialog is expected to have an empty window title.
    EXPECT_TRUE(dialog.windowTitle().isEmpty());
}

// One case per dialog. The name becomes the test-name suffix, and make builds a fresh dialog that
// the test's unique_ptr then owns.
struct FixedDialogCase
{
    const char* name;
    std::function<QDialog*()> make;
};

class FixedDialog : public DialogTest, public ::testing::WithParamInterface<FixedDialogCase>
{
};

TEST_P(FixedDialog, CannotBeResizedAndHasNoContextHelp)
{
    std::unique_ptr<QDialog> dialog(GetParam().make());
    dialog->show();
    const QSize size = dialog->size();
    EXPECT_EQ(dialog->minimumSize(), size);
    EXPECT_EQ(dialog->maximumSize(), size);
    // Minimum and maximum both equal the shown size, so growing it by 200x100 must leave the size
    // unchanged.
    dialog->resize(size + QSize(200, 100));
    EXPECT_EQ(dialog->size(), size);
    EXPECT_FALSE(dialog->windowFlags().testFlag(Qt::WindowContextHelpButtonHint));
}

// The last lambda names each instance after its case, for example
// FixedDialog/CannotBeResized.../About.
INSTANTIATE_TEST_SUITE_P(
    Dialogs, FixedDialog,
    ::testing::Values(FixedDialogCase{"About", [] { return new AboutDlg(nullptr); }},
                      FixedDialogCase{"Welcome", [] { return new WelcomeDlg(nullptr); }},
                      FixedDialogCase{"Quality", [] { return new QualityDlg(nullptr); }},
                      FixedDialogCase{"Preferences", [] { return new SettingsDlg(nullptr); }}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
