// Every tool takes its points through the snapping rule where it places them
// and keeps the pointer's own pixel where it picks, through the controller
// the drawing area feeds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editing/tool_controller.h"
#include "editing/tool_test_support.h"
#include "editing/view_transform.h"

namespace quorvel {
namespace {

using testing::FakeWindow;
using testing::MakeCircle;
using testing::MakePolygon;
using testing::MakeRect;
using testing::RecordingSurface;
using testing::Values;
using testing::Vertices;

constexpr auto kLeft = MouseButton::Left;
constexpr auto kRight = MouseButton::Right;

class ToolSnappingTest : public ::testing::Test {
protected:
    ToolSnappingTest() {
        window.Tools = &tools;
        doc.MapOpen = true;
    }

    void Snap(bool toGrid, bool toHotSpots, int size = 10) {
        GridSettings s;
        s.size = size;
        s.snapToGrid = toGrid;
        s.snapToHotSpots = toHotSpots;
        tools.SetSnapping(s);
    }
    void Add(const HotSpot& h) {
        doc.AppendHotSpot(h);
        doc.SelectedHotSpot = kNoSelection;
    }
    void Drag(CanvasPoint from, CanvasPoint to) {
        tools.PaintBoxMouseDown(kLeft, from.x, from.y);
        tools.PaintBoxMouseMove((from.x + to.x) / 2, (from.y + to.y) / 2);
        tools.PaintBoxMouseMove(to.x, to.y);
        tools.PaintBoxMouseUp(kLeft, to.x, to.y);
    }
    void Click(CanvasPoint p) {
        tools.PaintBoxMouseDown(kLeft, p.x, p.y);
        tools.PaintBoxMouseUp(kLeft, p.x, p.y);
    }
    void RightClick() {
        tools.PaintBoxMouseDown(kRight, 0, 0);
        tools.PaintBoxMouseUp(kRight, 0, 0);
    }
    const HotSpot& Last() { return doc.HotSpots.back(); }

    MapModel doc;
    RecordingSurface surface;
    FakeWindow window{doc, surface};
    ToolController tools{doc, window, surface};
};

TEST_F(ToolSnappingTest, RectangleAndCircleCornersLandOnTheGrid) {
    Snap(true, false);
    tools.SelectTool(Tool::Rectangle);
    Drag({13, 18}, {57, 44});
    ASSERT_EQ(doc.HotSpots.size(), 1u);
    EXPECT_EQ(Last().Coords, Values({10, 20, 60, 40}));
    // The rubber band showed the snapped corner.
    EXPECT_EQ(surface.Log().back(), RecordingSurface::Rect({10, 20}, {60, 40}));
    tools.SelectTool(Tool::Circle);
    Drag({101, 99}, {124, 104});
    ASSERT_EQ(doc.HotSpots.size(), 2u);
    EXPECT_EQ(Last().Kind, HotSpotKind::Circle);
    EXPECT_EQ(Last().Coords, Values({100, 100, 120, 100}));
}

TEST_F(ToolSnappingTest, WithSnappingOffThePointerPixelIsTaken) {
    tools.SelectTool(Tool::Rectangle);
    Drag({13, 18}, {57, 44});
    ASSERT_EQ(doc.HotSpots.size(), 1u);
    EXPECT_EQ(Last().Coords, Values({13, 18, 57, 44}));
}

TEST_F(ToolSnappingTest, PolygonVerticesAndItsRubberBandSnap) {
    Snap(true, false);
    tools.SelectTool(Tool::Polygon);
    Click({12, 9});
    tools.PaintBoxMouseMove(47, 12);
    EXPECT_EQ(surface.Log().back(), RecordingSurface::Line({10, 10}, {50, 10}));
    Click({47, 12});
    Click({31, 52});
    RightClick();
    ASSERT_EQ(doc.HotSpots.size(), 1u);
    EXPECT_EQ(Vertices(Last()), (std::vector<CanvasPoint>{{10, 10}, {50, 10}, {30, 50}}));
}

TEST_F(ToolSnappingTest, AddPointsPicksItsPolygonByThePointerAndSnapsTheNewPoints) {
    // A thin polygon off the grid: a press snapped to the grid would miss it.
    Add(MakePolygon({{13, 13}, {47, 13}, {47, 16}}));
    Snap(true, false);
    tools.SelectTool(Tool::AddPoints);
    Click({40, 14});
    ASSERT_TRUE(tools.State().AddPointsEditOpen());
    Click({38, 41});
    RightClick();
    ASSERT_EQ(doc.HotSpots.size(), 1u);
    EXPECT_EQ(Vertices(doc.HotSpots[0]), (std::vector<CanvasPoint>{{13, 13}, {47, 13}, {47, 16}, {40, 40}}));
}

TEST_F(ToolSnappingTest, RemovePointsPicksByThePointer) {
    Add(MakePolygon({{13, 13}, {47, 13}, {47, 33}, {13, 33}}));
    Snap(true, false);
    tools.SelectTool(Tool::RemovePoints);
    Click({47, 33});  // on the vertex; the grid point (50, 30) is beyond its reach
    EXPECT_EQ(Vertices(doc.HotSpots[0]), (std::vector<CanvasPoint>{{13, 13}, {47, 13}, {13, 33}}));
}

TEST_F(ToolSnappingTest, AHandleDragSnapsTheHandleAndNotToItsOwnHotSpot) {
    Add(MakeRect(20, 20, 60, 60));
    Add(MakeRect(100, 100, 140, 140));
    Snap(false, true);
    tools.SelectTool(Tool::MoveEdit);
    // The second rectangle's corner (100, 100) dragged next to the first's
    // corner (60, 60): it meets it.
    Drag({100, 100}, {61, 61});
    EXPECT_EQ(doc.HotSpots[1].Coords, Values({60, 60, 140, 140}));
    // Its other corner dragged by a pixel or two: the corner's own place
    // does not hold it.
    Drag({140, 140}, {139, 138});
    EXPECT_EQ(doc.HotSpots[1].Coords, Values({60, 60, 139, 138}));
}

TEST_F(ToolSnappingTest, AWholeMoveLandsTheFirstVertexOnTheGrid) {
    Add(MakeRect(20, 20, 60, 50));
    Snap(true, false);
    tools.SelectTool(Tool::MoveEdit);
    // Grabbed inside at (40, 35), moved by (13, 6): the corner would go to
    // (33, 26) and lands on (30, 30); the shape keeps its size.
    Drag({40, 35}, {53, 41});
    ASSERT_EQ(doc.HotSpots.size(), 1u);
    EXPECT_EQ(doc.HotSpots[0].Coords, Values({30, 30, 70, 60}));
}

TEST_F(ToolSnappingTest, AWholeMoveMeetsAnotherHotSpotsVertexAtTheZoomsReach) {
    Add(MakeCircle(100, 100, 120, 100));
    Add(MakePolygon({{30, 30}, {60, 30}, {45, 60}}));
    Snap(false, true);
    tools.SelectTool(Tool::MoveEdit);
    // At 25% the reach is 8 picture pixels: the triangle's first vertex,
    // moved to (94, 105), meets the circle's centre.
    tools.SetPickTolerance(ViewTransform(1).Tolerance());
    Drag({45, 40}, {109, 115});
    EXPECT_EQ(Vertices(doc.HotSpots[1]), (std::vector<CanvasPoint>{{100, 100}, {130, 100}, {115, 130}}));
    // At 400% the reach is the pixel itself: a move 2 pixels short stays so.
    tools.SetPickTolerance(ViewTransform(9).Tolerance());
    Drag({115, 125}, {113, 125});
    EXPECT_EQ(Vertices(doc.HotSpots[1]), (std::vector<CanvasPoint>{{98, 100}, {128, 100}, {113, 130}}));
}

TEST_F(ToolSnappingTest, AMoveEditClickPicksByThePointer) {
    Add(MakeRect(12, 12, 18, 18));
    Snap(true, false);
    tools.SelectTool(Tool::MoveEdit);
    Click({15, 15});  // the grid point (20, 20) lies outside the small rectangle
    ASSERT_TRUE(doc.HasSelection());
    EXPECT_EQ(doc.SelectedHotSpot, 0);
    EXPECT_EQ(doc.HotSpots[0].Coords, Values({12, 12, 18, 18}));
}

}  // namespace
}  // namespace quorvel
