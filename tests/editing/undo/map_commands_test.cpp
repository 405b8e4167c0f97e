// Every kind of step done, undone and redone on a mixed map: the map equals
// the state before or after each time, and stays sound.
#include "editing/undo/map_commands.h"

#include <gtest/gtest.h>

#include <QUndoStack>

#include <algorithm>
#include <cctype>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "editing/undo/change_commands.h"
#include "support/map_state.h"
#include "support/tool_invariants.h"

namespace quorvel {
namespace {

using testing::ExpectModelInvariants;
using testing::FillMixedMap;
using testing::MakeCircle;
using testing::MakePolygon;
using testing::MakeRect;
using testing::MapState;
using testing::StateOf;

// Each call builds an equal map, so one copy can be changed directly and another through a step,
// and the two compared. The default URL is the old value that several steps below are given.
MapModel MixedMap() {
    MapModel doc;
    FillMixedMap(doc);
    doc.DefaultURL = "index.htm";
    return doc;
}

// Gives a copy, so a value taken before a change stays as it was. The index is not checked and
// must lie in 0 to LastHotSpot().
HotSpot Entry(const MapModel& doc, int i) { return doc.HotSpots[static_cast<std::size_t>(i)]; }

// Works on its own copy and multiplies each coordinate, so a corner pair 10, 10, 90, 60 by 2
// becomes 20, 20, 180, 120. The product is narrowed back to 16 bits, so it must stay within -32768
// to 32767.
HotSpot Scaled(HotSpot h, int factor) {
    for (auto& v : h.Coords) v = static_cast<std::int16_t>(v * factor);
    return h;
}

// One change written in two ways, as a direct edit and as a step. The two must stay in agreement
// when a case is edited, since the test expects the same state from both.
struct CommandCase {
    const char* name;
    // The change made on the model directly: the state the step must give.
    std::function<void(MapModel&)> change;
    // The step for that change, made on the map before it.
    std::function<std::unique_ptr<QUndoCommand>(MapModel&)> command;
    const char* text;
};

void PrintTo(const CommandCase& c, std::ostream* os) { *os << c.name; }

const HotSpot kNewRect = MakeRect(5, 5, 25, 35, "new.htm");

// The indices rest on a mixed map of eight entries with index 0 in front: 7 is the last, 8 the
// place after it. The z-order steps take the old and the new index of one entry. Moving 2 to 5
// rotates the entries 2, 3, 4, 5 into 3, 4, 5, 2; moving 4 to 1 turns 1, 2, 3, 4 into 4, 1, 2, 3.
std::vector<CommandCase> Cases() {
    return {
        {"add at the end", [](MapModel& d) { d.AppendHotSpot(kNewRect); },
         [](MapModel& d) { return std::make_unique<AddHotSpotCommand>(d, 8, kNewRect, "Draw Rectangle"); },
         "Draw Rectangle"},
        {"add at the front", [](MapModel& d) { d.InsertAtFront(kNewRect); },
         [](MapModel& d) { return std::make_unique<AddHotSpotCommand>(d, 0, kNewRect, "Paste"); }, "Paste"},
        {"remove from the middle", [](MapModel& d) { d.RemoveHotSpot(3); },
         [](MapModel& d) { return std::make_unique<RemoveHotSpotCommand>(d, 3, Entry(d, 3), "Delete"); },
         "Delete"},
        {"remove the last", [](MapModel& d) { d.RemoveHotSpot(7); },
         [](MapModel& d) { return std::make_unique<RemoveHotSpotCommand>(d, 7, Entry(d, 7), "Cut"); }, "Cut"},
        {"replace a polygon", [](MapModel& d) { d.HotSpots[5] = MakeCircle(1, 2, 3, 4, "p2"); },
         [](MapModel& d) {
             return std::make_unique<ReplaceHotSpotCommand>(d, 5, Entry(d, 5), MakeCircle(1, 2, 3, 4, "p2"), "Move");
         },
         "Move"},
        {"nudge", [](MapModel& d) { d.HotSpots[0] = MakeRect(11, 10, 91, 60, "r1"); },
         [](MapModel& d) {
             return std::make_unique<NudgeHotSpotCommand>(d, 0, Entry(d, 0), MakeRect(11, 10, 91, 60, "r1"));
         },
         "Nudge"},
        {"to the front", [](MapModel& d) { d.MoveToFront(6); },
         [](MapModel& d) { return std::make_unique<MoveInZOrderCommand>(d, 6, 0, "Bring to Front"); },
         "Bring to Front"},
        {"to the back", [](MapModel& d) { d.MoveToBack(1); },
         [](MapModel& d) { return std::make_unique<MoveInZOrderCommand>(d, 1, 7, "Send to Back"); },
         "Send to Back"},
        {"down the z-order", [](MapModel& d) { std::rotate(d.HotSpots.begin() + 2, d.HotSpots.begin() + 3, d.HotSpots.begin() + 6); },
         [](MapModel& d) { return std::make_unique<MoveInZOrderCommand>(d, 2, 5, "Reorder"); }, "Reorder"},
        {"up the z-order", [](MapModel& d) { std::rotate(d.HotSpots.begin() + 1, d.HotSpots.begin() + 4, d.HotSpots.begin() + 5); },
         [](MapModel& d) { return std::make_unique<MoveInZOrderCommand>(d, 4, 1, "Reorder"); }, "Reorder"},
        {"hotspot url", [](MapModel& d) { d.HotSpots[2].URL = "other.htm"; },
         [](MapModel& d) { return std::make_unique<SetHotSpotUrlCommand>(d, 2, "c1", "other.htm", 1); },
         "HotSpot URL"},
        {"alt text where there was none", [](MapModel& d) { d.HotSpots[4].Alt = "A triangle"; },
         [](MapModel& d) {
             // No alt text and an empty one are different states, and undo has to return to the
             // absent one. The next case rests on this too: if MapState held the two as equal, its
             // ASSERT_NE would fail. The 1 is the number of the visit, by which typed keys merge.
             return std::make_unique<SetAltTextCommand>(d, 4, std::nullopt, std::string("A triangle"), 1);
         },
         "Alt Text"},
        {"an empty alt text", [](MapModel& d) { d.HotSpots[4].Alt = ""; },
         [](MapModel& d) { return std::make_unique<SetAltTextCommand>(d, 4, std::nullopt, std::string(), 1); },
         "Alt Text"},
        {"default url", [](MapModel& d) { d.DefaultURL = "home.htm"; },
         [](MapModel& d) { return std::make_unique<SetDefaultUrlCommand>(d, "index.htm", "home.htm", 1); },
         "Default URL"},
        {"several entries at once",
         [](MapModel& d) {
             for (int i : {1, 3, 6}) d.HotSpots[static_cast<std::size_t>(i)] = Scaled(Entry(d, i), 2);
         },
         [](MapModel& d) {
             // The lists run in parallel with the indices: before[k] and after[k] belong to the
             // k-th of 1, 3, 6. Both are read while the map is still unchanged. The single 3
             // passed below is the current entry of the set.
             std::vector<HotSpot> before, after;
             for (int i : {1, 3, 6}) {
                 before.push_back(Entry(d, i));
                 after.push_back(Scaled(Entry(d, i), 2));
             }
             return std::make_unique<ReplaceHotSpotsCommand>(d, std::vector<int>{1, 3, 6}, before, after, 3, "Move");
         },
         "Move"},
        {"every entry's values", [](MapModel& d) { for (auto& h : d.HotSpots) h = Scaled(h, 2); },
         [](MapModel& d) {
             std::vector<EntryValues> before, after;
             for (int i = 0; i <= d.LastHotSpot(); ++i) {
                 before.push_back(ValuesOf(d, i));
                 // Scaled changes only Coords, so LastCoord is carried over from the entry as it
                 // stands.
                 after.push_back({i, Scaled(Entry(d, i), 2).Coords, Entry(d, i).LastCoord});
             }
             return std::make_unique<ReplaceValuesCommand>(d, before, after, "Scale Map");
         },
         "Scale Map"},
    };
}

class CommandTest : public ::testing::TestWithParam<CommandCase> {};

// The expected state comes from the direct edit of a second map, not from the step. Round 0 checks
// the step as pushed and then undone, round 1 as redone and undone again, which catches a step
// that loses its stored values on first use.
TEST_P(CommandTest, DoneUndoneAndRedoneTheMapIsTheStateBeforeOrAfter) {
    const CommandCase& c = GetParam();
    MapModel doc = MixedMap();
    const MapState before = StateOf(doc);
    MapModel expected = MixedMap();
    c.change(expected);
    const MapState after = StateOf(expected);
    // A case that changes nothing would pass the comparisons below without testing the step, so it
    // stops here.
    ASSERT_NE(before, after);

    QUndoStack stack;
    // push runs the step's redo at once, which makes the change, and takes ownership, hence the
    // release. The stack is declared after doc and so is destroyed before the map its steps were
    // made for.
    stack.push(c.command(doc).release());
    EXPECT_EQ(stack.undoText(), c.text);
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(StateOf(doc), after) << "done, round " << round;
        ExpectModelInvariants(doc, "done");
        stack.undo();
        EXPECT_EQ(StateOf(doc), before) << "undone, round " << round;
        ExpectModelInvariants(doc, "undone");
        stack.redo();
    }
}

INSTANTIATE_TEST_SUITE_P(EveryKind, CommandTest, ::testing::ValuesIn(Cases()),
                         [](const auto& info) {
                             std::string name = info.param.name;
                             // GoogleTest wants only letters, digits and underscores in these
                             // names, so "every entry's values" becomes every_entry_s_values. The
                             // names have to stay distinct after this. The cast is needed because
                             // isalnum is undefined for negative char values.
                             for (char& ch : name)
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return name;
                         });

// ---- The steps for reported changes ------------------------------------------------

struct ReportCase {
    const char* name;
    // Makes the change on the map as a tool would and reports it.
    std::function<MapChange(MapModel&)> make;
    const char* text;
};

void PrintTo(const ReportCase& c, std::ostream* os) { *os << c.name; }

class ReportedChangeTest : public ::testing::TestWithParam<ReportCase> {};

// Unlike the steps above, a reported change has already been made when the step is created. The
// redo that push runs must therefore not apply it again: an added polygon would otherwise be there
// twice.
TEST_P(ReportedChangeTest, TheStepLeavesTheMapOnPushAndTakesTheChangeBackAndForth) {
    MapModel doc = MixedMap();
    const MapState before = StateOf(doc);
    const MapChange change = GetParam().make(doc);
    const MapState after = StateOf(doc);
    ASSERT_NE(before, after);
    QUndoStack stack;
    stack.push(CommandForChange(doc, change).release());
    EXPECT_EQ(StateOf(doc), after);
    EXPECT_EQ(stack.undoText(), GetParam().text);
    stack.undo();
    EXPECT_EQ(StateOf(doc), before);
    ExpectModelInvariants(doc, "undone");
    stack.redo();
    EXPECT_EQ(StateOf(doc), after);
    ExpectModelInvariants(doc, "redone");
}

INSTANTIATE_TEST_SUITE_P(
    EveryKind, ReportedChangeTest,
    ::testing::Values(
        ReportCase{"Added", [](MapModel& d) {
                       d.AppendHotSpot(MakePolygon({{1, 1}, {9, 1}, {5, 9}}));
                       return MapChange::Added(EditAction::DrawPolygon, d.LastHotSpot());
                   }, "Draw Polygon"},
        ReportCase{"Removed", [](MapModel& d) {
                       // Copied before the removal, since the report has to carry the entry and
                       // the map no longer holds it afterwards.
                       const HotSpot h = Entry(d, 4);
                       d.RemoveHotSpot(4);
                       return MapChange::Removed(EditAction::RemovePolygon, 4, h);
                   }, "Remove Polygon"},
        ReportCase{"Replaced", [](MapModel& d) {
                       const HotSpot h = Entry(d, 5);
                       d.RemoveVertex(5, 2);
                       return MapChange::Replaced(EditAction::RemovePoint, 5, h);
                   }, "Remove Point"},
        ReportCase{"Reordered", [](MapModel& d) {
                       d.MoveToBack(0);
                       return MapChange::Reordered(EditAction::SendToBack, 0, 7);
                   }, "Send to Back"},
        ReportCase{"ReplacedSeveral", [](MapModel& d) {
                       std::vector<HotSpot> befores;
                       for (int i : {0, 5}) {
                           befores.push_back(Entry(d, i));
                           d.HotSpots[static_cast<std::size_t>(i)] = Scaled(Entry(d, i), 3);
                       }
                       return MapChange::ReplacedSeveral(EditAction::Move, {0, 5}, befores, 5);
                   }, "Move"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SeveralEntriesTest, UndoAndRedoSelectTheWholeSetWithItsCurrentOne) {
    MapModel doc = MixedMap();
    std::vector<HotSpot> before{Entry(doc, 2), Entry(doc, 4)};
    std::vector<HotSpot> after{Scaled(Entry(doc, 2), 2), Scaled(Entry(doc, 4), 2)};
    QUndoStack stack;
    stack.push(new ReplaceHotSpotsCommand(doc, {2, 4}, before, after, 4, "Move"));
    // The selection is moved away before the undo and again before the redo, so finding {2, 4}
    // shows that the step set it and that it did not just stay.
    doc.SelectedHotSpot = kNoSelection;
    stack.undo();
    EXPECT_EQ(doc.SelectedHotSpot.Members(), (std::vector<int>{2, 4}));
    EXPECT_EQ(doc.SelectedHotSpot.Current(), 4);
    doc.SelectedHotSpot = 0;
    stack.redo();
    EXPECT_EQ(doc.SelectedHotSpot.Members(), (std::vector<int>{2, 4}));
}

// ---- Merging -------------------------------------------------------------------------

TEST(NudgeTest, ARunOfNudgesIsOneStepAndARunBackToTheStartNone) {
    MapModel doc = MixedMap();
    const MapState start = StateOf(doc);
    QUndoStack stack;
    // h follows the circle, so each nudge starts from the values the previous one left. Five steps
    // of 1 take the first x from 150 to 155 and the second from 170 to 175.
    HotSpot h = Entry(doc, 2);
    for (int k = 0; k < 5; ++k) {
        const HotSpot next = MakeCircle(h.Coords[0] + 1, h.Coords[1], h.Coords[2] + 1, h.Coords[3], "c1");
        stack.push(new NudgeHotSpotCommand(doc, 2, h, next));
        h = next;
    }
    EXPECT_EQ(stack.count(), 1);
    EXPECT_EQ(Entry(doc, 2), MakeCircle(155, 150, 175, 150, "c1"));
    stack.undo();
    EXPECT_EQ(StateOf(doc), start);
    stack.redo();
    // Back again: the run ends where it began, and the step goes.
    for (int k = 0; k < 5; ++k) {
        const HotSpot next = MakeCircle(h.Coords[0] - 1, h.Coords[1], h.Coords[2] - 1, h.Coords[3], "c1");
        stack.push(new NudgeHotSpotCommand(doc, 2, h, next));
        h = next;
    }
    // The redone step still takes further nudges in. Once the run is back at its starting values
    // the merged step changes nothing, and QUndoStack deletes a step that is marked obsolete on a
    // merge.
    EXPECT_EQ(stack.count(), 0);
    EXPECT_EQ(StateOf(doc), start);
}

TEST(NudgeTest, NudgesOfAnotherHotSpotOrAfterASaveAreANewStep) {
    MapModel doc = MixedMap();
    QUndoStack stack;
    stack.push(new NudgeHotSpotCommand(doc, 0, Entry(doc, 0), MakeRect(10, 11, 90, 61, "r1")));
    stack.push(new NudgeHotSpotCommand(doc, 1, Entry(doc, 1), MakeRect(120, 81, 60, 31, "r2")));
    EXPECT_EQ(stack.count(), 2);
    // QUndoStack merges nothing into the step at its clean index. The next nudge is of the same
    // HotSpot and would join otherwise, and undo could then no longer reach the saved state.
    stack.setClean();
    stack.push(new NudgeHotSpotCommand(doc, 1, Entry(doc, 1), MakeRect(120, 82, 60, 32, "r2")));
    EXPECT_EQ(stack.count(), 3);
    stack.undo();
    EXPECT_TRUE(stack.isClean());
    EXPECT_EQ(Entry(doc, 1), MakeRect(120, 81, 60, 31, "r2"));
}

TEST(FieldCommandTest, TheKeysOfOneVisitAreOneStepAndEachVisitItsOwn) {
    MapModel doc = MixedMap();
    QUndoStack stack;
    std::string url = "c1";
    for (const char* typed : {"c1x", "c1xy", "c1xyz"}) {
        stack.push(new SetHotSpotUrlCommand(doc, 2, url, typed, 7));
        url = typed;
    }
    EXPECT_EQ(stack.count(), 1);
    EXPECT_EQ(doc.URL(2), "c1xyz");
    stack.push(new SetHotSpotUrlCommand(doc, 2, url, "d", 8));
    // The visit is 8 again, yet a step of another field does not merge with the URL step before
    // it. The next one does, so three steps remain: the URL of visit 7, the URL "d" and the
    // default URL.
    stack.push(new SetDefaultUrlCommand(doc, "index.htm", "i", 8));
    stack.push(new SetDefaultUrlCommand(doc, "i", "in", 8));
    EXPECT_EQ(stack.count(), 3);
    stack.undo();
    EXPECT_EQ(doc.DefaultURL, "index.htm");
    stack.undo();
    EXPECT_EQ(doc.URL(2), "c1xyz");
    stack.undo();
    EXPECT_EQ(doc.URL(2), "c1");
    EXPECT_EQ(doc.SelectedHotSpot, 2);
}

TEST(FieldCommandTest, TypingBackToTheTextOfTheVisitsStartLeavesNoStep) {
    MapModel doc = MixedMap();
    QUndoStack stack;
    // The two keys merge into a step from "r1" to "r1" by way of "r", so nothing is left to undo
    // and the stack removes it.
    stack.push(new SetHotSpotUrlCommand(doc, 0, "r1", "r", 3));
    stack.push(new SetHotSpotUrlCommand(doc, 0, "r", "r1", 3));
    EXPECT_EQ(stack.count(), 0);
    EXPECT_EQ(doc.URL(0), "r1");
}

}  // namespace
}  // namespace quorvel
