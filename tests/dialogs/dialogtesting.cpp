/*
 * Shared helpers for the dialog tests. They print Qt values readably in gtest failure messages,
 * and the DialogTest fixture empties the QSettings store and swaps the web-page opener for a
 * recorder. Other helpers run a dialog modally with a scripted action and end it the way a user
 * would. SetUp sets the organization and application names before any QSettings() is built,
 * because those names select the store that gets cleared. The action queued by execWith usually
 * ends the dialog by calling end.
 */
#include "dialogtesting.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <QTimer>

namespace {
// The tests see a German system locale (set before the application object reads it), so the
// default of "Settings/Locale" is "de_DE": a name with a country part no catalog is named by.
const bool germanSystem = [] {
    qputenv("LC_ALL", "de_DE.UTF-8");
    return true;
}();
} // namespace

void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

void PrintTo(const QStringList& texts, std::ostream* os)
{
    *os << '(' << texts.join(QStringLiteral(", ")).toStdString() << ')';
}

void PrintTo(const QVariant& value, std::ostream* os)
{
    // An invalid QVariant prints as "(nothing)", so an absent setting is told apart from an empty
    // string.
    if (!value.isValid())
        *os << "(nothing)";
    else
        *os << value.typeName() << ' ' << value.toString().toStdString();
}

void PrintTo(const QUrl& url, std::ostream* os)
{
    *os << url.toEncoded().toStdString();
}

void DialogTest::SetUp()
{
#ifdef MENDFILL_HAS_TRANSLATIONS
    Q_INIT_RESOURCE(translations);
#endif
    QCoreApplication::setOrganizationName(QStringLiteral("Ostvale"));
    QCoreApplication::setApplicationName(QStringLiteral("Mendfill"));
    // Settings left by earlier tests or runs are removed, so every test starts from the program's
    // defaults.
    QSettings().clear();
    // The previous opener is kept so TearDown can put it back. The recorder lambda captures this,
    // so it must not stay installed after the fixture is gone.
    previousOpener = WebPages::setOpener([this](const QUrl& page) { openedPages.append(page); });
}

void DialogTest::TearDown()
{
    WebPages::setOpener(previousOpener);
    QSettings().clear();
}

void DialogTest::store(const QString& key, const QVariant& value)
{
    // An invalid value stores nothing. This lets case tables use QVariant() to mean the key is
    // absent.
    if (value.isValid())
        QSettings().setValue(key, value);
}

QVariant DialogTest::stored(const QString& key)
{
    return QSettings().value(key);
}

const char* endingName(Ending ending)
{
    switch (ending) {
    case Ending::Ok:
        return "Ok";
    case Ending::Cancel:
        return "Cancel";
    case Ending::Esc:
        return "Esc";
    case Ending::Close:
        return "Close";
    }
    // Reached only for a value outside the four enumerators, each of which returns in the switch.
    return "?";
}

int execWith(QDialog& dialog, const std::function<void()>& action)
{
    // A zero-delay timer fires only once exec() has started its event loop, so the action meets a
    // running modal dialog. The timer is parented to the dialog and is dropped with it.
    QTimer::singleShot(0, &dialog, action);
    // A dialog the action failed to end is ended here, so the test fails instead of hanging.
    QTimer::singleShot(5000, &dialog, [&dialog] { dialog.done(-1); });
    // Returns the code passed to done(). The guard timer makes this -1 when nothing ended the
    // dialog within 5 seconds.
    return dialog.exec();
}

void end(QDialog& dialog, Ending ending)
{
    // Ok and Cancel need a QDialogButtonBox in the dialog. Esc and Close do not use it.
    auto* buttonBox = dialog.findChild<QDialogButtonBox*>();
    switch (ending) {
    case Ending::Ok:
        QTest::mouseClick(buttonBox->button(QDialogButtonBox::Ok), Qt::LeftButton);
        break;
    case Ending::Cancel:
        QTest::mouseClick(buttonBox->button(QDialogButtonBox::Cancel), Qt::LeftButton);
        break;
    case Ending::Esc:
        // Escape goes to the focused widget when there is one, so it travels the same path as a
        // real key press. Otherwise it goes to the dialog itself.
        QTest::keyClick(dialog.focusWidget() ? dialog.focusWidget() : &dialog, Qt::Key_Escape);
        break;
    case Ending::Close:
        // Closing the window is the fourth way out; the quality tests expect it to count as
        // Rejected.
        dialog.close();
        break;
    }
}

void typeText(QWidget* widget, const QString& text)
{
    // Each character is sent as its own key event with Key_unknown and the character as text. This
    // way characters that have no Qt key code, such as Cyrillic, still reach the widget.
    for (const QChar ch : text)
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(ch), Qt::NoModifier);
}
