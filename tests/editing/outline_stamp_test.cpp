// The stamped outlines of the drawing buffer against a QPainter drawing the
// same HotSpots with the buffer pen: the same pixels, bit for bit, whatever
// the shapes, their overlaps, their parts outside the picture and their size.
#include <QPainter>
#include <cstring>
#include <gtest/gtest.h>
#include <random>

#include "editing/canvas_pens.h"
#include "editing/hotspot_shapes.h"
#include "editing/outline_stamp.h"

namespace quorvel {
namespace {

QImage PatternPicture(int w, int h, QImage::Format format = QImage::Format_RGB32) {
    QImage picture(w, h, format);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) picture.setPixel(x, y, qRgb((x * 7) & 0xff, (y * 5) & 0xff, (x + 3 * y) & 0xff));
    return picture;
}

std::int16_t V(int v) { return static_cast<std::int16_t>(v); }

HotSpot Shape(HotSpotKind kind, std::vector<std::int16_t> values) {
    HotSpot h;
    h.Kind = kind;
    if (kind == HotSpotKind::Polygon) h.LastCoord = V(static_cast<int>(values.size()) - 1);
    h.Coords = std::move(values);
    return h;
}

// HotSpots of every kind at random, some reaching past the picture's edges.
std::vector<HotSpot> RandomShapes(int count, QSize area, unsigned seed) {
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> x(-40, area.width() + 40);
    std::uniform_int_distribution<int> y(-40, area.height() + 40);
    std::uniform_int_distribution<int> vertices(1, 30);
    std::vector<HotSpot> shapes;
    for (int i = 0; i < count; ++i) {
        switch (i % 3) {
        case 0:
            shapes.push_back(Shape(HotSpotKind::Rectangle, {V(x(random)), V(y(random)), V(x(random)), V(y(random))}));
            break;
        case 1: {
            const int cx = x(random), cy = y(random);
            std::uniform_int_distribution<int> d(-60, 60);
            shapes.push_back(Shape(HotSpotKind::Circle, {V(cx), V(cy), V(cx + d(random)), V(cy + d(random))}));
            break;
        }
        default: {
            std::vector<std::int16_t> values;
            for (int k = vertices(random); k > 0; --k) {
                values.push_back(V(x(random)));
                values.push_back(V(y(random)));
            }
            shapes.push_back(Shape(HotSpotKind::Polygon, values));
            break;
        }
        }
    }
    return shapes;
}

QImage PaintedWithBufferPen(QImage picture, const std::vector<HotSpot>& shapes) {
    QPainter painter(&picture);
    UseBufferPen(painter);
    for (const HotSpot& h : shapes) DrawHotSpotShape(painter, h, ShapeFill::Outline);
    return picture;
}

QImage Stamped(QImage picture, const std::vector<HotSpot>& shapes) {
    OutlineStamp stamp;
    for (const HotSpot& h : shapes) stamp.DrawOutline(picture, h, picture.rect());
    return picture;
}

// The first differing pixel, for the failure message.
std::string FirstDifference(const QImage& a, const QImage& b) {
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                return "at " + std::to_string(x) + "," + std::to_string(y) + ": " + std::to_string(a.pixel(x, y)) +
                       " against " + std::to_string(b.pixel(x, y));
    return "none";
}

void ExpectSameAsPainter(const QImage& picture, const std::vector<HotSpot>& shapes) {
    const QImage expected = PaintedWithBufferPen(picture, shapes);
    const QImage got = Stamped(picture, shapes);
    ASSERT_EQ(got.format(), expected.format());
    EXPECT_EQ(std::memcmp(got.constBits(), expected.constBits(), static_cast<std::size_t>(got.sizeInBytes())), 0)
        << FirstDifference(got, expected);
}

TEST(OutlineStamp, RandomOverlappingShapesGiveThePaintersPixels) {
    const QImage picture = PatternPicture(300, 200);
    for (unsigned seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE(seed);
        ExpectSameAsPainter(picture, RandomShapes(30, picture.size(), seed));
    }
}

TEST(OutlineStamp, AnOutlineDrawnTwiceGivesThePaintersPixels) {
    // The pen's operation applied twice is not undone (pen OR the pixel), so
    // each outline must be applied on its own, not merged with the others.
    const QImage picture = PatternPicture(120, 90);
    const HotSpot square = Shape(HotSpotKind::Rectangle, {10, 10, 80, 60});
    ExpectSameAsPainter(picture, {square, square});
    ExpectSameAsPainter(picture, {square, Shape(HotSpotKind::Rectangle, {40, 30, 110, 85})});
}

TEST(OutlineStamp, SmallFormsGiveThePaintersPixels) {
    const QImage picture = PatternPicture(100, 80);
    ExpectSameAsPainter(picture, {Shape(HotSpotKind::Polygon, {50, 40})});                  // a dot
    ExpectSameAsPainter(picture, {Shape(HotSpotKind::Polygon, {10, 40, 90, 40})});          // there and back
    ExpectSameAsPainter(picture, {Shape(HotSpotKind::Polygon, {10, 10, 90, 70, 90, 10, 10, 70})});  // crossing
    ExpectSameAsPainter(picture, {Shape(HotSpotKind::Circle, {50, 40, 50, 40})});           // radius 0
    ExpectSameAsPainter(picture, {Shape(HotSpotKind::Rectangle, {30, 30, 30, 30})});        // one point
    ExpectSameAsPainter(picture, {Shape(HotSpotKind::Polygon, {})});                        // no vertex
}

TEST(OutlineStamp, ShapesOutsideOrAroundThePictureGiveThePaintersPixels) {
    const QImage picture = PatternPicture(100, 80);
    ExpectSameAsPainter(picture, {Shape(HotSpotKind::Rectangle, {-500, -500, -100, -100})});
    ExpectSameAsPainter(picture, {Shape(HotSpotKind::Rectangle, {-1, -1, 100, 80})});
    ExpectSameAsPainter(picture, {Shape(HotSpotKind::Circle, {50, 40, 30000, 30000})});  // encloses it all
    ExpectSameAsPainter(picture, {Shape(HotSpotKind::Circle, {-20, 40, 10, 40})});
}

TEST(OutlineStamp, OutlinesLargerThanTheStampAreDrawnInStripsWithThePaintersPixels) {
    // 1500 x 1000 pixels: more than the stamp holds, so every large outline is
    // cut into strips of rows, which must join without a seam.
    const QImage picture = PatternPicture(1500, 1000);
    ExpectSameAsPainter(picture, {Shape(HotSpotKind::Rectangle, {3, 2, 1496, 997}),
                                  Shape(HotSpotKind::Circle, {750, 500, 1240, 500}),
                                  Shape(HotSpotKind::Polygon, {0, 0, 1499, 300, 20, 999, 1400, 998, 700, 10})});
}

// The feedback pen through the stamp: each stroke flips the pixels a painter
// with the exclusive-or pen flips, and the same stroke again restores them.
TEST(OutlineStamp, ExclusiveOrStrokesGiveThePaintersPixels) {
    const QImage picture = PatternPicture(300, 200);
    const std::vector<HotSpot> shapes = RandomShapes(30, picture.size(), 9);
    QImage expected = picture;
    {
        QPainter painter(&expected);
        UseXorPen(painter);
        for (const HotSpot& h : shapes) DrawHotSpotShape(painter, h, ShapeFill::Outline);
    }
    QImage got = picture;
    OutlineStamp stamp;
    const auto strokeAll = [&] {
        for (const HotSpot& h : shapes) {
            stamp.DrawStroke(Rgb32Pixels::Of(got), HotSpotShapeBounds(h, QPoint(), kCanvasPenWidth), XorPen(),
                             StampMerge::ExclusiveOr,
                             [&](QPainter& p, QPoint offset) { DrawHotSpotShape(p, h, ShapeFill::Outline, offset); });
        }
    };
    strokeAll();
    EXPECT_EQ(std::memcmp(got.constBits(), expected.constBits(), static_cast<std::size_t>(got.sizeInBytes())), 0)
        << FirstDifference(got, expected);
    strokeAll();
    EXPECT_EQ(std::memcmp(got.constBits(), picture.constBits(), static_cast<std::size_t>(got.sizeInBytes())), 0)
        << FirstDifference(got, picture);
}

// Many strokes through one call (one painter for all, the moving ghosts of a
// large selection): the pixels of each stroke drawn in turn, where they
// overlap too, and for strokes larger than the stamp; again, the picture.
TEST(OutlineStamp, ManyExclusiveOrStrokesAtOnceGiveThePaintersPixels) {
    const QImage picture = PatternPicture(700, 600);
    const std::vector<HotSpot> shapes = RandomShapes(300, picture.size(), 17);
    QImage expected = picture;
    {
        QPainter painter(&expected);
        UseXorPen(painter);
        for (const HotSpot& h : shapes) DrawHotSpotShape(painter, h, ShapeFill::Outline);
    }
    std::vector<StampedStroke> strokes;
    for (const HotSpot& h : shapes)
        strokes.push_back({HotSpotShapeBounds(h, QPoint(), kCanvasPenWidth),
                           [&h](QPainter& p, QPoint offset) { DrawHotSpotShape(p, h, ShapeFill::Outline, offset); }});
    QImage got = picture;
    OutlineStamp stamp;
    stamp.DrawStrokes(Rgb32Pixels::Of(got), strokes, XorPen(), StampMerge::ExclusiveOr);
    EXPECT_EQ(std::memcmp(got.constBits(), expected.constBits(), static_cast<std::size_t>(got.sizeInBytes())), 0)
        << FirstDifference(got, expected);
    EXPECT_NE(std::memcmp(got.constBits(), picture.constBits(), static_cast<std::size_t>(got.sizeInBytes())), 0);
    stamp.DrawStrokes(Rgb32Pixels::Of(got), strokes, XorPen(), StampMerge::ExclusiveOr);
    EXPECT_EQ(std::memcmp(got.constBits(), picture.constBits(), static_cast<std::size_t>(got.sizeInBytes())), 0)
        << FirstDifference(got, picture);
}

TEST(OutlineStamp, OtherPixelFormatsAreDrawnByThePainter) {
    const QImage picture = PatternPicture(120, 90, QImage::Format_ARGB32);
    ExpectSameAsPainter(picture, RandomShapes(10, picture.size(), 5));
}

}  // namespace
}  // namespace quorvel
