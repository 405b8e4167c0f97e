// The drawing area zoomed in and out: the picture scaled pixel for pixel, the
// outlines and the highlight drawn at screen resolution over it, the feedback
// strokes giving back the shown image bit for bit at every zoom (also across a
// scroll or a change of zoom in the middle of a gesture), and the mouse events
// in picture pixels.
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>

#include "editing/map_canvas.h"
#include "editing/handle_pixels.h"
#include "editing/tool_test_support.h"
#include "editing/zoomed_view.h"

namespace quorvel {
namespace {

using testing::MakeCircle;
using testing::MakePolygon;
using testing::MakeRect;

constexpr QRgb kBlue = 0x0000ff;
constexpr QRgb kYellow = 0xffff00;
constexpr QRgb kRgbMask = 0xffffff;
constexpr int kQuarter = 1;   // 25%
constexpr int kThreeHalves = 6;  // 150%
constexpr int kFourfold = 9;  // 400%

QImage PatternPicture(int w = 200, int h = 160) {
    QImage picture(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) picture.setPixel(x, y, qRgb((x * 7) & 0xff, (y * 5) & 0xff, (x + 3 * y) & 0xff));
    return picture;
}

QRgb Rgb(QRgb pixel) { return pixel & kRgbMask; }

bool SameBits(const QImage& a, const QImage& b) {
    return a.size() == b.size() && a.format() == b.format() &&
           std::memcmp(a.constBits(), b.constBits(), static_cast<std::size_t>(a.sizeInBytes())) == 0;
}

const std::vector<HotSpot> kThreeKinds = {MakeRect(10, 20, 50, 40), MakeCircle(120, 90, 150, 90),
                                          MakePolygon({{20, 60}, {90, 70}, {60, 140}, {30, 120}})};

class ZoomedCanvasTest : public ::testing::Test {
protected:
    ZoomedCanvasTest() : canvas(doc) {
        doc.ImageLoaded = true;
        canvas.SetPicture(picture);
    }

    void Show(std::vector<HotSpot> hotSpots, int selected = kNoSelection) {
        doc.HotSpots = std::move(hotSpots);
        doc.SelectedHotSpot = static_cast<std::uint16_t>(selected);
        canvas.RebuildBuffer();
    }

    // The picture pixel that shown pixel (x, y) must show.
    QRgb PictureUnder(int x, int y) const {
        const QPoint p = canvas.ToPicture(QPoint(x, y) + canvas.ShownArea().topLeft());
        return Rgb(picture.pixel(p));
    }

    QImage picture = PatternPicture();
    MapModel doc;
    MapCanvas canvas;
};

TEST_F(ZoomedCanvasTest, TakesThePictureSizeAtTheZoomAndSaysSo) {
    QSignalSpy zoomed(&canvas, &MapCanvas::zoomChanged);
    canvas.SetZoomStep(kFourfold);
    EXPECT_EQ(canvas.size(), QSize(800, 640));
    canvas.SetZoomStep(kQuarter);
    EXPECT_EQ(canvas.size(), QSize(50, 40));
    canvas.SetZoomStep(kQuarter);  // no change: no signal
    ASSERT_EQ(zoomed.count(), 2);
    EXPECT_DOUBLE_EQ(zoomed.at(1).at(0).toDouble(), 0.25);
    canvas.SetZoomFactor(1.0);
    EXPECT_EQ(canvas.size(), picture.size());
    EXPECT_TRUE(canvas.View().IsActualSize());
    // A picture opened while zoomed takes the zoomed size too.
    canvas.SetZoomStep(kFourfold);
    canvas.SetPicture(PatternPicture(30, 20));
    EXPECT_EQ(canvas.size(), QSize(120, 80));
}

// At 100% the zoomed composition gives the drawing buffer's own pixels, over
// any part of the picture: the same pens at the same points.
TEST_F(ZoomedCanvasTest, ZoomedCompositionAtActualSizeIsTheDrawingBuffer) {
    Show(kThreeKinds);
    ZoomedViewComposer composer;
    for (const QRect& area : {picture.rect(), QRect(15, 25, 120, 100), QRect(100, 70, 100, 90)}) {
        QImage view;
        composer.Compose(canvas.Picture(), doc.HotSpots, ViewTransform(), area, view);
        EXPECT_TRUE(SameBits(view, canvas.GBuffer().copy(area))) << area.x() << "," << area.y();
    }
}

// Many outlines are shared out among bands of rows; outlines crossing the
// bands' borders and overlapping each other still give the buffer's pixels.
TEST(ZoomedComposition, InBandsIsTheDrawingBufferToo) {
    MapModel doc;
    doc.ImageLoaded = true;
    MapCanvas canvas(doc);
    canvas.SetPicture(PatternPicture(400, 300));
    for (int i = 0; i < 600; ++i) {
        const int x = (i * 37) % 380, y = (i * 53) % 280;
        doc.HotSpots.push_back(i % 3 == 0   ? MakeRect(x, y, x + 5 + i % 40, y + 3 + i % 30)
                               : i % 3 == 1 ? MakeCircle(x, y, x + 2 + i % 25, y)
                                            : MakePolygon({{x, y}, {x + 30, y + 4}, {x + 9, y + 27}}));
    }
    canvas.RebuildBuffer();
    ZoomedViewComposer composer;
    QImage view;
    composer.Compose(canvas.Picture(), doc.HotSpots, ViewTransform(), canvas.Picture().rect(), view);
    EXPECT_TRUE(SameBits(view, canvas.GBuffer()));
}

// Every pixel is the scaled picture's, or that merged with the blue pen where
// an outline passes; the outlines stay 2 screen pixels wide.
TEST_F(ZoomedCanvasTest, PictureIsScaledPixelForPixelAndOutlinesStayThin) {
    for (int step : {kQuarter, kThreeHalves, kFourfold}) {
        canvas.SetZoomStep(step);
        Show(kThreeKinds);
        const QImage& shown = canvas.ShownImage();
        ASSERT_EQ(shown.size(), canvas.size());
        int outlined = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x) {
                const QRgb under = PictureUnder(x, y);
                const QRgb got = Rgb(shown.pixel(x, y));
                if (got == under) continue;
                // One outline, or (zoomed out, where outlines crowd) two.
                ASSERT_TRUE(got == Rgb(kBlue | ~under) || got == Rgb(kBlue | under))
                    << "zoom step " << step << " at " << x << "," << y;
                ++outlined;
            }
        EXPECT_GT(outlined, 0);
    }
    // 400%: across the rectangle's left edge (picture x 10, screen 42) two
    // screen pixels are outlined, not a block of eight.
    const QImage& shown = canvas.ShownImage();
    const int row = static_cast<int>(canvas.View().ToScreen(30));
    std::vector<int> marked;
    for (int x = 0; x < 120; ++x)
        if (Rgb(shown.pixel(x, row)) != PictureUnder(x, row)) marked.push_back(x);
    EXPECT_EQ(marked, (std::vector<int>{41, 42}));
}

TEST_F(ZoomedCanvasTest, HighlightIsTintedAtScreenResolution) {
    canvas.SetZoomStep(kFourfold);
    Show(kThreeKinds);
    const QImage plain = canvas.ShownImage().copy();
    Show(kThreeKinds, 0);
    const QRgb tint = Rgb(canvas.HighlightBrushColour().rgb());
    const QImage& shown = canvas.ShownImage();
    // The handles keep their size on the screen: 5 x 5 pixels at 400% too.
    const std::vector<QPoint> handles = testing::SelectedHandles(doc, canvas.View(), canvas.ShownArea().topLeft());
    ASSERT_FALSE(handles.empty());
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            if (const auto handle = testing::HandlePixel(handles, QPoint(x, y))) {
                ASSERT_EQ(Rgb(shown.pixel(x, y)), *handle) << "handle at " << x << "," << y;
            } else if (Rgb(shown.pixel(x, y)) != Rgb(plain.pixel(x, y))) {
                ASSERT_EQ(Rgb(shown.pixel(x, y)), Rgb(plain.pixel(x, y)) ^ tint) << x << "," << y;
            }
    const QPoint inside = canvas.ToCanvas(QPoint(30, 30));
    EXPECT_NE(Rgb(shown.pixel(inside)), Rgb(plain.pixel(inside)));
    const QPoint outside = canvas.ToCanvas(QPoint(100, 30));
    EXPECT_EQ(Rgb(shown.pixel(outside)), Rgb(plain.pixel(outside)));
}

TEST_F(ZoomedCanvasTest, BackAtActualSizeEveryPixelIsAsBefore) {
    Show(kThreeKinds, 2);
    const QImage before = canvas.ShownImage().copy();
    canvas.SetZoomStep(kFourfold);
    canvas.SetZoomStep(kActualSizeStep);
    EXPECT_TRUE(SameBits(canvas.ShownImage(), before));
    EXPECT_EQ(canvas.ShownArea(), picture.rect());
}

// ---- The feedback ----

struct ZoomedStroke {
    const char* name;
    std::function<void(MapCanvas&)> draw;
};

class ZoomedStrokeTest : public ZoomedCanvasTest,
                         public ::testing::WithParamInterface<std::tuple<int, ZoomedStroke>> {};

TEST_P(ZoomedStrokeTest, DrawnTwiceRestoresTheShownImageExactly) {
    canvas.SetZoomStep(std::get<0>(GetParam()));
    Show(kThreeKinds, 0);
    const QImage before = canvas.ShownImage().copy();
    const auto& draw = std::get<1>(GetParam()).draw;
    draw(canvas);
    const QImage once = canvas.ShownImage().copy();
    int flipped = 0;
    for (int y = 0; y < once.height(); ++y)
        for (int x = 0; x < once.width(); ++x)
            if (Rgb(once.pixel(x, y)) != Rgb(before.pixel(x, y))) {
                ASSERT_EQ(Rgb(once.pixel(x, y)), Rgb(before.pixel(x, y)) ^ kYellow) << x << "," << y;
                ++flipped;
            }
    EXPECT_GT(flipped, 0);
    draw(canvas);
    EXPECT_TRUE(SameBits(canvas.ShownImage(), before));
}

INSTANTIATE_TEST_SUITE_P(
    Strokes, ZoomedStrokeTest,
    ::testing::Combine(
        ::testing::Values(0, kQuarter, 2, 4, kThreeHalves, kFourfold, kZoomStepCount - 1),
        ::testing::Values(
            ZoomedStroke{"Line", [](MapCanvas& c) { c.XorLine({5, 5}, {150, 120}); }},
            ZoomedStroke{"Rectangle", [](MapCanvas& c) { c.XorRectangle({100, 90}, {20, 10}); }},
            ZoomedStroke{"Ellipse", [](MapCanvas& c) { c.XorEllipse({80, 80}, 33); }},
            ZoomedStroke{"ClosedPolyline", [](MapCanvas& c) { c.XorPolyline({{10, 10}, {100, 10}, {100, 100}}, true); }},
            ZoomedStroke{"PartlyOutside", [](MapCanvas& c) { c.XorRectangle({-40, -30}, {250, 90}); }},
            ZoomedStroke{"PolygonGhost",
                         [](MapCanvas& c) { c.XorHotSpotOutline(MakePolygon({{20, 20}, {120, 20}, {70, 100}}), 7, -4); }},
            ZoomedStroke{"CircleGhost", [](MapCanvas& c) { c.XorHotSpotOutline(MakeCircle(100, 80, 130, 80), -15, 10); }})),
    [](const auto& info) {
        return std::string(std::get<1>(info.param).name) + "AtStep" + std::to_string(std::get<0>(info.param));
    });

// A large selection's ghosts as one stroke, at every zoom: the pixels of each
// ghost drawn in turn, and erased bit for bit by the same call.
class ZoomedGhostSetTest : public ZoomedCanvasTest, public ::testing::WithParamInterface<int> {};

TEST_P(ZoomedGhostSetTest, IsEachGhostInTurnAndErasesExactly) {
    const std::vector<HotSpot> set = testing::ScatteredHotSpots(400, picture.width(), picture.height());
    canvas.SetZoomStep(GetParam());
    Show(kThreeKinds, 0);
    const QImage before = canvas.ShownImage().copy();
    MapCanvas oneByOne(doc);
    oneByOne.SetZoomStep(GetParam());
    oneByOne.SetPicture(picture);
    oneByOne.RebuildBuffer();
    for (const HotSpot& h : set) oneByOne.XorHotSpotOutline(h, -4, 9);

    canvas.XorHotSpotOutlines(set, -4, 9);
    EXPECT_FALSE(SameBits(canvas.ShownImage(), before));
    EXPECT_TRUE(SameBits(canvas.ShownImage(), oneByOne.ShownImage()));
    canvas.XorHotSpotOutlines(set, -4, 9);
    EXPECT_TRUE(SameBits(canvas.ShownImage(), before));
}

INSTANTIATE_TEST_SUITE_P(Zooms, ZoomedGhostSetTest,
                         ::testing::Values(0, kQuarter, kActualSizeStep, kThreeHalves, kFourfold, kZoomStepCount - 1),
                         [](const auto& info) { return "Step" + std::to_string(info.param); });

// A scroll box a little smaller than the zoomed picture, as the main window
// holds the drawing area.
class ScrolledCanvasTest : public ::testing::Test {
protected:
    ScrolledCanvasTest() {
        doc.ImageLoaded = true;
        doc.HotSpots = kThreeKinds;
        canvas = new MapCanvas(doc);
        canvas->SetPicture(PatternPicture());
        box.setFrameShape(QFrame::NoFrame);
        box.setWidget(canvas);
        box.resize(300, 200);
        box.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&box));
        canvas->SetZoomStep(kFourfold);
        canvas->RebuildBuffer();
    }

    // What a repaint from the map shows at the present scroll position.
    QImage Fresh() {
        MapCanvas fresh(doc, box.viewport());
        fresh.SetZoomStep(canvas->View().Step());
        fresh.SetPicture(canvas->Picture());
        fresh.move(canvas->pos());
        fresh.RebuildBuffer();
        return fresh.ShownImage().copy();
    }

    void ScrollTo(int x, int y) {
        box.horizontalScrollBar()->setValue(x);
        box.verticalScrollBar()->setValue(y);
        QCoreApplication::processEvents();
    }

    MapModel doc;
    QScrollArea box;
    MapCanvas* canvas = nullptr;
};

TEST_F(ScrolledCanvasTest, OnlyTheVisiblePartIsComposedAndItFollowsTheScroll) {
    QCoreApplication::processEvents();  // the scroll bars come
    const QSize port = box.viewport()->size();
    EXPECT_EQ(canvas->ShownArea(), QRect(QPoint(0, 0), port));
    ScrollTo(250, 180);
    EXPECT_EQ(canvas->ShownArea(), QRect(QPoint(250, 180), port));
    EXPECT_TRUE(SameBits(canvas->ShownImage(), Fresh()));
    // The screen shows the shown image.
    const QImage onScreen = box.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_TRUE(SameBits(onScreen, canvas->ShownImage()));
    box.resize(360, 260);
    QCoreApplication::processEvents();
    EXPECT_EQ(canvas->ShownArea().size(), box.viewport()->size());
}

TEST_F(ScrolledCanvasTest, AStrokeOutlivesAScrollAndAZoomAndIsStillErasedExactly) {
    ScrollTo(100, 60);
    canvas->XorRectangle({30, 20}, {120, 90});
    canvas->XorLine({10, 140}, {190, 10});
    ScrollTo(330, 240);
    EXPECT_FALSE(SameBits(canvas->ShownImage(), Fresh()));  // the strokes are still drawn
    canvas->XorRectangle({30, 20}, {120, 90});
    canvas->SetZoomStep(kQuarter);
    canvas->XorLine({10, 140}, {190, 10});
    EXPECT_TRUE(SameBits(canvas->ShownImage(), Fresh()));
    canvas->SetZoomStep(kActualSizeStep);
    EXPECT_TRUE(SameBits(canvas->ShownImage(), canvas->GBuffer()));
}

TEST_F(ScrolledCanvasTest, AGhostSetOutlivesAScrollAndAZoomAndIsStillErasedExactly) {
    const std::vector<HotSpot> set = testing::ScatteredHotSpots(400, 200, 160);
    ScrollTo(100, 60);
    canvas->XorHotSpotOutlines(set, 5, 8);
    ScrollTo(330, 240);
    EXPECT_FALSE(SameBits(canvas->ShownImage(), Fresh()));  // the ghosts are still drawn
    canvas->SetZoomStep(kQuarter);
    EXPECT_FALSE(SameBits(canvas->ShownImage(), Fresh()));
    canvas->XorHotSpotOutlines(set, 5, 8);
    EXPECT_TRUE(SameBits(canvas->ShownImage(), Fresh()));
}

TEST(ZoomedCanvasMouse, ReportsThePicturePixelUnderTheCursor) {
    MapModel doc;
    doc.ImageLoaded = true;
    MapCanvas canvas(doc);
    canvas.SetPicture(PatternPicture());
    canvas.SetZoomStep(kFourfold);
    canvas.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&canvas));
    QSignalSpy pressed(&canvas, &MapCanvas::mousePressed);
    QSignalSpy released(&canvas, &MapCanvas::mouseReleased);
    QTest::mousePress(&canvas, Qt::LeftButton, {}, QPoint(40, 43));
    QTest::mouseRelease(&canvas, Qt::LeftButton, {}, QPoint(47, 44));
    canvas.SetZoomStep(kQuarter);
    QTest::mousePress(&canvas, Qt::LeftButton, {}, QPoint(3, 5));
    ASSERT_EQ(pressed.count(), 2);
    EXPECT_EQ(pressed.at(0).at(1).toPoint(), QPoint(10, 10));
    EXPECT_EQ(released.at(0).at(1).toPoint(), QPoint(11, 11));
    EXPECT_EQ(pressed.at(1).at(1).toPoint(), QPoint(14, 22));
}

}  // namespace
}  // namespace quorvel
