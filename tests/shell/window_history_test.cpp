// The undo history, the keys of the drawing area and the file shortcuts,
// through the real widgets of the main window.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QToolButton>
#include <QUndoStack>

#include <random>
#include <string>
#include <vector>

#include "map_window_fixture.h"
#include "properties_dialog_guard.h"
#include "shell/save_map_dialog.h"
#include "support/map_file_steps.h"
#include "support/modal_script.h"
#include "support/tool_invariants.h"

namespace quorvel::testsupport {
namespace {

using testing::MakePolygon;
using testing::MakeRect;
using testing::ModalScript;

// Fixture for driving the history the way a user does: mouse and key events go to the real
// widgets, and the results are read back from the model, the menu captions and the paint box
// image.
class WindowHistoryTest : public MapWindowTest {
protected:
    // What the paint box shows is what a repaint from the map shows.
    void ExpectFreshPaint(const char* where) {
        // The image is taken before the rebuild, because RebuildBuffer replaces what is shown. The
        // rebuilt picture stays afterwards, so a stroke reported here does not turn up again in
        // the next check.
        const QImage shown = Box()->ShownImage();
        window->RebuildBuffer();
        EXPECT_TRUE(shown == Box()->ShownImage()) << "a stroke is left on the paint box " << where;
    }
    // A key as the user types it: to whatever has the keyboard.
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        // The key goes to the focus widget and not to a fixed one, so a test also finds out
        // whether the focus is where the user expects it. With no focus widget the assertion
        // leaves this helper, but the calling test runs on.
        QWidget* target = QApplication::focusWidget();
        ASSERT_NE(target, nullptr);
        QTest::keyClick(target, key, modifiers);
    }
    // Ctrl+Z travels through the focused widget, so the same call covers undo from the drawing
    // area and from inside a text field.
    void Undo() { Key(Qt::Key_Z, Qt::ControlModifier); }
    void Redo() { Key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier); }
    // The text includes the mnemonic's ampersand, which is why expected captions read "&Undo
    // Move".
    QString UndoCaption() { return M().undoAction->text(); }
    QString RedoCaption() { return M().redoAction->text(); }
    std::vector<std::string> Map() { return Shapes(Doc().HotSpots); }
    QString Path(const QString& name) const { return QDir(workFolder.path()).filePath(name); }
    // After a dialog the window is the active one again, as on a desktop.
    void Reactivate() {
        // Key needs a focus widget, and the application has none while no window of it is active.
        // Tests therefore call this after a scripted dialog and before the next key.
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
};

// Runs the same two steps, a drawing and a move, back and forth through the button, the keys and
// the menu, so that all of them prove to work on one history.
TEST_F(WindowHistoryTest, DrawMoveUndoAndRedoThroughMenuButtonsAndKeys) {
    StartWith({});
    EXPECT_FALSE(M().undoAction->isEnabled());
    EXPECT_FALSE(C().undoButton->isEnabled());
    Choose(Tool::Rectangle);
    Mouse().Drag({20, 20}, {80, 60});
    const std::vector<std::string> drawn = Map();
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(UndoCaption(), "&Undo Draw Rectangle");
    EXPECT_TRUE(C().undoButton->isEnabled());
    EXPECT_EQ(C().undoButton->toolTip(), "Undo Draw Rectangle");
    // The first drag has put the tool back to Move/Edit, so this one, starting inside the
    // rectangle, moves it: (20, 20, 80, 60) becomes (40, 30, 100, 70).
    Mouse().Drag({50, 40}, {70, 50});  // moves it by (20, 10)
    const std::vector<std::string> moved = Map();
    EXPECT_EQ(moved, Shapes({MakeRect(40, 30, 100, 70)}));
    EXPECT_EQ(UndoCaption(), "&Undo Move");
    EXPECT_FALSE(M().redoAction->isEnabled());

    QTest::mouseClick(C().undoButton, Qt::LeftButton);
    EXPECT_EQ(Map(), drawn);
    EXPECT_EQ(UndoCaption(), "&Undo Draw Rectangle");
    EXPECT_EQ(RedoCaption(), "&Redo Move");
    ExpectFreshPaint("after undoing the move");
    Undo();
    EXPECT_TRUE(Doc().HotSpots.empty());
    EXPECT_FALSE(M().undoAction->isEnabled());
    // With nothing left to undo the caption loses the step's name as well as being disabled.
    EXPECT_EQ(UndoCaption(), "&Undo");
    ExpectFreshPaint("after undoing the rectangle");
    Redo();
    EXPECT_EQ(Map(), drawn);
    // Ctrl+Y is a second shortcut for redo, next to the Ctrl+Shift+Z that Redo() sends.
    Key(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(Map(), moved);
    // Redoing a move also leaves the moved HotSpot selected.
    EXPECT_EQ(Selected(), 0);
    EXPECT_FALSE(C().redoButton->isEnabled());
    ClickMenuItem(M().editMenu, M().undoAction);
    EXPECT_EQ(Map(), drawn);
    EXPECT_TRUE(prompts->errors.empty());
}

// The flag is tied to a position in the history, not to whether anything was done: it clears when
// undo or redo arrives at the saved state and is set on both sides of it.
TEST_F(WindowHistoryTest, TheModifiedFlagFollowsTheHistoryThroughASave) {
    StartWith({});
    Choose(Tool::Rectangle);
    Mouse().Drag({20, 20}, {80, 60});
    EXPECT_TRUE(Doc().MapModified);
    ModalScript saving;
    // The script is prepared before the click, since the modal dialog runs inside that click and
    // has to find its answers waiting.
    testing::SaveAs(saving, "saved.map", SaveMapDialog::kNcsa);
    QTest::mouseClick(C().saveMapButton, Qt::LeftButton);
    testing::ExpectScriptDone(saving);
    Reactivate();
    EXPECT_FALSE(Doc().MapModified);
    EXPECT_EQ(ShownTitle(), "Quorvel - " + Path("saved.map") + " \"NCSA\"");

    // Selects the rectangle so that the arrow key has something to nudge. The click itself adds no
    // step, or the first Undo below would not reach the saved state.
    Mouse().Click({30, 30});
    Key(Qt::Key_Right);  // a change after the save
    EXPECT_TRUE(Doc().MapModified);
    Undo();  // back at the saved state
    EXPECT_FALSE(Doc().MapModified);
    Undo();  // before the save: the rectangle is gone
    EXPECT_TRUE(Doc().MapModified);
    Redo();
    EXPECT_FALSE(Doc().MapModified);
    // Unmodified: New Map asks nothing, and starts an empty history.
    ClickMenuItem(M().fileMenu, M().newMapAction);
    EXPECT_TRUE(prompts->confirmations.empty());
    EXPECT_FALSE(M().undoAction->isEnabled());
    EXPECT_FALSE(M().redoAction->isEnabled());
    EXPECT_EQ(ShownTitle(), "Quorvel - Untitled");
}

// Starts from a map that already has a HotSpot and goes on to Close Map, where a flag left set
// would bring up the question about unsaved changes.
TEST_F(WindowHistoryTest, UndoingAChangeMadeAfterTheSaveStillAsksNothingOnClose) {
    StartWith({MakeRect(10, 10, 60, 40, "a.htm")});
    ModalScript saving;
    testing::SaveAs(saving, "kept.map", SaveMapDialog::kNcsa);
    ClickMenuItem(M().fileMenu, M().saveMapAsAction);
    testing::ExpectScriptDone(saving);
    Reactivate();
    Mouse().Click({30, 25});
    QTest::keyClick(Box(), Qt::Key_Delete);
    EXPECT_TRUE(Doc().HotSpots.empty());
    EXPECT_TRUE(Doc().MapModified);
    Undo();
    EXPECT_EQ(Map(), Shapes({MakeRect(10, 10, 60, 40, "a.htm")}));
    EXPECT_FALSE(Doc().MapModified);
    ClickMenuItem(M().fileMenu, M().closeMapAction);
    EXPECT_TRUE(prompts->confirmations.empty());
    EXPECT_FALSE(Doc().MapOpen);
    EXPECT_FALSE(M().undoAction->isEnabled());
}

TEST_F(WindowHistoryTest, AFailedSaveKeepsTheHistoryAndTheMapModified) {
    // A pipe of that name: the dialog asks about overwriting it, the writer
    // refuses to replace anything but a regular file.
    ASSERT_EQ(::mkfifo(QDir(workFolder.path()).filePath("taken.map").toLocal8Bit().constData(), 0644), 0);
    // The history starts empty and unmodified here, so the rectangle drawn next is its single step
    // and the failed save has exactly that to preserve.
    StartWith({});
    Choose(Tool::Rectangle);
    Mouse().Drag({20, 20}, {80, 60});
    ModalScript script;
    testing::SaveAs(script, "taken.map", SaveMapDialog::kNcsa);
    // Queued after the file name, because the overwrite question comes up once the dialog has been
    // given a name that exists.
    script.Answer(QMessageBox::Yes);
    ClickMenuItem(M().fileMenu, M().saveMapAsAction);
    testing::ExpectScriptDone(script);
    Reactivate();
    ASSERT_EQ(prompts->errors.size(), 1u);
    // A failed save must not mark the current state as saved, or the user could close the window
    // and lose the drawing without being asked.
    EXPECT_TRUE(Doc().MapModified);
    EXPECT_EQ(UndoCaption(), "&Undo Draw Rectangle");
    Undo();
    EXPECT_TRUE(Doc().HotSpots.empty());
    // The empty map was never saved either, and it is what the new map began as.
    EXPECT_FALSE(Doc().MapModified);
}

// ---- The Edit commands ----

struct EditCase {
    const char* name;
    // A pointer to member, because the test parameters are built before any window exists. The
    // test applies it to the items of its own window.
    QAction* MainMenuItems::*item;
    // The step's name as the history shows it, without the "&Undo " or "&Redo " in front.
    const char* step;
};

// GoogleTest finds this overload by the argument's type and prints the case's name instead of its
// raw bytes.
void PrintTo(const EditCase& c, std::ostream* os) { *os << c.name; }

class EditStepTest : public WindowHistoryTest, public ::testing::WithParamInterface<EditCase> {};

TEST_P(EditStepTest, EachEditCommandIsOneStepUndoneAndRedone) {
    // Three HotSpots that do not overlap, with the middle one of the order used below: b can go
    // both forward and back, so Bring to Front and Send to Back each make a real change.
    const std::vector<HotSpot> map = {MakeRect(20, 20, 80, 60, "a"), MakeRect(100, 100, 150, 150, "b"),
                                      MakeRect(160, 20, 200, 60, "c")};
    StartWith(map);
    Mouse().Click({120, 120});
    ClickMenuItem(M().editMenu, M().copyAction);  // Paste has a HotSpot then; Copy is no step
    EXPECT_FALSE(M().undoAction->isEnabled());
    ClickMenuItem(M().editMenu, M().*(GetParam().item));
    const std::vector<std::string> after = Map();
    // Stops here if the command did nothing, since the undo and redo checks that follow would then
    // compare equal without proving anything.
    ASSERT_NE(after, Shapes(map));
    EXPECT_EQ(UndoCaption(), QString("&Undo ") + GetParam().step);
    EXPECT_TRUE(Doc().MapModified);
    ClickMenuItem(M().editMenu, M().undoAction);
    EXPECT_EQ(Map(), Shapes(map));
    // The starting map counts as unmodified, so undoing the single step brings the flag back too.
    EXPECT_FALSE(Doc().MapModified);
    ExpectFreshPaint("after the undo");
    EXPECT_EQ(RedoCaption(), QString("&Redo ") + GetParam().step);
    ClickMenuItem(M().editMenu, M().redoAction);
    EXPECT_EQ(Map(), after);
    ExpectFreshPaint("after the redo");
}

INSTANTIATE_TEST_SUITE_P(Commands, EditStepTest,
                         ::testing::Values(EditCase{"Cut", &MainMenuItems::cutAction, "Cut"},
                                           EditCase{"Paste", &MainMenuItems::pasteAction, "Paste"},
                                           EditCase{"Delete", &MainMenuItems::deleteAction, "Delete"},
                                           EditCase{"BringToFront", &MainMenuItems::bringToFrontAction, "Bring to Front"},
                                           EditCase{"SendToBack", &MainMenuItems::sendToBackAction, "Send to Back"}),
                         [](const ::testing::TestParamInfo<EditCase>& info) { return std::string(info.param.name); });

// ---- The keys of a gesture ----

TEST_F(WindowHistoryTest, EscapeDuringADragPutsEverythingBack) {
    // The drags below start at these shapes' own coordinates: (80, 60) is the rectangle's lower
    // right corner and (200, 120) a vertex of the polygon.
    const std::vector<HotSpot> map = {MakeRect(20, 20, 80, 60, "r"), MakePolygon({{120, 120}, {200, 120}, {160, 200}})};
    StartWith(map);
    const QImage before = Box()->ShownImage();
    struct Drag {
        Tool tool;
        QPoint from, to;
    };
    // In order: a drag from inside the rectangle, one from its corner, one from a polygon vertex,
    // then a rectangle and a circle being drawn. Each leaves different temporary strokes for
    // Escape to remove.
    for (const Drag& d : {Drag{Tool::MoveEdit, {50, 40}, {90, 90}}, Drag{Tool::MoveEdit, {80, 60}, {120, 100}},
                          Drag{Tool::MoveEdit, {200, 120}, {230, 30}}, Drag{Tool::Rectangle, {10, 150}, {90, 220}},
                          Drag{Tool::Circle, {60, 180}, {90, 200}}}) {
        Choose(d.tool);
        Mouse().MoveTo(d.from);
        Mouse().Press(d.from);
        // A stop halfway, at (70, 65) for the first drag, makes the gesture draw and replace its
        // temporary outline at least once before Escape.
        Mouse().MoveTo((d.from + d.to) / 2);
        Mouse().MoveTo(d.to);
        ASSERT_EQ(QApplication::focusWidget(), Box());
        QTest::keyClick(Box(), Qt::Key_Escape);
        EXPECT_EQ(Map(), Shapes(map)) << static_cast<int>(d.tool);
        ExpectFreshPaint("after Escape");
        // The button is still down after Escape. Neither this move nor the release may pick the
        // abandoned gesture up again or complete it.
        Mouse().MoveTo(d.to + QPoint(5, 5));
        Mouse().Release(d.to + QPoint(5, 5));
        EXPECT_EQ(Map(), Shapes(map));
        ExpectFreshPaint("after the release");
    }
    // Five abandoned gestures must leave no step behind, not even one that changes nothing.
    EXPECT_FALSE(M().undoAction->isEnabled());
    EXPECT_FALSE(Doc().MapModified);
    // Nothing selected: the paint box is the one the map began with.
    Choose(Tool::MoveEdit);
    // This point lies outside both shapes, so the click drops the selection and its marks, which
    // would otherwise make the images differ.
    Mouse().Click({230, 230});
    EXPECT_TRUE(Box()->ShownImage() == before);
}

// Backspace leaves the paint box as drawing the remaining vertices leaves it.
TEST_F(WindowHistoryTest, BackspaceTakesBackAVertexAndEscapeAbandonsThePolygon) {
    StartWith({});
    Choose(Tool::Polygon);
    // Places each vertex by a move and a click, then leaves the mouse at a given point. The line
    // from the last vertex follows the mouse, so two images can be compared only when the mouse
    // rests at the same place.
    const auto place = [this](std::initializer_list<QPoint> vertices, QPoint mouse) {
        for (const QPoint& v : vertices) {
            Mouse().MoveTo(v);
            Mouse().Click(v);
        }
        Mouse().MoveTo(mouse);
    };
    // Three vertices, of which Backspace removes (90, 140). The second call places just the other
    // two, with the mouse again at (40, 150), and must give the same picture.
    place({{20, 20}, {120, 30}, {90, 140}}, {40, 150});
    QTest::keyClick(Box(), Qt::Key_Backspace);
    const QImage afterBackspace = Box()->ShownImage();
    QTest::keyClick(Box(), Qt::Key_Escape);
    EXPECT_FALSE(window->Tools().PolygonUnderConstruction());
    ExpectFreshPaint("after Escape");
    EXPECT_TRUE(Doc().HotSpots.empty());
    place({{20, 20}, {120, 30}}, {40, 150});
    EXPECT_TRUE(Box()->ShownImage() == afterBackspace) << "Backspace left other strokes than two vertices do";
    // Enter completes the polygon as the right button does.
    Mouse().Click({40, 150});
    // The mouse moves on but does not click, so (60, 160) must not become a vertex: Enter
    // completes the polygon with the three already placed.
    Mouse().MoveTo({60, 160});
    QTest::keyClick(Box(), Qt::Key_Return);
    EXPECT_EQ(Map(), Shapes({MakePolygon({{20, 20}, {120, 30}, {40, 150}})}));
    // Completing by key ends as a drawing by mouse does: back in Move/Edit, with the keyboard in
    // the URL field for the new HotSpot.
    EXPECT_EQ(window->ActiveTool(), static_cast<int>(Tool::MoveEdit));
    EXPECT_EQ(QApplication::focusWidget(), C().hotSpotUrlField);
    ExpectFreshPaint("after Enter");
}

TEST_F(WindowHistoryTest, ShiftMakesTheRectangleASquare) {
    StartWith({});
    Choose(Tool::Rectangle);
    Mouse().MoveTo({20, 20});
    QTest::mousePress(Box(), Qt::LeftButton, Qt::ShiftModifier, {20, 20});
    // QTest's mouse move takes no modifiers, so Shift is given at the press and the release. The
    // drag is 70 wide and 30 high; the longer side wins and the corner lands at (90, 90).
    QTest::mouseMove(Box(), {90, 50});
    QTest::mouseRelease(Box(), Qt::LeftButton, Qt::ShiftModifier, {90, 50});
    EXPECT_EQ(Map(), Shapes({MakeRect(20, 20, 90, 90)}));
}

// ---- Nudges, Tab and Delete ----

TEST_F(WindowHistoryTest, ArrowKeysNudgeTheSelectedHotSpotAndARunIsOneStep) {
    StartWith({MakeRect(20, 20, 80, 60, "r"), MakeRect(100, 100, 150, 150, "s")});
    Mouse().Click({30, 30});
    ASSERT_EQ(QApplication::focusWidget(), Box());
    for (int k = 0; k < 3; ++k) Key(Qt::Key_Right);
    // An arrow moves by 1 and with Shift by 10. Across, 3 - 10 = -7 turns 20 into 13; down, 10 - 1
    // = 9 turns 20 into 29.
    Key(Qt::Key_Down, Qt::ShiftModifier);
    Key(Qt::Key_Left, Qt::ShiftModifier);
    Key(Qt::Key_Up);
    EXPECT_EQ(Map(), Shapes({MakeRect(13, 29, 73, 69, "r"), MakeRect(100, 100, 150, 150, "s")}));
    EXPECT_EQ(UndoCaption(), "&Undo Nudge");
    EXPECT_EQ(QApplication::focusWidget(), Box());
    ExpectFreshPaint("after the nudges");
    // One undo takes back all six keys, although they went in different directions and had
    // different step sizes.
    Undo();
    EXPECT_EQ(Map(), Shapes({MakeRect(20, 20, 80, 60, "r"), MakeRect(100, 100, 150, 150, "s")}));
    EXPECT_FALSE(M().undoAction->isEnabled());
    EXPECT_FALSE(Doc().MapModified);
    // Nudges of another HotSpot are a step of their own.
    Key(Qt::Key_Right);
    // Selecting another HotSpot ends the run. The undo below takes back the nudge of "s" and
    // leaves "r" one pixel to the right, at 21.
    Mouse().Click({120, 120});
    Key(Qt::Key_Right);
    Undo();
    EXPECT_EQ(Map(), Shapes({MakeRect(21, 20, 81, 60, "r"), MakeRect(100, 100, 150, 150, "s")}));
}

TEST_F(WindowHistoryTest, TabWalksTheZOrderAndDeleteDeletes) {
    StartWith({MakeRect(20, 20, 80, 60, "a"), MakeRect(100, 100, 150, 150, "b"), MakeRect(160, 20, 200, 60, "c")});
    Mouse().Click({230, 230});  // nothing there: the drawing area takes the keyboard
    ASSERT_EQ(QApplication::focusWidget(), Box());
    // From no selection Tab starts at index 0, the back of the order, and goes forward from there.
    Key(Qt::Key_Tab);
    EXPECT_EQ(Selected(), 0);
    Key(Qt::Key_Tab);
    EXPECT_EQ(Selected(), 1);
    EXPECT_EQ(C().hotSpotUrlField->text(), "b");
    // Qt reports Shift+Tab as Key_Backtab, so that is the key sent. The two go from 1 to 0 and
    // then round to 2.
    Key(Qt::Key_Backtab, Qt::ShiftModifier);
    Key(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(Selected(), 2);  // round from the front to the back
    EXPECT_EQ(QApplication::focusWidget(), Box());
    Key(Qt::Key_Delete);
    EXPECT_EQ(Map(), Shapes({MakeRect(20, 20, 80, 60, "a"), MakeRect(100, 100, 150, 150, "b")}));
    EXPECT_EQ(UndoCaption(), "&Undo Delete");
    Undo();
    EXPECT_EQ(Doc().HotSpots.size(), 3u);
    // Undo puts the HotSpot back at its old index and selects it again, and the URL field follows.
    EXPECT_EQ(Selected(), 2);
    EXPECT_EQ(C().hotSpotUrlField->text(), "c");
}

// ---- The text fields ----

TEST_F(WindowHistoryTest, TheKeysOfOneFieldVisitAreOneStepAndCtrlZThereIsTheMapsUndo) {
    StartWith({MakeRect(20, 20, 80, 60, "old.htm")});
    Mouse().Click({30, 30});
    QTest::mouseClick(C().hotSpotUrlField, Qt::LeftButton);
    // With the old text selected, the first key replaces it. The map follows every key, yet the
    // whole visit must become one step.
    C().hotSpotUrlField->selectAll();
    QTest::keyClicks(C().hotSpotUrlField, "new.htm");
    EXPECT_EQ(Doc().URL(0), "new.htm");
    EXPECT_EQ(UndoCaption(), "&Undo HotSpot URL");
    // Going to the other field ends the first visit, so the two texts are separate steps.
    QTest::mouseClick(C().defaultUrlField, Qt::LeftButton);
    QTest::keyClicks(C().defaultUrlField, "index.htm");
    EXPECT_EQ(Doc().DefaultURL, "index.htm");
    EXPECT_EQ(UndoCaption(), "&Undo Default URL");
    // The focus returns to the HotSpot URL field while the newest step belongs to the Default URL.
    // A line edit's own undo would change the wrong field here.
    QTest::mouseClick(C().hotSpotUrlField, Qt::LeftButton);
    Undo();  // from inside a field: the map's history, not the field's
    EXPECT_EQ(Doc().DefaultURL, "");
    EXPECT_EQ(C().defaultUrlField->text(), "");
    EXPECT_EQ(Doc().URL(0), "new.htm");
    Undo();
    EXPECT_EQ(Doc().URL(0), "old.htm");
    EXPECT_EQ(C().hotSpotUrlField->text(), "old.htm");
    EXPECT_FALSE(M().undoAction->isEnabled());
    EXPECT_FALSE(Doc().MapModified);
    Redo();
    EXPECT_EQ(C().hotSpotUrlField->text(), "new.htm");
}

TEST_F(WindowHistoryTest, AnAltTextTypedIsAStepThatUndoRemovesAgain) {
    StartWith({MakeRect(20, 20, 80, 60, "a.htm")});
    Mouse().Click({30, 30});
    QTest::mouseClick(C().altTextField, Qt::LeftButton);
    QTest::keyClicks(C().altTextField, "Europe");
    EXPECT_EQ(Doc().HotSpots[0].Alt, "Europe");
    EXPECT_EQ(UndoCaption(), "&Undo Alt Text");
    Undo();
    // Undo must restore the missing Alt, which is not the same as an empty one, though the field
    // shows both as empty text.
    EXPECT_EQ(Doc().HotSpots[0].Alt, std::nullopt);
    EXPECT_EQ(C().altTextField->text(), "");
}

// ---- Random use through the widgets ----

// Gestures, the keys of the drawing area, Edit keys, typing into the fields,
// undos and redos at random; at the end, undoing everything gives the map the
// run began with and redoing everything the map it ended with.
class WindowUndoMonkey {
public:
    // The window is held by reference and must outlive this object. The seed decides the sequence
    // of random choices.
    WindowUndoMonkey(TestWindow& window, std::uint32_t seed) : window_(window), rng_(seed) {}

    void Run(int events) {
        for (int e = 0; e < events; ++e) {
            const std::string what = Step();
            // Deals with a properties dialog the event may have opened before the idle work and
            // the check of the model, so that it cannot stay in the way of later events.
            cancelAreaProperties_.Settle(&window_);
            window_.AppIdle();
            testing::ExpectModelInvariants(Doc(), "event " + std::to_string(e) + ": " + what);
            // A broken model would fail again at each later event, so the run ends at the first
            // fatal failure; the event's number and kind are in its message.
            if (::testing::Test::HasFatalFailure()) return;
        }
    }
    // Counts the undo keys sent, including those that found nothing to undo.
    int Undos() const { return undos_; }

private:
    MapModel& Doc() { return window_.Model(); }
    int Pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
    // Pick gives 0 to 99, so Chance(40) holds for 40 of the 100 values.
    bool Chance(int percent) { return Pick(0, 99) < percent; }
    QPoint Point() {
        QPoint p(Pick(1, 239), Pick(1, 239));
        // Two times in five the point lies within 3 pixels of a HotSpot's coordinates, because
        // points spread evenly would seldom hit a corner or vertex. The check on LastHotSpot keeps
        // an empty map from being indexed.
        if (Chance(40) && Doc().LastHotSpot() >= 0) {
            const HotSpot& h = Doc().HotSpots[static_cast<std::size_t>(Pick(0, Doc().LastHotSpot()))];
            const int pairs = h.Kind == HotSpotKind::Polygon ? PolygonPointCount(h) : 2;
            // Coordinates are stored as x, y in turn, so pair 1 starts at index 2, with its y at
            // 3. Shapes other than polygons are taken as two pairs.
            const auto k = static_cast<std::size_t>(2 * Pick(0, pairs - 1));
            p = QPoint(h.Value(k) + Pick(-3, 3), h.Value(k + 1) + Pick(-3, 3));
        }
        // QTest takes a null point, (0, 0), to mean the middle of the widget, so that point is
        // shifted to (0, 1).
        if (p.isNull()) p.setY(1);
        return p;
    }
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        // Random events may leave nothing focused; the key then goes to the drawing area instead
        // of ending the run.
        QWidget* target = QApplication::focusWidget();
        QTest::keyClick(target ? target : window_.Controls().canvas, key, modifiers);
    }

    std::string Step() {
        const CanvasMouse mouse{window_.Controls().canvas};
        // One draw picks the kind of event by cumulative limits: below 25 is a move, 25 to 37 a
        // press, 38 to 50 a release, and so on, with typing from 90 up.
        const int kind = Pick(0, 99);
        const QPoint p = Point();
        if (kind < 25) {
            mouse.MoveTo(p);
            return "move";
        }
        if (kind < 38) {
            // Presses and releases are drawn independently, so presses without a release and
            // releases without a press occur, as do keys in the middle of a drag.
            mouse.Press(p, Chance(80) ? Qt::LeftButton : Qt::RightButton);
            return "press";
        }
        if (kind < 51) {
            mouse.Release(p);
            return "release";
        }
        if (kind < 56) {
            const int t = Pick(0, kToolCount - 1);
            QTest::mouseClick(window_.Controls().toolButtons()[static_cast<std::size_t>(t)], Qt::LeftButton);
            return "tool";
        }
        if (kind < 66) {
            static constexpr Qt::Key kKeys[] = {Qt::Key_Escape, Qt::Key_Backspace, Qt::Key_Return, Qt::Key_Left,
                                                Qt::Key_Down,   Qt::Key_Delete,    Qt::Key_Tab};
            QTest::keyClick(mouse.box, kKeys[Pick(0, 6)], Chance(30) ? Qt::ShiftModifier : Qt::NoModifier);
            return "drawing area key";
        }
        if (kind < 70) {
            static constexpr Qt::Key kKeys[] = {Qt::Key_X, Qt::Key_V, Qt::Key_F, Qt::Key_B};
            QTest::keyClick(mouse.box, kKeys[Pick(0, 3)], Qt::ControlModifier);
            return "edit key";
        }
        if (kind < 82) {
            // Goes to the focused widget, so undo is tried from the text fields as well as from
            // the drawing area.
            Key(Qt::Key_Z, Qt::ControlModifier);
            ++undos_;
            return "undo";
        }
        if (kind < 90) {
            Key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
            return "redo";
        }
        QLineEdit* field = Chance(50) ? window_.Controls().hotSpotUrlField : window_.Controls().defaultUrlField;
        // Typing is skipped while the chosen field is disabled; a user could not type there
        // either.
        if (!field->isEnabled()) return "no typing";
        // Half the time the field is typed into without a click first, so text also arrives when
        // no new visit was begun by the mouse.
        if (Chance(50)) QTest::mouseClick(field, Qt::LeftButton);
        QTest::keyClicks(field, QString::fromStdString("t" + std::to_string(Pick(0, 9))));
        return "typing";
    }

    TestWindow& window_;
    std::mt19937 rng_;
    CancelAreaProperties cancelAreaProperties_;  // Enter and double clicks may open it
    int undos_ = 0;
};

TEST_F(WindowHistoryTest, RandomUseThenUndoAllGivesTheStartAndRedoAllTheEnd) {
    // The size fits the monkey's points, which run from 1 to 239.
    StartWithMap(QSize(240, 240));
    // With hints on, each tool chosen would bring up the hints window during the run.
    window->Help().ShowHints = false;
    testing::FillMixedMap(Doc());
    // The default URL goes into both the model and the field, so they agree before the first
    // event. This and the filled map are the state that undoing everything must reach.
    Doc().DefaultURL = "index.htm";
    window->SetDefaultUrlText("index.htm");
    window->RebuildBuffer();
    RunIdlePeriod();
    const std::vector<std::string> start = Map();
    // A fixed seed, so that a failure can be run again.
    WindowUndoMonkey monkey(*window, 20261225u);
    monkey.Run(2000);
    if (HasFatalFailure()) return;
    // An edit still open after the last event is ended first, so that walking the history does not
    // start in the middle of a gesture or a field visit.
    window->FinishPendingToolEdit();
    ClickMenuItem(M().toolsMenu, M().moveEditAction);  // no polygon under construction
    // The last steps may have been undone with nothing new done since: the end
    // is the state at the top of the history, which redoing them reaches.
    while (window->History().canRedo()) window->onRedo();
    const std::vector<std::string> end = Map();
    const std::string endDefault = Doc().DefaultURL;
    // Guards against a run that proves little: undo has 12 chances in 100, so about 240 are
    // expected in 2000 events.
    EXPECT_GT(monkey.Undos(), 100);
    EXPECT_GT(window->History().count(), 5);
    while (window->History().canUndo()) window->onUndo();
    EXPECT_EQ(Map(), start);
    EXPECT_EQ(Doc().DefaultURL, "index.htm");
    // The field is checked beside the model, since an undo that restored one and not the other
    // would leave the user looking at the wrong text.
    EXPECT_EQ(C().defaultUrlField->text(), "index.htm");
    while (window->History().canRedo()) window->onRedo();
    EXPECT_EQ(Map(), end);
    EXPECT_EQ(Doc().DefaultURL, endDefault);
    ExpectFreshPaint("at the end");
    EXPECT_TRUE(prompts->errors.empty());
}

// ---- File shortcuts ----

TEST_F(WindowHistoryTest, CtrlNStartsANewMapAndCtrlWClosesIt) {
    StartWith({MakeRect(20, 20, 80, 60, "a.htm")});
    // A click on empty ground gives the drawing area the keyboard, so the shortcuts are not typed
    // into a field.
    Mouse().Click({230, 230});
    Key(Qt::Key_W, Qt::ControlModifier);
    EXPECT_FALSE(Doc().MapOpen);
    // Sent with no map open: the shortcut must work in that state too.
    Key(Qt::Key_N, Qt::ControlModifier);
    EXPECT_TRUE(Doc().MapOpen);
    EXPECT_TRUE(Doc().MapUntitled);
}

}  // namespace
}  // namespace quorvel::testsupport
