/*
 * Checks the welcome dialog. It covers the startup check box against Settings/ShowWelcomeScreen,
 * that only OK stores that choice, and the subscribe button. The button opens a subscribe page
 * through the fixture's recorder, with the typed address as one whole query value. serverQuery
 * parses the recorded address the way a server would, so reserved characters that slip into the
 * query show up as extra or changed items. Further tests cover the empty-field message box and the
 * social buttons.
 */
#include "welcomedlg.h"
#include "dialogtesting.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QMap>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

const QString showKey = QStringLiteral("Settings/ShowWelcomeScreen");

// Returns the first button whose text matches exactly; otherwise it records a failure and returns
// null.
QPushButton* buttonWithText(QDialog& dialog, const QString& text)
{
    for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
        if (button->text() == text)
            return button;
    }
    ADD_FAILURE() << "no button " << text.toStdString();
    return nullptr;
}

// The query of an address as a web server reads it: the fragment cut off at "#", items split at
// "&", "+" read as a blank, then percent-decoded.
QMap<QString, QString> serverQuery(const QUrl& page)
{
    // The encoded form keeps percent escapes intact until each part is decoded below.
    QByteArray address = page.toEncoded();
    // Everything from the first '#' on is dropped. Without a '#', the whole address is kept.
    address = address.left(address.indexOf('#') < 0 ? address.size() : address.indexOf('#'));
    const int start = address.indexOf('?');
    QMap<QString, QString> items;
    // An address without '?' yields an empty map, which never equals the four expected items.
    if (start < 0)
        return items;
    for (const QByteArray& item : address.mid(start + 1).split('&')) {
        const int eq = item.indexOf('=');
        auto decode = [](QByteArray part) {
            // '+' becomes a blank before percent-decoding, so only an escaped plus survives:
            // "anna%2Bnews" reads as "anna+news", while "anna+news" reads as "anna news".
            return QString::fromUtf8(QByteArray::fromPercentEncoding(part.replace('+', ' ')));
        };
        const QString key = decode(item.left(eq < 0 ? item.size() : eq));
        // A repeated key gets a "|duplicate|" marker between its values, so email=a&email=b reads
        // "a|duplicate|b" and the comparison fails instead of one value hiding the other.
        if (items.contains(key))
            items[key] += QStringLiteral("|duplicate|");
        // An item without '=' maps its key to an empty value.
        items[key] += eq < 0 ? QString() : decode(item.mid(eq + 1));
    }
    return items;
}

using WelcomeDlgTest = DialogTest;

struct StartupBoxCase
{
    const char* name;
    QVariant stored;
    bool checked;
};

class StartupBox : public DialogTest, public ::testing::WithParamInterface<StartupBoxCase>
{
};

TEST_P(StartupBox, ShowsTheStoredChoice)
{
    store(showKey, GetParam().stored);
    // An absent key reads as true, and the check box must agree with showWelcomeScreen().
    EXPECT_EQ(showWelcomeScreen(), GetParam().checked);
    WelcomeDlg dialog(nullptr);
    EXPECT_EQ(dialog.findChild<QCheckBox*>()->isChecked(), GetParam().checked);
}

INSTANTIATE_TEST_SUITE_P(Stored, StartupBox,
                         ::testing::Values(StartupBoxCase{"Nothing", QVariant(), true},
                                           StartupBoxCase{"True", true, true},
                                           StartupBoxCase{"False", false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

struct StartupChoiceCase
{
    const char* name;
    bool untick;
    Ending ending;
    QVariant afterwards;
};

class StartupChoice : public DialogTest, public ::testing::WithParamInterface<StartupChoiceCase>
{
};

TEST_P(StartupChoice, IsStoredOnlyByOk)
{
    const StartupChoiceCase& c = GetParam();
    WelcomeDlg dialog(nullptr);
    auto* box = dialog.findChild<QCheckBox*>();
    execWith(dialog, [&] {
        if (c.untick)
            QTest::mouseClick(box, Qt::LeftButton);
        // The Ok case clicks the button whose text is OK; the other endings go through end().
        if (c.ending == Ending::Ok)
            QTest::mouseClick(buttonWithText(dialog, QStringLiteral("OK")), Qt::LeftButton);
        else
            end(dialog, c.ending);
    });
    EXPECT_EQ(stored(showKey), c.afterwards);
    // An absent key must read as true, so a run ended with Esc or Close keeps the screen on even
    // after unticking.
    EXPECT_EQ(showWelcomeScreen(), c.afterwards.isValid() ? c.afterwards.toBool() : true);
}

INSTANTIATE_TEST_SUITE_P(
    Choices, StartupChoice,
    ::testing::Values(StartupChoiceCase{"UntickOk", true, Ending::Ok, false},
                      StartupChoiceCase{"KeepOk", false, Ending::Ok, true},
                      StartupChoiceCase{"UntickEsc", true, Ending::Esc, QVariant()},
                      StartupChoiceCase{"UntickClose", true, Ending::Close, QVariant()}),
    [](const auto& info) { return std::string(info.param.name); });

struct SubscribeCase
{
    const char* name;
    QVariant storedLocale;
    QString email;
    QString locale; // as the server receives it
};

class Subscribe : public DialogTest, public ::testing::WithParamInterface<SubscribeCase>
{
};

TEST_P(Subscribe, SendsTheTypedTextWholeAsTheEmailValue)
{
    const SubscribeCase& c = GetParam();
    // An invalid locale leaves the key absent, so the server receives the system's de_DE.
    store(QStringLiteral("Settings/Locale"), c.storedLocale);
    WelcomeDlg dialog(nullptr);
    dialog.show();
    auto* emailEdit = dialog.findChild<QLineEdit*>();
    // typeText is used so the non-ASCII address reaches the edit character by character.
    typeText(emailEdit, c.email);
    QTest::mouseClick(buttonWithText(dialog, QStringLiteral("Subscribe")), Qt::LeftButton);

    ASSERT_EQ(openedPages.size(), 1);
    const QUrl page = openedPages.first();
    EXPECT_EQ(page.scheme(), QStringLiteral("https"));
    EXPECT_EQ(page.path(), QStringLiteral("/subscribe.php"));
    EXPECT_FALSE(page.hasFragment());
    // Exactly these four items are expected, with the email equal to the typed text. InjectedItems
    // must therefore come back as a single email value, with no extra locale or email keys.
    const QMap<QString, QString> expected{
        {"product", "mendfill"}, {"platform", "win"}, {"locale", c.locale}, {"email", c.email}};
    EXPECT_EQ(serverQuery(page), expected) << page.toEncoded().toStdString();

    // The dialog stays open with the text, and each press opens the page again.
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(emailEdit->text(), c.email);
    QTest::mouseClick(buttonWithText(dialog, QStringLiteral("Subscribe")), Qt::LeftButton);
    EXPECT_EQ(openedPages.size(), 2);
}

INSTANTIATE_TEST_SUITE_P(
    Emails, Subscribe,
    ::testing::Values(SubscribeCase{"Ordinary", QStringLiteral("de"), "anna@example.com", "de"},
                      SubscribeCase{"SystemLocale", QVariant(), "anna@example.com", "de_DE"},
                      SubscribeCase{"Ampersand", QStringLiteral("fr"), "a&b@example.com", "fr"},
                      SubscribeCase{"InjectedItems", QStringLiteral("fr"),
                                    "x@y.z&locale=xx&email=evil@y.z", "fr"},
                      SubscribeCase{"Hash", QStringLiteral("fr"), "a#b@example.com", "fr"},
                      SubscribeCase{"Plus", QStringLiteral("fr"), "anna+news@example.com", "fr"},
                      SubscribeCase{"Percent", QStringLiteral("fr"), "100%25@example.com", "fr"},
                      SubscribeCase{"OnlySpaces", QStringLiteral("fr"), "   ", "fr"},
                      SubscribeCase{"NonAscii", QStringLiteral("ru"),
                                    QString::fromUtf8("анна@пример.рф"), "ru"},
                      SubscribeCase{"HostileLocale", QStringLiteral("de&email=x"),
                                    "anna@example.com", "de&email=x"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WelcomeDlgTest, SubscribeWithAnEmptyFieldOnlySaysSo)
{
    WelcomeDlg dialog(nullptr);
    dialog.show();
    QString shownText;
    // Queued before the click, because the message box runs modally inside the click and only this
    // timer can answer it.
    QTimer::singleShot(0, [&shownText] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            shownText = box->text();
            box->button(QMessageBox::Ok)->click();
        }
    });
    QTest::mouseClick(buttonWithText(dialog, QStringLiteral("Subscribe")), Qt::LeftButton);
    // The message text must be exactly "Empty email", and no page may be opened.
    EXPECT_EQ(shownText, QStringLiteral("Empty email"));
    EXPECT_TRUE(openedPages.isEmpty());
    EXPECT_TRUE(dialog.isVisible());
}

TEST_F(WelcomeDlgTest, SocialButtonsOpenTheSocialPages)
{
    WelcomeDlg dialog(nullptr);
    dialog.show();
    QTest::mouseClick(buttonWithText(dialog, QStringLiteral("Like us on Facebook")),
                      Qt::LeftButton);
    QTest::mouseClick(buttonWithText(dialog, QStringLiteral("Follow us on Twitter")),
                      Qt::LeftButton);
    // Pages are recorded in click order: the share page, then the twitter page.
    EXPECT_EQ(openedPages, QList<QUrl>({WebPages::share(), WebPages::twitter()}));
    EXPECT_TRUE(dialog.isVisible());
}

} // namespace
