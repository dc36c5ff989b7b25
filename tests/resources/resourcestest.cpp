// The embedded resource tree: every file the program and its style sheet refer to is there, the
// icons draw in their stated colours with grey disabled twins, and the style sheet parses and
// gives the tool buttons their dark look.
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <gtest/gtest.h>

// Outside any namespace: the macro declares the registration function where it is used.
static void initResources()
{
    Q_INIT_RESOURCE(resources);
}

namespace {

// icon file -> the colour of its drawing, and whether a "-disabled" twin exists
struct IconCase
{
    const char* name;
    QRgb colour;
    bool hasDisabled;
};

void PrintTo(const IconCase& icon, std::ostream* os)
{
    *os << icon.name;
}

const QRgb White = qRgb(0xFF, 0xFF, 0xFF);
const QRgb DisabledGrey = qRgb(0x96, 0x96, 0x96);

const IconCase iconCases[] = {
    {"open", White, false},
    {"save", White, true},
    {"undo", White, true},
    {"redo", White, true},
    {"preferences", White, false},
    {"clear", White, true},
    {"run", qRgb(0x00, 0xDC, 0x00), true},
    {"zoom-in", White, true},
    {"zoom-out", White, true},
    {"normal-view", White, true},
    {"zoom-to-fit", White, true},
    {"view-diff", White, true},
    {"information", White, false},
    {"help", qRgb(0xFF, 0xFF, 0x00), false},
    {"facebook", White, false},
    {"twitter", White, false},
    {"marker", White, false},
    {"lasso", White, false},
    {"polygon", White, false},
    {"magic-wand", White, false},
    {"eraser", White, false},
    {"line", White, false},
    {"move", White, false},
    {"checkbox-indicator", White, false},
};

QString iconPath(const QString& name)
{
    return QStringLiteral(":/img/%1.svg").arg(name);
}

QImage renderSvg(const QString& path, QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QSvgRenderer renderer(path);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

// Colours of the fully opaque pixels; edges are antialiased and carry partial alpha.
QSet<QRgb> opaqueColours(const QImage& image)
{
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) == 255)
                colours.insert(image.pixel(x, y) | 0xFF000000);
    return colours;
}

// Whether the visible pixels, antialiased edges included, are all close to one colour.
bool drawnIn(const QImage& image, QRgb colour)
{
    int visible = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            if (qAlpha(p) < 64)
                continue;
            ++visible;
            if (std::abs(qRed(p) - qRed(colour)) > 8 || std::abs(qGreen(p) - qGreen(colour)) > 8 ||
                std::abs(qBlue(p) - qBlue(colour)) > 8)
                return false;
        }
    }
    return visible > 0;
}

std::string hex(QRgb rgb)
{
    return QColor(rgb).name().toStdString();
}

QString readStyleSheet()
{
    QFile file(":/style.css");
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

} // namespace

class ResourceTree : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { initResources(); }
};

TEST_F(ResourceTree, HoldsEveryFileTheProgramUses)
{
    QStringList paths = {":/style.css",          ":/img/texture.jpg",  ":/img/menubar-item.png",
                         ":/img/arrow-down.svg", ":/img/arrow-up.svg", ":/img/mendfill7-icon.png",
                         ":/img/red.svg",        ":/img/green.svg"};
    for (const IconCase& icon : iconCases) {
        paths << iconPath(icon.name);
        if (icon.hasDisabled)
            paths << iconPath(QString(icon.name) + "-disabled");
    }
    for (const QString& path : paths)
        EXPECT_TRUE(QFile::exists(path)) << qPrintable(path);
}

TEST_F(ResourceTree, StyleSheetRefersOnlyToImagesInTheTree)
{
    const QString sheet = readStyleSheet();
    ASSERT_FALSE(sheet.isEmpty());
    QRegularExpression url(R"(url\(([^)]*)\))");
    auto matches = url.globalMatch(sheet);
    int references = 0;
    while (matches.hasNext()) {
        const QString path = matches.next().captured(1).trimmed();
        EXPECT_TRUE(QFile::exists(path)) << qPrintable(path);
        ++references;
    }
    EXPECT_GT(references, 0);
}

TEST_F(ResourceTree, RasterImagesHaveTheirSizes)
{
    struct Case
    {
        const char* path;
        const char* format;
        QSize size;
    };
    const Case cases[] = {{":/img/texture.jpg", "jpeg", {400, 400}},
                          {":/img/menubar-item.png", "png", {300, 10}},
                          {":/img/mendfill7-icon.png", "png", {128, 128}}};
    for (const Case& c : cases) {
        QImageReader reader(c.path);
        EXPECT_EQ(reader.format(), QByteArray(c.format)) << c.path;
        EXPECT_EQ(reader.read().size(), c.size) << c.path;
    }
}

// The texture is tiled behind dialogs and the canvas: it must stay dark and neutral, and its
// opposite edges must meet without a visible seam.
TEST_F(ResourceTree, TextureIsDarkGreyAndTiles)
{
    const QImage texture = QImage(":/img/texture.jpg").convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(texture.isNull());
    const int n = texture.width();
    long sum = 0;
    int maxChroma = 0;
    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x) {
            const QRgb p = texture.pixel(x, y);
            sum += qGray(p);
            maxChroma = std::max(
                {maxChroma, std::abs(qRed(p) - qGreen(p)), std::abs(qGreen(p) - qBlue(p))});
        }
    }
    const double mean = double(sum) / (n * n);
    EXPECT_GT(mean, 0x20);
    EXPECT_LT(mean, 0x40);
    EXPECT_LE(maxChroma, 6);

    // Step across the wrap-around edge versus a step inside the tile.
    auto rowStep = [&](int a, int b) {
        long d = 0;
        for (int x = 0; x < n; ++x)
            d += std::abs(qGray(texture.pixel(x, a)) - qGray(texture.pixel(x, b)));
        return double(d) / n;
    };
    auto columnStep = [&](int a, int b) {
        long d = 0;
        for (int y = 0; y < n; ++y)
            d += std::abs(qGray(texture.pixel(a, y)) - qGray(texture.pixel(b, y)));
        return double(d) / n;
    };
    EXPECT_LT(rowStep(n - 1, 0), 1.5 * rowStep(n / 2, n / 2 + 1));
    EXPECT_LT(columnStep(n - 1, 0), 1.5 * columnStep(n / 2, n / 2 + 1));
}

class IconDrawing : public ResourceTree, public ::testing::WithParamInterface<IconCase>
{
};

TEST_P(IconDrawing, IsA64PixelDrawingInItsColour)
{
    const IconCase icon = GetParam();
    QSvgRenderer renderer(iconPath(icon.name));
    ASSERT_TRUE(renderer.isValid());
    EXPECT_EQ(renderer.defaultSize(), QSize(64, 64));

    const QImage image = renderSvg(iconPath(icon.name), {64, 64});
    const QSet<QRgb> colours = opaqueColours(image);
    EXPECT_EQ(colours, QSet<QRgb>{icon.colour | 0xFF000000});

    // Through QIcon, as the actions use it, at the sizes the tool bars ask for.
    const QIcon qicon(iconPath(icon.name));
    for (int size : {32, 64})
        EXPECT_FALSE(qicon.pixmap(size).toImage().isNull()) << size;
}

class DisabledTwin : public IconDrawing
{
};

TEST_P(DisabledTwin, IsTheSameDrawingInGrey)
{
    const IconCase icon = GetParam();
    const QString disabledPath = iconPath(QString(icon.name) + "-disabled");
    const QImage normal = renderSvg(iconPath(icon.name), {64, 64});
    const QImage disabled = renderSvg(disabledPath, {64, 64});
    EXPECT_EQ(opaqueColours(disabled), QSet<QRgb>{DisabledGrey});
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            ASSERT_EQ(qAlpha(normal.pixel(x, y)), qAlpha(disabled.pixel(x, y)))
                << "shape differs at " << x << "," << y;

    // An action's icon gets the twin for its disabled state. Added as a file, the twin is drawn at
    // every size a menu or tool bar asks for; Qt's own greyed version of a white drawing would
    // stay white.
    QIcon actionIcon(iconPath(icon.name));
    actionIcon.addFile(disabledPath, QSize(), QIcon::Disabled, QIcon::Off);
    for (int size : {16, 32, 64}) {
        const QImage shown = actionIcon.pixmap(size, QIcon::Disabled)
                                 .toImage()
                                 .convertToFormat(QImage::Format_ARGB32);
        EXPECT_TRUE(drawnIn(shown, DisabledGrey)) << size;
    }
}

std::string caseName(const ::testing::TestParamInfo<IconCase>& info)
{
    return QString(info.param.name).remove('-').toStdString();
}

std::vector<IconCase> iconsWithDisabledTwin()
{
    std::vector<IconCase> cases;
    for (const IconCase& icon : iconCases)
        if (icon.hasDisabled)
            cases.push_back(icon);
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Icons, IconDrawing, ::testing::ValuesIn(iconCases), caseName);
INSTANTIATE_TEST_SUITE_P(Icons, DisabledTwin, ::testing::ValuesIn(iconsWithDisabledTwin()),
                         caseName);

TEST_F(ResourceTree, ModeDiscsSitInAWhiteRing)
{
    struct Case
    {
        const char* path;
        QRgb disc;
    };
    for (const Case& c :
         {Case{":/img/red.svg", qRgb(0xDC, 0, 0)}, Case{":/img/green.svg", qRgb(0, 0xDC, 0)}}) {
        const QImage image = renderSvg(c.path, {64, 64});
        EXPECT_EQ(hex(image.pixel(32, 32)), hex(c.disc)) << c.path;
        EXPECT_EQ(hex(image.pixel(32, 5)), hex(White)) << c.path;
        EXPECT_EQ(opaqueColours(image), (QSet<QRgb>{c.disc | 0xFF000000, White})) << c.path;
    }
}

TEST_F(ResourceTree, ArrowsPointTheirWay)
{
    // On the 100 x 100 view box: the down arrow is wide at the top, the up arrow at the bottom.
    struct Case
    {
        const char* path;
        int wideRow;
        int narrowRow;
    };
    for (const Case& c :
         {Case{":/img/arrow-down.svg", 32, 70}, Case{":/img/arrow-up.svg", 68, 30}}) {
        QSvgRenderer renderer(QString(c.path));
        EXPECT_EQ(renderer.viewBox(), QRect(0, 0, 100, 100)) << c.path;
        const QImage image = renderSvg(c.path, {100, 100});
        auto width = [&](int row) {
            int count = 0;
            for (int x = 0; x < 100; ++x)
                count += qAlpha(image.pixel(x, row)) == 255;
            return count;
        };
        EXPECT_GT(width(c.wideRow), 3 * width(c.narrowRow)) << c.path;
        EXPECT_GT(width(c.narrowRow), 0) << c.path;
        EXPECT_EQ(opaqueColours(image), QSet<QRgb>{White}) << c.path;
    }
}

// The style sheet applied to a tool bar like the window's: a row of plain buttons and a left
// stack of tool buttons named as the window names them.
class StyledToolBar : public ResourceTree
{
protected:
    // Qt parses the sheet when it first styles a widget and only warns about errors, so the
    // warnings are collected for the whole test.
    void SetUp() override
    {
        warnings.clear();
        previousHandler = qInstallMessageHandler(collectWarnings);
        qApp->setStyleSheet(readStyleSheet());
    }
    void TearDown() override
    {
        qApp->setStyleSheet(QString());
        qInstallMessageHandler(previousHandler);
    }

    static void collectWarnings(QtMsgType type, const QMessageLogContext&, const QString& message)
    {
        if (type != QtDebugMsg && message.contains("stylesheet", Qt::CaseInsensitive))
            warnings << message;
    }

    QToolButton* addTool(QToolBar& bar, const QString& objectName, bool checked)
    {
        auto* action = bar.addAction(QIcon(":/img/marker.svg"), objectName);
        action->setCheckable(true);
        action->setChecked(checked);
        auto* button = qobject_cast<QToolButton*>(bar.widgetForAction(action));
        button->setObjectName(objectName);
        return button;
    }

    static QRgb backgroundOf(QWidget* button)
    {
        // A point inside the padding, off the border and the centred icon.
        return button->grab().toImage().pixel(3, button->height() / 2) | 0xFF000000;
    }

    static inline QStringList warnings;
    QtMessageHandler previousHandler = nullptr;
};

TEST_F(StyledToolBar, SheetParsesWithoutWarnings)
{
    QToolButton button;
    button.ensurePolished();
    EXPECT_FALSE(qApp->styleSheet().isEmpty());
    EXPECT_TRUE(warnings.isEmpty()) << qPrintable(warnings.join('\n'));
}

TEST_F(StyledToolBar, CheckedToolIsLighterAndAnyToolUnderTheMouseIsBlack)
{
    QToolBar bar;
    bar.setOrientation(Qt::Vertical);
    QToolButton* marker = addTool(bar, "markerBtn", true);
    QToolButton* lasso = addTool(bar, "lassoBtn", false);
    bar.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&bar));

    EXPECT_EQ(hex(backgroundOf(marker)), "#424242");
    EXPECT_EQ(hex(backgroundOf(lasso)), "#2b2b2b");

    for (QToolButton* button : {marker, lasso}) {
        QTest::mouseMove(button);
        EXPECT_EQ(hex(backgroundOf(button)), "#000000") << qPrintable(button->objectName());
    }
}

TEST_F(StyledToolBar, ToolsStackIntoOneColumnAndStandAloneToolsKeepTheirDistance)
{
    QToolBar bar;
    bar.setOrientation(Qt::Vertical);
    const QStringList stacked = {"markerBtn", "lassoBtn", "polygonalLassoBtn", "magicWandBtn"};
    QList<QToolButton*> buttons;
    for (const QString& name : stacked + QStringList{"eraserBtn", "lineBtn"})
        buttons << addTool(bar, name, false);
    bar.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&bar));

    // Inside the stack the buttons touch, each drawing the line that parts it from the one above;
    // a stand-alone tool keeps space above its frame.
    auto firstFrameRow = [](QToolButton* button) {
        const QImage image = button->grab().toImage();
        for (int y = 0; y < image.height(); ++y)
            if ((image.pixel(image.width() / 2, y) | 0xFF000000) == qRgb(0x5A, 0x5A, 0x5A))
                return y;
        return -1;
    };
    for (int i = 1; i < stacked.size(); ++i) {
        EXPECT_EQ(buttons[i]->geometry().top(), buttons[i - 1]->geometry().bottom() + 1)
            << qPrintable(stacked[i]);
        EXPECT_EQ(firstFrameRow(buttons[i]), 0) << qPrintable(stacked[i]);
    }
    EXPECT_GE(firstFrameRow(buttons[4]), 4);

    // The last of the stack closes it with a bottom line.
    const QImage last = buttons[3]->grab().toImage();
    EXPECT_EQ(hex(last.pixel(last.width() / 2, last.height() - 1)), "#5a5a5a");
}
