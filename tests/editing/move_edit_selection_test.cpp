// The Move/Edit tool on several HotSpots: Shift and Ctrl+click, the rubber
// band, the move of a selection of several, and the handles of every kind.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "editing/band_selection.h"
#include "editing/handle_hits.h"
#include "editing/hit_testing.h"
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
using Strokes = std::set<std::string>;
using Members = std::vector<int>;

constexpr ToolModifiers kNone{};
constexpr ToolModifiers kShift{true, false, false};
constexpr ToolModifiers kCtrl{false, true, false};
constexpr ToolModifiers kAlt{false, false, true};

// Three rectangles in a row, a circle and a triangle below them.
class SelectionTest : public ::testing::Test {
protected:
    SelectionTest() {
        window.Tools = &tools;
        doc.MapOpen = true;
        for (const HotSpot& h : {MakeRect(0, 0, 50, 50, "a"), MakeRect(100, 0, 150, 50, "b"),
                                 MakeRect(200, 0, 250, 50, "a"), MakeCircle(50, 150, 70, 150, "c"),
                                 MakePolygon({{200, 120}, {260, 120}, {230, 180}}, "d")})
            doc.AppendHotSpot(h);
        doc.SelectedHotSpot = kNoSelection;
        before = doc.HotSpots;
    }

    void Press(int x, int y, ToolModifiers m = kNone) {
        tools.SetModifiers(m);
        tools.PaintBoxMouseDown(MouseButton::Left, x, y);
    }
    void Move(int x, int y, ToolModifiers m = kNone) {
        tools.SetModifiers(m);
        tools.PaintBoxMouseMove(x, y);
    }
    void Release(int x, int y, ToolModifiers m = kNone) {
        tools.SetModifiers(m);
        tools.PaintBoxMouseUp(MouseButton::Left, x, y);
    }
    void Click(int x, int y, ToolModifiers m = kNone) {
        Press(x, y, m);
        Release(x, y, m);
    }
    void Band(CanvasPoint from, CanvasPoint to, ToolModifiers atPress = kNone, ToolModifiers atRelease = kNone) {
        Press(from.x, from.y, atPress);
        Move((from.x + to.x) / 2, (from.y + to.y) / 2, atPress);
        Move(to.x, to.y, atRelease);
        Release(to.x, to.y, atRelease);
    }
    const Members& Selected() const { return doc.SelectedHotSpot.Members(); }

    MapModel doc;
    RecordingSurface surface;
    FakeWindow window{doc, surface};
    ToolController tools{doc, window, surface};
    std::vector<HotSpot> before;
};

// ---- Clicks ------------------------------------------------------------------

TEST_F(SelectionTest, AClickSelectsOneAndAPlainClickOnAnotherReplacesIt) {
    Click(10, 10);
    EXPECT_EQ(Selected(), (Members{0}));
    Click(110, 10);
    EXPECT_EQ(Selected(), (Members{1}));
    EXPECT_EQ(doc.SelectedHotSpot, 1);
}

struct ToggleCase {
    const char* name;
    ToolModifiers modifiers;
};

class ToggleTest : public SelectionTest, public ::testing::WithParamInterface<ToggleCase> {};

TEST_P(ToggleTest, AModifiedClickAddsAHotSpotAndASecondTakesItOut) {
    const ToolModifiers m = GetParam().modifiers;
    Click(10, 10);
    Click(110, 10, m);
    EXPECT_EQ(Selected(), (Members{0, 1}));
    EXPECT_EQ(doc.SelectedHotSpot, 1);  // the one added is the current one
    Click(230, 130, m);
    EXPECT_EQ(Selected(), (Members{0, 1, 4}));
    Click(110, 10, m);
    EXPECT_EQ(Selected(), (Members{0, 4}));
    Click(10, 10, m);
    Click(230, 130, m);
    EXPECT_FALSE(doc.HasSelection());
    EXPECT_EQ(window.UrlText, "");
    // Selecting moves and marks nothing.
    EXPECT_EQ(doc.HotSpots, before);
    EXPECT_FALSE(doc.MapModified);
    EXPECT_TRUE(window.Changes.empty());
}

TEST_P(ToggleTest, AModifiedClickOnTheEmptyPictureKeepsTheSelection) {
    Click(10, 10);
    Click(110, 10, GetParam().modifiers);
    Click(400, 400, GetParam().modifiers);
    EXPECT_EQ(Selected(), (Members{0, 1}));
}

INSTANTIATE_TEST_SUITE_P(ShiftAndCtrl, ToggleTest,
                         ::testing::Values(ToggleCase{"Shift", kShift}, ToggleCase{"Ctrl", kCtrl}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SelectionTest, TheUrlFieldShowsTheSharedUrlAndStoresNothingWhenTheyDiffer) {
    Click(10, 10);                // "a"
    Click(210, 10, kCtrl);        // "a" too
    EXPECT_EQ(window.UrlText, "a");
    Click(110, 10, kCtrl);        // "b": no URL shared
    EXPECT_EQ(window.UrlText, "");
    EXPECT_EQ(doc.HotSpots, before);  // the empty field wrote into none of them
}

// ---- The rubber band ---------------------------------------------------------

struct BandCase {
    const char* name;
    CanvasPoint from, to;
    ToolModifiers atRelease;
    Members selected;
};

class BandTest : public SelectionTest, public ::testing::WithParamInterface<BandCase> {};

TEST_P(BandTest, SelectsWhatItTouchesOrWithAltWhatItEncloses) {
    const BandCase& c = GetParam();
    Click(110, 10);  // replaced by the band
    Band(c.from, c.to, kNone, c.atRelease);
    EXPECT_EQ(Selected(), c.selected);
    EXPECT_EQ(doc.HotSpots, before);
    EXPECT_FALSE(doc.MapModified);
    EXPECT_TRUE(surface.Visible().empty());  // the band is wiped at the release
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BandTest,
    ::testing::Values(
        // Over the right half of rectangle 0 and the left of 1, in either direction.
        BandCase{"TouchingTwo", {40, 60}, {120, 40}, kNone, {0, 1}},
        BandCase{"TouchingTwoDraggedBackwards", {120, 60}, {40, 40}, kNone, {0, 1}},
        // Alt: only the whole rectangle 1 counts.
        BandCase{"EnclosingOne", {40, -5}, {160, 60}, kAlt, {1}},
        // Edges count: the band's edge on rectangle 2's left edge.
        BandCase{"TouchingAnEdge", {180, 20}, {200, 30}, kNone, {2}},
        // Into the circle's area, its corner within the circle.
        BandCase{"ReachingIntoACircle", {65, 100}, {60, 140}, kNone, {3}},
        // Beside the circle's rim: the box touches the circle's box, not the circle.
        BandCase{"BesideACircle", {67, 167}, {90, 190}, kNone, {}},
        // Across one edge of the triangle only.
        BandCase{"AcrossATriangleEdge", {190, 100}, {270, 125}, kNone, {4}},
        // Beside the triangle's slanted edge, in its box.
        BandCase{"BesideATriangleEdge", {250, 160}, {265, 175}, kNone, {}},
        BandCase{"EnclosingAll", {-10, -10}, {300, 200}, kAlt, {0, 1, 2, 3, 4}},
        BandCase{"EnclosingACircleOnlyWhole", {29, 129}, {71, 171}, kAlt, {3}},
        BandCase{"EnclosingACircleCut", {31, 129}, {71, 171}, kAlt, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// A band wholly inside a polygon (no edge reaches it) touches it; one in a
// hole of a self-crossing polygon does not.
TEST(BandGeometry, ABandInsideAPolygonTouchesItAndOneInAHoleDoesNot) {
    const HotSpot triangle = MakePolygon({{200, 120}, {260, 120}, {230, 180}});
    EXPECT_TRUE(BandTouches(BandRect::Between(225, 135, 235, 145), triangle));
    EXPECT_FALSE(BandEncloses(BandRect::Between(225, 135, 235, 145), triangle));
    // A pentagram's middle is a hole under the even-odd rule.
    const HotSpot star = MakePolygon({{100, 0}, {160, 190}, {0, 70}, {200, 70}, {40, 190}});
    EXPECT_FALSE(BandTouches(BandRect::Between(98, 98, 102, 102), star));
    EXPECT_TRUE(BandTouches(BandRect::Between(98, 30, 102, 34), star));
}

TEST_F(SelectionTest, ABandWithShiftOrCtrlAddsToTheSelection) {
    Click(10, 10);
    Band({190, 100}, {270, 190}, kShift);  // the triangle
    EXPECT_EQ(Selected(), (Members{0, 4}));
    EXPECT_EQ(doc.SelectedHotSpot, 0);  // the current one stays
    Band({120, 60}, {210, 45}, kCtrl);    // rectangles 1 and 2
    EXPECT_EQ(Selected(), (Members{0, 1, 2, 4}));
    Band({120, 60}, {210, 45});  // without: replaces
    EXPECT_EQ(Selected(), (Members{1, 2}));
}

TEST_F(SelectionTest, TheBandIsDrawnByExclusiveOrAndFollowsTheMouse) {
    Press(300, 300);
    Move(320, 310);
    EXPECT_EQ(surface.Visible(), (Strokes{RecordingSurface::Rect({300, 300}, {320, 310})}));
    Move(280, 290);
    EXPECT_EQ(surface.Visible(), (Strokes{RecordingSurface::Rect({300, 300}, {280, 290})}));
    EXPECT_TRUE(tools.CancelGesture());  // Escape: no band, nothing selected
    EXPECT_TRUE(surface.Visible().empty());
    Release(0, 0);
    EXPECT_FALSE(doc.HasSelection());
}

// ---- Moving several ----------------------------------------------------------

class GroupMoveTest : public SelectionTest {
protected:
    GroupMoveTest() {
        Click(10, 10);
        Click(60, 150, kShift);   // the circle
        Click(230, 130, kShift);  // the triangle
        window.Changes.clear();
    }
};

TEST_F(GroupMoveTest, DraggingAMemberMovesTheWholeSetAsOneStep) {
    Press(20, 20);  // inside rectangle 0, away from its handles
    Move(25, 22);
    Move(30, 25);
    // A ghost of every member at the offset, none left at the start.
    EXPECT_EQ(surface.Visible(),
              (Strokes{RecordingSurface::Ghost(before[0], 10, 5), RecordingSurface::Ghost(before[3], 10, 5),
                       RecordingSurface::Ghost(before[4], 10, 5)}));
    Release(31, 26);  // the last move's offset counts
    EXPECT_EQ(doc.HotSpots[0], MakeRect(10, 5, 60, 55, "a"));
    EXPECT_EQ(doc.HotSpots[3], MakeCircle(60, 155, 80, 155, "c"));
    EXPECT_EQ(doc.HotSpots[4], MakePolygon({{210, 125}, {270, 125}, {240, 185}}, "d"));
    EXPECT_EQ(doc.HotSpots[1], before[1]);
    EXPECT_EQ(doc.HotSpots[2], before[2]);
    EXPECT_EQ(Selected(), (Members{0, 3, 4}));
    EXPECT_EQ(doc.SelectedHotSpot, 0);  // the one pressed is current
    ASSERT_EQ(window.Changes.size(), 1u);
    const MapChange& change = window.Changes[0];
    EXPECT_EQ(change.kind, MapChange::Kind::ReplacedSeveral);
    EXPECT_EQ(change.action, EditAction::Move);
    EXPECT_EQ(change.indices, (Members{0, 3, 4}));
    EXPECT_EQ(change.befores, (std::vector<HotSpot>{before[0], before[3], before[4]}));
    EXPECT_EQ(change.index, 0);
    EXPECT_TRUE(doc.MapModified);
    EXPECT_TRUE(surface.Visible().empty());
}

TEST_F(GroupMoveTest, EscapePutsThemAllBack) {
    Press(230, 150);
    Move(260, 170);
    EXPECT_TRUE(tools.CancelGesture());
    EXPECT_TRUE(surface.Visible().empty());
    Release(260, 170);
    EXPECT_EQ(doc.HotSpots, before);
    EXPECT_EQ(Selected(), (Members{0, 3, 4}));
    EXPECT_TRUE(window.Changes.empty());
    EXPECT_FALSE(doc.MapModified);
}

TEST_F(GroupMoveTest, ADragBackToTheStartIsNoStep) {
    Press(20, 20);
    Move(40, 40);
    Move(20, 20);
    Release(20, 20);
    EXPECT_EQ(doc.HotSpots, before);
    EXPECT_TRUE(window.Changes.empty());
}

TEST_F(GroupMoveTest, ATableChangedDuringTheDragIsLeftAlone) {
    Press(20, 20);
    Move(40, 40);
    doc.RemoveHotSpot(1);  // a keyboard command meanwhile
    Release(40, 40);
    EXPECT_TRUE(window.Changes.empty());
    EXPECT_EQ(doc.HotSpots[0], before[0]);
}

TEST_F(GroupMoveTest, APlainClickOnAMemberWithoutADragSelectsItAlone) {
    Click(60, 160);
    EXPECT_EQ(Selected(), (Members{3}));
    EXPECT_EQ(window.UrlText, "c");
    EXPECT_TRUE(window.Changes.empty());
}

TEST_F(GroupMoveTest, APlainClickOnANonMemberSelectsItAlone) {
    Click(110, 10);
    EXPECT_EQ(Selected(), (Members{1}));
}

TEST_F(GroupMoveTest, APressOnEmptyPictureClearsTheSet) {
    Click(400, 400);
    EXPECT_FALSE(doc.HasSelection());
}

// ---- Handles -----------------------------------------------------------------

struct HandleCase {
    const char* name;
    HotSpot shape;
    CanvasPoint press;  // on a handle
    CanvasPoint to;
    HotSpot after;
};

class HandleDragTest : public SelectionTest, public ::testing::WithParamInterface<HandleCase> {};

TEST_P(HandleDragTest, EachHandleMovesItsPartOfTheShape) {
    const HandleCase& c = GetParam();
    doc.ClearHotSpots();
    doc.AppendHotSpot(c.shape);
    Click(c.press.x, c.press.y);  // selects it (a press on the handle grabs it)
    Press(c.press.x, c.press.y);
    ASSERT_TRUE(tools.State().HandleDrag);
    Move(c.to.x, c.to.y);
    Release(c.to.x, c.to.y);
    EXPECT_EQ(doc.HotSpots[0], c.after);
    EXPECT_TRUE(surface.Visible().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, HandleDragTest,
    ::testing::Values(
        HandleCase{"RectangleCorner", MakeRect(10, 10, 110, 60), {110, 60}, {130, 90}, MakeRect(10, 10, 130, 90)},
        HandleCase{"RectangleTopEdge", MakeRect(10, 10, 110, 60), {60, 10}, {75, 0}, MakeRect(10, 0, 110, 60)},
        HandleCase{"RectangleRightEdge", MakeRect(10, 10, 110, 60), {110, 35}, {140, 20}, MakeRect(10, 10, 140, 60)},
        HandleCase{"RectangleBottomEdge", MakeRect(10, 10, 110, 60), {60, 60}, {50, 80}, MakeRect(10, 10, 110, 80)},
        HandleCase{"RectangleLeftEdge", MakeRect(10, 10, 110, 60), {10, 35}, {-5, 50}, MakeRect(-5, 10, 110, 60)},
        HandleCase{"CircleTop", MakeCircle(100, 100, 120, 100), {100, 80}, {100, 70}, MakeCircle(100, 100, 100, 70)},
        HandleCase{"CircleLeft", MakeCircle(100, 100, 120, 100), {80, 100}, {60, 100}, MakeCircle(100, 100, 60, 100)},
        HandleCase{"PolygonVertex", MakePolygon({{100, 100}, {200, 100}, {150, 200}}), {200, 100}, {220, 90},
                   MakePolygon({{100, 100}, {220, 90}, {150, 200}})}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SelectionTest, AHandleOfASelectedHotSpotIsGrabbedJustOutsideIt) {
    doc.ClearHotSpots();
    doc.AppendHotSpot(MakeRect(10, 10, 110, 60));
    doc.SelectedHotSpot = kNoSelection;
    Press(112, 62);  // outside, nothing selected: nothing grabbed
    EXPECT_FALSE(tools.State().HandleDrag);
    Release(112, 62);
    Click(50, 30);
    Press(112, 62);  // selected now: its corner handle reaches here
    EXPECT_TRUE(tools.State().HandleDrag);
    Release(120, 70);
    EXPECT_EQ(doc.HotSpots[0], MakeRect(10, 10, 120, 70));
}

TEST_F(SelectionTest, AHandleOfAnyMemberOfTheSetIsGrabbedAndTheSetStays) {
    Click(10, 10);
    Click(110, 10, kShift);
    Press(150, 25);  // the middle of rectangle 1's right edge
    ASSERT_TRUE(tools.State().HandleDrag);
    Move(170, 40);
    Release(170, 40);
    EXPECT_EQ(doc.HotSpots[1], MakeRect(100, 0, 170, 50, "b"));
    EXPECT_EQ(doc.HotSpots[0], before[0]);
    EXPECT_EQ(Selected(), (Members{0, 1}));
    // Escape during another handle drag puts its old values back, the set kept.
    Press(0, 25);
    ASSERT_TRUE(tools.State().HandleDrag);
    Move(-20, 25);
    EXPECT_TRUE(tools.CancelGesture());
    EXPECT_EQ(doc.HotSpots[0], before[0]);
    EXPECT_EQ(Selected(), (Members{0, 1}));
}

// A handle is a square of 5 x 5 screen pixels at every zoom. A press grabs
// it when the picture pixel under the mouse is drawn on that square: at 25%
// and 100% from each of its screen pixels; at 400%, where one picture pixel is
// 4 x 4 screen pixels, from the 16 of the handle's own picture pixel, not
// from the next picture pixel's row and column. Eight screen pixels off
// misses at every zoom.
struct ZoomCase {
    const char* name;
    int step;
    int hitsOfTheSquare;
};

class HandleHitAtZoomTest : public ::testing::TestWithParam<ZoomCase> {};

TEST_P(HandleHitAtZoomTest, ThePressIsTestedInScreenPixels) {
    const ViewTransform view(GetParam().step);
    // The picture pixel under the screen pixel `screenOff` from the handle's.
    const auto under = [&](int v, int screenOff) { return static_cast<int>(view.ToPicture(view.ToScreen(v) + screenOff)); };
    for (const HotSpot& h : {MakeRect(400, 400, 800, 600), MakeCircle(400, 400, 600, 400),
                             MakePolygon({{400, 400}, {800, 400}, {600, 700}})}) {
        for (const HandlePoint& p : HandlePoints(h)) {
            int hits = 0;
            for (int dx = -2; dx <= 2; ++dx)
                for (int dy = -2; dy <= 2; ++dy) {
                    DragHandle handle;
                    hits += HitShownHandle(h, under(p.x, dx), under(p.y, dy), handle, view) ? 1 : 0;
                }
            EXPECT_EQ(hits, GetParam().hitsOfTheSquare) << GetParam().name << " handle " << p.x << "," << p.y;
            DragHandle handle;
            EXPECT_TRUE(HitShownHandle(h, p.x, p.y, handle, view));
            EXPECT_FALSE(HitShownHandle(h, under(p.x, 8), under(p.y, 8), handle, view))
                << GetParam().name << " handle " << p.x << "," << p.y;
            EXPECT_FALSE(HitShownHandle(h, under(p.x, -8), p.y, handle, view))
                << GetParam().name << " handle " << p.x << "," << p.y;
        }
    }
}

// The handle hit sets what the drag moves: a rectangle's corner or edge.
TEST(HandleHit, ARectanglesHandlesMoveTheirCornerOrEdge) {
    const HotSpot rect = MakeRect(10, 10, 110, 60);
    const ViewTransform actual;
    const std::vector<std::pair<CanvasPoint, std::pair<int, int>>> cases = {
        {{10, 10}, {0, 1}}, {{60, 10}, {kHandleFixed, 1}}, {{110, 10}, {2, 1}}, {{110, 35}, {2, kHandleFixed}},
        {{110, 60}, {2, 3}}, {{60, 60}, {kHandleFixed, 3}}, {{10, 60}, {0, 3}}, {{10, 35}, {0, kHandleFixed}}};
    for (const auto& [at, moved] : cases) {
        DragHandle handle;
        ASSERT_TRUE(HitShownHandle(rect, at.x + 1, at.y - 1, handle, actual)) << at.x << "," << at.y;
        EXPECT_EQ(handle.DragCornerX, moved.first) << at.x << "," << at.y;
        EXPECT_EQ(handle.DragCornerY, moved.second) << at.x << "," << at.y;
    }
    // A rectangle so small that a corner and an edge middle overlap: the corner.
    DragHandle handle;
    ASSERT_TRUE(HitShownHandle(MakeRect(10, 10, 12, 30), 11, 10, handle, actual));
    EXPECT_EQ(handle.DragCornerX, 0);
    EXPECT_EQ(handle.DragCornerY, 1);
}

INSTANTIATE_TEST_SUITE_P(Zooms, HandleHitAtZoomTest,
                         ::testing::Values(ZoomCase{"Zoom25", 1, 25}, ZoomCase{"Zoom100", kActualSizeStep, 25},
                                           ZoomCase{"Zoom400", 9, 16}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quorvel
