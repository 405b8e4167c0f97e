/*
 * Plays mouse gestures and gesture keys into a ToolController and checks what they leave in the
 * map, on the paint box and in the window. The fixture joins a MapModel to a fake window, which
 * collects messages, rebuilds and reported changes, and to a recording surface, which tells which
 * strokes are still visible. Feedback is drawn by exclusive or, so a stroke drawn a second time
 * disappears, and a finished gesture should leave none. Tests choose a tool first, then press,
 * move and release; the derived fixtures fill the table beforehand and most keep a copy to compare
 * with.
 */
#include "editing/tool_controller.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "editing/hit_testing.h"
#include "editing/tool_test_support.h"

namespace quorvel {
namespace {

using testing::FakeWindow;
using testing::MakeCircle;
using testing::MakePolygon;
using testing::MakeRect;
using testing::RecordingSurface;
using testing::Vertices;
using Strokes = std::set<std::string>;

constexpr auto kLeft = MouseButton::Left;
constexpr auto kRight = MouseButton::Right;

class ToolTest : public ::testing::Test {
protected:
    ToolTest() {
        // The controller is built from the window, so the window's pointer back to it can be set
        // only here, when both exist.
        window.Tools = &tools;
        doc.MapOpen = true;
    }

    void Press(int x, int y, MouseButton b = kLeft) { tools.PaintBoxMouseDown(b, x, y); }
    void Move(int x, int y) { tools.PaintBoxMouseMove(x, y); }
    void Release(int x, int y, MouseButton b = kLeft) { tools.PaintBoxMouseUp(b, x, y); }
    // No move comes between the two, so a test that needs a rubber band has to call Move itself.
    void Click(int x, int y) {
        Press(x, y);
        Release(x, y);
    }
    void Add(const HotSpot& h) {
        doc.AppendHotSpot(h);
        // Tests start with nothing selected, so a selection seen later comes from the gesture and
        // not from filling the table.
        doc.SelectedHotSpot = kNoSelection;
    }
    void ChooseTool(Tool t) { tools.SelectTool(t); }

    // Nothing left on the paint box by exclusive or: it equals a fresh paint.
    void ExpectNoFeedbackLeft() { EXPECT_EQ(surface.Visible(), Strokes{}); }

    // A step for the history that replaced entry `index`, which was `before`.
    static void ExpectReplaced(const MapChange& change, EditAction action, int index, const HotSpot& before) {
        EXPECT_EQ(change.kind, MapChange::Kind::Replaced);
        EXPECT_EQ(change.action, action);
        EXPECT_EQ(change.index, index);
        EXPECT_EQ(change.before, before);
    }

    // The order of these members matters: they are constructed from top to bottom, the window
    // refers to the model and the surface, and the controller refers to all three.
    MapModel doc;
    RecordingSurface surface;
    FakeWindow window{doc, surface};
    ToolController tools{doc, window, surface};
};

// ---- Rectangle and Circle ---------------------------------------------------

TEST_F(ToolTest, RectangleDragCreatesSelectsAndReturnsToMoveEdit) {
    ChooseTool(Tool::Rectangle);
    Press(10, 10);
    Move(30, 20);
    Move(50, 40);
    // Each move erased the band before: only the last one is on the screen.
    EXPECT_EQ(surface.Visible(), Strokes{RecordingSurface::Rect({10, 10}, {50, 40})});
    Release(50, 40);

    // LastHotSpot is the index of the last entry, so 0 means one entry and -1 an empty table. The
    // check is an ASSERT because the lines after it index the table.
    ASSERT_EQ(doc.LastHotSpot(), 0);
    EXPECT_EQ(doc.HotSpots[0].Kind, HotSpotKind::Rectangle);
    EXPECT_EQ(doc.HotSpots[0].Coords, testing::Values({10, 10, 50, 40}));
    EXPECT_EQ(doc.SelectedHotSpot, 0);
    EXPECT_TRUE(doc.MapModified);
    EXPECT_TRUE(window.UrlEnabled);
    EXPECT_TRUE(window.UrlFocused);
    EXPECT_EQ(tools.ActiveTool(), Tool::MoveEdit);
    EXPECT_EQ(window.ReturnsToMoveEdit, 1);
    EXPECT_FALSE(tools.State().MouseHeld);
    ExpectNoFeedbackLeft();
}

TEST_F(ToolTest, ANewShapeDoesNotShowThePreviousSelectionsUrl) {
    Add(MakeRect(200, 200, 250, 250, "old.htm"));
    Click(220, 220);
    ASSERT_EQ(window.UrlText, "old.htm");
    ChooseTool(Tool::Rectangle);
    Press(10, 10);
    Move(50, 40);
    Release(50, 40);
    // The field has to be emptied for the new shape without the empty text reaching entry 0, which
    // was selected until then. Text typed afterwards belongs to entry 1 alone.
    EXPECT_EQ(window.UrlText, "");
    EXPECT_EQ(doc.URL(1), "");
    EXPECT_EQ(doc.URL(0), "old.htm");
    window.Type("new.htm");
    EXPECT_EQ(doc.URL(1), "new.htm");
    EXPECT_EQ(doc.URL(0), "old.htm");
}

TEST_F(ToolTest, CircleDragStoresCentreAndCircumferencePoint) {
    ChooseTool(Tool::Circle);
    Press(100, 100);
    Move(103, 104);
    // The offset (3, 4) gives a radius of 5, the square root of 9 + 16. The band is drawn with
    // that radius, but the HotSpot stores the point on the circumference itself.
    EXPECT_EQ(surface.Visible(), Strokes{RecordingSurface::Ellipse({100, 100}, 5)});
    Release(103, 104);
    ASSERT_EQ(doc.LastHotSpot(), 0);
    EXPECT_EQ(doc.HotSpots[0].Kind, HotSpotKind::Circle);
    EXPECT_EQ(doc.HotSpots[0].Coords, testing::Values({100, 100, 103, 104}));
    EXPECT_DOUBLE_EQ(CircleRadius(doc.HotSpots[0]), 5.0);
    EXPECT_EQ(tools.ActiveTool(), Tool::MoveEdit);
    ExpectNoFeedbackLeft();
}

class ShapeAtOnePointTest : public ToolTest, public ::testing::WithParamInterface<Tool> {};

TEST_P(ShapeAtOnePointTest, ReleasedWhereItWasPressedCreatesNothing) {
    ChooseTool(GetParam());
    Press(40, 40);
    // The move gives the shape an extent for a while, so the test shows that only the release
    // point decides whether anything is created.
    Move(60, 70);
    Release(40, 40);
    EXPECT_EQ(doc.LastHotSpot(), -1);
    EXPECT_FALSE(doc.MapModified);
    EXPECT_EQ(tools.ActiveTool(), GetParam());
    EXPECT_FALSE(tools.State().MouseHeld);
    // The band of the earlier move stays until the next repaint.
    EXPECT_EQ(surface.Visible().size(), 1u);
    EXPECT_EQ(window.Rebuilds, 0);
}

TEST_P(ShapeAtOnePointTest, AReleaseWithoutItsPressCreatesNothing) {
    Press(5, 5);  // Move/Edit, on nothing
    ChooseTool(GetParam());
    // The press at (5, 5) belonged to the tool before. Without a press of its own the new tool
    // must not draw a shape from there to (80, 80).
    Release(80, 80);
    EXPECT_EQ(doc.LastHotSpot(), -1);
}

INSTANTIATE_TEST_SUITE_P(RectangleAndCircle, ShapeAtOnePointTest, ::testing::Values(Tool::Rectangle, Tool::Circle));

// ---- Polygon ----------------------------------------------------------------

TEST_F(ToolTest, ThreePressesAndARightPressMakeATriangle) {
    ChooseTool(Tool::Polygon);
    Press(10, 10);
    Move(50, 10);
    Press(50, 10);
    Move(30, 40);
    Press(30, 40);
    Move(12, 12);
    // The placed edges stay and the band follows the mouse.
    EXPECT_EQ(surface.Visible(), (Strokes{RecordingSurface::Line({10, 10}, {50, 10}),
                                          RecordingSurface::Line({50, 10}, {30, 40}),
                                          RecordingSurface::Line({30, 40}, {12, 12})}));
    // The right press only closes the polygon and adds no vertex at (12, 12). Three vertices make
    // six values, hence a LastCoord of 5 below.
    Press(12, 12, kRight);

    ASSERT_EQ(doc.LastHotSpot(), 0);
    const HotSpot& h = doc.HotSpots[0];
    EXPECT_EQ(h.Kind, HotSpotKind::Polygon);
    EXPECT_EQ(h.LastCoord, 5);
    EXPECT_EQ(Vertices(h), (std::vector<CanvasPoint>{{10, 10}, {50, 10}, {30, 40}}));
    EXPECT_EQ(h.URL, "");
    EXPECT_EQ(doc.SelectedHotSpot, 0);
    EXPECT_TRUE(doc.MapModified);
    EXPECT_TRUE(window.UrlEnabled && window.UrlFocused);
    EXPECT_EQ(tools.ActiveTool(), Tool::MoveEdit);
    EXPECT_FALSE(tools.PolygonUnderConstruction());
    ExpectNoFeedbackLeft();
}

TEST_F(ToolTest, TwoPointsAndARightPressGiveNothingAndWipeTheLines) {
    ChooseTool(Tool::Polygon);
    Press(10, 10);
    Move(50, 10);
    Press(50, 10);
    Move(70, 70);
    // Two vertices are too few for a polygon, so the construction is dropped and the window
    // repaints to remove its lines. The tool stays chosen for another try.
    Press(70, 70, kRight);
    EXPECT_EQ(doc.LastHotSpot(), -1);
    EXPECT_FALSE(doc.MapModified);
    EXPECT_FALSE(tools.PolygonUnderConstruction());
    EXPECT_EQ(tools.ActiveTool(), Tool::Polygon);
    EXPECT_GE(window.Rebuilds, 1);
    ExpectNoFeedbackLeft();
}

TEST_F(ToolTest, ADoubleClickAddsTwoVerticesAtOnePoint) {
    ChooseTool(Tool::Polygon);
    Press(10, 10);
    Release(10, 10);
    Move(50, 10);
    Press(50, 10);
    Release(50, 10);
    // The second press of the double click counts as a vertex of its own. That makes three, enough
    // to complete the polygon even though two of them coincide.
    Press(50, 10);
    Release(50, 10);
    Press(50, 10, kRight);
    ASSERT_EQ(doc.LastHotSpot(), 0);
    EXPECT_EQ(Vertices(doc.HotSpots[0]), (std::vector<CanvasPoint>{{10, 10}, {50, 10}, {50, 10}}));
}

TEST_F(ToolTest, TheRubberBandFollowsTheMouseWithNoButtonHeld) {
    ChooseTool(Tool::Polygon);
    Click(10, 10);
    // The button was released with the click, so the band depends on the polygon being under
    // construction and not on a held button.
    Move(20, 20);
    Move(30, 25);
    EXPECT_EQ(surface.Visible(), Strokes{RecordingSurface::Line({10, 10}, {30, 25})});
    EXPECT_EQ(tools.State().LastMousePoint, (CanvasPoint{30, 25}));
    // The click falls on the end of the band, which thereby becomes a placed edge; the next band
    // starts from this vertex.
    Click(30, 25);
    Move(40, 40);
    EXPECT_EQ(surface.Visible(), (Strokes{RecordingSurface::Line({10, 10}, {30, 25}),
                                          RecordingSurface::Line({30, 25}, {40, 40})}));
}

TEST_F(ToolTest, ChoosingAToolDropsAPolygonAndLeavesItsLinesUntilARepaint) {
    ChooseTool(Tool::Polygon);
    Click(10, 10);
    Move(50, 10);
    Click(50, 10);
    // Choosing a tool drops the construction even when it is the tool already active.
    ChooseTool(Tool::Polygon);
    EXPECT_FALSE(tools.PolygonUnderConstruction());
    EXPECT_EQ(doc.LastHotSpot(), -1);
    EXPECT_EQ(window.Rebuilds, 0);
    EXPECT_EQ(surface.Visible(), Strokes{RecordingSurface::Line({10, 10}, {50, 10})});
    // The next press starts a new polygon.
    Click(100, 100);
    // One vertex occupies the values 0 and 1, so a LastCoord of 1 shows that nothing of the
    // dropped polygon was carried over.
    EXPECT_EQ(tools.State().WorkHotSpot.LastCoord, 1);
}

TEST_F(ToolTest, ARightPressWithoutAPolygonDoesNothing) {
    Add(MakeRect(0, 0, 10, 10));
    ChooseTool(Tool::Polygon);
    Press(5, 5, kRight);
    EXPECT_EQ(doc.LastHotSpot(), 0);
    EXPECT_EQ(window.Rebuilds, 0);
    // The log is checked rather than the visible strokes, because a stroke drawn and erased again
    // would not show there.
    EXPECT_EQ(surface.Log().size(), 0u);
}

// ---- Move/Edit: selecting -----------------------------------------------------

TEST_F(ToolTest, AClickSelectsAndShowsTheUrlWithoutChangingTheMap) {
    Add(MakeRect(0, 0, 50, 50, "a.htm"));
    Add(MakeRect(100, 0, 150, 50));
    Click(10, 10);
    EXPECT_EQ(doc.SelectedHotSpot, 0);
    EXPECT_EQ(window.UrlText, "a.htm");
    // The keyboard stays on the drawing area, for the arrow keys.
    EXPECT_TRUE(window.UrlEnabled);
    EXPECT_FALSE(window.UrlFocused);
    // Showing the HotSpot's own URL is no change of the map.
    EXPECT_FALSE(doc.MapModified);
    EXPECT_EQ(doc.HotSpots[0], MakeRect(0, 0, 50, 50, "a.htm"));
}

TEST_F(ToolTest, SelectingAHotSpotWithAnEmptyUrlLeavesTheMapUnmodified) {
    Add(MakeRect(100, 0, 150, 50));
    Click(110, 10);
    // The URL and the field are both empty here, and putting the empty text into the field must
    // not count as an edit.
    EXPECT_EQ(doc.SelectedHotSpot, 0);
    EXPECT_FALSE(doc.MapModified);
}

TEST_F(ToolTest, AClickOnNothingClearsSelectionAndField) {
    Add(MakeRect(0, 0, 50, 50, "a.htm"));
    Click(10, 10);
    Click(200, 200);
    EXPECT_FALSE(doc.HasSelection());
    EXPECT_EQ(window.UrlText, "");
    // Emptying the field must not write the empty text into the HotSpot that was selected before
    // the click.
    EXPECT_EQ(doc.URL(0), "a.htm");
}

TEST_F(ToolTest, ADragStartingOnEmptyAreaMovesAndRemovesNothing) {
    Add(MakeRect(0, 0, 50, 50));
    Click(10, 10);
    const auto before = doc.HotSpots;
    // The press on nothing clears the selection made by the click. The moves then pass over the
    // rectangle, which must be neither picked up nor lifted out of the table.
    Press(200, 200);
    Move(20, 20);
    Move(25, 25);
    Release(25, 25);
    EXPECT_EQ(doc.HotSpots, before);
    EXPECT_FALSE(doc.MapModified);
}

TEST_F(ToolTest, APressNearAVertexButOutsideThePolygonSelectsNothing) {
    Add(MakePolygon({{100, 100}, {150, 100}, {150, 150}}));
    // The press first selects the HotSpot under the mouse and only then looks at that HotSpot's
    // handles, so being near a vertex is not enough.
    Press(98, 102);  // 2 pixels from vertex 0, outside the triangle
    EXPECT_FALSE(doc.HasSelection());
    EXPECT_FALSE(tools.State().HandleDrag);
    EXPECT_FALSE(tools.State().MovingWhole);
}

TEST_F(ToolTest, TheHandlesTestedAreThoseOfTheHotSpotThePressSelected) {
    Add(MakeRect(40, 0, 80, 30));   // index 0, holds the corner (60, 10) of index 1
    Add(MakeRect(10, 10, 60, 40));  // index 1
    // The point lies in both rectangles and the lower index is in front. Entry 0 has no corner
    // nearby, so the whole of it moves, although a corner of entry 1 is one pixel away.
    Press(59, 11);
    EXPECT_EQ(doc.SelectedHotSpot, 0);
    EXPECT_FALSE(tools.State().HandleDrag);
    EXPECT_TRUE(tools.State().MovingWhole);
}

// ---- Move/Edit: handles -----------------------------------------------------

TEST_F(ToolTest, ACornerDraggedOutsideStoresTheOutsideCoordinates) {
    Add(MakeRect(10, 10, 60, 40));
    Press(59, 11);
    ASSERT_TRUE(tools.State().HandleDrag);
    // These are positions in Coords: 2 is the right x (60) and 1 the upper y (10), which together
    // form the upper right corner.
    EXPECT_EQ(tools.State().DragCornerX, 2);
    EXPECT_EQ(tools.State().DragCornerY, 1);
    Move(-5, -7);
    // The mouse position goes straight into positions 2 and 1. Nothing is reordered when the
    // corner crosses the opposite side, so the right x of -5 ends up smaller than the left one of
    // 10.
    EXPECT_EQ(doc.HotSpots[0].Coords, testing::Values({10, -7, -5, 40}));
    Release(-20, -30);
    EXPECT_EQ(doc.HotSpots[0].Coords, testing::Values({10, -30, -20, 40}));
    EXPECT_TRUE(doc.MapModified);
    EXPECT_FALSE(tools.State().HandleDrag);
    ExpectNoFeedbackLeft();
}

TEST_F(ToolTest, APolygonVertexFollowsTheMouseWithItsOutline) {
    Add(MakePolygon({{100, 100}, {200, 100}, {150, 200}}));
    Press(102, 101);  // next to vertex 0, inside the triangle
    ASSERT_TRUE(tools.State().HandleDrag);
    EXPECT_EQ(tools.State().DragVertex, 0);
    Move(90, 90);
    Move(80, 85);
    EXPECT_EQ(Vertices(doc.HotSpots[0]), (std::vector<CanvasPoint>{{80, 85}, {200, 100}, {150, 200}}));
    // The first erase drew the old outline, which stays until the release.
    EXPECT_EQ(surface.Visible(),
              (Strokes{RecordingSurface::Outline({{100, 100}, {200, 100}, {150, 200}}, true),
                       RecordingSurface::Outline({{80, 85}, {200, 100}, {150, 200}}, true)}));
    Release(80, 85);
    ExpectNoFeedbackLeft();
    EXPECT_TRUE(doc.MapModified);
}

TEST_F(ToolTest, TheCircumferenceDragStartsAtTheStoredPointAndAppliesAtTheRelease) {
    Add(MakeCircle(100, 100, 120, 100));
    Press(119, 100);
    ASSERT_TRUE(tools.State().HandleDrag);
    // The press was at 119, but the drag starts from the stored point at 120, so the first circle
    // drawn has the stored radius of 20 and not 19.
    EXPECT_EQ(tools.State().LastMousePoint, (CanvasPoint{120, 100}));
    Move(130, 100);
    // The model keeps the old circle while dragging.
    EXPECT_EQ(doc.HotSpots[0].Coords, testing::Values({100, 100, 120, 100}));
    EXPECT_EQ(surface.Visible(), (Strokes{RecordingSurface::Ellipse({100, 100}, 20),
                                          RecordingSurface::Ellipse({100, 100}, 30)}));
    Move(140, 100);
    EXPECT_EQ(surface.Visible(), (Strokes{RecordingSurface::Ellipse({100, 100}, 20),
                                          RecordingSurface::Ellipse({100, 100}, 40)}));
    // The release point counts, not that of the last move: 141 is stored although the last band
    // was drawn for 140.
    Release(141, 100);
    EXPECT_EQ(doc.HotSpots[0].Coords, testing::Values({100, 100, 141, 100}));
    ExpectNoFeedbackLeft();
}

TEST_F(ToolTest, AHandlePressAndReleaseWithoutMovingPutsTheVertexOnTheReleasePoint) {
    Add(MakePolygon({{100, 100}, {200, 100}, {150, 200}}));
    Press(102, 101);  // next to vertex 0, inside the triangle
    // The distance between the press and the vertex is not kept as an offset: the vertex goes
    // exactly to (101, 99).
    Release(101, 99);
    EXPECT_EQ(Vertices(doc.HotSpots[0])[0], (CanvasPoint{101, 99}));
    EXPECT_TRUE(doc.MapModified);
}

TEST_F(ToolTest, AHandleDragWhoseHotSpotIsNoLongerSelectedChangesNothing) {
    Add(MakeRect(10, 10, 60, 40));
    Press(59, 11);
    ASSERT_TRUE(tools.State().HandleDrag);
    // The drag is still on when the selection goes. Both the move and the release have to check
    // the selection before they write anything.
    doc.SelectedHotSpot = kNoSelection;  // a keyboard command meanwhile
    Move(0, 0);
    Release(0, 0);
    EXPECT_EQ(doc.HotSpots[0], MakeRect(10, 10, 60, 40));
    EXPECT_FALSE(doc.MapModified);
    EXPECT_FALSE(tools.State().HandleDrag);
}

TEST_F(ToolTest, AHandleDragNeverWritesIntoAHotSpotOfAnotherShape) {
    Add(MakeRect(0, 0, 20, 20));
    Add(MakePolygon({{100, 100}, {200, 100}, {150, 200}}));
    Press(150, 198);  // vertex 2
    // DragVertex is the position of the vertex's x in Coords, so vertex 2 gives 4. A rectangle has
    // only the positions 0 to 3, and writing there after the selection changed would go past its
    // end.
    ASSERT_EQ(tools.State().DragVertex, 4);
    doc.SelectedHotSpot = 0;  // a keyboard command selected the rectangle
    Move(5, 5);
    Release(5, 5);
    EXPECT_EQ(doc.HotSpots[0], MakeRect(0, 0, 20, 20));
}

// ---- Move/Edit: whole moves -------------------------------------------------

class WholeMoveTest : public ToolTest {
protected:
    WholeMoveTest() {
        Add(MakeRect(0, 0, 10, 10, "a"));
        Add(MakeCircle(300, 300, 310, 300, "b"));
        // The polygon most tests move is entry 2, with two entries on either side, so returning it
        // to a wrong index would show in its neighbours.
        Add(MakePolygon({{100, 100}, {160, 100}, {160, 140}, {100, 140}}, "c"));
        Add(MakeRect(400, 0, 420, 20, "d"));
        Add(MakeRect(0, 400, 20, 420, "e"));
        before = doc.HotSpots;
    }
    std::vector<HotSpot> before;
};

TEST_F(WholeMoveTest, HotSpot2Of5MovedBy15AndMinus5KeepsItsIndex) {
    Press(120, 120);
    EXPECT_TRUE(tools.State().MovingWhole);
    EXPECT_EQ(tools.State().HomeIndex, 2);
    Move(125, 120);
    EXPECT_EQ(doc.LastHotSpot(), 3);  // lifted on the first move
    Move(135, 115);
    const HotSpot& work = tools.State().WorkHotSpot;
    // The ghost at the start stays, drawn by the first erase.
    EXPECT_EQ(surface.Visible(), (Strokes{RecordingSurface::Ghost(work, 0, 0), RecordingSurface::Ghost(work, 15, -5)}));
    Release(140, 120);  // the release point's offset does not count

    ASSERT_EQ(doc.LastHotSpot(), 4);
    // The offset is that of the last move, (135, 115) less (120, 120), which is (15, -5). It takes
    // the first vertex from (100, 100) to (115, 95).
    EXPECT_EQ(Vertices(doc.HotSpots[2]), (std::vector<CanvasPoint>{{115, 95}, {175, 95}, {175, 135}, {115, 135}}));
    EXPECT_EQ(doc.HotSpots[2].URL, "c");
    EXPECT_EQ(doc.HotSpots[2].LastCoord, 7);
    EXPECT_EQ(doc.SelectedHotSpot, 2);
    EXPECT_TRUE(doc.MapModified);
    EXPECT_EQ(window.UrlText, "c");
    EXPECT_FALSE(window.UrlFocused);
    // One step for the history: entry 2 was the HotSpot as it stood before.
    ASSERT_EQ(window.Changes.size(), 1u);
    ExpectReplaced(window.Changes[0], EditAction::Move, 2, before[2]);
    for (int i : {0, 1, 3, 4}) EXPECT_EQ(doc.HotSpots[static_cast<std::size_t>(i)], before[static_cast<std::size_t>(i)]);
    // A LastCoord of -1 means the working HotSpot is empty again, so nothing is left that a later
    // command could put back a second time.
    EXPECT_EQ(tools.State().WorkHotSpot.LastCoord, -1);
    EXPECT_FALSE(tools.State().MovingWhole);
    ExpectNoFeedbackLeft();
}

TEST_F(WholeMoveTest, ACircleMovesItsCentreAndItsPoint) {
    Press(301, 301);  // near the centre, away from the circumference band
    Move(291, 316);
    Release(291, 316);
    // The offset (-10, 15) is added to the centre and to the point on the circumference alike,
    // which keeps the radius at 10.
    EXPECT_EQ(doc.HotSpots[1], MakeCircle(290, 315, 300, 315, "b"));
}

TEST_F(WholeMoveTest, ADragAwayAndBackLeavesTheHotSpotUnchangedAtItsIndex) {
    Press(120, 120);
    Move(150, 160);
    // The first move has already lifted the HotSpot out of the table, so an offset of zero must
    // still put it back at its index.
    Move(120, 120);
    Release(120, 120);
    EXPECT_EQ(doc.HotSpots, before);
    EXPECT_EQ(doc.SelectedHotSpot, 2);
    ExpectNoFeedbackLeft();
}

TEST_F(WholeMoveTest, AClickWithoutMovingChangesNothing) {
    Click(405, 5);
    EXPECT_EQ(doc.HotSpots, before);
    EXPECT_EQ(doc.SelectedHotSpot, 3);
    // Showing the HotSpot's URL in its field is no change either.
    EXPECT_FALSE(doc.MapModified);
    EXPECT_EQ(window.Rebuilds, 1);
}

TEST_F(WholeMoveTest, ARightPressDuringAMoveHasNoEffectOnIt) {
    Press(120, 120);
    Move(130, 130);
    Press(130, 130, kRight);
    Move(140, 140);
    Release(140, 140);
    ASSERT_EQ(doc.LastHotSpot(), 4);
    // The offset is still counted from the left press, (20, 20) in all. A right press that
    // restarted the move at (130, 130) would give only (10, 10).
    EXPECT_EQ(Vertices(doc.HotSpots[2])[0], (CanvasPoint{120, 120}));
    for (int i : {0, 1, 3, 4}) EXPECT_EQ(doc.HotSpots[static_cast<std::size_t>(i)], before[static_cast<std::size_t>(i)]);
}

TEST_F(WholeMoveTest, AHotSpotWhoseHomeNoLongerExistsGoesBackAtTheEnd) {
    Press(405, 5);  // index 3
    Move(406, 6);
    // With "d" lifted the table is a b c e, and these two removals leave c e. Its home index 3 is
    // now past the end, so it is appended as entry 2.
    doc.RemoveHotSpot(0);  // keyboard commands shrink the table during the drag
    doc.RemoveHotSpot(0);
    Release(406, 6);
    ASSERT_EQ(doc.LastHotSpot(), 2);
    EXPECT_EQ(doc.HotSpots[2], MakeRect(401, 1, 421, 21, "d"));
    EXPECT_EQ(doc.SelectedHotSpot, 2);
}

TEST_F(WholeMoveTest, ShiftedValuesStopAtTheEndsOfTheCoordinateRange) {
    Add(MakeRect(32700, 32700, 32760, 32760, "far"));
    Press(32710, 32710);
    Move(32767, 32767);
    Release(32767, 32767);
    // Each value is shifted by 57 and limited on its own: 32700 becomes 32757, while 32760 would
    // become 32817 and stops at 32767. The rectangle therefore shrinks at the end of the range.
    EXPECT_EQ(doc.HotSpots[5], MakeRect(32757, 32757, 32767, 32767, "far"));
}

// ---- Add Points -------------------------------------------------------------

class AddPointsTest : public ToolTest {
protected:
    AddPointsTest() {
        Add(MakeRect(300, 300, 350, 350, "r"));
        Add(MakePolygon({{100, 100}, {200, 100}, {150, 200}}, "t"));
        Add(MakeCircle(500, 500, 520, 500, "c"));
        before = doc.HotSpots;
        ChooseTool(Tool::AddPoints);
    }
    std::vector<HotSpot> before;
};

TEST_F(AddPointsTest, ATriangleAtIndex1Of3GetsTwoMorePoints) {
    Press(150, 120);
    EXPECT_EQ(doc.LastHotSpot(), 1);  // reopened: out of the table
    EXPECT_TRUE(tools.PolygonUnderConstruction());
    // New edges start from the polygon's last vertex. The outline is drawn open, without its
    // closing edge, because the new vertices go in there.
    EXPECT_EQ(tools.State().AnchorPoint, (CanvasPoint{150, 200}));
    EXPECT_EQ(surface.Visible(), Strokes{RecordingSurface::Outline({{100, 100}, {200, 100}, {150, 200}}, false)});
    Release(150, 120);
    Move(120, 220);
    Press(120, 220);
    Move(90, 180);
    Press(90, 180);
    Press(90, 180, kRight);

    ASSERT_EQ(doc.LastHotSpot(), 2);
    const HotSpot& h = doc.HotSpots[1];
    EXPECT_EQ(Vertices(h), (std::vector<CanvasPoint>{{100, 100}, {200, 100}, {150, 200}, {120, 220}, {90, 180}}));
    // Five vertices make ten values, the last at position 9.
    EXPECT_EQ(h.LastCoord, 9);
    EXPECT_EQ(h.URL, "t");
    EXPECT_EQ(doc.SelectedHotSpot, 1);
    EXPECT_TRUE(doc.MapModified);
    EXPECT_EQ(window.UrlText, "t");
    EXPECT_FALSE(window.UrlFocused);
    ASSERT_EQ(window.Changes.size(), 1u);
    ExpectReplaced(window.Changes[0], EditAction::AddPoints, 1, before[1]);
    EXPECT_EQ(doc.HotSpots[0], before[0]);
    EXPECT_EQ(doc.HotSpots[2], before[2]);
    // Unlike the tools that draw a new shape, this one stays chosen when the polygon is completed.
    EXPECT_EQ(tools.ActiveTool(), Tool::AddPoints);
    ExpectNoFeedbackLeft();

    // No rubber band any more, and a press on nothing reopens nothing.
    Move(10, 10);
    EXPECT_EQ(surface.Visible(), Strokes{});
    Click(5, 5);
    EXPECT_FALSE(tools.PolygonUnderConstruction());
    EXPECT_EQ(doc.LastHotSpot(), 2);
}

TEST_F(AddPointsTest, APressOnARectangleOnlySelectsIt) {
    Press(310, 310);
    Release(310, 310);
    EXPECT_EQ(doc.SelectedHotSpot, 0);
    EXPECT_FALSE(tools.PolygonUnderConstruction());
    EXPECT_EQ(doc.HotSpots, before);
    EXPECT_EQ(window.UrlText, "r");
}

TEST_F(AddPointsTest, ChoosingAToolPutsTheReopenedPolygonBackUnchanged) {
    Press(150, 120);
    Release(150, 120);
    Click(120, 220);
    ChooseTool(Tool::Rectangle);
    // The vertex added at (120, 220) is thrown away, and the polygon returns to its index with its
    // stored points. A reopened polygon exists only in the controller, so dropping it as a new one
    // is dropped would lose it.
    EXPECT_EQ(doc.HotSpots, before);
    EXPECT_FALSE(doc.HasSelection());
    EXPECT_FALSE(tools.PolygonUnderConstruction());
    ExpectNoFeedbackLeft();  // repainted with the polygon back
}

TEST_F(AddPointsTest, FinishPendingEditPutsItBackForACommand) {
    Press(150, 120);
    Click(120, 220);
    tools.FinishPendingEdit();
    EXPECT_EQ(doc.HotSpots, before);
    EXPECT_FALSE(tools.PolygonUnderConstruction());
    EXPECT_FALSE(tools.State().MouseHeld);
    // The tool stays; a later press reopens afresh.
    EXPECT_EQ(tools.ActiveTool(), Tool::AddPoints);
}

TEST_F(AddPointsTest, CompletingWithTooFewPointsPutsThePolygonBackUnchanged) {
    // A two-point polygon as a map file may hold one.
    doc.HotSpots[1] = MakePolygon({{100, 100}, {200, 100}}, "t2");
    // The fixture's copy still holds the triangle, so it is taken anew after the replacement.
    before = doc.HotSpots;
    Click(150, 100);
    ASSERT_TRUE(tools.PolygonUnderConstruction());
    // No vertex was added, so the polygon still has only two and cannot be completed. It came from
    // the map, however, and has to go back instead of disappearing.
    Press(150, 100, kRight);
    EXPECT_EQ(doc.HotSpots, before);
    EXPECT_FALSE(tools.PolygonUnderConstruction());
    ExpectNoFeedbackLeft();
}

TEST_F(AddPointsTest, NewMapDoesNotPutAnOldPolygonIntoTheNewTable) {
    Click(150, 120);
    doc.ClearHotSpots();
    // The controller still holds the reopened polygon here. It must forget it, since putting it
    // back would place a HotSpot of the old map in the new one.
    tools.ResetForNewMap();
    EXPECT_EQ(doc.LastHotSpot(), -1);
    EXPECT_FALSE(tools.PolygonUnderConstruction());
    EXPECT_EQ(tools.ActiveTool(), Tool::MoveEdit);
    // Choosing a tool puts back whatever is pending, so this would bring the old polygon to light
    // if the reset had kept it.
    tools.SelectTool(Tool::MoveEdit);  // as onMoveEditTool would
    EXPECT_EQ(doc.LastHotSpot(), -1);
}

// ---- Remove Points ----------------------------------------------------------

TEST_F(ToolTest, RemovePointsTakesAVertexThenTheWholeTriangle) {
    Add(MakePolygon({{0, 0}, {100, 0}, {100, 100}, {0, 100}}));
    ChooseTool(Tool::RemovePoints);
    // The click is one pixel from (100, 0) on each axis and takes that vertex out, which leaves a
    // triangle.
    Click(99, 1);
    ASSERT_EQ(doc.LastHotSpot(), 0);
    EXPECT_EQ(Vertices(doc.HotSpots[0]), (std::vector<CanvasPoint>{{0, 0}, {100, 100}, {0, 100}}));
    EXPECT_TRUE(doc.MapModified);
    EXPECT_EQ(window.Rebuilds, 1);
    // A triangle cannot lose a vertex and stay a polygon, so this click removes the whole HotSpot
    // and its selection with it.
    Click(1, 1);
    EXPECT_EQ(doc.LastHotSpot(), -1);
    EXPECT_FALSE(doc.HasSelection());
    EXPECT_EQ(window.Rebuilds, 2);
}

TEST_F(ToolTest, RemovePointsAwayFromVerticesDoesNothing) {
    Add(MakePolygon({{0, 0}, {100, 0}, {100, 100}}));
    ChooseTool(Tool::RemovePoints);
    Click(50, 10);
    EXPECT_EQ(PolygonPointCount(doc.HotSpots[0]), 3);
    EXPECT_EQ(window.Rebuilds, 0);
    EXPECT_FALSE(doc.MapModified);
}

// ---- Interrupted gestures ---------------------------------------------------

TEST_F(WholeMoveTest, ChoosingAToolDuringALiftedMovePutsTheHotSpotBack) {
    Press(120, 120);
    Move(150, 150);
    ChooseTool(Tool::Rectangle);
    EXPECT_EQ(doc.HotSpots, before);
    EXPECT_FALSE(tools.State().MovingWhole);
    // The button is still down from the move when the tool changes, so its release arrives in the
    // Rectangle tool without a press there.
    Release(150, 150);  // a release in the new tool creates nothing
    EXPECT_EQ(doc.HotSpots, before);
}

TEST_F(WholeMoveTest, APressAfterALostReleasePutsTheLiftedHotSpotBack) {
    Press(120, 120);
    Move(150, 150);
    Press(405, 5);  // the release never came
    EXPECT_EQ(doc.LastHotSpot(), 4);
    EXPECT_EQ(doc.HotSpots[2], before[2]);
    // While entry 2 was lifted, "d" stood at index 2. The lifted HotSpot has to go back before the
    // press looks for its target, or the selection would not match the full table.
    EXPECT_EQ(doc.SelectedHotSpot, 3);
}

TEST_F(WholeMoveTest, FinishPendingEditPutsALiftedHotSpotBackForACommand) {
    Press(120, 120);
    Move(150, 150);
    tools.FinishPendingEdit();
    EXPECT_EQ(doc.HotSpots, before);
    // The command ended the move, so the rest of the mouse's drag must find nothing to continue.
    Move(160, 160);
    Release(160, 160);
    EXPECT_EQ(doc.HotSpots, before);
}

// ---- Capacities -------------------------------------------------------------

class FullTableTest : public ToolTest {
protected:
    FullTableTest() {
        doc.HotSpots.assign(static_cast<std::size_t>(kMaxHotSpots), MakeRect(1000, 1000, 1010, 1010));
        // Entry 0 lies apart from all the others, which share one spot far away, so it can be
        // grabbed and reshaped on its own.
        doc.HotSpots[0] = MakeRect(0, 0, 50, 50, "front");
    }
};

TEST_F(FullTableTest, RectangleAndCircleAreRefusedWithAMessage) {
    for (Tool t : {Tool::Rectangle, Tool::Circle}) {
        ChooseTool(t);
        Press(100, 100);
        Move(150, 150);
        Release(150, 150);
    }
    EXPECT_EQ(doc.LastHotSpot(), kMaxHotSpots - 1);
    EXPECT_FALSE(doc.MapModified);
    // One message for each of the two gestures: the refusal comes once, and the moves and the
    // release that follow add no more.
    ASSERT_EQ(window.Messages.size(), 2u);
    EXPECT_EQ(window.Messages[0], TooManyHotSpotsMessage());
    EXPECT_NE(window.Messages[0].find("32767"), std::string::npos);
    EXPECT_EQ(surface.Log().size(), 0u);  // no rubber band for a refused shape
}

TEST_F(FullTableTest, APolygonIsRefusedAtItsFirstPoint) {
    ChooseTool(Tool::Polygon);
    Click(100, 100);
    EXPECT_FALSE(tools.PolygonUnderConstruction());
    EXPECT_EQ(window.Messages.size(), 1u);
    EXPECT_EQ(doc.LastHotSpot(), kMaxHotSpots - 1);
}

// Moving takes the entry out before putting it back and reshaping changes it in place, so neither
// needs room beyond the limit.
TEST_F(FullTableTest, MovingAndReshapingStillWork) {
    Press(20, 20);
    Move(30, 25);
    Release(30, 25);
    EXPECT_EQ(doc.HotSpots[0], MakeRect(10, 5, 60, 55, "front"));
    Press(59, 54);
    Release(70, 70);
    EXPECT_EQ(doc.HotSpots[0], MakeRect(10, 5, 70, 70, "front"));
    EXPECT_TRUE(window.Messages.empty());
}

TEST_F(ToolTest, APolygonStopsTakingPointsAtItsCapacity) {
    // The loop below clicks once for each vertex a polygon can hold, and this test does not look
    // at the strokes.
    surface.SetRecording(false);
    ChooseTool(Tool::Polygon);
    // Spreads the vertices so that no two coincide: vertex 2345 is at (345, 2). The last one can
    // then be told apart from all the others.
    for (int k = 0; k < kMaxPolygonPoints; ++k) Click(k % 1000, k / 1000);
    EXPECT_TRUE(window.Messages.empty());
    Click(5000, 5000);
    ASSERT_EQ(window.Messages.size(), 1u);
    EXPECT_EQ(window.Messages[0], TooManyPointsMessage());
    // The refused click at (5000, 5000) leaves the polygon at its full size, and the right press
    // can still complete it.
    EXPECT_EQ(tools.State().WorkHotSpot.LastCoord, 2 * kMaxPolygonPoints - 1);
    Press(0, 0, kRight);
    ASSERT_EQ(doc.LastHotSpot(), 0);
    EXPECT_EQ(PolygonPointCount(doc.HotSpots[0]), kMaxPolygonPoints);
    EXPECT_EQ(Vertices(doc.HotSpots[0]).back(), (CanvasPoint{(kMaxPolygonPoints - 1) % 1000, (kMaxPolygonPoints - 1) / 1000}));
}

TEST_F(ToolTest, AddPointsOnAFullPolygonRefusesTheNewPointAndKeepsThePolygon) {
    std::vector<CanvasPoint> points;
    // A hundred vertices to a row, with the rows 10 apart: vertex 10000 is at (0, 1000), where the
    // click below reopens the polygon.
    for (int k = 0; k < kMaxPolygonPoints; ++k) points.push_back({k % 100, 10 * (k / 100)});
    Add(MakePolygon(points, "full"));  // (0, 1000) is one of its vertices
    const auto before = doc.HotSpots;
    surface.SetRecording(false);
    ChooseTool(Tool::AddPoints);
    Click(0, 1000);
    ASSERT_TRUE(tools.PolygonUnderConstruction());
    Click(3000, 3000);
    EXPECT_EQ(window.Messages.size(), 1u);
    Press(0, 0, kRight);
    // Reopening and completing without a new vertex must give back the very same values, even at
    // full capacity.
    EXPECT_EQ(doc.HotSpots[0].Coords, before[0].Coords);
    EXPECT_EQ(doc.URL(0), "full");
}

// ---- The changes reported for the history ---------------------------------------

TEST_F(ToolTest, EveryGestureReportsOneChangeWithWhatItChanged) {
    const HotSpot square = MakePolygon({{300, 300}, {400, 300}, {400, 400}, {300, 400}}, "sq");
    Add(square);
    ChooseTool(Tool::Rectangle);
    Press(10, 10);
    // There is no move between press and release, so the shape is made from the release point
    // alone.
    Release(40, 30);
    ChooseTool(Tool::Circle);
    Press(100, 100);
    Release(110, 100);
    ChooseTool(Tool::Polygon);
    Click(10, 200);
    Click(60, 200);
    Click(30, 250);
    Press(30, 250, kRight);
    ChooseTool(Tool::RemovePoints);
    Click(400, 400);
    ASSERT_EQ(window.Changes.size(), 4u);
    const EditAction actions[] = {EditAction::DrawRectangle, EditAction::DrawCircle, EditAction::DrawPolygon};
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(window.Changes[k].kind, MapChange::Kind::Added) << k;
        EXPECT_EQ(window.Changes[k].action, actions[k]) << k;
        // The square is entry 0 and new shapes are appended, so the three get the indexes 1, 2 and
        // 3.
        EXPECT_EQ(window.Changes[k].index, k + 1) << k;
    }
    ExpectReplaced(window.Changes[3], EditAction::RemovePoint, 0, square);
}

TEST_F(ToolTest, AReshapeIsReportedWithTheHotSpotAsItWasAtThePress) {
    const HotSpot r = MakeRect(0, 0, 50, 50, "r");
    Add(r);
    Press(50, 50);
    Move(70, 60);
    Release(80, 90);
    ASSERT_EQ(window.Changes.size(), 1u);
    EXPECT_EQ(window.Changes[0].kind, MapChange::Kind::Replaced);
    EXPECT_EQ(window.Changes[0].action, EditAction::Reshape);
    // The move has already changed the rectangle in the table, so the reported state must be the
    // one kept at the press, not the one found at the release.
    EXPECT_EQ(window.Changes[0].before, r);
    EXPECT_EQ(doc.HotSpots[0].Coords, testing::Values({0, 0, 80, 90}));
}

TEST_F(ToolTest, AGestureThatEndsWhereItBeganReportsNothing) {
    Add(MakeRect(0, 0, 50, 50, "r"));
    Press(20, 20);
    Move(40, 40);
    Move(20, 20);
    // Both gestures alter the table on the way, the first by lifting the entry and the second by
    // writing its corner. Whether there is a step for the history depends on the result being
    // different, not on the mouse having moved.
    Release(20, 20);  // a whole move back to the start
    Press(50, 50);
    Move(70, 70);
    Release(50, 50);  // a corner dragged away and back
    EXPECT_TRUE(window.Changes.empty());
}

// ---- The keys of a gesture -----------------------------------------------------

class EscapeDuringADragTest : public ToolTest, public ::testing::WithParamInterface<Tool> {};

TEST_P(EscapeDuringADragTest, ARectangleOrCircleIsNotMadeAndItsBandGoes) {
    ChooseTool(GetParam());
    Press(10, 10);
    Move(40, 30);
    // Makes sure that a band is there, as otherwise its absence after the cancel would prove
    // nothing.
    ASSERT_FALSE(surface.Visible().empty());
    EXPECT_TRUE(tools.CancelGesture());
    ExpectNoFeedbackLeft();
    // The button is still held after the key, so moves and a release keep coming. They must
    // neither draw a new band nor create the shape.
    Move(60, 60);
    Release(60, 60);
    EXPECT_EQ(doc.LastHotSpot(), -1);
    EXPECT_TRUE(window.Changes.empty());
    ExpectNoFeedbackLeft();
    EXPECT_EQ(tools.ActiveTool(), GetParam());
}

INSTANTIATE_TEST_SUITE_P(Shapes, EscapeDuringADragTest, ::testing::Values(Tool::Rectangle, Tool::Circle));

TEST_F(WholeMoveTest, EscapePutsALiftedHotSpotBackUnshiftedAndSelected) {
    Press(120, 100);
    Move(135, 95);
    Move(150, 90);
    EXPECT_TRUE(tools.CancelGesture());
    EXPECT_EQ(doc.HotSpots, before);
    // The key takes back the move but not the selection made by the press.
    EXPECT_EQ(doc.SelectedHotSpot, 2);
    ExpectNoFeedbackLeft();
    Move(170, 90);
    Release(170, 90);
    EXPECT_EQ(doc.HotSpots, before);
    EXPECT_TRUE(window.Changes.empty());
    ExpectNoFeedbackLeft();
}

TEST_F(ToolTest, EscapePutsAReshapedHotSpotBackAsItWasAtThePress) {
    const std::vector<HotSpot> shapes = {MakeRect(0, 0, 50, 50, "r"),
                                         MakePolygon({{100, 0}, {200, 0}, {150, 80}}, "p"),
                                         MakeCircle(300, 300, 330, 300, "c")};
    // One handle for each kind of shape: a corner, a vertex and a point on the circumference. The
    // first two are written into the model at every move, the circle only at the release, so each
    // has its own way back.
    const CanvasPoint handles[] = {{50, 50}, {200, 0}, {330, 300}};
    for (std::size_t k = 0; k < shapes.size(); ++k) {
        doc.ClearHotSpots();
        Add(shapes[k]);
        // Each round starts with an empty list and with its shape as entry 0, so a failure belongs
        // to the shape of that round.
        window.Changes.clear();
        Press(handles[k].x, handles[k].y);
        Move(handles[k].x + 20, handles[k].y + 25);
        Move(handles[k].x + 30, handles[k].y + 35);
        EXPECT_TRUE(tools.CancelGesture()) << k;
        EXPECT_EQ(doc.HotSpots[0], shapes[k]) << k;
        ExpectNoFeedbackLeft();
        Release(handles[k].x + 40, handles[k].y + 40);
        EXPECT_EQ(doc.HotSpots[0], shapes[k]) << k;
        EXPECT_TRUE(window.Changes.empty()) << k;
    }
}

TEST_F(ToolTest, EscapeWithNothingHeldDoesNothing) {
    Add(MakeRect(0, 0, 50, 50, "r"));
    Click(10, 10);
    // The false result tells the caller that the key had no gesture to act on. The selection stays
    // as it was in all three cases.
    EXPECT_FALSE(tools.CancelGesture());
    EXPECT_FALSE(tools.TakeBackVertex());
    EXPECT_FALSE(tools.ClosePolygon());
    EXPECT_EQ(doc.SelectedHotSpot, 0);
}

TEST_F(ToolTest, EscapeAbandonsAPolygonUnderConstruction) {
    ChooseTool(Tool::Polygon);
    Click(10, 10);
    Click(50, 10);
    Move(30, 40);
    EXPECT_TRUE(tools.CancelGesture());
    EXPECT_FALSE(tools.PolygonUnderConstruction());
    // Escape also wipes the placed edges at once, whereas choosing a tool leaves them until the
    // next repaint.
    ExpectNoFeedbackLeft();
    Move(35, 45);
    ExpectNoFeedbackLeft();
    EXPECT_EQ(doc.LastHotSpot(), -1);
}

TEST_F(AddPointsTest, EscapePutsTheReopenedPolygonBackUnchanged) {
    Press(150, 120);
    Click(120, 220);
    Move(90, 180);
    EXPECT_TRUE(tools.CancelGesture());
    EXPECT_EQ(doc.HotSpots, before);
    EXPECT_FALSE(tools.PolygonUnderConstruction());
    EXPECT_TRUE(window.Changes.empty());
    ExpectNoFeedbackLeft();
}

// Backspace leaves the feedback a construction of the remaining vertices would
// have left, with the band from the new last vertex to the mouse.
TEST_F(ToolTest, BackspaceTakesBackTheLastVertexAndItsEdge) {
    ChooseTool(Tool::Polygon);
    Click(10, 10);
    Move(50, 10);
    Click(50, 10);
    Move(30, 40);
    Click(30, 40);
    Move(12, 12);
    EXPECT_TRUE(tools.TakeBackVertex());
    // The vertex (30, 40) goes together with the edge leading to it. The band is redrawn from (50,
    // 10) to the last mouse position without waiting for a move.
    EXPECT_EQ(surface.Visible(), (Strokes{RecordingSurface::Line({10, 10}, {50, 10}),
                                          RecordingSurface::Line({50, 10}, {12, 12})}));
    Move(20, 30);
    EXPECT_EQ(surface.Visible(), (Strokes{RecordingSurface::Line({10, 10}, {50, 10}),
                                          RecordingSurface::Line({50, 10}, {20, 30})}));
    EXPECT_TRUE(tools.TakeBackVertex());
    EXPECT_EQ(surface.Visible(), (Strokes{RecordingSurface::Line({10, 10}, {20, 30})}));
    EXPECT_TRUE(tools.TakeBackVertex());  // the only vertex: the polygon goes
    EXPECT_FALSE(tools.PolygonUnderConstruction());
    ExpectNoFeedbackLeft();
    EXPECT_FALSE(tools.TakeBackVertex());
}

TEST_F(AddPointsTest, BackspaceTakesBackOnlyTheNewVertices) {
    Press(150, 120);
    Release(150, 120);
    Click(120, 220);
    Move(90, 180);
    EXPECT_TRUE(tools.TakeBackVertex());
    const HotSpot& reopened = before[1];
    EXPECT_EQ(surface.Visible(), (Strokes{RecordingSurface::Outline(Vertices(reopened), false),
                                          RecordingSurface::Line({150, 200}, {90, 180})}));
    // Only the stored vertices are left, and those cannot be taken back. The polygon stays
    // reopened, unlike a new one, which is dropped with its last vertex.
    EXPECT_FALSE(tools.TakeBackVertex());
    EXPECT_TRUE(tools.PolygonUnderConstruction());
    Press(0, 0, kRight);
    EXPECT_EQ(doc.HotSpots, before);
    // Completing it with the vertices it had before changes nothing, so there is no step for the
    // history.
    EXPECT_TRUE(window.Changes.empty());
}

TEST_F(ToolTest, EnterCompletesAPolygonAsTheRightButtonDoes) {
    ChooseTool(Tool::Polygon);
    Click(10, 10);
    Click(50, 10);
    Click(30, 40);
    // Gives the same result as a right press, without needing a mouse position.
    EXPECT_TRUE(tools.ClosePolygon());
    ASSERT_EQ(doc.LastHotSpot(), 0);
    EXPECT_EQ(Vertices(doc.HotSpots[0]), (std::vector<CanvasPoint>{{10, 10}, {50, 10}, {30, 40}}));
    EXPECT_EQ(tools.ActiveTool(), Tool::MoveEdit);
    ASSERT_EQ(window.Changes.size(), 1u);
    EXPECT_EQ(window.Changes[0].action, EditAction::DrawPolygon);
    ExpectNoFeedbackLeft();
}

struct SquareCase {
    // `corner` is the corner expected opposite the anchor once the drag to `release` has been made
    // square.
    CanvasPoint anchor, release, corner;
};

class ShiftSquareTest : public ToolTest, public ::testing::WithParamInterface<SquareCase> {};

TEST_P(ShiftSquareTest, ShiftMakesTheRectangleASquareOfTheLargerExtent) {
    const SquareCase c = GetParam();
    ChooseTool(Tool::Rectangle);
    // Set before the press, so the band and the stored rectangle both use the square corner
    // instead of the mouse position.
    tools.SetSquareShapes(true);
    Press(c.anchor.x, c.anchor.y);
    Move(c.release.x, c.release.y);
    EXPECT_EQ(surface.Visible(), Strokes{RecordingSurface::Rect(c.anchor, c.corner)});
    Release(c.release.x, c.release.y);
    ASSERT_EQ(doc.LastHotSpot(), 0);
    EXPECT_EQ(doc.HotSpots[0].Coords, testing::Values({c.anchor.x, c.anchor.y, c.corner.x, c.corner.y}));
}

// The larger extent is applied to both axes and each keeps its direction: from (100, 100) to (90,
// 130) the extents are 10 and 30, which gives (70, 130). In the last case x would be 32810 and
// stops at 32767, so the result is 7 wide and 50 high.
INSTANTIATE_TEST_SUITE_P(Directions, ShiftSquareTest,
                         ::testing::Values(SquareCase{{10, 10}, {40, 20}, {40, 40}},
                                           SquareCase{{10, 10}, {0, -20}, {-20, -20}},
                                           SquareCase{{100, 100}, {90, 130}, {70, 130}},
                                           SquareCase{{32760, 0}, {32767, 50}, {32767, 50}}));

// An axis without any extent has no direction of its own and counts as positive, so a drag
// straight up by 30 gives the corner (30, -30).
TEST(SquareCornerTest, AStraightDragGivesASquareBelowOrRight) {
    EXPECT_EQ(SquareCorner({0, 0}, {30, 0}), (CanvasPoint{30, 30}));
    EXPECT_EQ(SquareCorner({0, 0}, {0, -30}), (CanvasPoint{30, -30}));
}

}  // namespace
}  // namespace quorvel
