// The guide layer's field: the ramp without lines, one repeating gradient per line otherwise.
#include "guidelayer.h"

#include <QColor>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// Every pixel of row y must equal the row's first pixel.
bool rowIsUniform(const QImage& image, int y)
{
    for (int x = 1; x < image.width(); ++x) {
        if (image.pixel(x, y) != image.pixel(0, y))
            return false;
    }
    return true;
}

bool columnIsUniform(const QImage& image, int x)
{
    for (int y = 1; y < image.height(); ++y) {
        if (image.pixel(x, y) != image.pixel(x, 0))
            return false;
    }
    return true;
}

bool isOpaque(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) != 255)
                return false;
        }
    }
    return true;
}

void expectRamp(const QImage& image)
{
    // The ramp must be opaque, flat along each row, grey, and never darker lower down. It must
    // also be nearly black at the top and light but not pure white at the bottom.
    ASSERT_TRUE(isOpaque(image));
    for (int y = 0; y < image.height(); ++y) {
        ASSERT_TRUE(rowIsUniform(image, y)) << "row " << y;
        const QRgb p = image.pixel(0, y);
        ASSERT_TRUE(qRed(p) == qGreen(p) && qGreen(p) == qBlue(p)) << "grey at row " << y;
        if (y > 0) {
            ASSERT_GE(qRed(p), qRed(image.pixel(0, y - 1))) << "row " << y;
        }
    }
    EXPECT_LT(qRed(image.pixel(0, 0)), 10);
    EXPECT_GT(qRed(image.pixel(0, image.height() - 1)), 240);
    EXPECT_LT(qRed(image.pixel(0, image.height() - 1)), 255);
}

// The colours the field takes from the next six numbers of the C library's generator.
struct LineColours
{
    QColor first;
    QColor second;
};

LineColours nextLineColours()
{
    LineColours c;
    // Each colour takes three numbers in blue, green, red order, and % 255 keeps every channel in
    // 0..254. The order mirrors how the layer is expected to draw its colours.
    const int b1 = std::rand() % 255, g1 = std::rand() % 255, r1 = std::rand() % 255;
    const int b2 = std::rand() % 255, g2 = std::rand() % 255, r2 = std::rand() % 255;
    c.first = QColor(r1, g1, b1);
    c.second = QColor(r2, g2, b2);
    return c;
}

void expectNear(QRgb actual, const QColor& expected, int tolerance, const char* where)
{
    EXPECT_NEAR(qRed(actual), expected.red(), tolerance) << where;
    EXPECT_NEAR(qGreen(actual), expected.green(), tolerance) << where;
    EXPECT_NEAR(qBlue(actual), expected.blue(), tolerance) << where;
}

TEST(GuideLayer, NewLayerHoldsTheVerticalRamp)
{
    GuideLayer layer(37, 50);
    EXPECT_EQ(layer.image->format(), QImage::Format_ARGB32);
    // New guide layers are ARGB32 at opacity 20.
    EXPECT_EQ(layer.opacity, 20);
    expectRamp(*layer.image);
}

TEST(GuideLayer, RemovingAllLinesBringsBackTheRamp)
{
    GuideLayer layer(37, 50);
    // The ramp is kept so the test can show it comes back exactly once the lines are gone.
    const QImage ramp = layer.image->copy();
    layer.setLines({QLine(3, 4, 30, 40)});
    EXPECT_NE(*layer.image, ramp);
    layer.setLines({});
    EXPECT_EQ(*layer.image, ramp);
}

TEST(GuideLayer, OneLineColoursByDistanceFromTheLine)
{
    GuideLayer layer(60, 50);
    // Seeding, reading six numbers and seeding again makes the layer draw the same six numbers the
    // test just read.
    std::srand(7);
    const LineColours colours = nextLineColours();
    std::srand(7);
    // Horizontal, drawn to the right: the normal points up, so the first colour lies just above
    // the line and the second just below it.
    layer.setLines({QLine(10, 20, 40, 20)});
    const QImage& field = *layer.image;

    ASSERT_TRUE(isOpaque(field));
    // The field depends only on distance from the line, so every row parallel to a horizontal line
    // is one colour.
    for (int y = 0; y < field.height(); ++y)
        ASSERT_TRUE(rowIsUniform(field, y)) << "row " << y;
    EXPECT_NE(field.pixel(0, 10), field.pixel(0, 30));
    expectNear(field.pixel(0, 19), colours.first, 4, "above the line");
    expectNear(field.pixel(0, 20), colours.second, 4, "below the line");
}

TEST(GuideLayer, ParallelsOfAVerticalLineShareOneColour)
{
    GuideLayer layer(60, 50);
    // Each column parallel to the vertical line must be one colour, and columns at different
    // distances must differ.
    layer.setLines({QLine(30, 5, 30, 45)});
    for (int x = 0; x < layer.image->width(); ++x)
        ASSERT_TRUE(columnIsUniform(*layer.image, x)) << "column " << x;
    EXPECT_NE(layer.image->pixel(10, 0), layer.image->pixel(50, 0));
}

// Blends colour c at alpha a over the background, as source-over does.
QColor over(const QColor& background, const QColor& c, int a)
{
    // Integer source-over, for example mix(255, 0) at a = 127 gives (0 * 127 + 255 * 128) / 255 =
    // 128.
    auto mix = [a](int under, int top) { return (top * a + under * (255 - a)) / 255; };
    return QColor(mix(background.red(), c.red()), mix(background.green(), c.green()),
                  mix(background.blue(), c.blue()));
}

TEST(GuideLayer, LinesAreLaidInOrderAtAlphaOfTheirCount)
{
    // Zero-length lines paint one flat colour each: their first colour.
    GuideLayer layer(20, 20);
    std::srand(11);
    const LineColours a = nextLineColours();
    const LineColours b = nextLineColours();
    std::srand(11);
    layer.setLines({QLine(5, 5, 5, 5), QLine(9, 9, 9, 9)});

    // Line a is laid first on the white ground, then b over it. The alpha 127 for two lines equals
    // 255 / 2 in integers, and the tolerance of 3 allows for rounding.
    const QColor expected = over(over(Qt::white, a.first, 127), b.first, 127);
    for (const QPoint p : {QPoint(0, 0), QPoint(19, 19), QPoint(7, 13)})
        expectNear(layer.image->pixel(p), expected, 3, "two flat fields");
    EXPECT_TRUE(isOpaque(*layer.image));
}

TEST(GuideLayer, ZeroLengthLineFillsWithItsFirstColour)
{
    GuideLayer layer(20, 20);
    std::srand(5);
    const LineColours colours = nextLineColours();
    std::srand(5);
    layer.setLines({QLine(4, 4, 4, 4)});
    // With one line the pixel matches its first colour exactly, so it is laid at full opacity.
    EXPECT_EQ(layer.image->pixel(0, 0), colours.first.rgb());
    EXPECT_EQ(layer.image->pixel(19, 19), colours.first.rgb());
}

TEST(GuideLayer, FromTwoHundredFiftySixLinesTheFieldStaysWhite)
{
    GuideLayer layer(16, 16);
    QVector<QLine> lines;
    // At 255 / count, as in the two-line test, 256 lines would get 0 in integers. The field must
    // show only the white ground.
    for (int i = 0; i < 256; ++i)
        lines.append(QLine(0, i % 16, 15, (i * 7) % 16));
    layer.setLines(lines);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x)
            ASSERT_EQ(layer.image->pixel(x, y), 0xFFFFFFFFu);
    }
}

TEST(GuideLayer, SameLinesAgainGiveNewColoursWithoutSignalling)
{
    GuideLayer layer(30, 30);
    const QVector<QLine> lines{QLine(0, 0, 29, 29)};
    layer.setLines(lines);
    const QImage first = layer.image->copy();
    // The spy starts after the first call, so it counts only the repeat.
    QSignalSpy spy(&layer, SIGNAL(changed()));
    layer.setLines(lines);
    EXPECT_EQ(layer.lines, lines);
    // The image differs because each render draws fresh random colours, yet no change is signalled
    // and no rectangle is set.
    EXPECT_NE(*layer.image, first);
    EXPECT_EQ(spy.count(), 0);
    EXPECT_TRUE(layer.changedRect.isNull());
}

} // namespace
