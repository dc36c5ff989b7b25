#pragma once

#include "webpages.h"

#include <QDialog>
#include <QList>
#include <QStringList>
#include <QUrl>
#include <QVariant>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>
#include <utility>

// Readable failure messages for the Qt values the tests compare.
void PrintTo(const QString& text, std::ostream* os);
void PrintTo(const QStringList& texts, std::ostream* os);
void PrintTo(const QVariant& value, std::ostream* os);
void PrintTo(const QUrl& url, std::ostream* os);

namespace {
// The rows of the tests' case tables print as their names.
template <class Case, class = decltype(std::declval<Case>().name)>
std::ostream& operator<<(std::ostream& os, const Case& row)
{
    return os << row.name;
}
} // namespace

// Fixture for the dialog tests: the program's settings store, emptied before and after each test,
// and a recorder in place of the browser.
class DialogTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    static void store(const QString& key, const QVariant& value);
    static QVariant stored(const QString& key);

    QList<QUrl> openedPages;

private:
    WebPages::Opener previousOpener;
};

// How a user can end a dialog.
enum class Ending { Ok, Cancel, Esc, Close };
const char* endingName(Ending ending);

// Runs `dialog` modally; once its event loop runs, `action` acts on it. Returns what exec()
// returned, or -1 when the action left the dialog open.
int execWith(QDialog& dialog, const std::function<void()>& action);

// Types the text into the widget key by key, non-ASCII characters included.
void typeText(QWidget* widget, const QString& text);

// Ends a dialog with Qt's Ok and Cancel buttons the way the user chose.
void end(QDialog& dialog, Ending ending);
