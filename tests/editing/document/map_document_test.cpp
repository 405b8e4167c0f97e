// What the document announces for each kind of change: the entries a step
// reaches (rows from there on when the count changes), the selection, the
// Default URL and the clean state, for the step itself and its undo and redo.
#include "editing/document/map_document.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <utility>
#include <vector>

#include "editing/undo/map_commands.h"
#include "support/map_state.h"
#include "support/tool_invariants.h"

namespace quorvel {
namespace {

using testing::FillMixedMap;
using testing::MakeRect;

using Range = std::pair<int, int>;

class MapDocumentTest : public ::testing::Test {
protected:
    void SetUp() override {
        FillMixedMap(document.Model());
        document.Model().MapOpen = true;
    }

    // The ranges announced since the last call.
    std::vector<Range> Ranges() {
        std::vector<Range> ranges;
        for (const QList<QVariant>& call : changes) ranges.emplace_back(call[0].toInt(), call[1].toInt());
        changes.clear();
        return ranges;
    }

    MapModel& Map() { return document.Model(); }

    MapDocument document;
    QSignalSpy changes{&document, &MapDocument::hotSpotsChanged};
    QSignalSpy selections{&document, &MapDocument::selectionChanged};
    QSignalSpy defaultUrls{&document, &MapDocument::defaultUrlChanged};
    QSignalSpy cleanStates{&document, &MapDocument::cleanChanged};
    QSignalSpy ends{&document, &MapDocument::announced};
};

TEST_F(MapDocumentTest, AReplaceReachesItsOwnEntryDoneUndoneAndRedone) {
    const HotSpot before = Map().HotSpots[3];
    document.Push(new ReplaceHotSpotCommand(Map(), 3, before, MakeRect(1, 2, 3, 4, "x"), "Move"));
    EXPECT_EQ(Ranges(), std::vector<Range>{Range(3, 3)});
    document.Undo();
    EXPECT_EQ(Ranges(), std::vector<Range>{Range(3, 3)});
    EXPECT_EQ(Map().HotSpots[3], before);
    document.Redo();
    EXPECT_EQ(Ranges(), std::vector<Range>{Range(3, 3)});
    EXPECT_EQ(ends.count(), 3);
    EXPECT_EQ(selections.count(), 3);
}

// Rows from the added or removed one to the end of the longer table shift.
TEST_F(MapDocumentTest, AddingAndRemovingReachFromTheirPlaceToTheEnd) {
    const int last = Map().LastHotSpot();
    document.Push(new AddHotSpotCommand(Map(), 2, MakeRect(1, 1, 9, 9, "n"), "Paste"));
    EXPECT_EQ(Ranges(), std::vector<Range>{Range(2, last + 1)});
    document.Undo();
    EXPECT_EQ(Ranges(), std::vector<Range>{Range(2, last + 1)});
    EXPECT_EQ(Map().LastHotSpot(), last);
}

// A change made already (a tool's, an Edit command's) reaches the row the
// removed entry left at the end too.
TEST_F(MapDocumentTest, ARecordedRemovalReachesTheRowsTheTableHadBefore) {
    const int last = Map().LastHotSpot();
    const HotSpot removed = Map().HotSpots[static_cast<std::size_t>(last)];
    Map().RemoveHotSpot(last);
    document.Record(MapChange::Removed(EditAction::Delete, last, removed));
    EXPECT_EQ(Ranges(), std::vector<Range>{Range(last, last)});
    document.Undo();
    EXPECT_EQ(Ranges(), std::vector<Range>{Range(last, last)});
    EXPECT_EQ(Map().LastHotSpot(), last);
}

TEST_F(MapDocumentTest, TheDefaultUrlIsAnnouncedAndNoEntry) {
    document.Push(new SetDefaultUrlCommand(Map(), Map().DefaultURL, "home.htm", 1));
    EXPECT_TRUE(Ranges().empty());
    EXPECT_EQ(defaultUrls.count(), 1);
    document.Undo();
    EXPECT_EQ(defaultUrls.count(), 2);
}

TEST_F(MapDocumentTest, TheCleanStateFollowsTheHistoryAndTheModifiedFlagWithIt) {
    document.StartHistory();
    document.MarkSaved();
    document.Push(new MoveInZOrderCommand(Map(), 0, 4, "Send to Back"));
    EXPECT_EQ(Ranges(), std::vector<Range>{Range(0, 4)});
    EXPECT_TRUE(Map().MapModified);
    ASSERT_EQ(cleanStates.count(), 1);
    EXPECT_FALSE(cleanStates.takeFirst()[0].toBool());
    document.Undo();
    EXPECT_FALSE(Map().MapModified);
    ASSERT_EQ(cleanStates.count(), 1);
    EXPECT_TRUE(cleanStates.takeFirst()[0].toBool());
}

// A step that changes nothing never joins the history, and a run of nudges
// merged into one step is announced each time all the same.
TEST_F(MapDocumentTest, AnObsoleteOrMergedStepIsAnnouncedAndLeavesOneStep) {
    const HotSpot h = Map().HotSpots[1];
    document.Push(new ReplaceHotSpotCommand(Map(), 1, h, h, "Move"));
    EXPECT_EQ(document.History().count(), 0);
    HotSpot once = h;
    for (auto& v : once.Coords) v = static_cast<std::int16_t>(v + 1);
    HotSpot twice = once;
    for (auto& v : twice.Coords) v = static_cast<std::int16_t>(v + 1);
    Ranges();
    document.Push(new NudgeHotSpotCommand(Map(), 1, h, once));
    document.Push(new NudgeHotSpotCommand(Map(), 1, once, twice));
    EXPECT_EQ(Ranges(), (std::vector<Range>{Range(1, 1), Range(1, 1)}));
    EXPECT_EQ(document.History().count(), 1);
    EXPECT_EQ(Map().HotSpots[1], twice);
}

TEST_F(MapDocumentTest, SelectionCommandsAnnounceTheNewSet) {
    document.SelectAll();
    EXPECT_EQ(document.Selection().Count(), Map().LastHotSpot() + 1);
    document.Select(2);
    EXPECT_EQ(document.Selection().Members(), std::vector<int>{2});
    document.Deselect();
    EXPECT_FALSE(Map().HasSelection());
    EXPECT_EQ(selections.count(), 3);
    EXPECT_EQ(ends.count(), 3);
    EXPECT_TRUE(Ranges().empty());
}

}  // namespace
}  // namespace quorvel
