/*
 * Checks the set of selected HotSpot indexes, which is kept sorted and free of duplicates,
 * together with one current member that is kNoSelection once the set is empty. Each test changes
 * the set by assignment, Assign, Toggle or SelectAll and then compares the members or the current
 * one. The last test goes through MapModel, whose moves and removals must not leave a multiple
 * selection behind.
 */
#include "editing/hotspot_selection.h"

#include <gtest/gtest.h>

#include "editing/map_model.h"

namespace quorvel {
namespace {

using Members = std::vector<int>;

TEST(HotSpotSelectionTest, AnIndexIsTheSetOfThatOneAlone) {
    HotSpotSelection selection;
    selection.Assign({1, 4, 7}, 4);
    selection = 2;
    EXPECT_EQ(selection.Members(), Members{2});
    EXPECT_EQ(selection.Current(), 2);
    selection = kNoSelection;
    EXPECT_TRUE(selection.Members().empty());
}

TEST(HotSpotSelectionTest, ToggleAddsAndRemovesKeepingACurrentMember) {
    HotSpotSelection selection;
    selection = 5;
    selection.Toggle(2);
    selection.Toggle(9);
    EXPECT_EQ(selection.Members(), (Members{2, 5, 9}));
    EXPECT_EQ(selection.Current(), 9);
    selection.Toggle(9);  // the current one leaves: the member below it is current
    EXPECT_EQ(selection.Current(), 5);
    selection.Toggle(2);
    selection.Toggle(5);
    EXPECT_EQ(selection.Current(), kNoSelection);
    EXPECT_FALSE(selection.Contains(5));
}

TEST(HotSpotSelectionTest, AssignSortsDropsDuplicatesAndPicksACurrentMember) {
    HotSpotSelection selection;
    // 12 is not among the members, so it cannot be current and the lowest member, 1, takes its
    // place.
    selection.Assign({7, 3, 7, 1}, 12);
    EXPECT_EQ(selection.Members(), (Members{1, 3, 7}));
    EXPECT_EQ(selection.Current(), 1);
    // The current member 1 is also in 0 to 3, so it stays current.
    selection.SelectAll(4);
    EXPECT_EQ(selection.Members(), (Members{0, 1, 2, 3}));
    EXPECT_EQ(selection.Current(), 1);
}

TEST(HotSpotSelectionTest, EveryModelPrimitiveLeavesASingleSelection) {
    MapModel map;
    for (int i = 0; i < 4; ++i) map.AppendHotSpot(HotSpotKind::Rectangle, {0, 0, 5, 5}, -1);
    map.SelectedHotSpot.SelectAll(4);
    map.MoveHotSpot(3, 0);
    EXPECT_EQ(map.SelectedHotSpot.Members(), Members{0});
    map.SelectedHotSpot.SelectAll(4);
    map.RemoveHotSpot(1);
    EXPECT_FALSE(map.HasSelection());
    EXPECT_TRUE(map.SelectedHotSpot.Members().empty());
}

}  // namespace
}  // namespace quorvel
