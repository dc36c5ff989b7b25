/*
 * Exercises the main window through the WindowTest fixture, whose window, action, view,
 * openPicture, drag and sliderBox helpers each test relies on. Table-driven tests check what the
 * window exposes: action texts, shortcuts, icons and menu roles, menu order, toolbar placement,
 * and icon sizes under a proxy style. Others drive a picture through states and check enabled
 * actions, the current tool, layer and colour, the marker-size keys and stored settings. Cases
 * that need a clean window call TearDown then SetUp, so no tool, mode or marking carries over
 * between rows. The MainWindowShow tests build their own windows without the fixture.
 */
#include "mainwindow.h"
#include "document.h"
#include "donor.h"
#include "guidelayer.h"
#include "lassotool.h"
#include "linetool.h"
#include "magicwandtool.h"
#include "mainview.h"
#include "markertool.h"
#include "movetool.h"
#include "polygonallassotool.h"
#include "scribble.h"
#include "sliderspinbox.h"
#include "windowfixture.h"

#include <QApplication>
#include <QFile>
#include <QIcon>
#include <QLabel>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QProxyStyle>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QSlider>
#include <QStatusBar>
#include <QStyleFactory>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

namespace {
// Opaque ARGB values, so they compare directly with QImage::pixel and with a tool's colour; Eraser
// is the opaque white the eraser tool paints with.
const QRgb Red = 0xFFFF0000;
const QRgb Green = 0xFF00FF00;
const QRgb Eraser = 0xFFFFFFFF;

// A standard key can map to several sequences on one platform, and the test compares the whole
// list, so an action must carry every binding the platform gives, in the same order.
QList<QKeySequence> keys(QKeySequence::StandardKey key)
{
    return QKeySequence::keyBindings(key);
}

// Zero means no shortcut: keys(0) is an empty list, while keys(Qt::Key_E) is a list of one
// sequence.
QList<QKeySequence> keys(int key)
{
    return key ? QList<QKeySequence>{QKeySequence(key)} : QList<QKeySequence>{};
}

// Separators become "-" and every other action its text, joined by '|'; for example File, a
// separator and Help give "File|-|Help". Actions with empty text leave empty fields, which is why
// the Recent Files row reads "|||||-|Clear List": five blank entries, a separator, then Clear
// List.
QString entries(const QList<QAction*>& actions)
{
    QStringList texts;
    for (QAction* action : actions)
        texts.append(action->isSeparator() ? "-" : action->text());
    return texts.join('|');
}
// True when icon shows in mode the same 32 x 32 drawing as the file.
bool sameDrawing(const QIcon& icon, QIcon::Mode mode, const QString& file)
{
    // Both sides are rendered at 32 x 32 and compared as images, which checks size, format and
    // every pixel.
    const QImage shown = icon.pixmap(QSize(32, 32), mode).toImage();
    const QImage drawn = QIcon(file).pixmap(QSize(32, 32)).toImage();
    // The null check on the file's drawing keeps a missing resource from matching an icon that is
    // equally empty.
    return !drawn.isNull() && shown == drawn;
}
// Pixels of a layer that carry a marking (anything but transparent).
int markedPixels(const Layer* layer)
{
    // Scans the whole image, not just the changed rectangle, so a marking anywhere counts.
    int count = 0;
    for (int y = 0; y < layer->image->height(); ++y)
        for (int x = 0; x < layer->image->width(); ++x)
            count += qAlpha(layer->image->pixel(x, y)) != 0;
    return count;
}
} // namespace

// Adds lookups for toolbars, the zoom label and the document on top of the shared window fixture.
class MainWindowTest : public WindowTest
{
protected:
    QToolBar* toolBar(const QString& title) const
    {
        // Returns the first toolbar whose title matches, or null when none does.
        for (QToolBar* bar : window->findChildren<QToolBar*>())
            if (bar->windowTitle() == title)
                return bar;
        return nullptr;
    }
    // The untitled left toolbars are known by an action they hold.
    QToolBar* toolBarWith(const QString& actionText) const
    {
        // Matches by the QAction the fixture's action() finds for that text, so a bar holding a
        // different action with the same text would not match.
        for (QToolBar* bar : window->findChildren<QToolBar*>())
            if (bar->actions().contains(action(actionText)))
                return bar;
        return nullptr;
    }
    // Takes the first QLabel under the status bar as the zoom percentage label.
    QLabel* zoomLabel() const { return window->statusBar()->findChild<QLabel*>(); }
    Document* document() const { return view()->document; }
};

// One row per window action; each row checks the shortcuts, checkability, starting check state,
// status tip, toolbar button and icons of the action with that text.
TEST_F(MainWindowTest, ActionsCarryTheirTextsShortcutsAndButtons)
{
    const struct
    {
        const char* text;
        QList<QKeySequence> shortcuts;
        bool checkable;
        const char* button; // object name of its toolbar button, empty when it has none
        const char* statusTip;
        // For example "undo+" expects :/img/undo.svg in normal mode and :/img/undo-disabled.svg in
        // disabled mode, while "open" expects only the normal drawing.
        const char* icon; // name under :/img/, empty when it has none; "+" adds a grey twin
    } cases[] = {
        {"Open...", keys(QKeySequence::Open), false, "", "Open an existing file", "open"},
        {"Save Mask", keys(0), false, "", "Save the mask to disk", ""},
        {"Load Mask", keys(0), false, "", "Load the mask from disk", ""},
        {"Save", keys(QKeySequence::Save), false, "", "Save the image", ""},
        {"Save As...", keys(QKeySequence::SaveAs), false, "", "Save the image under a new name",
         "save+"},
        {"Close", keys(QKeySequence::Close), false, "", "Close this image", ""},
        {"Exit", keys(QKeySequence::Quit), false, "", "Exit the application", ""},
        {"Copy to Clipboard", keys(QKeySequence::Copy), false, "", "Copy image to clipboard", ""},
        {"Paste from Clipboard", keys(QKeySequence::Paste), false, "",
         "Load the image from clipboard", ""},
        {"Clear List", keys(0), false, "", "", ""},
        {"Undo", keys(QKeySequence::Undo), false, "undoBtn", "Undo the last action", "undo+"},
        {"Redo", keys(QKeySequence::Redo), false, "redoBtn", "Redo the previously undone action",
         "redo+"},
        {"Preferences", keys(QKeySequence::Preferences), false, "",
         "Changes the general program settings", "preferences"},
        {"Clear Selection", keys(QKeySequence::Delete), false, "clearBtn", "Clear Selection",
         "clear+"},
        {"Clear Donor", keys(Qt::SHIFT + Qt::Key_Delete), false, "", "Clear Donor", ""},
        {"Mendfill", keys(QKeySequence::Refresh), false, "mendfillBtn", "Start Restoration Process",
         "run+"},
        {"Zoom In", keys(QKeySequence::ZoomIn), false, "zoomInBtn", "Zoom In", "zoom-in+"},
        {"Normal View", keys(0), false, "normalSizeBtn", "Normal View", "normal-view+"},
        {"Zoom Out", keys(QKeySequence::ZoomOut), false, "zoomOutBtn", "Zoom Out", "zoom-out+"},
        {"Zoom to Fit", keys(0), false, "zoomToFitBtn", "Zoom to Fit", "zoom-to-fit+"},
        {"About", keys(0), false, "", "Show the application's About box", "information"},
        {"Share", keys(0), false, "", "Like us on Facebook", "facebook"},
        {"Twitter", keys(0), false, "", "Follow us on Twitter", "twitter"},
        {"Help", keys(QKeySequence::HelpContents), false, "helpBtn", "Show the application's Help",
         "help"},
        // The trailing blank belongs to the text the catalogs translate.
        {"Welcome", keys(0), false, "", "Show the application's Welcome ", ""},
        {"Eraser", keys(Qt::Key_E), true, "eraserBtn", "Erase markings", "eraser"},
        {"Mask", keys(Qt::Key_R), true, "maskBtn", "Mask", "red"},
        {"Donor", keys(Qt::Key_G), true, "donorBtn", "Donor", "green"},
        {"Marker", keys(Qt::Key_M), true, "markerBtn", "Paint over unwanted object", "marker"},
        {"Guide Lines", keys(0), true, "lineBtn", "Place lines to guide the mendfilling process",
         "line"},
        {"Clear Lines", keys(0), false, "", "Remove all Guide Lines", ""},
        {"Magic Wand", keys(Qt::Key_W), true, "magicWandBtn",
         "Allows you to select an area of an image based on its colour.", "magic-wand"},
        {"Lasso", keys(Qt::Key_L), true, "lassoBtn", "Creates free-hand selection", "lasso"},
        {"Polygonal Lasso", keys(Qt::Key_P), true, "polygonalLassoBtn",
         "Creates polygonal selection.", "polygon"},
        {"Move Image", keys(0), true, "moveBtn", "Move Image", "move"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        QAction* act = action(c.text);
        ASSERT_NE(act, nullptr);
        EXPECT_EQ(act->shortcuts(), c.shortcuts);
        EXPECT_EQ(act->isCheckable(), c.checkable);
        // Marker and Mask are the only actions checked on a fresh window: the starting tool and
        // the starting mode.
        EXPECT_EQ(act->isChecked(), QString(c.text) == "Marker" || QString(c.text) == "Mask");
        EXPECT_EQ(act->statusTip().toStdString(), c.statusTip);
        // An empty button name skips the lookup; otherwise the button must exist and have this
        // action as its default action.
        if (*c.button) {
            auto* button = window->findChild<QToolButton*>(c.button);
            ASSERT_NE(button, nullptr);
            EXPECT_EQ(button->defaultAction(), act);
        }
        QString icon = c.icon;
        // The trailing '+' is dropped before the file name is built: "save+" becomes "save" with a
        // grey twin, while chop(0) leaves names without it unchanged.
        const bool greyTwin = icon.endsWith('+');
        icon.chop(greyTwin ? 1 : 0);
        // An empty icon name means the action must have a null icon, and the icon checks below are
        // skipped.
        if (icon.isEmpty()) {
            EXPECT_TRUE(act->icon().isNull());
            continue;
        }
        EXPECT_TRUE(sameDrawing(act->icon(), QIcon::Normal, ":/img/" + icon + ".svg"));
        if (greyTwin) {
            EXPECT_TRUE(
                sameDrawing(act->icon(), QIcon::Disabled, ":/img/" + icon + "-disabled.svg"));
        }
    }
}

// Only three actions get platform menu roles; every other action must keep QAction's default
// TextHeuristicRole.
TEST_F(MainWindowTest, OnlyExitPreferencesAndAboutMoveToThePlatformMenus)
{
    const QMap<QString, QAction::MenuRole> roles = {{"Exit", QAction::QuitRole},
                                                    {"Preferences", QAction::PreferencesRole},
                                                    {"About", QAction::AboutRole}};
    for (QAction* act : window->findChildren<QAction*>()) {
        // Only actions parented to the window itself are checked; separators and actions owned by
        // menus or other objects are skipped.
        if (act->parent() != window || act->isSeparator())
            continue;
        SCOPED_TRACE(act->text().toStdString());
        EXPECT_EQ(act->menuRole(), roles.value(act->text(), QAction::TextHeuristicRole));
    }
}

TEST_F(MainWindowTest, MenusListTheirEntriesInOrder)
{
    // The menu bar itself has a separator between View and Help.
    EXPECT_EQ(entries(window->menuBar()->actions()), "File|Edit|View|-|Help");
    const struct
    {
        const char* title;
        const char* entries;
    } cases[] = {
        {"File", "Open...|Save|Save As...|-|Recent Files|-|Close|Exit"},
        {"Edit", "Undo|Redo|-|Copy to Clipboard|Paste from Clipboard|-|Mendfill|Clear Selection|"
                 "Clear Donor|-|Load Mask|Save Mask|-|Preferences"},
        {"View", "Zoom In|Zoom Out|Normal View|Zoom to Fit|-"},
        {"Help", "About|Share|Twitter|Welcome|Help"},
        {"Recent Files", "|||||-|Clear List"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        QMenu* menu = nullptr;
        // If two menus share a title, the last one found is used.
        for (QMenu* m : window->findChildren<QMenu*>())
            if (m->title() == c.title)
                menu = m;
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(entries(menu->actions()), c.entries);
    }
}

// Checks buttons and toolbars whose layout differs from the plain one-action-per-button pattern.
TEST_F(MainWindowTest, SpecialButtons)
{
    auto* mendfill = window->findChild<QToolButton*>("mendfillBtn");
    ASSERT_NE(mendfill, nullptr);
    EXPECT_EQ(mendfill->toolButtonStyle(), Qt::ToolButtonTextBesideIcon);
    // The Mendfill button shows its text beside the icon, and that text is "Erase", not the
    // action's text.
    EXPECT_EQ(mendfill->text(), "Erase");

    // Clear Lines is reached only through the arrow of the Guide Lines button.
    auto* line = window->findChild<QToolButton*>("lineBtn");
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->popupMode(), QToolButton::MenuButtonPopup);
    ASSERT_NE(line->menu(), nullptr);
    EXPECT_EQ(entries(line->menu()->actions()), "Clear Lines");

    // Every titled toolbar sits in the top area and cannot be dragged elsewhere.
    for (const char* title : {"File", "Edit", "View", "Mendfill", "Help", "Marker", "MagicWand"}) {
        SCOPED_TRACE(title);
        ASSERT_NE(toolBar(title), nullptr);
        EXPECT_EQ(window->toolBarArea(toolBar(title)), Qt::TopToolBarArea);
        EXPECT_FALSE(toolBar(title)->isMovable());
    }
    // The two untitled toolbars are found by an action they hold and must sit in the left area.
    EXPECT_EQ(window->toolBarArea(toolBarWith("Marker")), Qt::LeftToolBarArea);
    EXPECT_EQ(window->toolBarArea(toolBarWith("Mask")), Qt::LeftToolBarArea);
    EXPECT_EQ(window->contextMenuPolicy(), Qt::NoContextMenu);

    // View Original stands for no action: an icon-only button with its own tips.
    QToolButton* viewOriginal = nullptr;
    for (QToolButton* button : toolBar("File")->findChildren<QToolButton*>())
        if (!button->defaultAction() && button->objectName().isEmpty()) // not the overflow arrow
            viewOriginal = button;
    ASSERT_NE(viewOriginal, nullptr);
    EXPECT_EQ(viewOriginal->toolTip().toStdString(), "View Original");
    EXPECT_EQ(viewOriginal->statusTip().toStdString(), "View Original");
    EXPECT_TRUE(viewOriginal->text().isEmpty());
    EXPECT_TRUE(sameDrawing(viewOriginal->icon(), QIcon::Normal, ":/img/view-diff.svg"));
    EXPECT_TRUE(sameDrawing(viewOriginal->icon(), QIcon::Disabled, ":/img/view-diff-disabled.svg"));
}

namespace {
// A style whose only difference is its default toolbar icon size.
class ToolBarIconStyle : public QProxyStyle
{
public:
    // Proxies Fusion so the only metric that differs between cases is the toolbar icon size.
    explicit ToolBarIconStyle(int size) : QProxyStyle(QStyleFactory::create("Fusion")), size(size)
    {
    }
    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override
    {
        if (metric == PM_ToolBarIconSize)
            return size;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }

private:
    int size;
};
} // namespace

// Style sizes up to 48 give every icon toolbar 32-pixel icons, and 49 or more give 64: 24 and 48
// map to 32, while 49 and 64 map to 64.
TEST(MainWindowToolBars, LargeStyleIconsSwitchTheToolBarsToTheLargeSet)
{
    useFreshSettings();
    // The original style's name is kept so a fresh copy of it can be restored once all cases have
    // run.
    const QString original = QApplication::style()->objectName();
    const struct
    {
        int styleSize;
        int expected;
    } cases[] = {{24, 32}, {48, 32}, {49, 64}, {64, 64}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.styleSize);
        // QApplication takes ownership of the new style, and the window built next picks up its
        // metric.
        QApplication::setStyle(new ToolBarIconStyle(c.styleSize));
        auto* window = new MainWindow;
        for (QToolBar* bar : window->findChildren<QToolBar*>()) {
            SCOPED_TRACE(bar->windowTitle().toStdString());
            // The two setting bars hold controls, not icons, and keep the style's size.
            const bool settingBar =
                bar->windowTitle() == "Marker" || bar->windowTitle() == "MagicWand";
            const int size = settingBar ? c.styleSize : c.expected;
            EXPECT_EQ(bar->iconSize().width(), size);
            EXPECT_EQ(bar->iconSize().height(), size);
        }
        // Each case deletes its window so the next one is built under the next style.
        delete window;
    }
    QApplication::setStyle(QStyleFactory::create(original));
}

// The tool and mode keys must do nothing while their buttons are hidden: without a picture, under
// Guide Lines for the mask/donor keys, and after Close.
TEST_F(MainWindowTest, ToolKeysActOnlyWhileTheirButtonsAreShown)
{
    // Action shortcuts fire only in an active window, so the test waits for activation before
    // sending any key.
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    // Without a picture the tool and mode keys have nothing to work on and must do nothing.
    for (char key : {'e', 'r', 'g', 'w', 'l', 'p', 'm'})
        QTest::keyClick(view(), key);
    // Both starting checks survive the key presses unchanged, so none of the keys switched the
    // tool or the mode.
    EXPECT_TRUE(action("Marker")->isChecked());
    EXPECT_TRUE(action("Mask")->isChecked());

    openPicture();
    // With a picture open, 'w' selects the wand and shows its settings bar, and 'g' switches to
    // the donor layer and green.
    QTest::keyClick(view(), 'w');
    EXPECT_NE(dynamic_cast<MagicWandTool*>(view()->currentTool), nullptr);
    EXPECT_FALSE(toolBar("MagicWand")->isHidden());
    QTest::keyClick(view(), 'g');
    EXPECT_EQ(view()->currentLayer, document()->donorLayer);
    EXPECT_EQ(view()->currentTool->color, Green);

    // Under Guide Lines the mask/donor bar is hidden, so its keys leave the guide layer current.
    action("Guide Lines")->trigger();
    QTest::keyClick(view(), 'r');
    EXPECT_EQ(view()->currentLayer, document()->guideLayer);
    // The donor check also stays on, so 'r' switched neither the layer nor the checked mode.
    EXPECT_TRUE(action("Donor")->isChecked());

    action("Close")->trigger();
    for (char key : {'e', 'r', 'g', 'w', 'l', 'p', 'm'})
        QTest::keyClick(view(), key);
    // After Close the keys again change nothing, so Guide Lines, the last tool picked, stays
    // checked.
    EXPECT_TRUE(action("Guide Lines")->isChecked());
}

// Each case builds one state on a fresh window and checks which actions are enabled and whether
// the left toolbars, the zoom label and View Original are shown.
TEST_F(MainWindowTest, EnabledStatesFollowThePictureAndTheMarkings)
{
    enum State { NoPicture, Picture, Masked, DonorOnly, Erased, Closed };
    const QStringList names = {"Copy to Clipboard",
                               "Close",
                               "Zoom In",
                               "Zoom Out",
                               "Zoom to Fit",
                               "Normal View",
                               "Save",
                               "Save As...",
                               "Load Mask",
                               "Save Mask",
                               "Mendfill",
                               "Clear Selection",
                               "Clear Donor",
                               "Open...",
                               "Paste from Clipboard"};
    const struct
    {
        State state;
        // Read in the order of names: in the Picture row "YYYYYYYYY----YY", Copy to Clipboard
        // through Load Mask are enabled, Save Mask, Mendfill, Clear Selection and Clear Donor are
        // disabled, and Open and Paste are enabled. In DonorOnly only Save Mask and Mendfill stay
        // off.
        const char* enabled; // one letter per name above
        bool toolBars;       // left toolbars, View Original and the zoom label
    } cases[] = {
        {NoPicture, "-------------YY", false},
        {Picture, "YYYYYYYYY----YY", true},
        {Masked, "YYYYYYYYYYYYYYY", true},
        {DonorOnly, "YYYYYYYYY--YYYY", true},
        // The states follow the change rectangles: a mask erased away still counts as marked.
        {Erased, "YYYYYYYYYYYYYYY", true},
        {Closed, "-------------YY", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.state));
        // A fresh window per case, so nothing from the previous state carries over.
        TearDown();
        SetUp();
        if (c.state != NoPicture)
            openPicture();
        if (c.state == Masked)
            drag({{20, 20}, {40, 30}, {60, 40}});
        if (c.state == DonorOnly) {
            action("Donor")->trigger();
            drag({{20, 20}, {40, 30}, {60, 40}});
        }
        if (c.state == Erased) {
            drag({{20, 20}, {40, 30}, {60, 40}});
            action("Eraser")->trigger();
            // A 120-pixel eraser covers the whole stroke from (20, 20) to (60, 40) in one pass;
            // the assertion confirms the mask is empty before the states are checked.
            sliderBox("Marker\nSize")->slider->setValue(120);
            drag({{20, 20}, {40, 30}, {60, 40}});
            ASSERT_EQ(markedPixels(document()->maskLayer), 0);
        }
        if (c.state == Closed) {
            drag({{20, 20}, {40, 30}, {60, 40}});
            action("Close")->trigger();
        }
        for (int i = 0; i < names.size(); ++i)
            EXPECT_EQ(action(names[i])->isEnabled(), c.enabled[i] == 'Y') << names[i].toStdString();
        EXPECT_EQ(!toolBarWith("Marker")->isHidden(), c.toolBars);
        EXPECT_EQ(!toolBarWith("Mask")->isHidden(), c.toolBars);
        EXPECT_EQ(!zoomLabel()->isHidden(), c.toolBars);
        // Here View Original is found by its tooltip.
        QToolButton* viewOriginal = nullptr;
        for (QToolButton* button : toolBar("File")->findChildren<QToolButton*>())
            if (button->toolTip() == "View Original")
                viewOriginal = button;
        ASSERT_NE(viewOriginal, nullptr);
        EXPECT_EQ(viewOriginal->isEnabled(), c.toolBars);
    }
}

// Each row triggers the picked actions in order on a fresh window with a picture, then checks the
// resulting tool type, layer, colour, layer visibility and which bars show.
TEST_F(MainWindowTest, PickingToolsAndModesSetsToolLayerColourAndBars)
{
    enum Tool { Marker, Lasso, Polygon, Wand, Line, Pan };
    enum LayerKind { Mask, Donor, Guide };
    const struct
    {
        QStringList picks;
        Tool tool;
        LayerKind layer;
        QRgb color;       // ignored for the guide-line tool
        // The positions are fixed: "YY-" shows the mask/donor bar and the Marker bar and hides the
        // MagicWand bar.
        const char* bars; // mask/donor bar, Marker bar, MagicWand bar: 'Y' shown
    } cases[] = {
        {{"Marker"}, Marker, Mask, Red, "YY-"},
        {{"Lasso"}, Lasso, Mask, Red, "Y--"},
        {{"Polygonal Lasso"}, Polygon, Mask, Red, "Y--"},
        {{"Magic Wand"}, Wand, Mask, Red, "Y-Y"},
        {{"Donor", "Magic Wand"}, Wand, Donor, Green, "Y-Y"},
        {{"Donor", "Polygonal Lasso"}, Polygon, Donor, Green, "Y--"},
        {{"Eraser"}, Marker, Mask, Eraser, "YY-"},
        {{"Eraser", "Donor"}, Marker, Donor, Eraser, "YY-"},
        {{"Eraser", "Donor", "Marker"}, Marker, Donor, Green, "YY-"},
        {{"Guide Lines"}, Line, Guide, 0, "---"},
        {{"Donor", "Guide Lines", "Marker"}, Marker, Donor, Green, "YY-"},
        {{"Move Image"}, Pan, Mask, 0, "---"},
        {{"Donor", "Move Image", "Lasso"}, Lasso, Donor, Green, "Y--"},
        {{"Donor", "Mask"}, Marker, Mask, Red, "YY-"},
    };
    // Rows such as Eraser, Donor, Marker check that picking Marker after the eraser restores the
    // mode's colour, green on the donor here, while staying in donor mode.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.picks.join(", ").toStdString());
        TearDown();
        SetUp();
        openPicture();
        for (const QString& pick : c.picks)
            action(pick)->trigger();

        MainView* canvas = view();
        LayerTool* tool = canvas->currentTool;
        ASSERT_NE(tool, nullptr);
        switch (c.tool) {
        case Marker:
            EXPECT_NE(dynamic_cast<MarkerTool*>(tool), nullptr);
            break;
        case Lasso:
            EXPECT_NE(dynamic_cast<LassoTool*>(tool), nullptr);
            break;
        case Polygon:
            EXPECT_NE(dynamic_cast<PolygonalLassoTool*>(tool), nullptr);
            break;
        case Wand:
            EXPECT_NE(dynamic_cast<MagicWandTool*>(tool), nullptr);
            break;
        case Line:
            EXPECT_NE(dynamic_cast<LineTool*>(tool), nullptr);
            break;
        case Pan:
            // The pan tool is identified as the view's own panTool object rather than by its type.
            EXPECT_EQ(tool, canvas->panTool);
            break;
        }
        // Ordered to match LayerKind, so layers[c.layer] is the expected current layer.
        Layer* layers[] = {document()->maskLayer, document()->donorLayer, document()->guideLayer};
        EXPECT_EQ(canvas->currentLayer, layers[c.layer]);
        // Colour is checked only for tools that paint; the line and pan tools carry no expected
        // colour.
        if (c.tool != Line && c.tool != Pan) {
            EXPECT_EQ(tool->color, c.color);
        }
        // The donor shows only in donor mode, the guide layer only under Guide Lines.
        EXPECT_EQ(document()->donorLayer->visible, c.layer == Donor);
        EXPECT_EQ(document()->guideLayer->visible, c.layer == Guide);
        EXPECT_EQ(!toolBarWith("Mask")->isHidden(), c.bars[0] == 'Y');
        EXPECT_EQ(!toolBar("Marker")->isHidden(), c.bars[1] == 'Y');
        EXPECT_EQ(!toolBar("MagicWand")->isHidden(), c.bars[2] == 'Y');
    }
}

// A lasso drawn in donor mode must mark only the donor layer, and it must mark it green.
TEST_F(MainWindowTest, DonorModeToolsPaintGreenOntoTheDonor)
{
    openPicture();
    action("Donor")->trigger();
    action("Lasso")->trigger();
    drag({{30, 30}, {80, 30}, {80, 80}, {30, 80}});
    const QRect donorRect = document()->donorLayer->changedRect;
    ASSERT_TRUE(donorRect.isValid());
    // The mask's changed rectangle stays invalid, so nothing was painted there.
    EXPECT_FALSE(document()->maskLayer->changedRect.isValid());
    bool green = false;
    // Searches only the donor's changed rectangle and stops at the first green pixel.
    for (int y = donorRect.top(); y <= donorRect.bottom() && !green; ++y)
        for (int x = donorRect.left(); x <= donorRect.right() && !green; ++x)
            green = document()->donorLayer->image->pixel(x, y) == Green;
    EXPECT_TRUE(green);
}

// Opening a second picture resets the tool to the red marker in mask mode, whatever was picked
// before.
TEST_F(MainWindowTest, NewPictureStartsWithTheMarkerInMaskMode)
{
    openPicture();
    action("Donor")->trigger();
    action("Magic Wand")->trigger();
    openPicture(120, 80);
    EXPECT_NE(dynamic_cast<MarkerTool*>(view()->currentTool), nullptr);
    EXPECT_EQ(view()->currentTool->color, Red);
    EXPECT_EQ(view()->currentLayer, document()->maskLayer);
    EXPECT_TRUE(action("Marker")->isChecked());
    EXPECT_TRUE(action("Mask")->isChecked());
    EXPECT_FALSE(toolBar("Marker")->isHidden());
    EXPECT_TRUE(toolBar("MagicWand")->isHidden());
}

// ']' and '[' step the marker size by 10 within 1 to 500, but only when no picture is open, with
// the marker or eraser, or after Close. For example 495 with ']' gives 500 and 5 with '[' gives 1,
// while other tools and a held space leave 40 unchanged.
TEST_F(MainWindowTest, BracketKeysStepTheMarkerSizeWithinItsRange)
{
    const struct
    {
        const char* pick; // empty: no picture, the marker is current from the start
        int start;
        char key;
        int expected;
    } cases[] = {
        {"", 495, ']', 500},         {"", 500, ']', 500},          {"", 5, '[', 1},
        {"", 40, '[', 30},           {"Marker", 40, ']', 50},      {"Eraser", 40, ']', 50},
        {"Eraser", 40, '[', 30},     {"Lasso", 40, ']', 40},       {"Polygonal Lasso", 40, '[', 40},
        {"Magic Wand", 40, ']', 40}, {"Guide Lines", 40, ']', 40}, {"Move Image", 40, '[', 40},
        {"space", 40, ']', 40},      {"closed", 40, ']', 50},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.pick) + " " + c.key + " from " + std::to_string(c.start));
        TearDown();
        SetUp();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        const QString pick = c.pick;
        if (!pick.isEmpty())
            openPicture();
        if (pick == "closed")
            action("Close")->trigger();
        else if (pick == "space")
            QTest::keyPress(view(), Qt::Key_Space);
        else if (!pick.isEmpty())
            action(pick)->trigger();

        SliderSpinBox* box = sliderBox("Marker\nSize");
        ASSERT_NE(box, nullptr);
        // The start value is set before the spy exists, so only the key's own change is counted.
        box->slider->setValue(c.start);
        QSignalSpy spy(box, &SliderSpinBox::valueChanged);
        QTest::keyClick(view(), c.key);

        EXPECT_EQ(box->slider->value(), c.expected);
        // A change emits exactly one valueChanged; a step that is clamped or ignored emits none.
        EXPECT_EQ(spy.count(), c.expected != c.start ? 1 : 0);
        if (c.expected != c.start) {
            // A changed size is stored in the settings at once.
            EXPECT_EQ(QSettings().value("Settings/MarkerSize").toInt(), c.expected);
            // The brush cursor follows the new size, on an empty canvas too (small brushes
            // keep the arrow).
            if (c.expected >= 20) {
                EXPECT_EQ(view()->cursor().shape(), Qt::BitmapCursor);
                EXPECT_EQ(view()->cursor().pixmap().width(), c.expected);
            }
        }
        // savedTool is checked first when it is set, otherwise currentTool; when neither is a
        // MarkerTool the size check is skipped.
        auto* marker =
            dynamic_cast<MarkerTool*>(view()->savedTool ? view()->savedTool : view()->currentTool);
        if (marker) {
            EXPECT_EQ(marker->size, c.expected);
        }
        // The space pressed for the "space" row is released before the next case.
        if (pick == "space")
            QTest::keyRelease(view(), Qt::Key_Space);
    }
}

// A stored size outside 1 to 500 is shown clamped in the box, while the marker keeps the stored
// value: 0 shows 1 but uses 0, 900 shows 500 but uses 900, and nothing stored gives 40.
TEST_F(MainWindowTest, StoredMarkerSizeOutsideTheRangeIsShownClamped)
{
    const struct
    {
        QVariant stored; // null: nothing stored
        int shown;
        int used;
    } cases[] = {{QVariant(), 40, 40}, {0, 1, 0}, {900, 500, 900}, {120, 120, 120}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored.toString().toStdString());
        TearDown();
        SetUp();
        // A null QVariant stores nothing, leaving the default in place.
        if (!c.stored.isNull())
            QSettings().setValue("Settings/MarkerSize", c.stored);
        // The window is rebuilt after the value is stored, so the new window's construction reads
        // it.
        delete window;
        window = new MainWindow;
        EXPECT_EQ(sliderBox("Marker\nSize")->slider->value(), c.shown);
        EXPECT_EQ(dynamic_cast<MarkerTool*>(view()->currentTool)->size, c.used);
    }
}

TEST_F(MainWindowTest, ToleranceBoxSetsTheWandAndStoresIt)
{
    openPicture();
    action("Magic Wand")->trigger();
    // Moving the tolerance slider updates the current wand and writes the value to the settings.
    sliderBox("Tolerance")->slider->setValue(77);
    EXPECT_EQ(dynamic_cast<MagicWandTool*>(view()->currentTool)->tolerance, 77);
    EXPECT_EQ(QSettings().value("Settings/MagicWandTolerance").toInt(), 77);
}

// Emitting the view's signal directly sets each zoom without zooming the picture. The label drops
// the fraction instead of rounding: 0.999 shows "99%" and 0.0625 shows "6%". Zoom Out is off at
// 0.0625 and Zoom In at 16, and Normal View is off only at exactly 1.0.
TEST_F(MainWindowTest, ZoomReportShowsPercentAndLimitsTheZoomActions)
{
    openPicture();
    const struct
    {
        float zoom;
        const char* label;
        bool zoomIn, zoomOut, normal;
    } cases[] = {
        {0.0625f, "6%", true, false, true}, {16.0f, "1600%", false, true, true},
        {1.0f, "100%", true, true, false},  {0.999f, "99%", true, true, true},
        {2.5f, "250%", true, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        emit view()->zoomFactorChanged(c.zoom);
        EXPECT_EQ(zoomLabel()->text(), c.label);
        EXPECT_EQ(action("Zoom In")->isEnabled(), c.zoomIn);
        EXPECT_EQ(action("Zoom Out")->isEnabled(), c.zoomOut);
        EXPECT_EQ(action("Normal View")->isEnabled(), c.normal);
    }
}

// Builds its own window without the fixture so the first show can be watched from the start.
TEST(MainWindowShow, FirstShowZoomsToFitOnceAndSkipsTheWelcomeWhenSwitchedOff)
{
    useFreshSettings();
    QTemporaryDir dir;
    QImage picture(100, 80, QImage::Format_RGB32);
    picture.fill(Qt::gray);
    const QString path = dir.filePath("small.png");
    ASSERT_TRUE(picture.save(path));

    auto* window = new MainWindow;
    window->loadFile(path);
    MainView* view = window->findChild<MainView*>();
    ASSERT_NE(view->document, nullptr);
    // The zoom is set to 1.0 before the first show, so a larger zoom afterwards can only come from
    // the zoom-to-fit on showing.
    view->normalSize();
    window->show();
    // A 100 x 80 picture fits a window of at least 950 x 600 several times over.
    EXPECT_TRUE(QTest::qWaitFor([view] { return view->zoomFactor > 2.0f; }, 3000));
    // No modal dialog is up after the first show with these settings.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

    // After a hide and show, the 1.0 zoom is kept for 800 ms, so fitting happens on the first show
    // only.
    view->normalSize();
    window->hide();
    window->show();
    QTest::qWait(800);
    EXPECT_FLOAT_EQ(view->zoomFactor, 1.0f);
    delete window;
}

TEST(MainWindowShow, FirstShowOpensTheWelcomeOnlyOnce)
{
    useFreshSettings();
    // Turns the welcome screen on so the first show opens it.
    QSettings().setValue("Settings/ShowWelcomeScreen", true);
    auto* window = new MainWindow;
    int opened = 0;
    // Closes whatever modal widget is up and counts how many were found.
    auto closeDialogs = [&opened] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            ++opened;
            modal->close();
        }
    };
    // Polls every 50 ms, so a dialog is closed even while it runs its own loop.
    QTimer watcher;
    QObject::connect(&watcher, &QTimer::timeout, closeDialogs);
    watcher.start(50);
    window->show();
    EXPECT_TRUE(QTest::qWaitFor([&opened] { return opened == 1; }, 3000));
    // A second show within 800 ms must not open the welcome again.
    window->hide();
    window->show();
    QTest::qWait(800);
    EXPECT_EQ(opened, 1);
    delete window;
}

// Cancelling the save question keeps the window, its document and its modified flag, yet the
// window geometry is still stored.
TEST_F(MainWindowTest, CancelInTheSaveQuestionKeepsTheWindowButStoresItsGeometry)
{
    openPicture();
    // Marking the window modified makes closing ask whether to save.
    window->setWindowModified(true);
    QPointer<MainWindow> alive(window);
    // Runs once the question's own event loop is running and clicks its Cancel button.
    QTimer::singleShot(0, [] {
        QWidget* question = QApplication::activeModalWidget();
        ASSERT_NE(question, nullptr);
        for (QPushButton* button : question->findChildren<QPushButton*>())
            if (button->text() == "Cancel")
                QTest::mouseClick(button, Qt::LeftButton);
    });
    // close() returns false because the close was refused.
    EXPECT_FALSE(window->close());
    // Pending deferred deletes are flushed so a window scheduled for deletion would show up as a
    // null QPointer.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(alive.isNull());
    EXPECT_TRUE(window->isVisible());
    EXPECT_NE(view()->document, nullptr);
    EXPECT_TRUE(window->isWindowModified());
    EXPECT_FALSE(QSettings().value("Settings/MainWindowGeometry").toByteArray().isEmpty());
}

// With no unsaved changes, close succeeds and the window deletes itself.
TEST_F(MainWindowTest, AcceptedCloseDeletesTheWindow)
{
    openPicture();
    QPointer<MainWindow> alive(window);
    EXPECT_TRUE(window->close());
    // Deferred deletes are flushed so the deletion has happened before the pointer is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(alive.isNull());
    // The window is already gone, so the fixture's pointer is cleared.
    window = nullptr;
}

// Holding View Original adds one layer to the view and releasing it removes that layer.
TEST_F(MainWindowTest, ViewOriginalShowsTheFileOnlyWhileHeld)
{
    openPicture();
    QToolButton* button = nullptr;
    for (QToolButton* b : toolBar("File")->findChildren<QToolButton*>())
        if (b->toolTip() == "View Original")
            button = b;
    ASSERT_NE(button, nullptr);
    // The layer count is taken with the picture open and before the button is touched.
    const int layers = view()->layers.size();
    QTest::mousePress(button, Qt::LeftButton);
    EXPECT_EQ(view()->layers.size(), layers + 1);
    QTest::mouseRelease(button, Qt::LeftButton);
    EXPECT_EQ(view()->layers.size(), layers);
    // A release without a layer (the file is gone) changes nothing.
    QFile::remove(window->windowFilePath());
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(view()->layers.size(), layers);
}
