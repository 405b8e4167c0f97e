// Thousands of random gestures, Edit steps (also on sets of several), nudges,
// typed URLs, undos and redos on a mixed map, with the tools reporting their changes to a real undo
// history. After every undo and redo the map is the state it had at that point
// of the history; at the end, undoing everything gives the starting map and
// redoing everything the final one.
#include <gtest/gtest.h>

#include <QUndoStack>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "editing/move_edit_tool.h"
#include "editing/tool_controller.h"
#include "editing/tool_test_support.h"
#include "editing/undo/change_commands.h"
#include "editing/undo/map_commands.h"
#include "editing/undo/set_commands.h"
#include "support/map_state.h"
#include "support/monkey_dice.h"
#include "support/tool_invariants.h"

namespace quorvel {
namespace {

using testing::ExpectModelInvariants;
using testing::FakeWindow;
using testing::FillMixedMap;
using testing::MakeRect;
using testing::MapState;
using testing::RecordingSurface;

// The window as the tools see it, with the history the real one keeps.
class HistoryWindow final : public FakeWindow {
public:
    HistoryWindow(MapModel& doc, RecordingSurface& surface, QUndoStack& stack)
        : FakeWindow(doc, surface), stack_(stack) {}
    // The tool has already changed the map when it reports, so the step must leave it alone on
    // push. OnPush comes last because its handler reads the history's new index.
    void RecordChange(MapChange change) override {
        stack_.push(CommandForChange(doc_, change).release());
        ++Recorded;
        if (OnPush) OnPush();
    }
    std::function<void()> OnPush;
    int Recorded = 0;

private:
    QUndoStack& stack_;
};

// Keeps states_[i] as the map after i steps of the history, with states_[0] as the start. Both
// ways into the history, a tool's report and Push, lead to Remember, and Run compares the map with
// the state at the stack's index.
class UndoMonkey {
public:
    // The hook captures this, so the object must stay where it was built. The first state is taken
    // only once the map is filled, as it is what undoing everything has to give.
    explicit UndoMonkey(std::uint32_t seed) : dice_(seed) {
        window_.Tools = &tools_;
        window_.OnPush = [this] { Remember(); };
        FillMixedMap(doc_);
        doc_.DefaultURL = "index.htm";
        states_.push_back(State());
    }

    void Run(int events) {
        const MapState start = State();
        for (int e = 0; e < events; ++e) {
            const std::string what = Step();
            window_.Idle();
            const std::string where = "event " + std::to_string(e) + ": " + what;
            ExpectModelInvariants(doc_, where);
            if (::testing::Test::HasFatalFailure()) return;
            // Set after an undo, a redo or a pushed step, when the tools have been settled. In the
            // middle of a gesture the map may differ from the history, as a tool reports a change
            // only after making it.
            if (checkState_) {
                ASSERT_EQ(State(), states_[static_cast<std::size_t>(stack_.index())]) << where;
                checkState_ = false;
            }
        }
        // Ends a gesture that the last event left open, so that map and history agree before
        // everything is undone.
        SettleTools();
        const MapState final = State();
        ASSERT_EQ(final, states_[static_cast<std::size_t>(stack_.index())]);
        while (stack_.canUndo()) stack_.undo();
        EXPECT_EQ(State(), start) << "after undoing everything";
        while (stack_.canRedo()) stack_.redo();
        // The last state belongs to the last step, since Remember cuts off the states of steps
        // that a push discarded.
        EXPECT_EQ(State(), states_.back()) << "after redoing everything";
        ExpectModelInvariants(doc_, "at the end");
    }

    // Counts the undo events, also those that found nothing to undo.
    int Undos() const { return undos_; }
    int Steps() const { return stack_.count(); }
    int Recorded() const { return window_.Recorded; }

private:
    MapState State() const { return testing::StateOf(doc_); }
    // The map after a step joined (or merged into) the history is its state there.
    void Remember() {
        // With five steps and states 0 to 5, a new step makes the index 6 and adds a state, while
        // a merged one leaves it at 5 and overwrites states_[5]. After undoing to 3, a new step
        // gives index 4 and drops states_[5], whose step is gone. If a merge cancels step 5 out,
        // the index falls to 4 and the list shrinks with it.
        states_.resize(static_cast<std::size_t>(stack_.index()) + 1);
        states_.back() = State();
    }
    // What the window does before an undo, a redo or a step of its own: no
    // gesture holds a HotSpot, no polygon is under construction.
    void SettleTools() { tools_.SelectTool(tools_.ActiveTool()); }
    // After an undo or redo the window shows the selected HotSpot's URL.
    void ShowSelection() {
        window_.UrlText = doc_.HasSelection() ? doc_.URL(doc_.SelectedHotSpot) : std::string();
        checkState_ = true;
    }

    int Pick(int lo, int hi) { return dice_.Pick(lo, hi); }
    bool Chance(int percent) { return dice_.Chance(percent); }

    std::string Step() {
        // The ranges are percentages: 30 moves, 15 presses, 15 releases, 6 tool changes, 2
        // escapes, 2 backspaces, 10 undos, 6 redos and 14 Edit steps. Presses and releases are
        // drawn separately, so a release may come without a press.
        const int kind = Pick(0, 99);
        const auto [x, y] = dice_.PointOnMap(doc_);
        if (kind < 30) {
            tools_.PaintBoxMouseMove(x, y);
            return "move";
        }
        if (kind < 45) {
            tools_.PaintBoxMouseDown(Chance(80) ? MouseButton::Left : MouseButton::Right, x, y);
            return "press";
        }
        if (kind < 60) {
            tools_.PaintBoxMouseUp(MouseButton::Left, x, y);
            return "release";
        }
        if (kind < 66) {
            tools_.SelectTool(static_cast<Tool>(Pick(0, kToolCount - 1)));
            return "tool";
        }
        if (kind < 68) {
            tools_.CancelGesture();
            return "escape";
        }
        if (kind < 70) {
            tools_.TakeBackVertex();
            return "backspace";
        }
        if (kind < 80) {
            SettleTools();
            stack_.undo();
            ++undos_;
            ShowSelection();
            return "undo";
        }
        if (kind < 86) {
            SettleTools();
            stack_.redo();
            ShowSelection();
            return "redo";
        }
        SettleTools();
        return EditStep();
    }

    // The window's own steps, on the selected HotSpot where they need one.
    std::string EditStep() {
        const int kind = Pick(0, 8);
        const int last = doc_.LastHotSpot();
        // -1 stands for no selection and rules out the kinds that need one; they then fall through
        // to "nothing to do".
        const int selected = doc_.HasSelection() ? doc_.SelectedHotSpot : -1;
        if (kind == 0 && selected >= 0) {
            const HotSpot before = doc_.HotSpots[static_cast<std::size_t>(selected)];
            Push(new NudgeHotSpotCommand(doc_, selected, before, Shifted(before, Pick(-10, 10), Pick(-10, 10))));
            return "nudge";
        }
        if (kind == 1 && selected >= 0) {
            // Adding 0 or 1 keeps the visit number about half of the time, so that a key right
            // after another in the same field can merge. The field steps all share this one
            // counter.
            Push(new SetHotSpotUrlCommand(doc_, selected, doc_.URL(selected), "u" + std::to_string(Pick(0, 9)),
                                          visit_ += Pick(0, 1)));
            return "typed url";
        }
        if (kind == 2) {
            Push(new SetDefaultUrlCommand(doc_, doc_.DefaultURL, "d" + std::to_string(Pick(0, 9)), visit_ += Pick(0, 1)));
            return "typed default url";
        }
        if (kind == 3 && selected >= 0) {
            Push(new RemoveHotSpotCommand(doc_, selected, doc_.HotSpots[static_cast<std::size_t>(selected)], "Delete"));
            return "delete";
        }
        if (kind == 4 && !doc_.IsFull()) {
            Push(new AddHotSpotCommand(doc_, 0, MakeRect(Pick(0, 200), Pick(0, 200), Pick(0, 200), Pick(0, 200), "p"),
                                       "Paste"));
            return "paste";
        }
        if (kind == 5 && last >= 1) {
            Push(new MoveInZOrderCommand(doc_, Pick(0, last), Pick(0, last), "Reorder"));
            return "reorder";
        }
        if (kind == 6 && selected >= 0) {
            Push(new SetAltTextCommand(doc_, selected, doc_.HotSpots[static_cast<std::size_t>(selected)].Alt,
                                       Chance(30) ? std::nullopt : std::optional<std::string>("a" + std::to_string(Pick(0, 3))),
                                       visit_ += Pick(0, 1)));
            return "typed alt text";
        }
        if (kind == 7 && last >= 1) return SetStep(last);
        // Three entries come at once, so IsFull would not be enough: with one or two places left
        // it would still let the step through.
        if (kind == 8 && doc_.HotSpots.size() + 3 <= static_cast<std::size_t>(kMaxHotSpots)) {
            Push(new AddHotSpotsCommand(doc_, {0, 1, 2},
                                        {MakeRect(Pick(0, 200), Pick(0, 200), Pick(0, 200), Pick(0, 200), "q"),
                                         MakeRect(Pick(0, 200), Pick(0, 200), Pick(0, 200), Pick(0, 200), "r"),
                                         MakeRect(Pick(0, 200), Pick(0, 200), Pick(0, 200), Pick(0, 200), "s")},
                                        0, "Paste"));
            return "paste several";
        }
        return "nothing to do";
    }

    // A step on a random set of several, selected as the window would have it.
    std::string SetStep(int last) {
        std::vector<int> set;
        for (int i = 0; i <= last; ++i)
            if (Chance(30)) set.push_back(i);
        // These are two different entries, because EditStep calls this only with last at 1 or
        // more.
        if (set.size() < 2) set = {0, last};
        doc_.SelectedHotSpot.Assign(set, set[static_cast<std::size_t>(Pick(0, static_cast<int>(set.size()) - 1))]);
        const int current = doc_.SelectedHotSpot.Current();
        // Worked out from the set before anything is pushed. An empty one means that the set
        // cannot move that way.
        const std::optional<Restacking> moves[] = {ToFront(set), ToBack(set, last + 1), OneForward(set),
                                                   OneBackward(set, last + 1)};
        switch (Pick(0, 6)) {
            case 0:
                Push(new RemoveHotSpotsCommand(doc_, set, EntriesAt(doc_, set), current, "Delete"));
                return "delete several";
            case 1:
                Push(new NudgeHotSpotsCommand(doc_, set, EntriesAt(doc_, set),
                                              ShiftedEntries(doc_, set, Pick(-10, 10), Pick(-10, 10)), current));
                return "nudge several";
            case 2:
                Push(new SetHotSpotUrlsCommand(doc_, set, "v" + std::to_string(Pick(0, 3)), current,
                                               visit_ += Pick(0, 1)));
                return "typed url of several";
            case 3:
                Push(new SetAltTextsCommand(doc_, set, std::optional<std::string>("b" + std::to_string(Pick(0, 3))),
                                            current, visit_ += Pick(0, 1)));
                return "typed alt text of several";
            // Takes the draws 3 to 6, so four in seven are restackings; a second draw then chooses
            // the direction.
            default: {
                const std::optional<Restacking>& move = moves[Pick(0, 3)];
                if (!move) return "restack of several that moves nothing";
                Push(new RestackHotSpotsCommand(doc_, *move, current, "Restack"));
                return "restack several";
            }
        }
    }

    // The order counts: push makes the change, Remember reads the index that follows from it, and
    // ShowSelection asks Run for a check. The stack owns the command from then on and may delete
    // it on a merge.
    void Push(QUndoCommand* command) {
        stack_.push(command);
        Remember();
        ShowSelection();
    }

    testing::MonkeyDice dice_;
    MapModel doc_;
    RecordingSurface surface_;
    QUndoStack stack_;
    // Members are built in the order they are declared. The window needs doc_, surface_ and
    // stack_, and tools_ needs the window, so these lines cannot be swapped.
    HistoryWindow window_{doc_, surface_, stack_};
    ToolController tools_{doc_, window_, surface_};
    std::vector<MapState> states_;
    bool checkState_ = false;
    int visit_ = 0;
    int undos_ = 0;
};

class UndoMonkeyTest : public ::testing::TestWithParam<std::uint32_t> {};

TEST_P(UndoMonkeyTest, UndoAllGivesTheStartAndRedoAllTheEnd) {
    UndoMonkey monkey(GetParam());
    monkey.Run(5000);
    // The run reached the gestures and the history.
    EXPECT_GT(monkey.Recorded(), 20);
    // About 10 in 100 events are undos, some 500 in 5000, so this bound leaves wide room for
    // chance and fails when a run stops early.
    EXPECT_GT(monkey.Undos(), 100);
    EXPECT_GT(monkey.Steps(), 10);
}

// Each seed gives a run of its own with a fresh map and an empty history.
INSTANTIATE_TEST_SUITE_P(Seeds, UndoMonkeyTest, ::testing::Values(1u, 7u, 20261225u));

}  // namespace
}  // namespace quorvel
