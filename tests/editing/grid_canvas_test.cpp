// The grid over the picture in the drawing area: lines through the screen
// pixels of the grid points and nothing between them, at 100%, 400% and 25%
// and in a scrolled view; dots; the outlines drawn over it; the picture given
// back whole when the grid goes.
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <cstring>
#include <gtest/gtest.h>
#include <set>

#include "editing/grid_overlay.h"
#include "editing/map_canvas.h"
#include "editing/tool_test_support.h"

namespace quorvel {
namespace {

using testing::MakeRect;

constexpr QRgb kGrey = 0xff808080;  // neither the light nor the dark of the grid
constexpr int kQuarter = 1;         // 25%
constexpr int kFourfold = 9;        // 400%

QImage GreyPicture(int w = 200, int h = 160) {
    QImage picture(w, h, QImage::Format_RGB32);
    picture.fill(kGrey);
    return picture;
}

bool SameBits(const QImage& a, const QImage& b) {
    return a.size() == b.size() && a.format() == b.format() &&
           std::memcmp(a.constBits(), b.constBits(), static_cast<std::size_t>(a.sizeInBytes())) == 0;
}

GridSettings Shown(int size, GridStyle style = GridStyle::Lines) {
    GridSettings grid;
    grid.shown = true;
    grid.size = size;
    grid.style = style;
    return grid;
}

// The screen pixels (of the whole zoomed picture) that show grid points
// 0, step, 2 step, ... of a picture side `length` long.
std::set<int> ScreenLines(const ViewTransform& view, int step, int length) {
    std::set<int> lines;
    for (int p = 0; p < length; p += step) lines.insert(static_cast<int>(view.ToScreen(p)));
    return lines;
}

class GridCanvasTest : public ::testing::Test {
protected:
    GridCanvasTest() : canvas(doc) {
        doc.ImageLoaded = true;
        canvas.SetPicture(picture);
        canvas.RebuildBuffer();
    }

    // Every shown pixel is the picture's own exactly where no grid line runs.
    void ExpectLinesOnlyOnTheGrid(int gridSize) {
        const ViewTransform& view = canvas.View();
        const int step = DrawnGridStep(gridSize, view);
        const std::set<int> columns = ScreenLines(view, step, picture.width());
        const std::set<int> rows = ScreenLines(view, step, picture.height());
        const QImage& shown = canvas.ShownImage();
        const QPoint origin = canvas.ShownArea().topLeft();
        int onLines = 0;
        std::set<QRgb> lineColours;
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = 0; x < shown.width(); ++x) {
                const bool onLine = columns.count(x + origin.x()) || rows.count(y + origin.y());
                const QRgb pixel = shown.pixel(x, y);
                if (onLine) {
                    ++onLines;
                    lineColours.insert(pixel);
                    ASSERT_NE(pixel, kGrey) << "on a grid line at " << x << "," << y << " step " << view.Step();
                } else {
                    ASSERT_EQ(pixel, kGrey) << "between grid lines at " << x << "," << y << " step " << view.Step();
                }
            }
        }
        EXPECT_GT(onLines, 0);
        // Light and dark dashes: visible on light and on dark pictures.
        EXPECT_EQ(lineColours, (std::set<QRgb>{kGridLight, kGridDark}));
    }

    QImage picture = GreyPicture();
    MapModel doc;
    MapCanvas canvas;
};

TEST_F(GridCanvasTest, AtActualSizeTheBufferHasLinesOnEveryGridPointAndThePictureBetween) {
    canvas.SetGrid(Shown(10));
    EXPECT_NE(canvas.GBuffer().pixel(10, 3), kGrey);
    EXPECT_NE(canvas.GBuffer().pixel(3, 20), kGrey);
    EXPECT_EQ(canvas.GBuffer().pixel(15, 3), kGrey);
    EXPECT_EQ(canvas.GBuffer().pixel(11, 19), kGrey);
    ExpectLinesOnlyOnTheGrid(10);
}

TEST_F(GridCanvasTest, ZoomedTheLinesRunThroughTheGridPointsScreenPixels) {
    canvas.SetGrid(Shown(10));
    canvas.SetZoomStep(kFourfold);
    // Picture pixel 10 is screen pixels 40 to 43; its point is drawn at 42.
    EXPECT_NE(canvas.ShownImage().pixel(42, 5), kGrey);
    EXPECT_EQ(canvas.ShownImage().pixel(41, 5), kGrey);
    EXPECT_EQ(canvas.ShownImage().pixel(43, 5), kGrey);
    ExpectLinesOnlyOnTheGrid(10);
    // At 25% a grid of 10 would be a line every 2.5 screen pixels: every
    // second one is drawn.
    canvas.SetZoomStep(kQuarter);
    EXPECT_EQ(DrawnGridStep(10, canvas.View()), 20);
    ExpectLinesOnlyOnTheGrid(10);
}

TEST_F(GridCanvasTest, DotsMarkTheGridPointsOnly) {
    canvas.SetGrid(Shown(10, GridStyle::Dots));
    const QImage& buffer = canvas.GBuffer();
    EXPECT_EQ(buffer.pixel(10, 10), kGridDark);
    EXPECT_EQ(buffer.pixel(9, 10), kGridLight);
    EXPECT_EQ(buffer.pixel(11, 10), kGridLight);
    EXPECT_EQ(buffer.pixel(10, 9), kGridLight);
    EXPECT_EQ(buffer.pixel(10, 11), kGridLight);
    EXPECT_EQ(buffer.pixel(12, 10), kGrey);
    EXPECT_EQ(buffer.pixel(15, 10), kGrey);
    EXPECT_EQ(buffer.pixel(11, 11), kGrey);
}

TEST_F(GridCanvasTest, OutlinesAreDrawnOverTheGridAndTheGridGoesWhole) {
    canvas.SetGrid(Shown(10));
    const QImage gridOnly = canvas.GBuffer().copy();
    doc.HotSpots = {MakeRect(10, 10, 50, 40)};
    canvas.RebuildBuffer();
    // The rectangle's top edge runs along the grid line y = 10: it shows there.
    EXPECT_NE(canvas.GBuffer().pixel(30, 10), gridOnly.pixel(30, 10));
    EXPECT_NE(canvas.GBuffer().pixel(31, 10), gridOnly.pixel(31, 10));
    canvas.SetGrid(GridSettings{});
    MapCanvas plain(doc);
    plain.SetPicture(picture);
    plain.RebuildBuffer();
    EXPECT_TRUE(SameBits(canvas.GBuffer(), plain.GBuffer()));
}

TEST(ScrolledGridTest, AScrolledZoomedViewDrawsTheLinesOfItsOwnPart) {
    MapModel doc;
    doc.ImageLoaded = true;
    QScrollArea box;
    auto* canvas = new MapCanvas(doc);
    canvas->SetPicture(GreyPicture());
    box.setFrameShape(QFrame::NoFrame);
    box.setWidget(canvas);
    box.resize(300, 200);
    box.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
    canvas->SetZoomStep(kFourfold);
    canvas->SetGrid(Shown(25));
    box.horizontalScrollBar()->setValue(250);
    box.verticalScrollBar()->setValue(180);
    QCoreApplication::processEvents();
    const QRect shown = canvas->ShownArea();
    ASSERT_EQ(shown.topLeft(), QPoint(250, 180));
    ASSERT_EQ(canvas->ShownImage().size(), shown.size());
    // Picture x = 75 is drawn at screen column 302, y = 50 at row 202.
    EXPECT_NE(canvas->ShownImage().pixel(302 - 250, 30), kGrey);
    EXPECT_EQ(canvas->ShownImage().pixel(303 - 250, 30), kGrey);
    EXPECT_NE(canvas->ShownImage().pixel(10, 202 - 180), kGrey);
    EXPECT_EQ(canvas->ShownImage().pixel(10, 201 - 180), kGrey);
}

}  // namespace
}  // namespace quorvel
