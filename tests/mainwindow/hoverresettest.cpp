// Runs on the program's own application object, which clears the hover look that a popup or a
// modal dialog left behind.
#include "application.h"
#include "mainview.h"
#include "mainwindow.h"
#include "windowfixture.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <functional>

// The style sheet and catalogs live in a static library, which drops its resources unless they
// are referenced.
static void initResources()
{
    Q_INIT_RESOURCE(resources);
}

namespace {

const QRgb HoverBlack = qRgb(0, 0, 0);

// The window as the program shows it: with the style sheet, at a known place, a picture open so
// the zoom buttons and the tools are enabled.
class HoverReset : public WindowTest
{
protected:
    void SetUp() override
    {
        initResources();
        qApp->setStyleSheet(readStyleSheet(":/style.css"));
        WindowTest::SetUp();
        window->setGeometry(0, 0, 1100, 700);
        QCoreApplication::processEvents();
        openPicture();
    }

    void TearDown() override
    {
        WindowTest::TearDown();
        qApp->setStyleSheet(QString());
    }

    QToolButton* button(const char* name) const
    {
        return window->findChild<QToolButton*>(QString::fromLatin1(name));
    }

    // The button's own background, beside its icon: black only while it looks hovered.
    static QRgb background(QToolButton* button)
    {
        return button->grab().toImage().pixel(2, button->height() / 2) | 0xFF000000;
    }

    // Moves the mouse onto the canvas, well away from every toolbar.
    void moveAway() { QTest::mouseMove(view(), view()->rect().center()); }
};

// Runs act on the window find returns, once it is there: the menus and dialogs of the tests run
// their own event loops, so the test acts from inside them. Gives up after five seconds.
void whenOpen(QObject* context, std::function<QWidget*()> find, std::function<void(QWidget*)> act)
{
    auto* poll = new QTimer(context);
    auto* deadline = new QElapsedTimer;
    deadline->start();
    QObject::connect(poll, &QTimer::timeout, context, [=] {
        QWidget* found = find();
        if (!found && !deadline->hasExpired(5000))
            return;
        poll->stop();
        poll->deleteLater();
        delete deadline;
        if (found)
            act(found);
    });
    poll->start(10);
}

// Clicks the menu entry the way the platform delivers it: through the menu's own window.
void clickEntry(QMenu* menu, QAction* entry)
{
    const QPoint centre = menu->actionGeometry(entry).center();
    QTest::mouseMove(menu, centre);
    QTest::mouseClick(menu->windowHandle(), Qt::LeftButton, Qt::NoModifier, centre);
}

// The Guide Lines arrow opens its menu; the mouse goes down to Clear Lines and clicks it.
TEST_F(HoverReset, MenuButtonLosesItsHoverAfterAnEntryOfItsMenuIsChosen)
{
    QToolButton* guideLines = button("lineBtn");
    const QPoint arrow(guideLines->width() - 3, guideLines->height() / 2);
    QTest::mouseMove(guideLines, arrow);
    ASSERT_TRUE(guideLines->underMouse());
    ASSERT_EQ(background(guideLines), HoverBlack);

    bool menuSeen = false;
    whenOpen(window, QApplication::activePopupWidget, [&](QWidget* popup) {
        menuSeen = true;
        auto* menu = qobject_cast<QMenu*>(popup);
        clickEntry(menu, menu->actions().first());
    });
    QTest::mousePress(guideLines, Qt::LeftButton, Qt::NoModifier, arrow);
    ASSERT_TRUE(menuSeen);
    QCoreApplication::processEvents();
    moveAway();

    EXPECT_FALSE(guideLines->underMouse());
    EXPECT_NE(background(guideLines), HoverBlack);
}

} // namespace
