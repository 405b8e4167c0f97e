// The steps on several HotSpots, each pushed onto a history as the window
// pushes it: one step, whose undo gives back the map and the selected set as
// they were and whose redo the map and the set as the step left them; the
// runs that merge (nudges of one set, the keys of one visit of a field) and
// those that do not.
#include "editing/undo/set_commands.h"

#include <gtest/gtest.h>

#include <QUndoStack>

#include <algorithm>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "editing/tool_test_support.h"
#include "support/map_state.h"

namespace quorvel {
namespace {

using testing::MakeRect;
using testing::MapState;
using testing::StateOf;

// The URL holds the index at the start, so the list of URLs after a step shows where each entry
// went.
std::vector<HotSpot> Named(int n) {
    std::vector<HotSpot> table;
    for (int i = 0; i < n; ++i) table.push_back(MakeRect(i, i, i + 10, i + 10, std::to_string(i)));
    return table;
}

// The set {1, 3, 4} of six, 3 current.
MapModel SetOfThree() {
    MapModel doc;
    doc.HotSpots = Named(6);
    doc.SelectedHotSpot.Assign({1, 3, 4}, 3);
    return doc;
}

// The step is a raw pointer because the history takes ownership on push. The set and the current
// index expected afterwards count in the table as the step leaves it, not as it was before.
struct SetCase {
    const char* name;
    std::function<QUndoCommand*(MapModel&)> step;
    std::vector<std::string> urlsAfter;  // the table's URLs after the step
    std::vector<int> setAfter;
    int currentAfter;
};

void PrintTo(const SetCase& c, std::ostream* os) { *os << c.name; }

std::vector<std::string> Urls(const MapModel& doc) {
    std::vector<std::string> urls;
    for (const HotSpot& h : doc.HotSpots) urls.push_back(h.URL);
    return urls;
}

// Has to name the same members as SetOfThree, so that the steps act on what is selected in the
// map.
const std::vector<int> kSet{1, 3, 4};

// The places follow from {1, 3, 4} with 3 current. To the front the set takes 0, 1, 2, so the
// current entry lands on 1; to the back 3, 4, 5, so on 4. One forward, 1 passes 0 and the pair 3,
// 4 passes 2, giving 0, 2, 3. One backward, 1 passes 2 and the pair passes 5, giving 2, 4, 5. The
// restackings are optionals and are dereferenced unchecked, so the set used here must be able to
// move each way.
std::vector<SetCase> Cases() {
    return {
        {"delete", [](MapModel& d) { return new RemoveHotSpotsCommand(d, kSet, EntriesAt(d, kSet), 3, "Delete"); },
         {"0", "2", "5"}, {}, kNoSelection},
        {"paste",
         [](MapModel& d) {
             // The indices are those the new entries have once pasted, and so is the 0 for the
             // current one.
             return new AddHotSpotsCommand(d, {0, 1}, {MakeRect(1, 1, 2, 2, "x"), MakeRect(1, 1, 2, 2, "y")}, 0,
                                           "Paste");
         },
         {"x", "y", "0", "1", "2", "3", "4", "5"}, {0, 1}, 0},
        {"to front", [](MapModel& d) { return new RestackHotSpotsCommand(d, *ToFront(kSet), 3, "Bring to Front"); },
         {"1", "3", "4", "0", "2", "5"}, {0, 1, 2}, 1},
        {"to back", [](MapModel& d) { return new RestackHotSpotsCommand(d, *ToBack(kSet, 6), 3, "Send to Back"); },
         {"0", "2", "5", "1", "3", "4"}, {3, 4, 5}, 4},
        {"forward one",
         [](MapModel& d) { return new RestackHotSpotsCommand(d, *OneForward(kSet), 3, "Bring Forward One"); },
         {"1", "0", "3", "4", "2", "5"}, {0, 2, 3}, 2},
        {"backward one",
         [](MapModel& d) { return new RestackHotSpotsCommand(d, *OneBackward(kSet, 6), 3, "Send Backward One"); },
         {"0", "2", "1", "5", "3", "4"}, {2, 4, 5}, 4},
        {"nudge",
         [](MapModel& d) {
             return new NudgeHotSpotsCommand(d, kSet, EntriesAt(d, kSet), ShiftedEntries(d, kSet, 1, 0), 3);
         },
         {"0", "1", "2", "3", "4", "5"}, {1, 3, 4}, 3},
        {"url", [](MapModel& d) { return new SetHotSpotUrlsCommand(d, kSet, "all.htm", 3, 7); },
         {"0", "all.htm", "2", "all.htm", "all.htm", "5"}, {1, 3, 4}, 3},
        {"alt", [](MapModel& d) { return new SetAltTextsCommand(d, kSet, "Shared", 3, 7); },
         {"0", "1", "2", "3", "4", "5"}, {1, 3, 4}, 3},
    };
}

class SetCommandTest : public ::testing::TestWithParam<SetCase> {};

TEST_P(SetCommandTest, IsOneStepWhoseUndoAndRedoRestoreMapAndSet) {
    const SetCase& c = GetParam();
    MapModel doc = SetOfThree();
    const MapState before = StateOf(doc);
    const HotSpotSelection setBefore = doc.SelectedHotSpot;
    QUndoStack history;
    QUndoCommand* step = c.step(doc);
    // Read before the push, after which the step belongs to the history. The cast requires each
    // step in Cases to be a MapCommand.
    const StepReach reach = static_cast<const MapCommand*>(step)->Reach();
    history.push(step);
    ASSERT_EQ(history.count(), 1);
    // Every row that differs lies within what the step tells the views it reaches.
    const std::size_t rows = std::max(before.hotSpots.size(), doc.HotSpots.size());
    for (std::size_t row = 0; row < rows; ++row) {
        const bool same = row < before.hotSpots.size() && row < doc.HotSpots.size() &&
                          before.hotSpots[row] == doc.HotSpots[row];
        if (same) continue;
        EXPECT_GE(static_cast<int>(row), reach.first) << "row " << row;
        EXPECT_LE(static_cast<int>(row), reach.last) << "row " << row;
    }
    EXPECT_EQ(Urls(doc), c.urlsAfter);
    EXPECT_EQ(doc.SelectedHotSpot.Members(), c.setAfter);
    EXPECT_EQ(doc.SelectedHotSpot.Current(), c.currentAfter);
    const MapState after = StateOf(doc);
    EXPECT_NE(after, before);
    const HotSpotSelection setAfter = doc.SelectedHotSpot;

    for (int round = 0; round < 2; ++round) {
        history.undo();
        EXPECT_EQ(StateOf(doc), before);
        EXPECT_EQ(doc.SelectedHotSpot, setBefore);
        history.redo();
        EXPECT_EQ(StateOf(doc), after);
        EXPECT_EQ(doc.SelectedHotSpot, setAfter);
    }
}

INSTANTIATE_TEST_SUITE_P(Steps, SetCommandTest, ::testing::ValuesIn(Cases()), [](const auto& info) {
    // Replacing the blanks is enough here, as the names hold nothing else that GoogleTest forbids.
    std::string name = info.param.name;
    for (char& ch : name)
        if (ch == ' ') ch = '_';
    return name;
});

TEST(SetCommandsTest, NudgeMovesEveryMemberAndNoOther) {
    MapModel doc = SetOfThree();
    QUndoStack history;
    history.push(new NudgeHotSpotsCommand(doc, kSet, EntriesAt(doc, kSet), ShiftedEntries(doc, kSet, 10, -10), 3));
    for (int i = 0; i < 6; ++i) {
        const bool member = i == 1 || i == 3 || i == 4;
        // The first corner of HotSpot 1 goes from 1, 1 to 11, -9, so a nudge is not stopped at
        // zero, while HotSpot 2 stays at 2, 2.
        EXPECT_EQ(doc.HotSpots[static_cast<std::size_t>(i)].Coords[0], i + (member ? 10 : 0)) << i;
        EXPECT_EQ(doc.HotSpots[static_cast<std::size_t>(i)].Coords[1], i - (member ? 10 : 0)) << i;
    }
}

// Reads the old and the shifted entries from the map as it is now, so a further call continues
// where the last one ended. The set must not be empty, since its first member is made current.
void Nudge(QUndoStack& history, MapModel& doc, const std::vector<int>& set, int dx) {
    history.push(new NudgeHotSpotsCommand(doc, set, EntriesAt(doc, set), ShiftedEntries(doc, set, dx, 0), set[0]));
}

TEST(SetCommandsTest, ARunOfNudgesOfOneSetIsOneStepAndAnotherSetStartsAnother) {
    MapModel doc = SetOfThree();
    const MapState start = StateOf(doc);
    QUndoStack history;
    Nudge(history, doc, kSet, 1);
    Nudge(history, doc, kSet, 1);
    Nudge(history, doc, kSet, 10);
    EXPECT_EQ(history.count(), 1);
    // HotSpot 1 starts at x 1 and the merged step holds the sum of the three nudges, 1 + 1 + 10.
    EXPECT_EQ(doc.HotSpots[1].Coords[0], 1 + 12);
    // {0, 1} shares HotSpot 1 with the set before it, but an overlap is not enough to merge.
    Nudge(history, doc, {0, 1}, 1);
    EXPECT_EQ(history.count(), 2);
    history.undo();
    history.undo();
    EXPECT_EQ(StateOf(doc), start);
}

TEST(SetCommandsTest, NudgedBackToWhereTheRunBeganLeavesNoStep) {
    MapModel doc = SetOfThree();
    QUndoStack history;
    Nudge(history, doc, kSet, 1);
    Nudge(history, doc, kSet, -1);
    EXPECT_EQ(history.count(), 0);
    EXPECT_EQ(doc.HotSpots, Named(6));
}

TEST(SetCommandsTest, TheKeysOfOneVisitWithOneSetAreOneStep) {
    MapModel doc = SetOfThree();
    doc.HotSpots[3].URL = "own.htm";
    const MapState start = StateOf(doc);
    QUndoStack history;
    // The second key merges into this step, which must keep the URLs from before the first key,
    // "1", "own.htm" and "4", and not the "a" in between.
    history.push(new SetHotSpotUrlsCommand(doc, kSet, "a", 3, 1));
    history.push(new SetHotSpotUrlsCommand(doc, kSet, "ab", 3, 1));
    EXPECT_EQ(history.count(), 1);
    EXPECT_EQ(Urls(doc), (std::vector<std::string>{"0", "ab", "2", "ab", "ab", "5"}));
    history.push(new SetHotSpotUrlsCommand(doc, kSet, "abc", 3, 2));  // the next visit
    EXPECT_EQ(history.count(), 2);
    history.undo();
    history.undo();
    // Each got its own URL back.
    EXPECT_EQ(StateOf(doc), start);
}

TEST(SetCommandsTest, AltTextForAllKeepsAbsentAndEmptyApartOnUndo) {
    MapModel doc = SetOfThree();
    // The members start with an empty, an absent and a filled text. One step clears all three, so
    // it has to keep an old value for each, with absent still told from empty.
    doc.HotSpots[1].Alt = "";
    doc.HotSpots[3].Alt = std::nullopt;
    doc.HotSpots[4].Alt = "four";
    const MapState start = StateOf(doc);
    QUndoStack history;
    history.push(new SetAltTextsCommand(doc, kSet, std::nullopt, 3, 1));
    EXPECT_FALSE(doc.HotSpots[1].Alt.has_value());
    EXPECT_FALSE(doc.HotSpots[4].Alt.has_value());
    history.undo();
    EXPECT_EQ(StateOf(doc), start);
    EXPECT_EQ(doc.HotSpots[1].Alt, std::optional<std::string>(""));
}

TEST(SetCommandsTest, AUrlAllHaveAlreadyIsNoStep) {
    MapModel doc = SetOfThree();
    for (const int i : kSet) doc.HotSpots[static_cast<std::size_t>(i)].URL = "same";
    QUndoStack history;
    // push runs the step and deletes it at once if it is marked obsolete, so a step without effect
    // never becomes an undo entry.
    history.push(new SetHotSpotUrlsCommand(doc, kSet, "same", 3, 1));
    EXPECT_EQ(history.count(), 0);
}

}  // namespace
}  // namespace quorvel
