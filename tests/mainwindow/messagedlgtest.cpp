/*
 * Drives MessageDlg modally through simulated clicks, Esc and window close, and checks the value
 * exec returns, plus the size and window flags a long text produces. runWith queues the user's
 * action on a zero-delay timer so that it runs inside exec's event loop once the dialog is
 * exposed. button looks up a button in the dialog's box by its text.
 */
#include "messagedlg.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

namespace {
// Runs dlg modally and, once it is shown, lets act do what the user does.
int runWith(MessageDlg& dlg, std::function<void(MessageDlg&)> act)
{
    // A zero-delay timer fires only after exec has started its loop, so act runs while the dialog
    // is shown modally rather than before exec is reached.
    QTimer::singleShot(0, &dlg, [&dlg, act] {
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&dlg));
        act(dlg);
    });
    return dlg.exec();
}

// Returns nullptr if no button carries the text. The cast also gives nullptr for a button that is
// not a QPushButton.
QPushButton* button(MessageDlg& dlg, const QString& text)
{
    for (QAbstractButton* b : dlg.buttonBox->buttons())
        if (b->text() == text)
            return qobject_cast<QPushButton*>(b);
    return nullptr;
}
} // namespace

TEST(MessageDlg, ExecReturnsTheRoleOfTheClickedButton)
{
    const struct
    {
        const char* click; // empty: Esc; "close": the window is closed
        int result;
    } cases[] = {
        {"Yes", QDialogButtonBox::YesRole},
        {"No", QDialogButtonBox::NoRole},
        {"Cancel", QDialogButtonBox::RejectRole},
        {"", QDialog::Rejected},
        {"close", QDialog::Rejected},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.click);
        MessageDlg dlg(nullptr);
        dlg.label->setText("Save changes?");
        dlg.buttonBox->addButton("Yes", QDialogButtonBox::YesRole);
        dlg.buttonBox->addButton("No", QDialogButtonBox::NoRole);
        dlg.buttonBox->addButton("Cancel", QDialogButtonBox::RejectRole);
        // Copied into a QString so the lambda holds its own value to test with isEmpty and compare
        // with "close".
        const QString click = c.click;
        const int result = runWith(dlg, [click](MessageDlg& d) {
            if (click.isEmpty())
                QTest::keyClick(&d, Qt::Key_Escape);
            else if (click == "close")
                d.close();
            else
                QTest::mouseClick(button(d, click), Qt::LeftButton);
        });
        // A clicked button gives its role, while Esc and close are expected to give
        // QDialog::Rejected rather than any button's role.
        EXPECT_EQ(result, c.result);
    }
}

TEST(MessageDlg, SingleOkButtonGivesZeroWhetherClickedOrClosed)
{
    for (bool clickOk : {true, false}) {
        MessageDlg dlg(nullptr);
        dlg.label->setText("Cannot read file x.");
        dlg.buttonBox->addButton("OK", QDialogButtonBox::AcceptRole);
        const int result = runWith(dlg, [clickOk](MessageDlg& d) {
            if (clickOk)
                QTest::mouseClick(button(d, "OK"), Qt::LeftButton);
            else
                QTest::keyClick(&d, Qt::Key_Escape);
        });
        // AcceptRole and QDialog::Rejected are both 0 in Qt, so a click and Esc give the same
        // result here.
        EXPECT_EQ(result, 0);
    }
}

TEST(MessageDlg, LongMessageWidensTheDialogAndHasNoHelpButton)
{
    MessageDlg shortDlg(nullptr);
    shortDlg.label->setText("Short.");
    MessageDlg longDlg(nullptr);
    longDlg.label->setText(QString("word").repeated(60));
    // Sixty repeats of "word" make one 240-character run with no spaces. Its size hint must exceed
    // the short dialog's by more than 300 pixels.
    EXPECT_GT(longDlg.sizeHint().width(), shortDlg.sizeHint().width() + 300);
    EXPECT_FALSE(longDlg.windowFlags() & Qt::WindowContextHelpButtonHint);
}
