// Tracing a region into a polygon: the region a click selects, the outline
// that contains exactly its pixels by the editor's hit rules, the
// simplification within the polygon limit, the union with a polygon, and the
// Trace tool in the tool controller.
#include <gtest/gtest.h>

#include <deque>
#include <random>
#include <vector>

#include "editing/hit_testing.h"
#include "editing/outline_simplify.h"
#include "editing/region_fill.h"
#include "editing/region_tracing.h"
#include "editing/tool_controller.h"
#include "editing/tool_test_support.h"

namespace quorvel::testing {
namespace {

constexpr std::uint32_t kWhite = 0xFFFFFFFFu;
constexpr std::uint32_t kRed = 0xFFFF0000u;
constexpr std::uint32_t kBlue = 0xFF0000FFu;

PixelPicture Blank(int width, int height, std::uint32_t colour = kWhite) {
    return {width, height, std::vector<std::uint32_t>(static_cast<std::size_t>(width) * height, colour)};
}

void Paint(PixelPicture& p, int x0, int y0, int x1, int y1, std::uint32_t colour) {
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) p.pixels[static_cast<std::size_t>(y) * p.width + x] = colour;
}

// The pixels of the 4-connected region of the seed's exact colour with its
// holes filled in (the pixels no 4-connected path of other pixels leads from
// the picture's border to), found the plain way, breadth first.
std::vector<std::uint8_t> FilledRegion(const PixelPicture& p, PixelPoint seed, int tolerance) {
    const int w = p.width, h = p.height;
    auto at = [&](int x, int y) { return static_cast<std::size_t>(y) * w + x; };
    std::vector<std::uint8_t> in(p.pixels.size(), 0);
    std::deque<PixelPoint> queue{seed};
    const std::uint32_t colour = p.pixels[at(seed.x, seed.y)];
    in[at(seed.x, seed.y)] = 1;
    const PixelPoint steps[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    while (!queue.empty()) {
        const PixelPoint q = queue.front();
        queue.pop_front();
        for (const PixelPoint s : steps) {
            const int x = q.x + s.x, y = q.y + s.y;
            if (x < 0 || y < 0 || x >= w || y >= h || in[at(x, y)]) continue;
            if (!ColoursMatch(p.pixels[at(x, y)], colour, tolerance)) continue;
            in[at(x, y)] = 1;
            queue.push_back({x, y});
        }
    }
    std::vector<std::uint8_t> outside(p.pixels.size(), 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if ((x == 0 || y == 0 || x == w - 1 || y == h - 1) && !in[at(x, y)]) {
                outside[at(x, y)] = 1;
                queue.push_back({x, y});
            }
        }
    while (!queue.empty()) {
        const PixelPoint q = queue.front();
        queue.pop_front();
        for (const PixelPoint s : steps) {
            const int x = q.x + s.x, y = q.y + s.y;
            if (x < 0 || y < 0 || x >= w || y >= h || in[at(x, y)] || outside[at(x, y)]) continue;
            outside[at(x, y)] = 1;
            queue.push_back({x, y});
        }
    }
    for (std::size_t i = 0; i < in.size(); ++i) in[i] = outside[i] ? 0 : 1;
    return in;
}

// Every pixel of the picture on which the polygon and the region disagree.
int Disagreements(const PixelPicture& p, const HotSpot& polygon, const std::vector<std::uint8_t>& region) {
    int wrong = 0;
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x)
            wrong += PolygonContains(polygon, x, y) != (region[static_cast<std::size_t>(y) * p.width + x] != 0);
    return wrong;
}

// Random blobs of two colours: every shape the outline walk can meet (necks,
// diagonal touches, holes, one-pixel regions, the picture's border), each
// traced with no simplification and compared pixel by pixel.
TEST(RegionTracing, TheOutlineWithoutSimplificationContainsExactlyTheRegionAndItsHoles) {
    std::mt19937 random(5);
    for (int round = 0; round < 300; ++round) {
        const int w = 3 + static_cast<int>(random() % 30), h = 3 + static_cast<int>(random() % 20);
        PixelPicture p = Blank(w, h);
        const int share = 30 + static_cast<int>(random() % 50);
        for (auto& px : p.pixels)
            if (static_cast<int>(random() % 100) < share) px = kRed;
        const PixelPoint seed{static_cast<int>(random() % w), static_cast<int>(random() % h)};
        const TraceResult traced = TraceRegion(p.View(), seed, {0, 0.0});
        const auto region = FilledRegion(p, seed, 0);
        if (!traced.ok()) continue;  // too thin for three corners
        ASSERT_EQ(Disagreements(p, PolygonHotSpot(traced.points), region), 0)
            << "round " << round << " seed " << seed.x << "," << seed.y;
    }
}

// The outline runs through the outermost pixels: at the inner corner of the
// L it cuts across the corner pixel, which lies inside.
TEST(RegionTracing, ARectangleGivesItsFourCornersAndAnLShapeSeven) {
    PixelPicture p = Blank(60, 50);
    Paint(p, 10, 5, 40, 30, kRed);
    EXPECT_EQ(TraceRegion(p.View(), {20, 20}, {}).points,
              (std::vector<PixelPoint>{{10, 5}, {40, 5}, {40, 30}, {10, 30}}));
    Paint(p, 10, 31, 20, 45, kRed);
    const TraceResult l = TraceRegion(p.View(), {20, 20}, {0, 0.0});
    EXPECT_EQ(l.points,
              (std::vector<PixelPoint>{{10, 5}, {40, 5}, {40, 30}, {21, 30}, {20, 31}, {20, 45}, {10, 45}}));
    EXPECT_TRUE(PolygonContains(PolygonHotSpot(l.points), 20, 30));
}

TEST(RegionTracing, TheToleranceDecidesWhichColoursJoinTheRegion) {
    PixelPicture p = Blank(30, 10);
    Paint(p, 0, 0, 9, 9, 0xFF808080u);
    Paint(p, 10, 0, 19, 9, 0xFF8A8080u);  // red 10 higher
    EXPECT_EQ(FillRegion(p.View(), {2, 2}, 9).count, 100u);
    EXPECT_EQ(FillRegion(p.View(), {2, 2}, 10).count, 200u);
    EXPECT_EQ(FillRegion(p.View(), {40, 2}, 10).count, 0u);
}

// Diagonal neighbours of the clicked colour are not part of its region.
TEST(RegionTracing, TheRegionIsFourConnected) {
    PixelPicture p = Blank(10, 10);
    Paint(p, 1, 1, 3, 3, kRed);
    Paint(p, 4, 4, 6, 6, kRed);
    const RegionMask m = FillRegion(p.View(), {2, 2}, 0);
    EXPECT_EQ(m.count, 9u);
    EXPECT_FALSE(m.Inside(4, 4));
}

// A comb of one-pixel teeth of 1 to 8 pixels needs about four corners a
// tooth: far over the limit.
TEST(RegionTracing, AnOutlineOverThePolygonLimitIsSimplifiedUntilItFits) {
    PixelPicture p = Blank(20000, 12);
    Paint(p, 0, 8, 19999, 11, kRed);
    for (int x = 0; x < 20000; x += 2) Paint(p, x, 7 - (x / 2) % 8, x, 7, kRed);
    const TraceResult traced = TraceRegion(p.View(), {0, 7}, {0, 0.0});
    ASSERT_TRUE(traced.ok()) << traced.problem;
    EXPECT_LE(traced.points.size(), static_cast<std::size_t>(kMaxPolygonPoints));
    EXPECT_GT(traced.points.size(), 1000u);
}

TEST(RegionTracing, DouglasPeuckerKeepsThePointsFartherThanTheTolerance) {
    // A square with a bump of 3 pixels in its top edge.
    const std::vector<PixelPoint> outline{{0, 0}, {10, 0}, {11, -3}, {12, 0}, {20, 0}, {20, 20}, {0, 20}};
    EXPECT_EQ(SimplifyOutline(outline, 2.5).size(), 7u);
    EXPECT_EQ(SimplifyOutline(outline, 3.5), (std::vector<PixelPoint>{{0, 0}, {20, 0}, {20, 20}, {0, 20}}));
}

TEST(RegionTracing, AThinRegionAndAPointOffThePictureAreRefusedWithAReason) {
    PixelPicture p = Blank(20, 20);
    Paint(p, 2, 5, 15, 5, kRed);
    EXPECT_NE(TraceRegion(p.View(), {4, 5}, {}).problem.find("too thin"), std::string::npos);
    EXPECT_NE(TraceRegion(p.View(), {25, 5}, {}).problem.find("outside"), std::string::npos);
}

TEST(RegionTracing, TheUnionFollowsBothRegionsAndRefusesOneThatDoesNotTouch) {
    PixelPicture p = Blank(60, 40);
    Paint(p, 5, 5, 20, 30, kRed);
    Paint(p, 21, 5, 40, 30, kBlue);
    Paint(p, 50, 5, 55, 10, kBlue);
    const HotSpot red = PolygonHotSpot(TraceRegion(p.View(), {10, 10}, {0, 0.0}).points);
    const TraceResult both = TraceUnion(p.View(), {30, 10}, {0, 0.0}, red);
    ASSERT_TRUE(both.ok()) << both.problem;
    EXPECT_EQ(both.points, (std::vector<PixelPoint>{{5, 5}, {40, 5}, {40, 30}, {5, 30}}));
    EXPECT_NE(TraceUnion(p.View(), {52, 7}, {0, 0.0}, red).problem.find("does not touch"), std::string::npos);
}

// ---- The Trace tool ----

class PictureWindow final : public FakeWindow {
public:
    using FakeWindow::FakeWindow;
    PixelView PicturePixels() const override { return Picture ? Picture->View() : PixelView{}; }
    const PixelPicture* Picture = nullptr;
};

class TraceToolTest : public ::testing::Test {
protected:
    TraceToolTest() {
        Paint(picture, 10, 10, 29, 29, kRed);
        Paint(picture, 30, 10, 49, 29, kBlue);
        window.Picture = &picture;
        window.Tools = &tools;
        tools.SelectTool(Tool::Trace);
        tools.SetTraceSettings({0, 0.0});
    }
    void Click(int x, int y) {
        tools.PaintBoxMouseDown(MouseButton::Left, x, y);
        tools.PaintBoxMouseUp(MouseButton::Left, x, y);
    }

    PixelPicture picture = Blank(60, 40);
    MapModel doc;
    RecordingSurface surface;
    PictureWindow window{doc, surface};
    ToolController tools{doc, window, surface};
    const HotSpot redSquare = MakePolygon({{10, 10}, {29, 10}, {29, 29}, {10, 29}});
};

TEST_F(TraceToolTest, TheOutlineUnderThePointerIsPreviewedAndFollowsIt) {
    tools.PaintBoxMouseMove(15, 15);
    EXPECT_EQ(surface.Visible(), (std::set<std::string>{RecordingSurface::Outline(Vertices(redSquare), true)}));
    tools.PaintBoxMouseMove(16, 15);  // the same region: nothing is drawn again
    EXPECT_EQ(surface.Log().size(), 1u);
    tools.PaintBoxMouseMove(35, 15);
    EXPECT_EQ(surface.Visible(), (std::set<std::string>{RecordingSurface::Outline(
                                     {{30, 10}, {49, 10}, {49, 29}, {30, 29}}, true)}));
    tools.PaintBoxMouseMove(70, 15);  // off the picture
    EXPECT_TRUE(surface.Visible().empty());
    tools.PaintBoxMouseMove(15, 15);
    tools.PaintBoxMouseLeft();  // off the paint box
    EXPECT_TRUE(surface.Visible().empty());
}

// A repaint between two moves has wiped the preview; it is drawn, not erased.
TEST_F(TraceToolTest, APreviewWipedByARepaintIsDrawnAgainNotErased) {
    tools.PaintBoxMouseMove(15, 15);
    window.RebuildBuffer();
    tools.PaintBoxMouseMove(35, 15);
    EXPECT_EQ(surface.Visible().size(), 1u);
    tools.PaintBoxMouseMove(15, 15);
    EXPECT_EQ(surface.Visible(), (std::set<std::string>{RecordingSurface::Outline(Vertices(redSquare), true)}));
}

TEST_F(TraceToolTest, AClickMakesTheSelectedPolygonInOneStepAndTheToolStays) {
    tools.PaintBoxMouseMove(15, 15);
    Click(15, 15);
    ASSERT_EQ(doc.HotSpots.size(), 1u);
    EXPECT_EQ(doc.HotSpots[0], redSquare);
    EXPECT_EQ(doc.SelectedHotSpot, 0);
    ASSERT_EQ(window.Changes.size(), 1u);
    EXPECT_EQ(window.Changes[0].kind, MapChange::Kind::Added);
    EXPECT_EQ(window.Changes[0].action, EditAction::TraceRegion);
    EXPECT_TRUE(window.UrlFocused);
    EXPECT_EQ(tools.ActiveTool(), Tool::Trace);
    EXPECT_TRUE(surface.Visible().empty());
}

// The second press of a double click lands in the region just traced.
TEST_F(TraceToolTest, ASecondClickOnTheRegionJustTracedMakesNoCopyOfIt) {
    Click(15, 15);
    Click(16, 16);
    EXPECT_EQ(doc.HotSpots.size(), 1u);
    EXPECT_EQ(window.Changes.size(), 1u);
    Click(35, 15);
    Click(15, 15);  // traced again once another is selected
    EXPECT_EQ(doc.HotSpots.size(), 3u);
}

TEST_F(TraceToolTest, ShiftClickAddsTheRegionToTheSelectedPolygonKeepingItsUrl) {
    Click(15, 15);
    window.Type("europe.htm");
    tools.SetSquareShapes(true);
    Click(35, 15);
    ASSERT_EQ(doc.HotSpots.size(), 1u);
    EXPECT_EQ(doc.HotSpots[0], MakePolygon({{10, 10}, {49, 10}, {49, 29}, {10, 29}}, "europe.htm"));
    ASSERT_EQ(window.Changes.size(), 2u);
    EXPECT_EQ(window.Changes[1].kind, MapChange::Kind::Replaced);
    EXPECT_EQ(window.Changes[1].action, EditAction::AddRegion);
    EXPECT_EQ(*window.Changes[1].before, MakePolygon(Vertices(redSquare), "europe.htm"));
}

TEST_F(TraceToolTest, AClickThatCannotTraceSaysWhyAndChangesNothing) {
    Paint(picture, 5, 35, 50, 35, kBlue);  // a line, one pixel thin
    Click(20, 35);
    EXPECT_TRUE(doc.HotSpots.empty());
    EXPECT_TRUE(window.Changes.empty());
    ASSERT_EQ(window.Messages.size(), 1u);
    window.Picture = nullptr;  // no picture: nothing happens at all
    Click(15, 15);
    EXPECT_EQ(window.Messages.size(), 1u);
    EXPECT_TRUE(doc.HotSpots.empty());
}

}  // namespace
}  // namespace quorvel::testing
