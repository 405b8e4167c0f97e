// The findings panel on its own, through its real widgets: which rows choose
// a HotSpot, the keys, and the names a screen reader reads.
#include <QAccessible>
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include "shell/check_findings_dock.h"

namespace quorvel {
namespace {

// Drives a shown CheckFindingsDock with simulated clicks and keys, and watches its hotSpotChosen
// signal, its filter and its accessible names. Before each test SetUp loads the same three
// findings: row 0 concerns the whole map, rows 1 and 2 carry HotSpot indices 0 and 3, so a row
// number mistaken for a HotSpot index shows up.
class CheckFindingsDockTest : public testing::Test {
protected:
    void SetUp() override {
        // The texts count HotSpots from 1 and the index from 0, so "HotSpot 4" goes with 3.
        dock.ShowFindings({
            {"Page: the page holds two maps named \"nav\"", FindingKind::DuplicateMapName, kWholeMap},
            {"HotSpot 1 rect \"\": has an empty URL", FindingKind::EmptyUrl, 0},
            {"HotSpot 4 poly \"x.htm\": has fewer than three distinct points", FindingKind::TooFewPoints, 3},
        });
        dock.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dock));
    }
    void Click(int row) {
        QListWidget* list = dock.List();
        // visualItemRect gives viewport coordinates, so the click goes to the viewport and not to
        // the list itself. The row must exist, since item() returns null outside the list.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
    }

    CheckFindingsDock dock;
};

TEST_F(CheckFindingsDockTest, AHotSpotsRowChoosesItsHotSpotAndAPageRowNothing) {
    QSignalSpy chosen(&dock, &CheckFindingsDock::hotSpotChosen);
    Click(2);
    ASSERT_EQ(chosen.size(), 1);
    // takeFirst also empties the spy, so the next size check counts only the click that follows.
    EXPECT_EQ(chosen.takeFirst().at(0).toInt(), 3);
    Click(2);  // again: the HotSpot is brought back into view
    ASSERT_EQ(chosen.size(), 1);
    EXPECT_EQ(chosen.takeFirst().at(0).toInt(), 3);
    Click(0);
    EXPECT_TRUE(chosen.isEmpty());
}

TEST_F(CheckFindingsDockTest, TheArrowKeysChooseTheRowTheyReach) {
    // Makes row 0 current before the spy listens; Down then reaches row 1, whose HotSpot index is
    // 0.
    Click(0);
    QSignalSpy chosen(&dock, &CheckFindingsDock::hotSpotChosen);
    dock.List()->setFocus();
    QTest::keyClick(dock.List(), Qt::Key_Down);
    ASSERT_FALSE(chosen.isEmpty());
    EXPECT_EQ(chosen.last().at(0).toInt(), 0);
}

// The filter leaves shown only the rows of the kind chosen.
TEST_F(CheckFindingsDockTest, TheFilterHidesTheOtherKindsRows) {
    dock.ShowKind(FindingKind::TooFewPoints);
    EXPECT_EQ(dock.KindFilter()->currentText(), "too-few-points");
    EXPECT_TRUE(dock.List()->item(0)->isHidden());
    EXPECT_TRUE(dock.List()->item(1)->isHidden());
    EXPECT_FALSE(dock.List()->item(2)->isHidden());
    // No kind lifts the filter, so the rows hidden above must come back.
    dock.ShowKind(std::nullopt);
    EXPECT_EQ(dock.KindFilter()->currentText(), "All kinds");
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(dock.List()->item(i)->isHidden()) << i;
}

TEST_F(CheckFindingsDockTest, EveryControlHasAName) {
    for (QWidget* control : std::initializer_list<QWidget*>{dock.KindFilter(), dock.List(), dock.CheckAgainButton()}) {
        QAccessibleInterface* node = QAccessible::queryAccessibleInterface(control);
        ASSERT_NE(node, nullptr);
        // A name made only of blanks counts as missing.
        EXPECT_FALSE(node->text(QAccessible::Name).trimmed().isEmpty()) << control->objectName().toStdString();
    }
}

}  // namespace
}  // namespace quorvel
