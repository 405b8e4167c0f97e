// The mouse tools through the real window: the tools chosen on the palette,
// gestures made with QTest mouse events on the paint box, the exclusive-or
// feedback on the paint box's image, and a monkey test of random gestures.
#include <QAction>
#include <QKeySequence>
#include <QLineEdit>
#include <QToolButton>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "editing/map_canvas.h"
#include "editing/tool_context.h"
#include "map_window_fixture.h"
#include "properties_dialog_guard.h"
#include "support/tool_invariants.h"

namespace quorvel::testsupport {
namespace {

using testing::MakeCircle;
using testing::MakePolygon;
using testing::MakeRect;

// Sends mouse gestures and keys to the widgets of a real window and checks what they leave behind:
// the table of HotSpots, the selection, the checked tool, the keyboard focus and the strokes on
// the paint box. A table of cases covers single gestures, and separate tests look at the feedback
// in mid-gesture and at a command that cuts into an edit. The random test mixes such events and
// compares the HotSpots held before and after an event with the tool that was active. The map must
// be loaded and the tool chosen before a gesture starts.
class WindowToolsTest : public MapWindowTest {
protected:
    // What the paint box shows must be what a repaint from the buffer shows:
    // every feedback stroke of the gesture was erased or repainted over.
    void ExpectNoStrokeLeft() {
        // The image is copied first, because the rebuild below repaints the paint box and would
        // wipe out the very strokes looked for.
        const QImage shown = Box()->ShownImage();
        window->RebuildBuffer();
        EXPECT_TRUE(shown == Box()->ShownImage()) << "a feedback stroke is left on the paint box";
    }

    void ExpectActiveTool(Tool tool) {
        const int t = static_cast<int>(tool);
        EXPECT_EQ(window->ActiveTool(), t);
        for (int i = 0; i < kToolCount; ++i) {
            const auto k = static_cast<std::size_t>(i);
            EXPECT_EQ(C().toolButtons()[k]->isChecked(), i == t) << "button of tool " << i;
            EXPECT_EQ(M().toolActions()[k]->isChecked(), i == t) << "menu item of tool " << i;
        }
    }
};

// ---- The gestures ----

const std::vector<HotSpot> kFive = {MakeRect(10, 10, 40, 40, "0.htm"), MakeRect(60, 10, 90, 40, "1.htm"),
                                    MakeRect(110, 60, 150, 100, "2.htm"), MakeRect(10, 150, 40, 180, "3.htm"),
                                    MakeRect(160, 160, 200, 200, "4.htm")};

std::vector<HotSpot> FiveWithTheMiddleAt(int x0, int y0, int x1, int y1) {
    std::vector<HotSpot> five = kFive;
    five[2] = MakeRect(x0, y0, x1, y1, "2.htm");
    return five;
}

const HotSpot kTriangle = MakePolygon({{100, 100}, {160, 100}, {130, 150}}, "t.htm");
// This copies kTriangle, so it must stay below it: objects at namespace scope in one file are
// initialised from top to bottom.
const std::vector<HotSpot> kThreeKinds = {MakeRect(10, 10, 60, 40), kTriangle, MakeCircle(60, 180, 80, 180, "c.htm")};

struct GestureCase {
    const char* name;
    std::vector<HotSpot> map;
    Tool tool;
    std::function<void(const CanvasMouse&)> gesture;
    std::vector<HotSpot> after;
    int selectedAfter;  // -1: none
    // In the cases here Rectangle, Circle and Polygon give way to Move/Edit once they have drawn a
    // HotSpot, and stay active when nothing came of the gesture. The other tools stay active.
    Tool toolAfter;
    bool modified;
    // The HotSpot URL field's text, and that it has the keyboard; nullptr: not
    // part of the case.
    const char* urlField;
    // False where the gesture changes the selection without a repaint: then
    // the paint box still shows the buffer, without any highlight or stroke.
    bool repainted = true;
};

// gtest names the case by its name rather than by its bytes.
void PrintTo(const GestureCase& c, std::ostream* os) { *os << c.name; }

class GestureTest : public WindowToolsTest, public ::testing::WithParamInterface<GestureCase> {};

TEST_P(GestureTest, ChangesTheMapAsTheToolSaysAndLeavesNoStroke) {
    const GestureCase& c = GetParam();
    StartWith(c.map);
    Choose(c.tool);
    c.gesture(Mouse());

    EXPECT_EQ(Shapes(Doc().HotSpots), Shapes(c.after));
    EXPECT_EQ(Selected(), c.selectedAfter);
    EXPECT_EQ(Doc().MapModified, c.modified);
    ExpectActiveTool(c.toolAfter);
    if (c.urlField) {
        EXPECT_EQ(C().hotSpotUrlField->text(), c.urlField);
        EXPECT_TRUE(C().hotSpotUrlField->isEnabled());
        // A HotSpot just drawn has its URL typed at once; selecting or changing
        // one that was there leaves the keyboard on the drawing area.
        const bool drawn = c.after.size() > c.map.size();
        EXPECT_EQ(QApplication::focusWidget(), drawn ? static_cast<QWidget*>(C().hotSpotUrlField) : Box());
    }
    // A rebuild would bring in the highlight that a selection without a repaint has not shown yet,
    // so such a case is compared with the buffer instead.
    if (c.repainted)
        ExpectNoStrokeLeft();
    else
        EXPECT_TRUE(Box()->ShownImage() == Box()->GBuffer());
    EXPECT_TRUE(prompts->errors.empty());
}

// The case name becomes part of the test's name, so it must be unique and made of letters, digits
// or underscores. The drag from 100,100 to 103,104 is 3 across and 4 down, hence radius 5.
// Removing a point at 121,119 hits the vertex 120,120 one pixel away and leaves three; the same
// tool on a triangle would leave two, so the whole HotSpot goes.
INSTANTIATE_TEST_SUITE_P(
    Gestures, GestureTest,
    ::testing::Values(
        GestureCase{"RectangleFrom10x10To50x40", {}, Tool::Rectangle,
                    [](const CanvasMouse& m) { m.Drag({10, 10}, {50, 40}); },
                    {MakeRect(10, 10, 50, 40)}, 0, Tool::MoveEdit, true, ""},
        GestureCase{"RectanglePressedAndReleasedAtOnePoint", {}, Tool::Rectangle,
                    [](const CanvasMouse& m) { m.Click({30, 30}); }, {}, -1, Tool::Rectangle, false, nullptr},
        GestureCase{"CirclePressedAndReleasedAtOnePoint", {}, Tool::Circle,
                    [](const CanvasMouse& m) { m.Click({30, 30}); }, {}, -1, Tool::Circle, false, nullptr},
        GestureCase{"CircleOfRadiusFive", {}, Tool::Circle,
                    [](const CanvasMouse& m) { m.Drag({100, 100}, {103, 104}); },
                    {MakeCircle(100, 100, 103, 104)}, 0, Tool::MoveEdit, true, ""},
        GestureCase{"TriangleCompletedWithTheRightButton", {}, Tool::Polygon,
                    [](const CanvasMouse& m) {
                        m.Click({20, 20});
                        m.MoveTo({80, 20});
                        m.Click({80, 20});
                        m.MoveTo({50, 70});
                        m.Click({50, 70});
                        m.MoveTo({60, 60});
                        // The right button only closes the polygon: 60,60 does not become a fourth
                        // vertex.
                        m.RightClick({60, 60});
                    },
                    {MakePolygon({{20, 20}, {80, 20}, {50, 70}})}, 0, Tool::MoveEdit, true, ""},
        GestureCase{"TwoPointsAndTheRightButtonGiveNothingAndTheLinesVanish", {}, Tool::Polygon,
                    [](const CanvasMouse& m) {
                        m.Click({20, 20});
                        m.MoveTo({80, 20});
                        m.Click({80, 20});
                        m.MoveTo({50, 70});
                        m.RightClick({50, 70});
                    },
                    {}, -1, Tool::Polygon, false, nullptr},
        GestureCase{"DoubleClickAddsTwoVerticesAtOnePoint", {}, Tool::Polygon,
                    [](const CanvasMouse& m) {
                        m.Click({20, 20});
                        m.MoveTo({80, 20});
                        // The double click counts as two clicks, so 80,20 is stored twice and the
                        // polygon has four vertices instead of three.
                        m.DoubleClick({80, 20});
                        m.MoveTo({50, 70});
                        m.Click({50, 70});
                        m.RightClick({50, 70});
                    },
                    {MakePolygon({{20, 20}, {80, 20}, {80, 20}, {50, 70}})}, 0, Tool::MoveEdit, true, ""},
        GestureCase{"MoveEditClickSelectsOnly", kFive, Tool::MoveEdit,
                    [](const CanvasMouse& m) { m.Click({130, 80}); }, kFive, 2, Tool::MoveEdit,
                    false /* showing the URL changes nothing */, "2.htm"},
        GestureCase{"WholeMoveOfHotSpot2Of5", kFive, Tool::MoveEdit,
                    [](const CanvasMouse& m) { m.Drag({130, 80}, {145, 75}); },
                    FiveWithTheMiddleAt(125, 55, 165, 95), 2, Tool::MoveEdit, true, "2.htm"},
        GestureCase{"WholeMoveAwayAndBack", kFive, Tool::MoveEdit,
                    [](const CanvasMouse& m) {
                        m.MoveTo({130, 80});
                        m.Press({130, 80});
                        // In mid-drag the HotSpot is 40 pixels off both ways. The modified flag
                        // depends on where it ends up, not on its having moved.
                        m.MoveTo({170, 120});
                        m.MoveTo({130, 80});
                        m.Release({130, 80});
                    },
                    kFive, 2, Tool::MoveEdit, false /* back where it was */, "2.htm"},
        GestureCase{"CornerDraggedOutsideTheDrawingArea", {MakeRect(10, 10, 60, 40)}, Tool::MoveEdit,
                    [](const CanvasMouse& m) {
                        m.MoveTo({59, 11});
                        m.Press({59, 11});  // grabs the corner (60, 10)
                        m.MoveTo({20, -5});
                        m.MoveTo({-20, -30});
                        // The corner lands on the release point itself, although it was grabbed
                        // one pixel off. Negative coordinates are kept and the corners are not
                        // reordered: the expected rectangle has 10 for its first x and -20 for its
                        // second.
                        m.Release({-20, -30});
                    },
                    {MakeRect(10, -30, -20, 40)}, 0, Tool::MoveEdit, true, ""},
        GestureCase{"AddPointsOnTheTriangleAtIndex1Of3", kThreeKinds, Tool::AddPoints,
                    [](const CanvasMouse& m) {
                        m.MoveTo({130, 120});
                        m.Click({130, 120});  // reopens the triangle
                        m.MoveTo({170, 170});
                        // The click that reopened the triangle added no vertex. This one and the
                        // next append 170,170 and 100,180 behind its last point, and the right
                        // click ends the edit without adding another, which gives five.
                        m.Click({170, 170});
                        m.MoveTo({100, 180});
                        m.Click({100, 180});
                        m.RightClick({100, 180});
                        m.MoveTo({200, 40});  // no rubber band follows any more
                    },
                    {kThreeKinds[0], MakePolygon({{100, 100}, {160, 100}, {130, 150}, {170, 170}, {100, 180}}, "t.htm"),
                     kThreeKinds[2]},
                    1, Tool::AddPoints, true, "t.htm"},
        GestureCase{"AddPointsOnARectangleOnlySelectsIt", kThreeKinds, Tool::AddPoints,
                    [](const CanvasMouse& m) {
                        m.MoveTo({30, 25});
                        m.Click({30, 25});
                        m.MoveTo({130, 120});  // no polygon follows the mouse
                    },
                    kThreeKinds, 0, Tool::AddPoints, false, "", false},
        GestureCase{"RemovePointsOnAFourPointPolygon", {MakePolygon({{20, 20}, {120, 20}, {120, 120}, {20, 120}})},
                    Tool::RemovePoints, [](const CanvasMouse& m) { m.Click({121, 119}); },
                    {MakePolygon({{20, 20}, {120, 20}, {20, 120}})}, -1, Tool::RemovePoints, true, nullptr},
        GestureCase{"RemovePointsOnATriangle", {kTriangle}, Tool::RemovePoints,
                    [](const CanvasMouse& m) { m.Click({131, 148}); }, {}, -1, Tool::RemovePoints, true,
                    nullptr}),
    [](const ::testing::TestParamInfo<GestureCase>& info) { return std::string(info.param.name); });

// ---- The feedback ----

// True when the shown image differs from the picture somewhere in the 3 x 3
// square around `p`: a stroke of the 2-pixel pen passes there.
bool Marked(const QImage& shown, const QImage& picture, QPoint p) {
    // The square allows for the pen's width, so that a test can name a point on the line without
    // knowing which pixels are drawn. Point 60,40 reads 59,39 to 61,41, which means that p must
    // lie at least one pixel inside both images.
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
            if (shown.pixel(p + QPoint(dx, dy)) != picture.pixel(p + QPoint(dx, dy))) return true;
    return false;
}

TEST_F(WindowToolsTest, ThePolygonsRubberBandFollowsTheMouseWithNoButtonHeld) {
    StartWith({});
    Choose(Tool::Polygon);
    const CanvasMouse m = Mouse();
    m.MoveTo({20, 20});
    m.Click({20, 20});
    const QImage& picture = Box()->Picture();

    m.MoveTo({100, 60});
    EXPECT_TRUE(Marked(Box()->ShownImage(), picture, {60, 40}));  // the band's middle
    m.MoveTo({20, 100});
    EXPECT_FALSE(Marked(Box()->ShownImage(), picture, {60, 40}));  // the old band is erased
    EXPECT_TRUE(Marked(Box()->ShownImage(), picture, {20, 60}));
    EXPECT_FALSE(Marked(Box()->ShownImage(), picture, {150, 150}));
}

TEST_F(WindowToolsTest, ARectanglesRubberBandIsDrawnWhileTheButtonIsHeld) {
    StartWith({});
    Choose(Tool::Rectangle);
    const CanvasMouse m = Mouse();
    m.MoveTo({20, 20});
    m.Press({20, 20});
    m.MoveTo({100, 80});
    const QImage& picture = Box()->Picture();
    EXPECT_TRUE(Marked(Box()->ShownImage(), picture, {60, 20}));
    EXPECT_TRUE(Marked(Box()->ShownImage(), picture, {100, 50}));
    m.MoveTo({60, 50});
    // The corner has moved in to 60,50, so the right edge is now at x 60, with its middle at
    // 60,35, and the old edge at x 100 must be gone.
    EXPECT_FALSE(Marked(Box()->ShownImage(), picture, {100, 50}));
    EXPECT_TRUE(Marked(Box()->ShownImage(), picture, {60, 35}));
    m.Release({60, 50});
    EXPECT_EQ(Doc().HotSpots, (std::vector<HotSpot>{MakeRect(20, 20, 60, 50)}));
    ExpectNoStrokeLeft();
}

// ---- The window's commands and the tools ----

// A command that works on the whole table first puts back the polygon that an
// Add Points edit took out, unchanged, and no rubber band follows the mouse
// afterwards.
TEST_F(WindowToolsTest, AnEditCommandDuringAddPointsPutsThePolygonBackFirst) {
    const HotSpot rect = MakeRect(10, 10, 60, 40, "r.htm");
    StartWith({rect, kTriangle});
    const CanvasMouse m = Mouse();
    m.Click({30, 25});
    QTest::keyClick(Box(), Qt::Key_C, Qt::ControlModifier);  // Copy
    Choose(Tool::AddPoints);
    m.MoveTo({130, 120});
    m.Click({130, 120});  // reopens the triangle
    m.MoveTo({200, 200});
    // This adds a point to the open polygon. The Paste must drop it again, as the triangle
    // expected below has only its three old vertices.
    m.Click({200, 200});
    // While the edit is open the triangle is out of the table, which leaves the rectangle at index
    // 0 as the last entry. Without this check the test would not show that Paste had anything to
    // put back.
    ASSERT_EQ(Doc().LastHotSpot(), 0);

    QTest::keyClick(Box(), Qt::Key_V, Qt::ControlModifier);  // Paste
    EXPECT_EQ(Shapes(Doc().HotSpots), Shapes({rect, rect, kTriangle}));
    EXPECT_EQ(Selected(), 0);
    m.MoveTo({150, 220});
    ExpectNoStrokeLeft();
}

// The tools tell why they refuse a gesture in the window's error box.
TEST_F(WindowToolsTest, ARectangleBeyondTheTablesLimitIsRefusedWithAMessage) {
    StartWith({});
    // The table is filled directly in the model, without a command, so the modified flag checked
    // below speaks for the refused drag alone.
    Doc().HotSpots.assign(static_cast<std::size_t>(kMaxHotSpots), MakeRect(1, 1, 2, 2));
    Choose(Tool::Rectangle);
    Mouse().Drag({10, 10}, {50, 40});
    EXPECT_EQ(Doc().LastHotSpot(), kMaxHotSpots - 1);
    EXPECT_FALSE(Doc().MapModified);
    EXPECT_EQ(prompts->errors, (std::vector<QString>{QString::fromStdString(TooManyHotSpotsMessage())}));
}

// ---- Random gestures ----

class WindowMonkey {
public:
    WindowMonkey(TestWindow& window, std::uint32_t seed) : window_(window), rng_(seed) {}

    void Run(int events) {
        for (int e = 0; e < events; ++e) {
            const auto tool = static_cast<Tool>(window_.ActiveTool());
            // The tool state is counted as well, because an Add Points edit takes its polygon out
            // of the table for a while, and the table's size alone would look like a removal. The
            // tool is read before the step too, since drawing a HotSpot switches it.
            const int before = testing::HotSpotsHeld(Doc(), window_.Tools().State());
            const std::vector<HotSpot> table = Doc().HotSpots;
            const std::string what = Step();
            cancelAreaProperties_.Settle(&window_);
            window_.AppIdle();
            const std::string where = "event " + std::to_string(e) + ": " + what;
            testing::ExpectModelInvariants(Doc(), where);
            // A fatal assertion inside the helper returns from the helper only, so the run has to
            // stop itself here.
            if (::testing::Test::HasFatalFailure()) return;
            const int change = testing::HotSpotsHeld(Doc(), window_.Tools().State()) - before;
            // Counts a changed table with as many HotSpots held as before. That covers moved
            // points, but also a new order after Ctrl+F, a typed URL or a polygon taken out for an
            // edit.
            if (change == 0 && Doc().HotSpots != table) ++reshaped_;
            if (change == -1) {
                ASSERT_EQ(tool, Tool::RemovePoints) << where;
                ++removed_;
            } else if (change == 1) {
                // Only a tool that draws may raise the number. Copy is among the random keys but
                // Paste is not, so a new HotSpot cannot come from the clipboard.
                ASSERT_TRUE(tool == Tool::Polygon || tool == Tool::Rectangle || tool == Tool::Circle ||
                            tool == Tool::Trace)
                    << where;
                ++created_;
            } else {
                ASSERT_EQ(change, 0) << where;
            }
        }
    }

    int Created() const { return created_; }
    int Removed() const { return removed_; }
    int Reshaped() const { return reshaped_; }

private:
    MapModel& Doc() { return window_.Model(); }
    // Both ends are included, and lo must not exceed hi. The C++ standard leaves the mapping from
    // generator to result to the library, so a seed is sure to repeat a run only with the same
    // one.
    int Pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
    bool Chance(int percent) { return Pick(0, 99) < percent; }

    // Mostly on the picture, often next to a stored point so that handles and
    // vertices are hit (polygons' vertices above all, which Remove Points
    // needs); now and then far outside it.
    QPoint Point() {
        QPoint p(Pick(-20, 260), Pick(-20, 260));
        // The far points reach 40000 either way, beyond the 32767 that a 16-bit coordinate can
        // hold, so the limits of the coordinates are tried as well.
        if (Chance(3)) {
            p = QPoint(Pick(-40000, 40000), Pick(-40000, 40000));
        } else if (Chance(40) && Doc().LastHotSpot() >= 0) {
            // Half of these picks ask for a polygon and half take any entry, which may be a
            // polygon too. The index check above matters, as SomePolygon falls back on the front
            // entry and needs a table that is not empty.
            const HotSpot& h = Chance(50) ? SomePolygon() : Doc().HotSpots[static_cast<std::size_t>(Pick(0, Doc().LastHotSpot()))];
            const int pairs = h.Kind == HotSpotKind::Polygon ? PolygonPointCount(h) : 2;
            // Coordinates are stored as x and y in turn, so pair 2 starts at value 4 and has its y
            // at value 5.
            const auto k = static_cast<std::size_t>(2 * Pick(0, pairs - 1));
            p = QPoint(h.Value(k) + Pick(-3, 3), h.Value(k + 1) + Pick(-3, 3));
        }
        if (p.isNull()) p.setY(1);  // QTest would take (0, 0) for the centre
        return p;
    }
    // A polygon of the map, or the front HotSpot when there is none.
    const HotSpot& SomePolygon() {
        std::vector<std::size_t> polygons;
        for (std::size_t i = 0; i < Doc().HotSpots.size(); ++i)
            if (Doc().HotSpots[i].Kind == HotSpotKind::Polygon) polygons.push_back(i);
        if (polygons.empty()) return Doc().HotSpots.front();
        return Doc().HotSpots[polygons[static_cast<std::size_t>(Pick(0, static_cast<int>(polygons.size()) - 1))]];
    }
    Qt::MouseButton Button() {
        const int b = Pick(0, 9);
        return b < 7 ? Qt::LeftButton : (b < 9 ? Qt::RightButton : Qt::MiddleButton);
    }
    static std::string At(QPoint p) { return " " + std::to_string(p.x()) + "," + std::to_string(p.y()); }

    std::string Step() {
        const CanvasMouse mouse{window_.Controls().canvas};
        // One draw shares out the events in percent: 40 moves, 22 presses, 23 releases, 3 double
        // clicks, 6 tool changes, 3 keys and 3 typings. Presses and releases are drawn apart from
        // each other, so a release may lack its press and a tool may change in mid-gesture. The
        // text returned names the event in a failure message.
        const int kind = Pick(0, 99);
        const QPoint p = Point();
        if (kind < 40) {
            mouse.MoveTo(p);
            return "move" + At(p);
        }
        if (kind < 62) {
            const Qt::MouseButton b = Button();
            mouse.Press(p, b);
            return "press " + std::to_string(static_cast<int>(b)) + At(p);
        }
        if (kind < 85) {
            const Qt::MouseButton b = Button();
            mouse.Release(p, b);
            return "release " + std::to_string(static_cast<int>(b)) + At(p);
        }
        if (kind < 88) {
            mouse.DoubleClick(p);
            return "double click" + At(p);
        }
        if (kind < 94) {
            const int t = Pick(0, kToolCount - 1);
            QTest::mouseClick(window_.Controls().toolButtons()[static_cast<std::size_t>(t)], Qt::LeftButton);
            return "tool " + std::to_string(t);
        }
        if (kind < 97) {
            // Commands from the keyboard in the middle of a gesture.
            static constexpr Qt::Key kKeys[] = {Qt::Key_F, Qt::Key_B, Qt::Key_C};
            const Qt::Key key = kKeys[Pick(0, 2)];
            QTest::keyClick(mouse.box, key, Qt::ControlModifier);
            return "Ctrl+" + QKeySequence(key).toString().toStdString();
        }
        QLineEdit* field = window_.Controls().hotSpotUrlField;
        if (!field->isEnabled()) return "no typing";
        const std::string text = "u" + std::to_string(Pick(0, 9));
        QTest::keyClicks(field, QString::fromStdString(text));
        return "typing " + text;
    }

    TestWindow& window_;
    std::mt19937 rng_;
    CancelAreaProperties cancelAreaProperties_;  // Enter and double clicks may open it
    int created_ = 0;
    int removed_ = 0;
    int reshaped_ = 0;
};

class WindowMonkeyTest : public WindowToolsTest, public ::testing::WithParamInterface<std::uint32_t> {};

TEST_P(WindowMonkeyTest, RandomGesturesThroughTheWidgetsKeepTheMapSound) {
    StartWithMap(QSize(240, 240));
    window->Help().ShowHints = false;
    testing::FillMixedMap(Doc());
    // The map was filled directly in the model, so the buffer has to be redrawn before the first
    // event.
    window->RebuildBuffer();
    RunIdlePeriod();

    WindowMonkey monkey(*window, GetParam());
    monkey.Run(4000);
    if (HasFatalFailure()) return;
    // The run may stop in mid-edit. Finishing the edit first puts an open polygon back, so that
    // the checks below look at a whole table.
    window->FinishPendingToolEdit();
    testing::ExpectModelInvariants(Doc(), "after the pending edit was finished");
    EXPECT_FALSE(window->Tools().State().AddPointsEditOpen());
    EXPECT_FALSE(window->Tools().State().MovingWhole && window->Tools().State().Lifted);
    // The run reached the gestures that add, change and remove HotSpots.
    EXPECT_GT(monkey.Created(), 0);
    EXPECT_GT(monkey.Reshaped(), 0);
    EXPECT_GT(monkey.Removed(), 0);
    EXPECT_TRUE(prompts->errors.empty());
}

// Each seed runs as a test of its own, with a new fixture. Adding or dropping one random draw in
// the monkey shifts the choices after it, so a seed may then no longer reach the three kinds of
// change asked for above.
INSTANTIATE_TEST_SUITE_P(Seeds, WindowMonkeyTest, ::testing::Values(1u, 77u, 20240611u));

}  // namespace
}  // namespace quorvel::testsupport
