// The drawing area: the buffer's outlines, the highlight of the selection, the
// exclusive-or feedback strokes and the mouse events, checked pixel by pixel.
#include <QPaintEvent>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <cmath>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>

#include "editing/map_canvas.h"
#include "editing/handle_pixels.h"
#include "editing/tool_test_support.h"

namespace quorvel {
namespace {

constexpr QRgb kBlue = 0x0000ff;
constexpr QRgb kYellow = 0xffff00;
// Leaves the top byte out of comparisons, so that colours compare equal whatever their alpha.
constexpr QRgb kRgbMask = 0xffffff;

// A picture whose every pixel differs from its neighbours, so a raster op that
// used the wrong pixel beneath would show.
QImage PatternPicture(int w = 200, int h = 160) {
    // SameBits compares formats as well as bytes, and the canvas's images are compared directly
    // with this picture, so the format matters here. One step right changes red by 7 and blue by
    // 1, one step down green by 5 and blue by 3, each modulo 256.
    QImage picture(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) picture.setPixel(x, y, qRgb((x * 7) & 0xff, (y * 5) & 0xff, (x + 3 * y) & 0xff));
    return picture;
}

QRgb Rgb(QRgb pixel) { return pixel & kRgbMask; }
// The buffer pen: pen colour OR the inverse of the pixel beneath.
QRgb OrNotPicture(QRgb pen, QRgb beneath) { return Rgb(pen | ~beneath); }

// Compares the raw memory, including the top byte that Rgb drops. Size and format are checked
// first, because the byte count comes from the first image and would otherwise read past the end
// of a smaller second one.
bool SameBits(const QImage& a, const QImage& b) {
    return a.size() == b.size() && a.format() == b.format() &&
           std::memcmp(a.constBits(), b.constBits(), static_cast<std::size_t>(a.sizeInBytes())) == 0;
}

// The bounding rectangle of the pixels in which two images differ.
QRect ChangedArea(const QImage& a, const QImage& b) {
    // A null rectangle united with another gives the other, so the area grows from the first
    // differing pixel and not from (0, 0). For equal images it stays empty, which callers test
    // for. Both images must have the same size.
    QRect area;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (Rgb(a.pixel(x, y)) != Rgb(b.pixel(x, y))) area |= QRect(x, y, 1, 1);
    return area;
}

// Keeps the corners in the order given, without sorting them, so tests can store a rectangle from
// any corner.
HotSpot Rectangle(int x0, int y0, int x1, int y1) {
    HotSpot h;
    h.Kind = HotSpotKind::Rectangle;
    h.Coords = {static_cast<std::int16_t>(x0), static_cast<std::int16_t>(y0), static_cast<std::int16_t>(x1),
                static_cast<std::int16_t>(y1)};
    return h;
}

// A circle is stored as its centre and a point on its rim, four values like a rectangle, so only
// the kind has to change.
HotSpot Circle(int cx, int cy, int px, int py) {
    HotSpot h = Rectangle(cx, cy, px, py);
    h.Kind = HotSpotKind::Circle;
    return h;
}

HotSpot Polygon(std::vector<std::int16_t> values) {
    HotSpot h;
    h.Kind = HotSpotKind::Polygon;
    // Must come before the move below, which may leave the list empty. Six values give 5, an odd
    // count of seven gives 6, and an empty list gives -1, meaning no vertices.
    h.LastCoord = static_cast<std::int16_t>(values.size() - 1);
    h.Coords = std::move(values);
    return h;
}

class CanvasTest : public ::testing::Test {
protected:
    // The canvas is built on the fixture's document, and the tests change that document
    // afterwards. Such changes show up once RebuildBuffer has run.
    CanvasTest() : canvas(doc) {
        // Set by hand, as the fixture puts its picture straight into the canvas and loads no file
        // into the document.
        doc.ImageLoaded = true;
        canvas.SetPicture(picture);
    }

    // The buffer after drawing exactly these HotSpots.
    QImage BufferWith(std::vector<HotSpot> hotSpots) {
        doc.HotSpots = std::move(hotSpots);
        // Clears a selection that an earlier call in the same test may have left, so that each
        // buffer is drawn from the same starting state.
        doc.SelectedHotSpot = kNoSelection;
        canvas.RebuildBuffer();
        // Returned by value. QImage shares pixels until one side is written to, so a result kept
        // by a test stays as it was when the next call redraws the buffer.
        return canvas.GBuffer();
    }

    // Every pixel of the buffer is either the picture's or the picture's merged
    // with the pen (blue unless given); returns the area of the merged ones.
    QRect CheckOutlinePixels(const QImage& buffer, QRgb pen = kBlue) {
        QRect outlined;
        for (int y = 0; y < buffer.height(); ++y)
            for (int x = 0; x < buffer.width(); ++x) {
                const QRgb under = picture.pixel(x, y);
                const QRgb got = Rgb(buffer.pixel(x, y));
                if (got == Rgb(under)) continue;
                EXPECT_EQ(got, OrNotPicture(pen, under)) << "at " << x << "," << y;
                outlined |= QRect(x, y, 1, 1);
            }
        return outlined;
    }

    QImage picture = PatternPicture();
    MapModel doc;
    MapCanvas canvas;
};

TEST_F(CanvasTest, TakesThePictureSizeAndShowsTheBarePictureForAnEmptyMap) {
    EXPECT_EQ(canvas.size(), picture.size());
    canvas.RebuildBuffer();
    // With no HotSpots and no selection, neither the outlines nor the highlight have anything to
    // draw, so both images must equal the picture byte for byte.
    EXPECT_TRUE(SameBits(canvas.GBuffer(), picture));
    EXPECT_TRUE(SameBits(canvas.ShownImage(), picture));
}

TEST_F(CanvasTest, ShowsNothingBeforeAPictureIsOpened) {
    MapModel fresh;
    MapCanvas blank(fresh);
    EXPECT_EQ(blank.size(), QSize(400, 150));
    blank.RebuildBuffer();
    EXPECT_TRUE(blank.ShownImage().isNull());
    blank.XorLine({1, 1}, {50, 50});  // the tools have nothing to draw on
    EXPECT_TRUE(blank.ShownImage().isNull());
}

TEST_F(CanvasTest, RectangleOutlineMergesTheBluePenWithTheInvertedPicture) {
    const QImage buffer = BufferWith({Rectangle(10, 20, 50, 40)});
    const QRect outlined = CheckOutlinePixels(buffer);
    // Both corners passed to QRect are included. The pen reaches one pixel past the stored
    // corners: 10 and 50 become 9 and 51 across, 20 and 40 become 19 and 41 down.
    EXPECT_EQ(outlined, QRect(QPoint(9, 19), QPoint(51, 41)));
    EXPECT_NE(Rgb(buffer.pixel(10, 30)), Rgb(picture.pixel(10, 30)));  // left edge
    EXPECT_NE(Rgb(buffer.pixel(30, 20)), Rgb(picture.pixel(30, 20)));  // top edge
    EXPECT_EQ(Rgb(buffer.pixel(30, 30)), Rgb(picture.pixel(30, 30)));  // inside: outline only
}

// The outline colour of the Preferences: the same outlines merged with that
// colour, in full and after a partial recomposition, at actual size and zoomed.
TEST_F(CanvasTest, AChosenOutlineColourDrawsTheSameOutlinesInThatColour) {
    const QRgb yellow = qRgb(255, 255, 0) & kRgbMask;
    const QImage blue = BufferWith({Rectangle(10, 20, 50, 40), Circle(120, 80, 140, 80)}).copy();
    canvas.SetOutlineColour(QColor(255, 255, 0));
    EXPECT_EQ(canvas.OutlineColour(), QColor(255, 255, 0));
    const QImage& buffer = canvas.GBuffer();
    EXPECT_EQ(CheckOutlinePixels(buffer, yellow), CheckOutlinePixels(blue));
    // One HotSpot moved: the partial recomposition keeps the colour.
    doc.HotSpots[0] = Rectangle(15, 25, 55, 45);
    canvas.RebuildBuffer();
    const QImage partial = canvas.GBuffer().copy();
    MapModel same;
    same.ImageLoaded = true;
    same.HotSpots = doc.HotSpots;
    MapCanvas fresh(same);
    fresh.SetPicture(picture);
    fresh.SetOutlineColour(QColor(255, 255, 0));
    fresh.RebuildBuffer();
    EXPECT_TRUE(SameBits(partial, fresh.GBuffer()));
    CheckOutlinePixels(partial, yellow);
    // Zoomed in, the view's outlines take it too.
    canvas.SetZoomStep(9);
    canvas.RebuildBuffer();
    const QPoint onEdge = canvas.ToCanvas(QPoint(15, 35)) - canvas.ShownArea().topLeft();
    EXPECT_EQ(Rgb(canvas.ShownImage().pixel(onEdge)), OrNotPicture(yellow, picture.pixel(15, 35)));
}

TEST_F(CanvasTest, RectangleStoredFromItsLowerRightCornerIsDrawnAsItsNormalForm) {
    // Kept while the buffer is redrawn twice below, once with both axes swapped and once with x
    // alone.
    const QImage normal = BufferWith({Rectangle(10, 20, 50, 40)});
    EXPECT_TRUE(SameBits(BufferWith({Rectangle(50, 40, 10, 20)}), normal));
    EXPECT_TRUE(SameBits(BufferWith({Rectangle(50, 20, 10, 40)}), normal));
}

TEST_F(CanvasTest, CircleIsDrawnInTheBoxOfItsRoundedRadius) {
    // Radius 5 about (100, 100): the box from (95, 95) to (105, 105).
    const QImage buffer = BufferWith({Circle(100, 100, 103, 104)});
    const QRect outlined = CheckOutlinePixels(buffer);
    QImage reference = picture.copy();
    {
        // The inner block ends the painter before the image is compared. The reference uses the
        // same raster operation and pen width as the buffer, so a change to either in the canvas
        // has to be made here too.
        QPainter p(&reference);
        p.setCompositionMode(QPainter::RasterOp_SourceOrNotDestination);
        p.setPen(QPen(QColor(0, 0, 255), 2));
        p.drawEllipse(QRectF(95, 95, 10, 10));
    }
    EXPECT_TRUE(SameBits(buffer, reference));
    // A width-2 pen reaches one pixel beyond the box at most.
    EXPECT_TRUE(QRect(QPoint(94, 94), QPoint(106, 106)).contains(outlined)) << outlined.x() << " " << outlined.width();
    // The containment check above sets an upper limit on the outline; these two lines set the
    // lower one, so a circle drawn too small fails as well.
    EXPECT_LE(outlined.left(), 95);
    EXPECT_GE(outlined.right(), 105);
    EXPECT_EQ(Rgb(buffer.pixel(100, 100)), Rgb(picture.pixel(100, 100)));
}

TEST_F(CanvasTest, PolygonOutlineClosesBackToItsFirstVertex) {
    const QImage buffer = BufferWith({Polygon({20, 20, 120, 20, 70, 100})});
    const QRect outlined = CheckOutlinePixels(buffer);
    EXPECT_TRUE(QRect(QPoint(18, 18), QPoint(122, 102)).contains(outlined));
    // Each sample is the middle of an edge, well away from the corners: (70, 20) lies between the
    // first two vertices, (45, 60) between the last (70, 100) and the first (20, 20).
    EXPECT_NE(Rgb(buffer.pixel(70, 20)), Rgb(picture.pixel(70, 20)));  // edge 0-1
    EXPECT_NE(Rgb(buffer.pixel(45, 60)), Rgb(picture.pixel(45, 60)));  // closing edge 2-0
    EXPECT_EQ(Rgb(buffer.pixel(70, 50)), Rgb(picture.pixel(70, 50)));  // inside
}

TEST_F(CanvasTest, PolygonDrawsItsCompleteCoordinatePairsOnly) {
    const QImage triangle = BufferWith({Polygon({20, 20, 120, 20, 70, 100})});
    // The seventh value is an x without a y. Were it used as a vertex, the outline would change
    // and the images would differ.
    EXPECT_TRUE(SameBits(BufferWith({Polygon({20, 20, 120, 20, 70, 100, 150})}), triangle));
}

TEST_F(CanvasTest, PolygonOfOneVertexIsADotAndOfTwoALine) {
    const QRect dot = CheckOutlinePixels(BufferWith({Polygon({60, 60})}));
    EXPECT_FALSE(dot.isEmpty());
    // A single vertex still has to leave a mark, at most one pixel around (60, 60) on each side.
    EXPECT_TRUE(QRect(59, 59, 3, 3).contains(dot));

    const QImage line = BufferWith({Polygon({30, 50, 90, 50})});
    const QRect stroke = CheckOutlinePixels(line);
    EXPECT_TRUE(QRect(QPoint(28, 48), QPoint(92, 52)).contains(stroke));
    // Drawn there and back in one path, the line is not cancelled out.
    EXPECT_NE(Rgb(line.pixel(60, 50)), Rgb(picture.pixel(60, 50)));
}

TEST_F(CanvasTest, EveryHotSpotIsOutlinedAndAPolygonWithoutVerticesIsNot) {
    const QImage empty = BufferWith({});
    // The empty value list gives a LastCoord of -1, so there is no first vertex to start a path
    // from and the buffer must stay the bare picture.
    EXPECT_TRUE(SameBits(BufferWith({Polygon({})}), empty));
    // The two shapes lie far apart, and one pixel is sampled on each: the rectangle's left edge,
    // and (140, 100), the leftmost point of the circle of radius 10.
    const QImage two = BufferWith({Rectangle(10, 10, 30, 30), Circle(150, 100, 160, 100)});
    EXPECT_NE(Rgb(two.pixel(10, 20)), Rgb(picture.pixel(10, 20)));
    EXPECT_NE(Rgb(two.pixel(140, 100)), Rgb(picture.pixel(140, 100)));
}

// The highlight of the selected HotSpot: its area is tinted by exclusive or
// with the button-face colour; the yellow outline drawn twice leaves no trace.
class HighlightTest : public CanvasTest {
protected:
    // Checks that every shown pixel is the buffer's, or the buffer's tinted,
    // or on a handle of the selection the handle's; returns the tinted area
    // and counts the tinted pixels.
    QRect CheckHighlight(int* tintedCount = nullptr) {
        const QImage& shown = canvas.ShownImage();
        const QImage& buffer = canvas.GBuffer();
        const QRgb tint = Rgb(canvas.HighlightBrushColour().rgb());
        const std::vector<QPoint> handles = testing::SelectedHandles(doc, canvas.View(), QPoint());
        QRect tinted;
        int count = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x) {
                const QRgb base = Rgb(buffer.pixel(x, y));
                const QRgb got = Rgb(shown.pixel(x, y));
                if (const auto handle = testing::HandlePixel(handles, QPoint(x, y))) {
                    EXPECT_EQ(got, *handle) << "handle at " << x << "," << y;
                    continue;
                }
                if (got == base) continue;
                EXPECT_EQ(got, base ^ tint) << "at " << x << "," << y;
                tinted |= QRect(x, y, 1, 1);
                ++count;
            }
        if (tintedCount) *tintedCount = count;
        return tinted;
    }

    void ShowSelected(std::vector<HotSpot> hotSpots, int selected) {
        doc.HotSpots = std::move(hotSpots);
        // The parameter is an int so that an index and kNoSelection can be passed alike; the cast
        // brings it to the field's 16 bits.
        doc.SelectedHotSpot = static_cast<std::uint16_t>(selected);
        canvas.RebuildBuffer();
    }
};

TEST_F(HighlightTest, NoSelectionShowsTheBufferAsItIs) {
    ShowSelected({Rectangle(10, 20, 50, 40)}, kNoSelection);
    // Without a highlight the shown image is a plain copy of the buffer, outlines included.
    EXPECT_TRUE(SameBits(canvas.ShownImage(), canvas.GBuffer()));
    // A selection index above the last HotSpot is no selection either.
    ShowSelected({Rectangle(10, 20, 50, 40)}, 1);
    EXPECT_TRUE(SameBits(canvas.ShownImage(), canvas.GBuffer()));
}

TEST_F(HighlightTest, SelectedRectangleIsTintedWithoutAYellowOutline) {
    // A tint of zero would change no pixel, and CheckHighlight would then pass without having seen
    // a highlight.
    ASSERT_NE(Rgb(canvas.HighlightBrushColour().rgb()), 0u);
    ShowSelected({Rectangle(50, 40, 10, 20)}, 0);
    const QRect tinted = CheckHighlight();
    EXPECT_TRUE(QRect(QPoint(9, 19), QPoint(51, 41)).contains(tinted));
    const QRgb tint = Rgb(canvas.HighlightBrushColour().rgb());
    // The point lies inside, away from the outline, where buffer and picture agree; the expected
    // value can therefore be built from the picture.
    EXPECT_EQ(Rgb(canvas.ShownImage().pixel(30, 30)), Rgb(picture.pixel(30, 30)) ^ tint);
    EXPECT_EQ(Rgb(canvas.ShownImage().pixel(100, 100)), Rgb(picture.pixel(100, 100)));
}

TEST_F(HighlightTest, OnlyTheSelectedHotSpotIsHighlighted) {
    ShowSelected({Rectangle(10, 10, 40, 40), Rectangle(100, 100, 140, 140)}, 1);
    // CheckHighlight gives the bounds of the tinted pixels. A tint on the first rectangle would
    // stretch them up to its corner and out of the allowed area.
    const QRect tinted = CheckHighlight();
    EXPECT_TRUE(QRect(QPoint(99, 99), QPoint(141, 141)).contains(tinted));
    EXPECT_NE(Rgb(canvas.ShownImage().pixel(120, 120)), Rgb(canvas.GBuffer().pixel(120, 120)));
}

TEST_F(HighlightTest, EverySelectedHotSpotShowsItsHandlesAndOnlyTheCurrentIsTinted) {
    doc.HotSpots = {Rectangle(10, 10, 40, 40), Circle(100, 80, 130, 80), Rectangle(150, 10, 180, 40)};
    doc.SelectedHotSpot.Assign({0, 1}, 1);
    canvas.RebuildBuffer();
    const QRect tinted = CheckHighlight();
    EXPECT_TRUE(QRect(QPoint(69, 49), QPoint(131, 111)).contains(tinted));
    const QImage& shown = canvas.ShownImage();
    // Rectangle 0's corner and edge middle, the circle's top: light middles in dark squares.
    for (QPoint handle : {QPoint(10, 10), QPoint(25, 40), QPoint(100, 50)}) {
        EXPECT_EQ(Rgb(shown.pixel(handle)), 0xffffffu) << handle.x() << "," << handle.y();
        EXPECT_EQ(Rgb(shown.pixel(handle + QPoint(2, -2))), 0u) << handle.x() << "," << handle.y();
        EXPECT_EQ(Rgb(shown.pixel(handle + QPoint(0, -3))), Rgb(canvas.GBuffer().pixel(handle + QPoint(0, -3))));
    }
    // The unselected rectangle has none.
    EXPECT_EQ(Rgb(shown.pixel(150, 10)), Rgb(canvas.GBuffer().pixel(150, 10)));
}

TEST_F(HighlightTest, SelectedPolygonIsFilledInsideItsOutline) {
    ShowSelected({Polygon({20, 20, 120, 20, 70, 100})}, 0);
    int count = 0;
    const QRect tinted = CheckHighlight(&count);
    EXPECT_TRUE(QRect(QPoint(18, 18), QPoint(122, 102)).contains(tinted));
    EXPECT_NE(Rgb(canvas.ShownImage().pixel(70, 50)), Rgb(canvas.GBuffer().pixel(70, 50)));  // inside
    // This point is inside the bounding box but outside the triangle: in row 90 the left edge is
    // near x = 64. Filling the box would tint it.
    EXPECT_EQ(Rgb(canvas.ShownImage().pixel(25, 90)), Rgb(canvas.GBuffer().pixel(25, 90)));  // outside
    // Roughly the triangle's area (100 x 80 / 2), not its bounding box.
    EXPECT_GT(count, 3500);
    EXPECT_LT(count, 4500);
}

TEST_F(HighlightTest, HighlightOfEveryPolygonFormLeavesNoYellowBehind) {
    const std::vector<std::vector<std::int16_t>> forms = {
        {60, 60},                                     // one vertex
        {30, 50, 90, 50},                             // two vertices
        {20, 20, 120, 20, 120, 100, 70, 40, 20, 100},  // concave
        {20, 20, 120, 100, 120, 20, 20, 100},          // self-crossing
        {20, 20, 120, 20, 70, 100, 99},                // odd value count
    };
    // The loop needs no expectations about the shape, since CheckHighlight tests each pixel and
    // fails on a colour that is neither the buffer's nor the tinted one.
    for (const auto& values : forms) {
        ShowSelected({Polygon(values)}, 0);
        CheckHighlight();
    }
}

TEST_F(HighlightTest, PolygonOfManyVerticesIsFilledThroughAllOfThem) {
    // 60 vertices on a ring: past the 50 points a short polygon is padded to.
    std::vector<std::int16_t> ring;
    // Sixty steps of 6 degrees on a circle of radius 50 about (100, 80). The casts cut off
    // fractions, so vertices can lie up to a pixel off the circle; the points sampled below are at
    // most 40 from the centre.
    for (int k = 0; k < 60; ++k) {
        const double a = 2 * 3.14159265358979 * k / 60;
        ring.push_back(static_cast<std::int16_t>(100 + 50 * std::cos(a)));
        ring.push_back(static_cast<std::int16_t>(80 + 50 * std::sin(a)));
    }
    ShowSelected({Polygon(ring)}, 0);
    CheckHighlight();
    for (QPoint inside : {QPoint(100, 80), QPoint(140, 80), QPoint(100, 120), QPoint(62, 80)})
        EXPECT_NE(Rgb(canvas.ShownImage().pixel(inside)), Rgb(canvas.GBuffer().pixel(inside))) << inside.x();
}

TEST_F(HighlightTest, SelectedCircleIsFilled) {
    ShowSelected({Circle(100, 80, 130, 80)}, 0);
    const QRect tinted = CheckHighlight();
    EXPECT_TRUE(QRect(QPoint(69, 49), QPoint(131, 111)).contains(tinted));
    EXPECT_NE(Rgb(canvas.ShownImage().pixel(100, 80)), Rgb(canvas.GBuffer().pixel(100, 80)));
    // The offset from the centre is 25 both ways, about 35 pixels in all and beyond the radius of
    // 30, although the point is inside the circle's box.
    EXPECT_EQ(Rgb(canvas.ShownImage().pixel(75, 55)), Rgb(canvas.GBuffer().pixel(75, 55)));  // corner of the box
}

// Each feedback stroke, drawn once, flips pixels with the yellow pen; drawn a
// second time, it gives back the shown image bit for bit.
struct StrokeCase {
    const char* name;
    // A function instead of coordinates, so that one test body can run any of the canvas's stroke
    // methods twice with identical arguments.
    std::function<void(MapCanvas&)> draw;
};

// CanvasTest already derives from GoogleTest's Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class StrokeTest : public CanvasTest, public ::testing::WithParamInterface<StrokeCase> {};

TEST_P(StrokeTest, DrawnTwiceRestoresTheShownImageExactly) {
    // With a selected rectangle, the strokes that cross it run over outlined and tinted pixels as
    // well as the plain picture, and must restore those too.
    doc.HotSpots = {Rectangle(30, 30, 90, 70)};
    doc.SelectedHotSpot = 0;
    canvas.RebuildBuffer();
    // An explicit deep copy, so the reference cannot change along with the canvas when the stroke
    // is drawn.
    const QImage before = canvas.ShownImage().copy();

    GetParam().draw(canvas);
    const QImage once = canvas.ShownImage().copy();
    const QRect changed = ChangedArea(before, once);
    // A stroke that draws nothing would pass the rest of the test trivially, so it has to fail
    // here.
    ASSERT_FALSE(changed.isEmpty());
    for (int y = changed.top(); y <= changed.bottom(); ++y)
        for (int x = changed.left(); x <= changed.right(); ++x) {
            const QRgb was = Rgb(before.pixel(x, y));
            const QRgb now = Rgb(once.pixel(x, y));
            if (was != now) {
                // Exclusive or with yellow flips red and green and leaves blue: 0x102030 becomes
                // 0xefdf30. The assertion stops at the first wrong pixel and so avoids a flood of
                // messages.
                ASSERT_EQ(now, was ^ kYellow) << "at " << x << "," << y;
            }
        }

    // Applying the same exclusive or again undoes the first, provided the second call touches
    // exactly the same pixels. Dragging tools depend on this to erase a stroke.
    GetParam().draw(canvas);
    EXPECT_TRUE(SameBits(canvas.ShownImage(), before));
}

// Some rows are edge cases of the rule that one drawing must be visible: a line to its own start
// must still mark a pixel, and a path that runs there and back must not cancel itself.
// PartlyOutside checks that clipping is the same both times.
INSTANTIATE_TEST_SUITE_P(
    Strokes, StrokeTest,
    ::testing::Values(
        StrokeCase{"Line", [](MapCanvas& c) { c.XorLine({5, 5}, {150, 120}); }},
        StrokeCase{"LineToItself", [](MapCanvas& c) { c.XorLine({60, 60}, {60, 60}); }},
        StrokeCase{"Rectangle", [](MapCanvas& c) { c.XorRectangle({100, 90}, {20, 10}); }},
        StrokeCase{"Ellipse", [](MapCanvas& c) { c.XorEllipse({80, 80}, 33); }},
        StrokeCase{"OpenPolyline", [](MapCanvas& c) { c.XorPolyline({{10, 10}, {100, 10}, {100, 100}}, false); }},
        StrokeCase{"ClosedPolyline", [](MapCanvas& c) { c.XorPolyline({{10, 10}, {100, 10}, {100, 100}}, true); }},
        StrokeCase{"ThereAndBack", [](MapCanvas& c) { c.XorPolyline({{10, 50}, {120, 50}, {10, 50}}, false); }},
        StrokeCase{"PartlyOutside", [](MapCanvas& c) { c.XorRectangle({-40, -30}, {250, 90}); }},
        StrokeCase{"PolygonGhost",
                   [](MapCanvas& c) { c.XorHotSpotOutline(Polygon({20, 20, 120, 20, 70, 100}), 7, -4); }},
        StrokeCase{"RectangleGhost", [](MapCanvas& c) { c.XorHotSpotOutline(Rectangle(30, 30, 90, 70), 0, 0); }},
        StrokeCase{"CircleGhost", [](MapCanvas& c) { c.XorHotSpotOutline(Circle(100, 80, 130, 80), -15, 10); }}),
    [](const ::testing::TestParamInfo<StrokeCase>& info) { return std::string(info.param.name); });

TEST_F(CanvasTest, GhostIsTheHotSpotsOutlineAtTheOffset) {
    canvas.RebuildBuffer();
    const QImage before = canvas.ShownImage().copy();
    canvas.XorHotSpotOutline(Rectangle(10, 20, 50, 40), 30, 15);
    // The offset moves the corners to (40, 35) and (80, 55), and the pen adds one pixel around
    // them: 39 to 81 across, 34 to 56 down.
    EXPECT_EQ(ChangedArea(before, canvas.ShownImage()), QRect(QPoint(39, 34), QPoint(81, 56)));
}

TEST_F(CanvasTest, RebuildBufferWipesFeedbackStrokes) {
    canvas.RebuildBuffer();
    const QImage before = canvas.ShownImage().copy();
    canvas.XorLine({5, 5}, {150, 120});
    // The stroke is not part of the document, so a rebuild brings back the image without it. A
    // tool in the middle of a drag has to draw its stroke again afterwards instead of erasing it.
    canvas.RebuildBuffer();
    EXPECT_TRUE(SameBits(canvas.ShownImage(), before));
}

// Records the rectangles of the canvas's paint events.
class PaintSpy : public QObject {
public:
    // Adds up the regions of successive paint events until a test resets it, so several small
    // repaints count together.
    QRegion painted;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) painted += static_cast<QPaintEvent*>(event)->region();
        // Returning false passes the event on, so the canvas still paints itself while being
        // watched.
        return false;
    }
};

TEST_F(CanvasTest, AStrokeRepaintsOnlyItsOwnRectangleAndTheScreenShowsIt) {
    canvas.show();
    // A widget gets its paint events once its window is exposed; without the wait, the spy could
    // miss the repaint.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&canvas));
    canvas.RebuildBuffer();
    PaintSpy spy;
    canvas.installEventFilter(&spy);
    // Works off the repaints still queued from showing and rebuilding. The region is cleared only
    // after that, so what it collects later comes from the stroke.
    QCoreApplication::processEvents();
    spy.painted = QRegion();

    canvas.XorLine({20, 30}, {60, 30});
    // Repaints requested by a widget's update are delivered through the event loop, so it has to
    // run before the spy is read.
    QCoreApplication::processEvents();
    ASSERT_FALSE(spy.painted.isEmpty());
    EXPECT_TRUE(QRect(QPoint(15, 25), QPoint(65, 35)).contains(spy.painted.boundingRect()));

    // Grabbing renders the widget through its own paint code, which shows that painting copies the
    // stroke faithfully and not just that the image in memory is right.
    const QImage onScreen = canvas.grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_TRUE(ChangedArea(onScreen, canvas.ShownImage()).isEmpty());
}

// The moving ghosts of a large selection, drawn as one stroke: the pixels of
// each ghost drawn in turn (where ghosts overlap or coincide, each flips the
// pixels again), all repainted, and the same call again gives back the shown
// image bit for bit.
TEST_F(CanvasTest, GhostsOfALargeSetAreEachGhostInTurnAndEraseExactly) {
    const std::vector<HotSpot> set = testing::ScatteredHotSpots(400, picture.width(), picture.height());
    doc.HotSpots = {Rectangle(30, 30, 90, 70)};
    doc.SelectedHotSpot = 0;
    canvas.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&canvas));
    canvas.RebuildBuffer();
    const QImage before = canvas.ShownImage().copy();
    MapCanvas oneByOne(doc);
    oneByOne.SetPicture(picture);
    oneByOne.RebuildBuffer();
    for (const HotSpot& h : set) oneByOne.XorHotSpotOutline(h, 6, -3);
    PaintSpy spy;
    canvas.installEventFilter(&spy);
    QCoreApplication::processEvents();
    spy.painted = QRegion();

    canvas.XorHotSpotOutlines(set, 6, -3);
    EXPECT_TRUE(SameBits(canvas.ShownImage(), oneByOne.ShownImage()));
    const QRect changed = ChangedArea(before, canvas.ShownImage());
    ASSERT_FALSE(changed.isEmpty());
    QCoreApplication::processEvents();
    EXPECT_TRUE(spy.painted.contains(changed));

    canvas.XorHotSpotOutlines(set, 6, -3);
    EXPECT_TRUE(SameBits(canvas.ShownImage(), before));
}

TEST(CanvasMouse, ReportsPressMoveAndReleaseInPictureCoordinates) {
    MapModel doc;
    doc.ImageLoaded = true;
    MapCanvas canvas(doc);
    canvas.SetPicture(PatternPicture());
    EXPECT_EQ(canvas.cursor().shape(), Qt::CrossCursor);
    EXPECT_TRUE(canvas.hasMouseTracking());
    canvas.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&canvas));

    QSignalSpy pressed(&canvas, &MapCanvas::mousePressed);
    QSignalSpy moved(&canvas, &MapCanvas::mouseMoved);
    QSignalSpy released(&canvas, &MapCanvas::mouseReleased);
    QTest::mousePress(&canvas, Qt::RightButton, {}, QPoint(12, 34));
    QTest::mouseRelease(&canvas, Qt::RightButton, {}, QPoint(12, 34));
    QTest::mouseMove(&canvas, QPoint(70, 80));
    QTest::mouseDClick(&canvas, Qt::LeftButton, {}, QPoint(5, 6));

    ASSERT_GE(pressed.count(), 2);
    EXPECT_EQ(pressed.at(0).at(0).value<Qt::MouseButton>(), Qt::RightButton);
    EXPECT_EQ(pressed.at(0).at(1).toPoint(), QPoint(12, 34));
    EXPECT_EQ(pressed.last().at(0).value<Qt::MouseButton>(), Qt::LeftButton);
    EXPECT_EQ(pressed.last().at(1).toPoint(), QPoint(5, 6));
    ASSERT_GE(released.count(), 1);
    EXPECT_EQ(released.at(0).at(0).value<Qt::MouseButton>(), Qt::RightButton);
    bool sawMove = false;
    for (const QList<QVariant>& args : moved) sawMove = sawMove || args.at(0).toPoint() == QPoint(70, 80);
    EXPECT_TRUE(sawMove);
}

}  // namespace
}  // namespace quorvel
