// Recorded strokes: their rectangles, the pixels they paint and their JSON form.
#include "documenttesting.h"
#include "lassoaction.h"
#include "markeraction.h"
#include "scribbleimageaction.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QPainter>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// One row of the StrokeBounds table. make builds a fresh stroke for each run, and expected is the
// rectangle boundingRect must return, a null QRect where the stroke covers nothing.
struct BoundsCase
{
    const char* name;
    std::function<ScribbleAction*()> make;
    QRect expected;
};

class StrokeBounds : public ::testing::TestWithParam<BoundsCase>
{
};

TEST_P(StrokeBounds, CoverTheExpectedRectangle)
{
    // The unique_ptr takes ownership of the object make returns, so every case deletes its stroke
    // even when an expectation fails.
    std::unique_ptr<ScribbleAction> action(GetParam().make());
    const QRect r = action->boundingRect();
    EXPECT_EQ(r, GetParam().expected);
    // A separate isNull check makes a failure report say whether the stroke was expected to cover
    // nothing at all.
    EXPECT_EQ(r.isNull(), GetParam().expected.isNull());
}

INSTANTIATE_TEST_SUITE_P(
    AllKinds, StrokeBounds,
    ::testing::Values(BoundsCase{"MarkerOnePoint",
                                 [] {
                                     // A marker with one point has no segment, so its rectangle is
                                     // null whatever the width.
                                     return marker(maskRed, 10, {{7, 9}});
                                 },
                                 QRect()},
                      BoundsCase{"MarkerRepeatedPoint",
                                 [] {
                                     // Repeating the same point still gives no segment, so the
                                     // rectangle stays null.
                                     return marker(maskRed, 10, {{7, 9}, {7, 9}, {7, 9}});
                                 },
                                 QRect()},
                      BoundsCase{"MarkerNoPoints", [] { return marker(maskRed, 10, {}); }, QRect()},
                      BoundsCase{"MarkerTwoPixels",
                                 [] {
                                     // The marker cases grow the points' bounding box by width / 2
                                     // + 2 on each side, using integer division. For width 10 the
                                     // margin is 7, so x runs 7 - 7 = 0 to 8 + 7 = 15 and y runs 9
                                     // - 7 = 2 to 9 + 7 = 16.
                                     return marker(maskRed, 10, {{7, 9}, {8, 9}});
                                 },
                                 QRect(QPoint(0, 2), QPoint(15, 16))},
                      BoundsCase{"MarkerWidth40",
                                 [] {
                                     // Width 40 gives a margin of 22: x runs 50 - 22 = 28 to 70 +
                                     // 22 = 92, and y runs 60 - 22 = 38 to 65 + 22 = 87.
                                     return marker(maskRed, 40, {{50, 60}, {70, 65}});
                                 },
                                 QRect(QPoint(28, 38), QPoint(92, 87))},
                      BoundsCase{"MarkerWidth5",
                                 [] {
                                     // An odd width rounds down: 5 / 2 + 2 = 4, so the vertical
                                     // segment spans 6 to 14 across and 6 to 24 down.
                                     return marker(maskRed, 5, {{10, 10}, {10, 20}});
                                 },
                                 QRect(QPoint(6, 6), QPoint(14, 24))},
                      BoundsCase{"MarkerWidth0",
                                 [] {
                                     // Width 0 still keeps a margin of 2, which covers the
                                     // one-pixel line the width-zero pen paints.
                                     return marker(maskRed, 0, {{10, 10}, {12, 10}});
                                 },
                                 QRect(QPoint(8, 8), QPoint(14, 12))},
                      BoundsCase{"MarkerOutsidePicture",
                                 [] {
                                     // Negative coordinates are kept rather than clipped to the
                                     // picture: width 1 gives margin 2, so x runs -32 to -18 and y
                                     // runs -42 to -33.
                                     return marker(maskRed, 1, {{-30, -40}, {-20, -35}});
                                 },
                                 QRect(QPoint(-32, -42), QPoint(-18, -33))},
                      BoundsCase{"LassoOneVertex",
                                 [] {
                                     // A lasso rectangle is the exact bounding box of its vertices
                                     // with no margin, so one vertex gives a 1 x 1 rectangle and
                                     // no vertex gives a null one.
                                     auto* lasso = new LassoAction(maskRed);
                                     lasso->points << QPoint(5, 5);
                                     return lasso;
                                 },
                                 QRect(5, 5, 1, 1)},
                      BoundsCase{"LassoNoVertex", [] { return new LassoAction(maskRed); }, QRect()},
                      BoundsCase{"LassoTriangleIsNotGrown",
                                 [] {
                                     // The rectangle spans the extreme vertices, x 2 to 30 and y 4
                                     // to 40, with none of the marker's growth.
                                     auto* lasso = new LassoAction(donorGreen);
                                     lasso->points << QPoint(30, 4) << QPoint(2, 40)
                                                   << QPoint(17, 25);
                                     return lasso;
                                 },
                                 QRect(QPoint(2, 4), QPoint(30, 40))},
                      BoundsCase{"ImageIsItsRect",
                                 [] {
                                     // An image stroke reports the rectangle it was given, which
                                     // here matches the image size.
                                     return new ScribbleImageAction(
                                         QImage(4, 3, QImage::Format_ARGB32), QRect(10, 20, 4, 3));
                                 },
                                 QRect(10, 20, 4, 3)}),
    [](const auto& info) { return std::string(info.param.name); });

// Returns an ARGB32 layer with every pixel 0, so any nonzero pixel afterwards was painted by the
// stroke under test.
QImage transparentLayer(int width = 40, int height = 40)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(0);
    return image;
}

// The painter is destroyed when this returns, which ends painting, so the image is complete when
// the caller reads it.
void drawInto(QImage& image, ScribbleAction& action)
{
    QPainter painter(&image);
    action.draw(&painter);
}

TEST(MarkerAction, LastSegmentDrawsOnlyTheNewestSegment)
{
    QImage image = transparentLayer();
    // Two segments: first along row 2, then down column 30.
    std::unique_ptr<MarkerAction> stroke(marker(maskRed, 3, {{2, 2}, {30, 2}, {30, 30}}));
    QPainter painter(&image);
    // Only the segment between the last two points is painted. Width 3 gives margin 3, so the
    // rectangle runs from x 27 to 33 and from y 2 - 3 = -1 to 30 + 3 = 33.
    const QRect r = stroke->drawLastSegment(&painter);
    // Painting is ended before the pixels are read, so that everything the painter drew is in the
    // image.
    painter.end();

    EXPECT_EQ(r, QRect(QPoint(27, -1), QPoint(33, 33)));
    EXPECT_EQ(image.pixel(30, 15), maskRed);
    EXPECT_EQ(image.pixel(15, 2), 0u) << "the first segment must not be drawn again";
    EXPECT_TRUE(onlyZeroOr(image, maskRed));
}

TEST(MarkerAction, LastSegmentRectangleHoldsBothPointsGrownByTheMargin)
{
    struct Case
    {
        QPoint a;
        QPoint b;
        int width;
        QRect expected;
    };
    const Case cases[] = {
        {{10, 10}, {4, 12}, 3, QRect(QPoint(1, 7), QPoint(13, 15))},
        {{10, 10}, {9, 10}, 3, QRect(QPoint(6, 7), QPoint(13, 13))},
        {{10, 10}, {10, 9}, 0, QRect(QPoint(8, 7), QPoint(12, 12))},
        {{20, 20}, {19, 19}, 10, QRect(QPoint(12, 12), QPoint(27, 27))},
    };
    for (const Case& c : cases) {
        // Each case is labelled by its second point, so (4, 12) shows up as 412 in a failure
        // message.
        SCOPED_TRACE(c.b.x() * 100 + c.b.y());
        QImage image = transparentLayer();
        std::unique_ptr<MarkerAction> stroke(marker(maskRed, c.width, {c.a, c.b}));
        QPainter painter(&image);
        // Only the returned rectangle is checked here. It follows the same margin as the bounds
        // table: (10, 10) to (4, 12) at width 3 gives x 4 - 3 = 1 to 13 and y 7 to 15.
        EXPECT_EQ(stroke->drawLastSegment(&painter), c.expected);
    }
}

TEST(MarkerAction, LastSegmentOfOnePointDrawsNothing)
{
    QImage image = transparentLayer();
    std::unique_ptr<MarkerAction> stroke(marker(maskRed, 9, {{10, 10}}));
    QPainter painter(&image);
    // A single point has no segment, so a null rectangle comes back. The call with a null painter
    // shows the painter is not touched in that case.
    EXPECT_TRUE(stroke->drawLastSegment(&painter).isNull());
    EXPECT_TRUE(stroke->drawLastSegment(nullptr).isNull());
    painter.end();
    // A count of 0-valued pixels equal to the whole area means the layer stayed fully transparent.
    EXPECT_EQ(countPixels(image, 0), image.width() * image.height());
}

TEST(MarkerAction, PaintsExactColourWithoutBlendedEdges)
{
    QImage image = transparentLayer();
    std::unique_ptr<MarkerAction> stroke(marker(donorGreen, 7, {{3, 5}, {31, 17}, {12, 36}}));
    drawInto(image, *stroke);
    // More than 100 pixels of the colour, with nothing but 0 elsewhere, shows the stroke has no
    // edge pixels of mixed colour.
    EXPECT_GT(countPixels(image, donorGreen), 100);
    EXPECT_TRUE(onlyZeroOr(image, donorGreen));
}

TEST(MarkerAction, WidthZeroStillDrawsAThinLine)
{
    QImage image = transparentLayer();
    std::unique_ptr<MarkerAction> stroke(marker(maskRed, 0, {{5, 20}, {25, 20}}));
    drawInto(image, *stroke);
    // Width 0 paints exactly the 21 pixels from x 5 to 25 on row 20 and nothing around them.
    for (int x = 5; x <= 25; ++x)
        EXPECT_EQ(image.pixel(x, 20), maskRed) << "x " << x;
    EXPECT_EQ(countPixels(image, maskRed), 21);
}

TEST(MarkerAction, EraserClearsWhateverWasUnderThePen)
{
    // Noise gives nonzero pixels to clear, so a pixel that reads 0 afterwards was erased rather
    // than already empty.
    QImage image = noisePicture(40, 40, QImage::Format_ARGB32, 3);
    const QImage before = image;
    std::unique_ptr<MarkerAction> stroke(marker(eraser, 6, {{5, 20}, {35, 20}}));
    drawInto(image, *stroke);
    for (int x = 5; x <= 35; ++x) {
        EXPECT_EQ(image.pixel(x, 20), 0u) << "x " << x;
        // Row 19 is checked too, showing the width-6 pen reaches beyond its centre row.
        EXPECT_EQ(image.pixel(x, 19), 0u) << "x " << x;
    }
    // A pixel far from the stroke keeps its noise value, so only the pixels under the pen are
    // cleared.
    EXPECT_EQ(image.pixel(20, 5), before.pixel(20, 5));
}

TEST(LassoAction, FillsOutlineAndInsideWithExactColour)
{
    QImage image = transparentLayer();
    std::unique_ptr<LassoAction> lasso(new LassoAction(maskRed));
    lasso->points << QPoint(4, 4) << QPoint(30, 8) << QPoint(12, 33);
    drawInto(image, *lasso);
    EXPECT_EQ(image.pixel(4, 4), maskRed);
    EXPECT_EQ(image.pixel(12, 33), maskRed);
    EXPECT_EQ(image.pixel(15, 14), maskRed);
    // (30, 30) lies outside the triangle (4, 4), (30, 8), (12, 33), so it stays 0. The painted
    // vertices above show the outline is drawn along with the inside.
    EXPECT_EQ(image.pixel(30, 30), 0u);
    EXPECT_TRUE(onlyZeroOr(image, maskRed));
}

TEST(LassoAction, EraserClearsOutlineAndInside)
{
    QImage image = noisePicture(40, 40, QImage::Format_ARGB32, 5);
    const QImage before = image;
    std::unique_ptr<LassoAction> lasso(rectLasso(eraser, QRect(QPoint(10, 10), QPoint(20, 20))));
    drawInto(image, *lasso);
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 40; ++x) {
            // The lasso clears its outline, columns and rows 10 to 20 inclusive, as well as the
            // inside. Every other pixel keeps its noise value.
            const bool inside = x >= 10 && x <= 20 && y >= 10 && y <= 20;
            ASSERT_EQ(image.pixel(x, y), inside ? 0u : before.pixel(x, y)) << x << "," << y;
        }
    }
}

struct OnePixelCase
{
    const char* name;
    QRgb color;
    // How many copies of the single point the lasso is given.
    int vertices;
};

class LassoOnOnePixel : public ::testing::TestWithParam<OnePixelCase>
{
};

// A click without a drag, or a double click of the polygonal lasso, gives vertices that all lie
// on one pixel; the layer rectangle then claims that pixel, so it must be painted.
TEST_P(LassoOnOnePixel, PaintsExactlyThatPixel)
{
    QImage image = noisePicture(20, 20, QImage::Format_ARGB32, 9);
    const QImage before = image;
    std::unique_ptr<LassoAction> lasso(new LassoAction(GetParam().color));
    // fill resizes points to that many copies of (7, 11).
    lasso->points.fill(QPoint(7, 11), GetParam().vertices);
    drawInto(image, *lasso);
    // The eraser paints transparent, so its pixel is expected to read 0 rather than the eraser
    // colour.
    const QRgb expected = GetParam().color == eraser ? 0u : GetParam().color;
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 20; ++x) {
            const bool onVertex = x == 7 && y == 11;
            ASSERT_EQ(image.pixel(x, y), onVertex ? expected : before.pixel(x, y)) << x << "," << y;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Vertices, LassoOnOnePixel,
                         ::testing::Values(OnePixelCase{"OneVertex", maskRed, 1},
                                           OnePixelCase{"TwoEqualVertices", donorGreen, 2},
                                           OnePixelCase{"ManyEqualVertices", maskRed, 5},
                                           OnePixelCase{"EraserVertex", eraser, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LassoAction, WithoutVerticesPaintsNothing)
{
    QImage image = transparentLayer();
    LassoAction lasso(maskRed);
    drawInto(image, lasso);
    EXPECT_EQ(countPixels(image, 0), image.width() * image.height());
}

TEST(LassoAction, FillsWithTheOddEvenRule)
{
    // Twice around the same square: enclosed twice, so only the outline is drawn.
    QImage twice = transparentLayer();
    std::unique_ptr<LassoAction> square(rectLasso(maskRed, QRect(QPoint(5, 5), QPoint(30, 30))));
    // Appending a copy of the vertices makes the outline run round the square a second time, so
    // its inside is enclosed twice.
    square->points += QVector<QPoint>(square->points);
    drawInto(twice, *square);
    EXPECT_EQ(twice.pixel(5, 15), maskRed);
    EXPECT_EQ(twice.pixel(17, 17), 0u);

    // A figure eight encloses each loop once: both are filled.
    QImage eight = transparentLayer();
    std::unique_ptr<LassoAction> figure(new LassoAction(maskRed));
    // These four vertices cross at (19, 11). That makes a left loop holding (8, 11) and a right
    // loop holding (30, 11); (19, 5) lies above the crossing and outside both.
    figure->points << QPoint(2, 2) << QPoint(36, 20) << QPoint(36, 2) << QPoint(2, 20);
    drawInto(eight, *figure);
    EXPECT_EQ(eight.pixel(8, 11), maskRed);
    EXPECT_EQ(eight.pixel(30, 11), maskRed);
    EXPECT_EQ(eight.pixel(19, 5), 0u);
}

TEST(ScribbleImageAction, OpaquePixelsReplaceAndTransparentOnesKeep)
{
    QImage layer(10, 10, QImage::Format_ARGB32);
    layer.fill(donorGreen);
    QImage picture(2, 1, QImage::Format_ARGB32);
    picture.setPixel(0, 0, maskRed);
    // The second pixel is fully transparent, 0 in every channel.
    picture.setPixel(1, 0, 0);
    ScribbleImageAction action(picture, QRect(4, 6, 2, 1));
    drawInto(layer, action);
    EXPECT_EQ(layer.pixel(4, 6), maskRed);
    EXPECT_EQ(layer.pixel(5, 6), donorGreen);
    // Only the one opaque pixel changed, so 99 of the 100 layer pixels are still green.
    EXPECT_EQ(countPixels(layer, donorGreen), 99);
}

QJsonObject parse(const char* text)
{
    // Text that is not a JSON object yields an empty object, since object() of a non-object
    // document is empty.
    return QJsonDocument::fromJson(text).object();
}

TEST(StrokeJson, MarkerWritesItsKeysAndKeepsOthers)
{
    std::unique_ptr<MarkerAction> stroke(marker(maskRed, 12, {{3, 4}, {5, 6}}));
    QJsonObject json = parse(R"({"Other": 1, "Type": "Old"})");
    // toJson writes into an existing object. Keys it sets, such as Type, replace the old values,
    // and keys it does not know, such as Other, are kept.
    stroke->toJson(json);
    EXPECT_EQ(json, parse(R"({"Other": 1, "Color": "#ff0000", "LineWidth": 12, "Type": "Marker",
                              "Points": [{"x": 3, "y": 4}, {"x": 5, "y": 6}]})"));
}

TEST(StrokeJson, LassoWritesMarkerTypeAndNoWidth)
{
    std::unique_ptr<LassoAction> lasso(new LassoAction(eraser));
    lasso->points << QPoint(-1, 2);
    QJsonObject json;
    lasso->toJson(json);
    // The lasso's object carries the same Type as a marker, so Type alone cannot tell the two
    // apart; the lasso differs only in having no LineWidth.
    EXPECT_EQ(json, parse(R"({"Color": "#ffffff", "Type": "Marker",
                              "Points": [{"x": -1, "y": 2}]})"));
}

TEST(StrokeJson, ReadingKeepsColourAndWidth)
{
    std::unique_ptr<MarkerAction> red(marker(maskRed, 12, {{3, 4}, {5, 6}}));
    QJsonObject json;
    red->toJson(json);
    std::unique_ptr<MarkerAction> green(marker(donorGreen, 7, {{9, 9}}));
    // fromJson takes only the points. The colour and width stored in the JSON are ignored, and the
    // stroke keeps its own.
    green->fromJson(json);
    EXPECT_EQ(green->points, QVector<QPoint>({{3, 4}, {5, 6}}));
    EXPECT_EQ(green->color, donorGreen);
    EXPECT_EQ(green->width, 7);
}

struct ReadCase
{
    const char* name;
    const char* json;
    QVector<QPoint> expected;
};

class StrokeJsonRead : public ::testing::TestWithParam<ReadCase>
{
};

TEST_P(StrokeJsonRead, ReplacesThePoints)
{
    // Both stroke kinds start with a point at (100, 100), so an expected list without that point
    // shows reading replaces the points rather than appending to them.
    std::unique_ptr<MarkerAction> stroke(marker(maskRed, 3, {{100, 100}}));
    stroke->fromJson(parse(GetParam().json));
    EXPECT_EQ(stroke->points, GetParam().expected);

    std::unique_ptr<LassoAction> lasso(new LassoAction(maskRed));
    lasso->points << QPoint(100, 100);
    lasso->fromJson(parse(GetParam().json));
    EXPECT_EQ(lasso->points, GetParam().expected);
}

// Values that are not integers fitting in int read as 0, and so do missing keys. An element that
// is not an object still yields a point at (0, 0). A Points value that is not an array, or no
// Points key at all, leaves the stroke with no points.
INSTANTIATE_TEST_SUITE_P(
    Elements, StrokeJsonRead,
    ::testing::Values(
        ReadCase{"Integral",
                 R"({"Points": [{"x": 3, "y": -4}, {"x": 5.0, "y": 6}]})",
                 {{3, -4}, {5, 6}}},
        ReadCase{"FractionReadsAsZero", R"({"Points": [{"x": 2.5, "y": 3}]})", {{0, 3}}},
        ReadCase{"MissingKeyReadsAsZero", R"({"Points": [{"x": 2}]})", {{2, 0}}},
        ReadCase{"OtherTypesReadAsZero", R"({"Points": [{"x": "2", "y": true}]})", {{0, 0}}},
        ReadCase{"OutOfRangeReadsAsZero", R"({"Points": [{"x": 1e20, "y": -3e12}]})", {{0, 0}}},
        ReadCase{"NonObjectElement", R"({"Points": [7, {"x": 1, "y": 1}]})", {{0, 0}, {1, 1}}},
        ReadCase{"PointsNotAnArray", R"({"Points": {"x": 1, "y": 1}})", {}},
        ReadCase{"PointsMissing", R"({})", {}}),
    [](const auto& info) { return std::string(info.param.name); });

// A stroke read from JSON may hold points at the ends of int; its rectangle must stay computable
// and hold the picture it runs over, and it must still paint that picture.
TEST(StrokeJson, ExtremePointsGiveUsableRectanglesAndPixels)
{
    // The rectangle must be strictly wider and taller than the picture and must contain it, which
    // fails if the arithmetic near the ends of int wraps round.
    const auto expectRectangleHolds = [](ScribbleAction& action, const QRect& picture) {
        const QRect r = action.boundingRect();
        EXPECT_GT(r.width(), picture.width());
        EXPECT_GT(r.height(), picture.height());
        EXPECT_EQ(r.intersected(picture), picture);
    };

    QImage markerLayer = transparentLayer();
    // The stroke starts with no points; fromJson supplies both ends.
    std::unique_ptr<MarkerAction> stroke(marker(donorGreen, 9, {}));
    stroke->fromJson(parse(R"({"Points": [
        {"x": -2147483648, "y": -2147483648}, {"x": 2147483647, "y": 2147483647}]})"));
    drawInto(markerLayer, *stroke);
    expectRectangleHolds(*stroke, markerLayer.rect());
    // The diagonal from the lowest int corner to the highest passes through (20, 20) but not
    // through (0, 39).
    EXPECT_EQ(markerLayer.pixel(20, 20), donorGreen);
    EXPECT_EQ(markerLayer.pixel(0, 39), 0u);

    QImage lassoLayer = transparentLayer();
    std::unique_ptr<LassoAction> lasso(new LassoAction(maskRed));
    lasso->fromJson(parse(R"({"Points": [
        {"x": -2147483648, "y": -2147483648}, {"x": 2147483647, "y": -2147483648},
        {"x": 2147483647, "y": 2147483647}, {"x": -2147483648, "y": 2147483647}]})"));
    drawInto(lassoLayer, *lasso);
    expectRectangleHolds(*lasso, lassoLayer.rect());
    // The four corners enclose the whole layer, so every pixel is filled.
    EXPECT_EQ(countPixels(lassoLayer, maskRed), lassoLayer.width() * lassoLayer.height());
}

} // namespace
