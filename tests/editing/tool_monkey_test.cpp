// Random presses, moves, releases and tool choices on a map of mixed HotSpots.
// After every event the map must still be one the editor can hold and write,
// and no HotSpot may have gone missing except by the Remove Points tool.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "editing/hit_testing.h"
#include "editing/tool_controller.h"
#include "editing/tool_test_support.h"
#include "support/monkey_dice.h"
#include "support/tool_invariants.h"

namespace quorvel {
namespace {

using testing::ExpectModelInvariants;
using testing::FakeWindow;
using testing::FillMixedMap;
using testing::HotSpotsHeld;
using testing::RecordingSurface;

class Monkey {
public:
    explicit Monkey(std::uint32_t seed) : dice_(seed) {
        // The window is built before the tools, so it gets the pointer here. While it is null,
        // ReturnToMoveEditTool only counts the request and selects nothing.
        window_.Tools = &tools_;
        FillMixedMap(doc_);
    }

    void Run(int events) {
        for (int e = 0; e < events; ++e) {
            const Tool tool = tools_.ActiveTool();
            const int before = HotSpotsHeld(doc_, tools_.State());
            const std::vector<HotSpot> table = doc_.HotSpots;
            const std::string what = Step();
            window_.Idle();
            const std::string where = "event " + std::to_string(e) + ": " + what;
            ExpectModelInvariants(doc_, where);
            if (::testing::Test::HasFatalFailure()) return;
            // A selection of several holds only HotSpots of the table, the current one among them.
            if (doc_.HasSelection()) {
                for (int m : doc_.SelectedHotSpot.Members()) ASSERT_LE(m, doc_.LastHotSpot()) << where;
                ASSERT_TRUE(doc_.SelectedHotSpot.Contains(doc_.SelectedHotSpot)) << where;
            }
            const int change = HotSpotsHeld(doc_, tools_.State()) - before;
            if (change == 0 && doc_.HotSpots != table) ++reshaped_;
            ASSERT_LE(change, 1) << where;
            ASSERT_GE(change, -1) << where;
            if (change == -1) {
                ASSERT_EQ(tool, Tool::RemovePoints) << where;
                ++removed_;
            }
            if (change == 1) {
                ++created_;
                const bool creates = tool == Tool::Polygon || tool == Tool::Rectangle || tool == Tool::Circle;
                ASSERT_TRUE(creates) << where;
            }
        }
        tools_.FinishPendingEdit();
        ExpectModelInvariants(doc_, "after the pending edit was finished");
        EXPECT_FALSE(tools_.State().AddPointsEditOpen());
        EXPECT_FALSE(tools_.State().MovingWhole);
    }

    int Created() const { return created_; }
    int Removed() const { return removed_; }
    int Reshaped() const { return reshaped_; }

private:
    // Mostly on the map, often next to a stored point so that handles and
    // vertices are hit; now and then far outside, beyond the 16-bit range.
    std::pair<int, int> Point() {
        if (Chance(2)) return {Pick(-100000, 100000), Pick(-100000, 100000)};
        return dice_.PointOnMap(doc_);
    }
    int Pick(int lo, int hi) { return dice_.Pick(lo, hi); }
    bool Chance(int percent) { return dice_.Chance(percent); }
    MouseButton Button() {
        // Seven draws in ten give left, two right and one middle: 6 is left, 7 is right, 9 is
        // middle.
        const int b = Pick(0, 9);
        return b < 7 ? MouseButton::Left : (b < 9 ? MouseButton::Right : MouseButton::Middle);
    }

    // Now and then Shift, Ctrl or Alt with the mouse event: Move/Edit selects
    // several, draws bands that add or enclose, and drags the set.
    void Modifiers() {
        if (!Chance(25)) {
            tools_.SetModifiers({});
            return;
        }
        tools_.SetModifiers({Chance(50), Chance(50), Chance(30)});
    }

    std::string Step() {
        const int kind = Pick(0, 99);
        const auto [x, y] = Point();
        Modifiers();
        const std::string at = " " + std::to_string(x) + "," + std::to_string(y);
        if (kind < 40) {
            tools_.PaintBoxMouseMove(x, y);
            return "move" + at;
        }
        if (kind < 65) {
            tools_.PaintBoxMouseDown(Button(), x, y);
            return "press" + at;
        }
        if (kind < 90) {
            tools_.PaintBoxMouseUp(Button(), x, y);
            return "release" + at;
        }
        if (kind < 97) {
            const auto t = static_cast<Tool>(Pick(0, kToolCount - 1));
            tools_.SelectTool(t);
            return "tool " + std::to_string(static_cast<int>(t));
        }
        if (kind < 99) {
            tools_.FinishPendingEdit();
            return "a command";
        }
        window_.Type("typed" + std::to_string(Pick(0, 9)));
        return "typing";
    }

    testing::MonkeyDice dice_;
    int created_ = 0;
    int removed_ = 0;
    int reshaped_ = 0;
    MapModel doc_;
    RecordingSurface surface_;
    FakeWindow window_{doc_, surface_};
    ToolController tools_{doc_, window_, surface_};
};

class ToolMonkeyTest : public ::testing::TestWithParam<std::uint32_t> {};

TEST_P(ToolMonkeyTest, RandomGesturesKeepTheMapSound) {
    Monkey monkey(GetParam());
    monkey.Run(4000);
    // The run reached the gestures that add and change HotSpots.
    EXPECT_GT(monkey.Created(), 0);
    EXPECT_GT(monkey.Reshaped(), 0);
}

INSTANTIATE_TEST_SUITE_P(Seeds, ToolMonkeyTest, ::testing::Values(1u, 2u, 20240607u));

}  // namespace
}  // namespace quorvel
