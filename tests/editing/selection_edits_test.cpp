// The rules of the commands on several HotSpots: where the stacking commands
// send each selected entry, the table they leave (the others keeping their
// order), taking several out and putting them back, the refusal of a paste
// without room, and the text the set shares.
#include "editing/selection_edits.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "editing/tool_test_support.h"

namespace quorvel {
namespace {

using testing::MakeRect;

// A table of `n` rectangles named "0", "1", ... by their first place.
std::vector<HotSpot> Named(int n) {
    std::vector<HotSpot> table;
    // Entry i spans (i, i) to (i + 10, i + 10), so entry 2 is 2, 2, 12, 12. Because every entry
    // differs in both URL and coordinates, comparing whole tables reveals any entry that is out of
    // place.
    for (int i = 0; i < n; ++i) table.push_back(MakeRect(i, i, i + 10, i + 10, std::to_string(i)));
    return table;
}

std::string Order(const std::vector<HotSpot>& table) {
    std::string out;
    // The separator is skipped while the text is still empty, so the first entry gets no leading
    // space and the result can be compared with "2 4 0 1 3 5" directly.
    for (const HotSpot& h : table) out += (out.empty() ? "" : " ") + h.URL;
    return out;
}

enum class Command { Front, Back, Forward, Backward };

struct RestackCase {
    const char* name;
    Command command;
    // Places in the table before the command, in ascending order; places[k] is where members[k]
    // must land.
    std::vector<int> members;
    std::string order;  // of a table of six after the command; "" when nothing moves
    std::vector<int> places;
};

// GoogleTest finds this overload through the argument's namespace and prints the case name in a
// failure instead of the raw bytes of the struct.
void PrintTo(const RestackCase& c, std::ostream* os) { *os << c.name; }

// Only the two backward commands take the table's size, since they need to know where the back is.
// The value after the switch is reached only if `command` holds none of the four enumerators.
std::optional<Restacking> RunCommand(Command command, const std::vector<int>& members, int count) {
    switch (command) {
        case Command::Front: return ToFront(members);
        case Command::Back: return ToBack(members, count);
        case Command::Forward: return OneForward(members);
        case Command::Backward: return OneBackward(members, count);
    }
    return std::nullopt;
}

class RestackTest : public ::testing::TestWithParam<RestackCase> {};

TEST_P(RestackTest, SendsTheSetWhereItGoesAndTheOthersKeepTheirOrder) {
    const RestackCase& c = GetParam();
    std::vector<HotSpot> table = Named(6);
    const std::vector<HotSpot> original = table;
    const std::optional<Restacking> move = RunCommand(c.command, c.members, 6);
    // An empty order marks a case in which the command has nothing to do. The return also keeps
    // the empty optional from being dereferenced below.
    if (c.order.empty()) {
        EXPECT_FALSE(move.has_value());
        return;
    }
    ASSERT_TRUE(move.has_value());
    EXPECT_EQ(move->from, c.members);
    EXPECT_EQ(move->to, c.places);
    Restack(table, *move);
    EXPECT_EQ(Order(table), c.order);
    // PlaceAfter takes a place before the move and gives the one after it. In "forward_two_apart"
    // 2 becomes 1 and 4 becomes 3.
    for (std::size_t k = 0; k < c.members.size(); ++k) EXPECT_EQ(PlaceAfter(*move, c.members[k]), c.places[k]);
    // Its undo: the same rule the other way.
    Restack(table, Restacking{move->to, move->from});
    // Swapping `from` and `to` must restore whole entries, coordinates included, not just the
    // order of the URLs.
    EXPECT_EQ(table, original);
}

// A member that cannot move holds up the members directly behind it. In
// "forward_blocked_run_stays" 0 is at the front already, 1 stands right behind it and stays too,
// while 4 is free and goes to 3. The command reports no move only when no member can go anywhere.
INSTANTIATE_TEST_SUITE_P(
    Commands, RestackTest,
    ::testing::Values(
        RestackCase{"front_two_apart", Command::Front, {2, 4}, "2 4 0 1 3 5", {0, 1}},
        RestackCase{"front_one_already_there", Command::Front, {0, 3}, "0 3 1 2 4 5", {0, 1}},
        RestackCase{"front_all_there", Command::Front, {0, 1}, "", {}},
        RestackCase{"back_two_apart", Command::Back, {0, 3}, "1 2 4 5 0 3", {4, 5}},
        RestackCase{"back_all_there", Command::Back, {4, 5}, "", {}},
        RestackCase{"forward_two_apart", Command::Forward, {2, 4}, "0 2 1 4 3 5", {1, 3}},
        RestackCase{"forward_neighbours", Command::Forward, {2, 3}, "0 2 3 1 4 5", {1, 2}},
        RestackCase{"forward_one_at_front_stays", Command::Forward, {0, 3}, "0 1 3 2 4 5", {0, 2}},
        RestackCase{"forward_blocked_run_stays", Command::Forward, {0, 1, 4}, "0 1 2 4 3 5", {0, 1, 3}},
        RestackCase{"forward_all_at_front", Command::Forward, {0, 1}, "", {}},
        RestackCase{"forward_one_alone", Command::Forward, {5}, "0 1 2 3 5 4", {4}},
        RestackCase{"backward_two_apart", Command::Backward, {1, 3}, "0 2 1 4 3 5", {2, 4}},
        RestackCase{"backward_one_at_back_stays", Command::Backward, {2, 5}, "0 1 3 2 4 5", {3, 5}},
        RestackCase{"backward_all_at_back", Command::Backward, {4, 5}, "", {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SelectionEditsTest, RemovedEntriesGoBackToTheirPlacesSelected) {
    MapModel doc;
    doc.HotSpots = Named(6);
    const std::vector<int> set{0, 2, 5};
    doc.SelectedHotSpot.Assign(set, 2);
    // Copied before the removal, which takes these entries out of the table.
    const std::vector<HotSpot> entries = EntriesAt(doc, set);
    EXPECT_EQ(Order(entries), "0 2 5");

    RemoveEntries(doc, set);
    EXPECT_EQ(Order(doc.HotSpots), "1 3 4");
    EXPECT_EQ(doc.SelectedHotSpot.Count(), 0);
    EXPECT_FALSE(doc.HasSelection());

    // The places are those of the completed table, so they work out when filled in ascending
    // order: "1 3 4" becomes "0 1 3 4", then "0 1 2 3 4", then 5 goes at the end. The last
    // argument is the current entry's place in the table, not its position in the set, which would
    // name entry 5.
    InsertEntries(doc, set, entries, 2);
    EXPECT_EQ(doc.HotSpots, Named(6));
    EXPECT_EQ(doc.SelectedHotSpot.Members(), set);
    EXPECT_EQ(doc.SelectedHotSpot.Current(), 2);
}

TEST(SelectionEditsTest, PastedEntriesStandAtTheFrontInTheirOrder) {
    MapModel doc;
    doc.HotSpots = Named(2);
    InsertEntries(doc, {0, 1, 2}, {MakeRect(0, 0, 5, 5, "x"), MakeRect(0, 0, 5, 5, "y"), MakeRect(0, 0, 5, 5, "z")},
                  0);
    EXPECT_EQ(Order(doc.HotSpots), "x y z 0 1");
    EXPECT_EQ(doc.SelectedHotSpot.Members(), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(doc.SelectedHotSpot.Current(), 0);
}

TEST(SelectionEditsTest, APasteWithoutRoomForAllIsRefused) {
    MapModel doc;
    // The table is three entries short of the limit, so three more fit exactly and four are the
    // first number to be refused.
    doc.HotSpots.assign(static_cast<std::size_t>(kMaxHotSpots - 3), MakeRect(0, 0, 5, 5));
    EXPECT_FALSE(PasteRefusal(doc, 3).has_value());
    const std::optional<std::string> refusal = PasteRefusal(doc, 4);
    ASSERT_TRUE(refusal.has_value());
    EXPECT_NE(refusal->find("4 HotSpots"), std::string::npos) << *refusal;
    EXPECT_NE(refusal->find("only 3 more"), std::string::npos) << *refusal;
}

TEST(SelectionEditsTest, ShiftedEntriesMoveEveryValueOfEachAndKeepTheRest) {
    MapModel doc;
    doc.HotSpots = Named(3);
    doc.HotSpots[2].Alt = "kept";
    const std::vector<HotSpot> moved = ShiftedEntries(doc, {0, 2}, 10, -1);
    ASSERT_EQ(moved.size(), 2u);
    // Even positions hold x and take 10, odd ones hold y and take -1: 0, 0, 10, 10 becomes 10, -1,
    // 20, 9. Results follow the order of the set, so moved[1] is entry 2.
    EXPECT_EQ(moved[0].Coords, (std::vector<std::int16_t>{10, -1, 20, 9}));
    EXPECT_EQ(moved[1].Coords, (std::vector<std::int16_t>{12, 1, 22, 11}));
    EXPECT_EQ(moved[1].URL, "2");
    EXPECT_EQ(moved[1].Alt, "kept");
}

struct SharedCase {
    const char* name;
    std::vector<std::string> urls;
    // Runs parallel to `urls`, which sets the number of entries, so both lists need the same
    // length.
    std::vector<std::optional<std::string>> alts;
    std::optional<std::string> url;
    std::optional<std::string> alt;
};

void PrintTo(const SharedCase& c, std::ostream* os) { *os << c.name; }

class SharedTextTest : public ::testing::TestWithParam<SharedCase> {};

TEST_P(SharedTextTest, IsTheTextAllShareElseNothing) {
    const SharedCase& c = GetParam();
    MapModel doc;
    std::vector<int> all;
    for (std::size_t k = 0; k < c.urls.size(); ++k) {
        HotSpot h = MakeRect(0, 0, 5, 5, c.urls[k]);
        h.Alt = c.alts[k];
        doc.HotSpots.push_back(h);
        all.push_back(static_cast<int>(k));
    }
    // This entry is left out of `all`. Its URL differs from the others, so a search through the
    // whole table would find nothing shared in the "same" case.
    doc.HotSpots.push_back(MakeRect(0, 0, 5, 5, "not selected"));
    EXPECT_EQ(SharedUrl(doc, all), c.url);
    EXPECT_EQ(SharedAltText(doc, all), c.alt);
}

// An absent Alt counts as an empty one: "" and absent share "", whereas "A" and absent share
// nothing. A result without a value means the texts differ, which is distinct from a shared empty
// text.
INSTANTIATE_TEST_SUITE_P(
    Sets, SharedTextTest,
    ::testing::Values(SharedCase{"same", {"a.htm", "a.htm"}, {"A", "A"}, "a.htm", "A"},
                      SharedCase{"differ", {"a.htm", "b.htm"}, {"A", std::nullopt}, std::nullopt, std::nullopt},
                      SharedCase{"empty_and_absent_alt", {"", ""}, {"", std::nullopt}, "", ""},
                      SharedCase{"last_differs", {"a", "a", "b"}, {"x", "x", "y"}, std::nullopt, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quorvel
