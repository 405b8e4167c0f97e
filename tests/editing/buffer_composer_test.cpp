// The drawing buffer after any sequence of changes equals the picture with
// every outline drawn afresh by a painter with the buffer pen, whether the
// composer redrew it in full or only where outlines came or went.
#include <QPainter>
#include <cstring>
#include <gtest/gtest.h>
#include <random>

#include "editing/buffer_composer.h"
#include "editing/canvas_pens.h"
#include "editing/hotspot_shapes.h"
#include "editing/map_canvas.h"

namespace quorvel {
namespace {

// Compares the canvas's drawing buffer, bit for bit, with one drawn from scratch. A patterned
// picture and random HotSpots go through MapCanvas or straight into BufferComposer, while
// ReferenceBuffer paints the same outlines on a fresh copy. The canvas follows the MapModel it was
// built on, so a test changes the model and then calls RebuildBuffer before it looks at GBuffer.
// Further tests cover the pieces beneath: copying pixels into a target that may be shared, and
// finding which outlines differ between two tables.
QImage PatternPicture(int w, int h, int seed = 0) {
    QImage picture(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            picture.setPixel(x, y, qRgb((x * 7 + seed) & 0xff, (y * 5) & 0xff, (x + 3 * y + seed) & 0xff));
    return picture;
}

// Narrows without a check. The values made here stay within a few hundred, far inside the 16-bit
// range.
std::int16_t V(int v) { return static_cast<std::int16_t>(v); }

HotSpot RandomHotSpot(std::mt19937& random, QSize area) {
    // Reaches 20 pixels past the picture on both sides, so that some outlines are cut by its
    // border or lie outside it.
    std::uniform_int_distribution<int> x(-20, area.width() + 20);
    std::uniform_int_distribution<int> y(-20, area.height() + 20);
    std::uniform_int_distribution<int> step(-40, 40);
    HotSpot h;
    switch (random() % 3) {
    case 0:
        h.Kind = HotSpotKind::Rectangle;
        // Values in braces are drawn from left to right, so a seed gives the same corners on each
        // run. They are not sorted, hence the corners may be reversed.
        h.Coords = {V(x(random)), V(y(random)), V(x(random)), V(y(random))};
        break;
    case 1: {
        h.Kind = HotSpotKind::Circle;
        const int cx = x(random), cy = y(random);
        h.Coords = {V(cx), V(cy), V(cx + step(random)), V(cy + step(random))};
        break;
    }
    default: {
        h.Kind = HotSpotKind::Polygon;
        h.Coords.clear();
        const int cx = x(random), cy = y(random);
        // One to eight vertices, so a polygon may be a single point or a line.
        for (int k = 1 + static_cast<int>(random() % 8); k > 0; --k) {
            h.Coords.push_back(V(cx + step(random)));
            h.Coords.push_back(V(cy + step(random)));
        }
        // The index of the last value: three vertices make six values and give 5.
        h.LastCoord = V(static_cast<int>(h.Coords.size()) - 1);
        break;
    }
    }
    return h;
}

// What RebuildBuffer must give: the picture, then every outline by a painter.
QImage ReferenceBuffer(const QImage& picture, const std::vector<HotSpot>& hotSpots) {
    // A deep copy, so the outlines go into pixels of its own and the picture can serve again for
    // the next comparison.
    QImage buffer = picture.copy();
    QPainter painter(&buffer);
    UseBufferPen(painter);
    for (const HotSpot& h : hotSpots) DrawHotSpotShape(painter, h, ShapeFill::Outline);
    return buffer;
}

// The size and format are compared first, so that memcmp reads the same number of bytes from both.
// Rows of four-byte pixels have no padding, whose content could differ between equal pictures.
bool SameBits(const QImage& a, const QImage& b) {
    return a.size() == b.size() && a.format() == b.format() &&
           std::memcmp(a.constBits(), b.constBits(), static_cast<std::size_t>(a.sizeInBytes())) == 0;
}

// One change of the kinds the editor makes: a move, a new HotSpot, a removal,
// a change of z-order, a copy put in front, a selection only.
void RandomChange(std::mt19937& random, MapModel& doc, QSize area) {
    std::vector<HotSpot>& table = doc.HotSpots;
    const auto pick = [&] { return static_cast<std::size_t>(random() % table.size()); };
    // An empty table can only grow: the other kinds need an entry, and pick would divide by zero.
    switch (table.empty() ? 1 : random() % 6) {
    case 0: {
        HotSpot& h = table[pick()];
        const int dx = static_cast<int>(random() % 21) - 10, dy = static_cast<int>(random() % 21) - 10;
        // Even indices are x and odd ones y. A circle's rim point moves along with its centre, so
        // its radius stays the same.
        for (std::size_t i = 0; i < h.Coords.size(); ++i) h.Coords[i] = V(h.Coords[i] + (i % 2 == 0 ? dx : dy));
        break;
    }
    case 1:
        table.push_back(RandomHotSpot(random, area));
        break;
    case 2:
        table.erase(table.begin() + static_cast<std::ptrdiff_t>(pick()));
        break;
    case 3:
        // The order in which the two indices are drawn does not matter, as a swap gives the same
        // table either way. Both may be the same entry, which changes nothing.
        std::swap(table[pick()], table[pick()]);
        break;
    case 4:
        // The copied entry lies in the vector being enlarged, which insert has to allow for. The
        // table then holds the same outline twice.
        table.insert(table.begin(), table[pick()]);
        break;
    default:
        // No outline changes here, so the buffer must come out as it was.
        doc.SelectedHotSpot = static_cast<std::uint16_t>(pick());
        break;
    }
}

TEST(BufferComposer, EverySequenceOfChangesGivesTheFreshlyDrawnBuffer) {
    const QImage picture = PatternPicture(320, 240);
    for (unsigned seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        // The seed fixes the whole sequence, so a failure named by seed and step can be run again
        // with the same standard library.
        std::mt19937 random(seed);
        MapModel doc;
        doc.ImageLoaded = true;
        // One canvas serves all the steps of a seed, so whatever it keeps from one rebuild is
        // carried into the next.
        MapCanvas canvas(doc);
        canvas.SetPicture(picture);
        for (int i = 0; i < 12; ++i) doc.HotSpots.push_back(RandomHotSpot(random, picture.size()));
        for (int step = 0; step < 40; ++step) {
            RandomChange(random, doc, picture.size());
            canvas.RebuildBuffer();
            // Ends the test at the first difference, because later steps would build on a buffer
            // already wrong.
            ASSERT_TRUE(SameBits(canvas.GBuffer(), ReferenceBuffer(picture, doc.HotSpots))) << "after step " << step;
        }
    }
}

TEST(BufferComposer, ANewPictureOfTheSameSizeIsComposedAfresh) {
    std::mt19937 random(3);
    MapModel doc;
    doc.ImageLoaded = true;
    doc.HotSpots = {RandomHotSpot(random, QSize(200, 150)), RandomHotSpot(random, QSize(200, 150))};
    MapCanvas canvas(doc);
    canvas.SetPicture(PatternPicture(200, 150, 0));
    canvas.RebuildBuffer();
    const QImage second = PatternPicture(200, 150, 99);
    // The outlines and the size stay the same, so a composer that looked only at those would find
    // nothing to redraw and keep the first picture's pixels.
    canvas.SetPicture(second);
    canvas.RebuildBuffer();
    EXPECT_TRUE(SameBits(canvas.GBuffer(), ReferenceBuffer(second, doc.HotSpots)));
}

TEST(BufferComposer, ACopyOfTheBufferKeepsWhatItShowed) {
    MapModel doc;
    doc.ImageLoaded = true;
    const QImage picture = PatternPicture(200, 150);
    MapCanvas canvas(doc);
    canvas.SetPicture(picture);
    HotSpot r;
    r.Coords = {10, 10, 60, 50};
    doc.HotSpots = {r};
    canvas.RebuildBuffer();
    // Copying a QImage shares its pixels, so this one may still point into the canvas's buffer.
    // The deep copy on the next line records what it showed.
    const QImage kept = canvas.GBuffer();
    const QImage keptContent = kept.copy();
    doc.HotSpots[0].Coords = {100, 80, 150, 120};
    canvas.RebuildBuffer();
    EXPECT_TRUE(SameBits(kept, keptContent));
    EXPECT_TRUE(SameBits(canvas.GBuffer(), ReferenceBuffer(picture, doc.HotSpots)));
}

// A full recomposition split into bands of rows, each on its own thread, with
// outlines crossing the bands' borders and reaching past the picture: the
// same bits as one painter drawing everything.
TEST(BufferComposer, BandsOfRowsOnSeveralThreadsGiveThePaintersPixels) {
    // 257 rows divide evenly by none of the band counts below, so the bands cannot all be of equal
    // height.
    const QImage picture = PatternPicture(331, 257);
    std::mt19937 random(21);
    std::vector<HotSpot> map;
    for (int i = 0; i < 60; ++i) map.push_back(RandomHotSpot(random, picture.size()));
    HotSpot tall;  // crosses every band
    // Starts above the first row and ends below the last, which is 256.
    tall.Coords = {V(5), V(-10), V(300), V(270)};
    map.push_back(tall);
    const QImage expected = ReferenceBuffer(picture, map);
    for (int bands : {2, 3, 7, 64}) {  // 64: bands of four rows
        SCOPED_TRACE(bands);
        BufferComposer composer(bands);
        QImage buffer;
        composer.Compose(picture, buffer, map);
        EXPECT_TRUE(SameBits(buffer, expected));
        // Once more into the same buffer, now reused in place: the outlines
        // must not be drawn on top of the ones already there.
        std::vector<HotSpot> other(map.begin(), map.begin() + 10);
        // Goes from 61 outlines to the first ten and back, so the buffer has to lose outlines as
        // well as gain them.
        composer.Compose(picture, buffer, other);
        composer.Compose(picture, buffer, map);
        EXPECT_TRUE(SameBits(buffer, expected));
    }
}

TEST(CopyPixelsInto, CopiesEveryRowIntoAReusedOrAFreshTarget) {
    const QImage picture = PatternPicture(1400, 900, 5);  // large enough to be split into bands
    QImage target;
    CopyPixelsInto(picture, target);
    EXPECT_TRUE(SameBits(target, picture));
    // constBits does not detach, so two images sharing their pixels would give the same address
    // here.
    EXPECT_NE(target.constBits(), picture.constBits()) << "a copy, not a shared image";
    const uchar* const reused = target.constBits();
    const QImage second = PatternPicture(1400, 900, 77);
    CopyPixelsInto(second, target);
    // The target is the sole owner of pixels of the right size, so they are overwritten where they
    // are and the address stays.
    EXPECT_EQ(target.constBits(), reused);
    EXPECT_TRUE(SameBits(target, second));
    // With a second owner the same call must give the target new pixels instead.
    const QImage kept = target;  // shared now: must not be overwritten
    CopyPixelsInto(picture, target);
    EXPECT_TRUE(SameBits(kept, second));
    EXPECT_TRUE(SameBits(target, picture));
}

TEST(ChangedOutlines, TheSameOutlinesInAnotherOrderOrWithOtherUrlsChangeNothing) {
    std::mt19937 random(11);
    std::vector<HotSpot> map;
    for (int i = 0; i < 10; ++i) map.push_back(RandomHotSpot(random, QSize(300, 200)));
    std::vector<HotSpot> reordered(map.rbegin(), map.rend());
    // Entry 3 of the reversed table is entry 6 of the first. Its URL has no part in how it is
    // drawn.
    reordered[3].URL = "http://example.com/";
    EXPECT_TRUE(ChangedOutlines(OutlineShapes(map), OutlineShapes(reordered)).empty());
}

TEST(ChangedOutlines, AMovedOutlineChangesItsOldAndItsNewPlace) {
    HotSpot before;
    before.Coords = {10, 10, 40, 30};
    HotSpot after = before;
    after.Coords = {100, 60, 130, 80};
    const QRegion changed =
        OutlineArea(ChangedOutlines(OutlineShapes({before}), OutlineShapes({after})), QRect(0, 0, 300, 200));
    EXPECT_TRUE(changed.contains(HotSpotShapeBounds(before, QPoint(), kCanvasPenWidth)));
    EXPECT_TRUE(changed.contains(HotSpotShapeBounds(after, QPoint(), kCanvasPenWidth)));
    // This is the middle of the rectangle around both places, x from 10 to 130 and y from 10 to
    // 80. It must stay out, so the region is made of separate parts and not of one box.
    EXPECT_FALSE(changed.contains(QPoint(70, 45)));
}

TEST(ChangedOutlines, AnOutlineAddedOnceMoreChangesItsPlace) {
    HotSpot r;
    r.Coords = {10, 10, 40, 30};
    // The outline is in both tables but once in one and twice in the other, so matching has to
    // count copies, not just look for a shape.
    const QRegion changed = OutlineArea(ChangedOutlines(OutlineShapes({r}), OutlineShapes({r, r})), QRect(0, 0, 300, 200));
    EXPECT_TRUE(changed.contains(HotSpotShapeBounds(r, QPoint(), kCanvasPenWidth)));
}

}  // namespace
}  // namespace quorvel
