// The Edit commands through the real window: the menu, the tool bar and the
// keys, with their effects on the table, the selection, the HotSpot URL field,
// the clipboard and the modified flag.
#include <QLineEdit>
#include <QToolButton>
#include <gmock/gmock.h>

#include "editing/map_canvas.h"
#include "editing/tool_context.h"
#include "editing/tool_test_support.h"
#include "main_window_fixture.h"

namespace quorvel::testsupport {
namespace {

using testing::MakeRect;

const HotSpot kA = MakeRect(10, 10, 40, 40, "a.html");
const HotSpot kB = MakeRect(60, 10, 90, 40, "b.html");
const HotSpot kC = MakeRect(10, 60, 40, 90, "c.html");

class EditCommandsTest : public MainWindowTest {
protected:
    // A new map holding A, B and C (A in front), `selected` selected, no
    // unsaved changes, and the keyboard on the drawing area.
    void StartWith(std::vector<HotSpot> hotSpots, int selected) {
        StartWithMap();
        Doc().HotSpots = std::move(hotSpots);
        Select(selected);
        ASSERT_FALSE(Doc().MapModified);  // showing the selected URL is no change
        C().canvas->setFocus(Qt::MouseFocusReason);
    }

    void Select(int index) {
        Doc().SelectedHotSpot = index < 0 ? kNoSelection : static_cast<std::uint16_t>(index);
        if (Doc().HasSelection()) window->SetHotSpotUrlText(Doc().URL(index));
        window->RebuildBuffer();
        RunIdlePeriod();
    }

    void Menu(QAction* item) { ClickMenuItem(M().editMenu, item); }
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::ControlModifier) {
        QTest::keyClick(window.get(), key, modifiers);
    }

    std::vector<HotSpot>& Table() { return Doc().HotSpots; }
    int Selected() { return Doc().HasSelection() ? Doc().SelectedHotSpot : -1; }
};

TEST_F(EditCommandsTest, CopyDeletePasteGivesTheSameHotSpotBackInFront) {
    StartWith({kA, kB, kC}, 1);
    Menu(M().copyAction);
    Menu(M().deleteAction);
    EXPECT_EQ(Table(), (std::vector<HotSpot>{kA, kC}));
    EXPECT_EQ(Selected(), -1);
    Menu(M().pasteAction);
    EXPECT_EQ(Table(), (std::vector<HotSpot>{kB, kA, kC}));
    EXPECT_EQ(Selected(), 0);
    EXPECT_EQ(C().hotSpotUrlField->text(), "b.html");
}

TEST_F(EditCommandsTest, PasteIntoAMapWithoutHotSpots) {
    StartWith({kA}, 0);
    Menu(M().cutAction);
    ASSERT_TRUE(Table().empty());
    RunIdlePeriod();
    EXPECT_TRUE(C().hotSpotUrlField->text().isEmpty());
    Menu(M().pasteAction);
    EXPECT_EQ(Table(), (std::vector<HotSpot>{kA}));
    EXPECT_EQ(Selected(), 0);
    EXPECT_EQ(C().hotSpotUrlField->text(), "a.html");
}

TEST_F(EditCommandsTest, PastingTwiceStacksTwoEqualHotSpotsInFront) {
    StartWith({kA, kB}, 1);
    Menu(M().copyAction);
    Menu(M().pasteAction);
    Menu(M().pasteAction);
    EXPECT_EQ(Table(), (std::vector<HotSpot>{kB, kB, kA, kB}));
    EXPECT_EQ(Selected(), 0);
}

TEST_F(EditCommandsTest, PasteBringsTheUrlAsItWasAtTheCopy) {
    StartWith({kA}, 0);
    Menu(M().copyAction);
    Doc().SetURL(0, "changed.html");
    window->SetHotSpotUrlText("changed.html");
    Menu(M().pasteAction);
    EXPECT_EQ(Table()[0].URL, "a.html");
    EXPECT_EQ(Table()[1].URL, "changed.html");
    EXPECT_EQ(C().hotSpotUrlField->text(), "a.html");
}

TEST_F(EditCommandsTest, CopyTakesTheWholeEntryAlongAlsoUnusedValues) {
    HotSpot polygon;
    polygon.Kind = HotSpotKind::Polygon;
    polygon.Coords = {5, 5, 50, 5, 30, 40, 77, 88};  // the last pair is not in use
    polygon.LastCoord = 5;
    polygon.URL = "p.html";
    StartWith({polygon}, 0);
    Menu(M().copyAction);
    EXPECT_EQ(window->Edit().Clipboard().Entry, polygon);
    Menu(M().pasteAction);
    EXPECT_EQ(Table()[0], polygon);
}

struct ReorderCase {
    const char* name;
    int selected;
    bool toFront;
    std::vector<HotSpot> after;
    int selectedAfter;
    bool modified;
};

void PrintTo(const ReorderCase& c, std::ostream* os) { *os << c.name; }

class ReorderTest : public EditCommandsTest, public ::testing::WithParamInterface<ReorderCase> {};

TEST_P(ReorderTest, MovesTheSelectedHotSpotAndKeepsItSelected) {
    const ReorderCase& c = GetParam();
    StartWith({kA, kB, kC}, c.selected);
    const QString urlField = C().hotSpotUrlField->text();
    Menu(c.toFront ? M().bringToFrontAction : M().sendToBackAction);
    EXPECT_EQ(Table(), c.after);
    EXPECT_EQ(Selected(), c.selectedAfter);
    EXPECT_EQ(C().hotSpotUrlField->text(), urlField);
    // A new order is a new map file: a step of the history, so the map is
    // modified; a HotSpot already at the front or back changes nothing.
    EXPECT_EQ(Doc().MapModified, c.modified);
}

INSTANTIATE_TEST_SUITE_P(
    Reorder, ReorderTest,
    ::testing::Values(ReorderCase{"FrontOfTheFront", 0, true, {kA, kB, kC}, 0, false},
                      ReorderCase{"BackOfTheBack", 2, false, {kA, kB, kC}, 2, false},
                      ReorderCase{"LastToFront", 2, true, {kC, kA, kB}, 0, true},
                      ReorderCase{"MiddleToFront", 1, true, {kB, kA, kC}, 0, true},
                      ReorderCase{"FrontToBack", 0, false, {kB, kC, kA}, 2, true},
                      ReorderCase{"MiddleToBack", 1, false, {kA, kC, kB}, 2, true}),
    [](const ::testing::TestParamInfo<ReorderCase>& info) { return std::string(info.param.name); });

TEST_F(EditCommandsTest, CuttingTheOnlyHotSpotLeavesPasteAvailable) {
    StartWith({kA}, 0);
    Menu(M().cutAction);
    EXPECT_TRUE(Table().empty());
    EXPECT_EQ(Selected(), -1);
    EXPECT_TRUE(window->Edit().Clipboard().ClipboardFull);
    RunIdlePeriod();
    EXPECT_TRUE(C().pasteButton->isEnabled());
    EXPECT_FALSE(C().cutButton->isEnabled());
    OpenMenu(M().editMenu);
    EXPECT_TRUE(M().pasteAction->isEnabled());
    for (QAction* a : {M().cutAction, M().copyAction, M().deleteAction, M().bringToFrontAction, M().sendToBackAction}) EXPECT_FALSE(a->isEnabled());
}

struct ModifiedCase {
    const char* name;
    QAction* MainMenuItems::*item;
    bool modified;
};

class ModifiedFlagTest : public EditCommandsTest, public ::testing::WithParamInterface<ModifiedCase> {};

TEST_P(ModifiedFlagTest, OnlyCommandsThatChangeTheTableSetIt) {
    StartWith({kA, kB, kC}, 1);
    window->SetHotSpotUrlText("b.html");
    const_cast<HotSpotClipboard&>(window->Edit().Clipboard()).Put(kC);  // so that Paste is available
    Doc().MapModified = false;
    Menu(M().*(GetParam().item));
    EXPECT_EQ(Doc().MapModified, GetParam().modified);
}

INSTANTIATE_TEST_SUITE_P(Commands, ModifiedFlagTest,
                         ::testing::Values(ModifiedCase{"Copy", &MainMenuItems::copyAction, false},
                                           ModifiedCase{"Cut", &MainMenuItems::cutAction, true},
                                           ModifiedCase{"Delete", &MainMenuItems::deleteAction, true},
                                           ModifiedCase{"Paste", &MainMenuItems::pasteAction, true},
                                           ModifiedCase{"BringToFront", &MainMenuItems::bringToFrontAction, true},
                                           ModifiedCase{"SendToBack", &MainMenuItems::sendToBackAction, true}),
                         [](const ::testing::TestParamInfo<ModifiedCase>& info) { return std::string(info.param.name); });

// The new order is what the file saves: closing the map asks about it, and
// No leaves the file as it was.
TEST_F(EditCommandsTest, ANewOrderIsAChangeTheCloseQuestionAsksAbout) {
    StartWith({kA, kB, kC}, 2);
    QTest::mouseClick(C().bringToFrontButton, Qt::LeftButton);
    ASSERT_EQ(Table(), (std::vector<HotSpot>{kC, kA, kB}));
    prompts->confirmAnswers.push_back(Answer::No);
    ClickMenuItem(M().fileMenu, M().closeMapAction);
    EXPECT_EQ(prompts->confirmations.size(), 1u);
    EXPECT_FALSE(Doc().MapOpen);
}

// A map that was only looked at, one HotSpot after another, closes without a
// question (an unexpected one fails the test).
TEST_F(EditCommandsTest, SelectingHotSpotsLeavesNothingToSave) {
    StartWith({kA, kB, kC}, -1);
    for (int i : {0, 1, 2, 1}) Select(i);
    ClickMenuItem(M().fileMenu, M().closeMapAction);
    EXPECT_TRUE(prompts->confirmations.empty());
    EXPECT_FALSE(Doc().MapOpen);
}

TEST_F(EditCommandsTest, AHotSpotCopiedFromOneMapIsPastedIntoTheNextAfterNewMap) {
    StartWith({kA, kB}, 1);
    Menu(M().copyAction);
    ClickMenuItem(M().fileMenu, M().newMapAction);  // nothing modified: no question
    ASSERT_TRUE(Table().empty());
    Menu(M().pasteAction);
    EXPECT_EQ(Table(), (std::vector<HotSpot>{kB}));
    EXPECT_TRUE(Doc().MapModified);
}

TEST_F(EditCommandsTest, PasteIsRefusedWhileNoMapIsOpen) {
    StartWith({kA}, 0);
    Menu(M().copyAction);
    ClickMenuItem(M().fileMenu, M().closeMapAction);
    ASSERT_FALSE(Doc().MapOpen);
    RunIdlePeriod();
    EXPECT_FALSE(C().pasteButton->isEnabled());
    OpenMenu(M().editMenu);
    EXPECT_FALSE(M().pasteAction->isEnabled());
    Key(Qt::Key_V);
    window->Edit().onPaste();  // even when asked directly
    EXPECT_TRUE(Table().empty());
    EXPECT_FALSE(Doc().MapModified);
    EXPECT_TRUE(window->Edit().Clipboard().ClipboardFull);  // closing the map keeps the clipboard
}

TEST_F(EditCommandsTest, PasteIntoAFullTableIsRefusedWithTheLimitMessage) {
    StartWith(std::vector<HotSpot>(kMaxHotSpots - 1, kA), 0);
    Menu(M().copyAction);
    Menu(M().pasteAction);  // the last free entry
    ASSERT_EQ(Doc().LastHotSpot(), kMaxHotSpots - 1);
    Doc().MapModified = false;
    Menu(M().pasteAction);
    EXPECT_EQ(Doc().LastHotSpot(), kMaxHotSpots - 1);
    EXPECT_FALSE(Doc().MapModified);
    ASSERT_EQ(prompts->errors.size(), 1u);
    EXPECT_EQ(prompts->errors[0].toStdString(), TooManyHotSpotsMessage());
}

TEST_F(EditCommandsTest, ThePasteIsRedrawnAndHighlighted) {
    StartWith({kA}, 0);
    Menu(M().cutAction);
    const QImage bare = C().canvas->ShownImage();
    EXPECT_EQ(bare, C().canvas->Picture());
    Menu(M().pasteAction);
    EXPECT_NE(C().canvas->ShownImage().pixel(25, 25), bare.pixel(25, 25));  // tinted inside
    EXPECT_NE(C().canvas->GBuffer().pixel(10, 25), bare.pixel(10, 25));     // outlined
}

TEST_F(EditCommandsTest, ToolBarButtonsRunTheCommands) {
    StartWith({kA, kB, kC}, 2);
    QTest::mouseClick(C().copyButton, Qt::LeftButton);  // Copy
    RunIdlePeriod();
    QTest::mouseClick(C().pasteButton, Qt::LeftButton);  // Paste
    EXPECT_EQ(Table(), (std::vector<HotSpot>{kC, kA, kB, kC}));
    RunIdlePeriod();
    QTest::mouseClick(C().sendToBackButton, Qt::LeftButton);  // Send to Back
    EXPECT_EQ(Table(), (std::vector<HotSpot>{kA, kB, kC, kC}));
    RunIdlePeriod();
    QTest::mouseClick(C().bringToFrontButton, Qt::LeftButton);  // Bring to Front
    EXPECT_EQ(Table(), (std::vector<HotSpot>{kC, kA, kB, kC}));
    RunIdlePeriod();
    QTest::mouseClick(C().cutButton, Qt::LeftButton);  // Cut
    EXPECT_EQ(Table(), (std::vector<HotSpot>{kA, kB, kC}));
}

// ---- Keys ----

struct KeyCase {
    const char* name;
    Qt::Key key;
    std::vector<HotSpot> after;  // from A, B, C with B selected and C on the clipboard
    int selectedAfter;
};

class KeyTest : public EditCommandsTest, public ::testing::WithParamInterface<KeyCase> {
protected:
    void SetUpKeys(int selected) {
        StartWith({kA, kB, kC}, selected);
        const_cast<HotSpotClipboard&>(window->Edit().Clipboard()).Put(kC);
    }
};

TEST_P(KeyTest, RunsItsCommandWhenAHotSpotIsSelected) {
    const KeyCase& c = GetParam();
    SetUpKeys(1);
    Key(c.key);
    EXPECT_EQ(Table(), c.after);
    EXPECT_EQ(Selected(), c.selectedAfter);
}

TEST_P(KeyTest, DoesNothingButPasteWithoutASelection) {
    const KeyCase& c = GetParam();
    SetUpKeys(-1);
    Key(c.key);
    if (c.key == Qt::Key_V) {
        EXPECT_EQ(Table(), (std::vector<HotSpot>{kC, kA, kB, kC}));
    } else {
        EXPECT_EQ(Table(), (std::vector<HotSpot>{kA, kB, kC}));
        EXPECT_EQ(window->Edit().Clipboard().Entry, kC);  // Ctrl+C copied nothing
        EXPECT_FALSE(Doc().MapModified);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Keys, KeyTest,
    ::testing::Values(KeyCase{"CtrlX", Qt::Key_X, {kA, kC}, -1}, KeyCase{"CtrlC", Qt::Key_C, {kA, kB, kC}, 1},
                      KeyCase{"CtrlV", Qt::Key_V, {kC, kA, kB, kC}, 0},
                      KeyCase{"CtrlDel", Qt::Key_Delete, {kA, kC}, -1},
                      KeyCase{"CtrlF", Qt::Key_F, {kB, kA, kC}, 0}, KeyCase{"CtrlB", Qt::Key_B, {kA, kC, kB}, 2}),
    [](const ::testing::TestParamInfo<KeyCase>& info) { return std::string(info.param.name); });

TEST_F(EditCommandsTest, CtrlCCopiesTheSelectedHotSpot) {
    StartWith({kA, kB}, 1);
    Key(Qt::Key_C);
    EXPECT_TRUE(window->Edit().Clipboard().ClipboardFull);
    EXPECT_EQ(window->Edit().Clipboard().Entry, kB);
    EXPECT_FALSE(Doc().MapModified);
}

// A key is handled once: by the menu's shortcut while its item is enabled,
// otherwise by the window's key handler under the same condition.
TEST_F(EditCommandsTest, AKeyIsNeverHandledTwice) {
    StartWith({kA}, 0);
    Menu(M().copyAction);
    OpenMenu(M().editMenu);  // Paste enabled
    Key(Qt::Key_V);
    EXPECT_EQ(Doc().LastHotSpot(), 1);
}

TEST_F(EditCommandsTest, KeysWorkAlsoWhileTheirMenuItemsAreOutOfDate) {
    StartWith({kA, kB}, -1);
    OpenMenu(M().editMenu);  // nothing selected, empty clipboard: all six disabled
    ASSERT_FALSE(M().copyAction->isEnabled());
    ASSERT_FALSE(M().pasteAction->isEnabled());
    Select(1);
    Key(Qt::Key_C);
    EXPECT_EQ(window->Edit().Clipboard().Entry, kB);
    Key(Qt::Key_V);
    EXPECT_EQ(Table(), (std::vector<HotSpot>{kB, kA, kB}));
    Key(Qt::Key_B);
    EXPECT_EQ(Table(), (std::vector<HotSpot>{kA, kB, kB}));
}

TEST_F(EditCommandsTest, OtherShiftKeysHeldWithCtrlDoNotMatter) {
    StartWith({kA, kB}, 0);
    Key(Qt::Key_X, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(Table(), (std::vector<HotSpot>{kB}));
    EXPECT_EQ(window->Edit().Clipboard().Entry, kA);
    Key(Qt::Key_V, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(Table(), (std::vector<HotSpot>{kA, kB}));
    Key(Qt::Key_X);  // without Shift now: the menu's shortcut
    EXPECT_EQ(Table(), (std::vector<HotSpot>{kB}));
}

TEST_F(EditCommandsTest, KeysWithoutCtrlDoNothing) {
    StartWith({kA, kB}, 1);
    for (Qt::Key key : {Qt::Key_X, Qt::Key_C, Qt::Key_V, Qt::Key_F, Qt::Key_B})
        Key(key, Qt::NoModifier);
    EXPECT_EQ(Table(), (std::vector<HotSpot>{kA, kB}));
    EXPECT_FALSE(window->Edit().Clipboard().ClipboardFull);
}

// Delete alone is the desktop's key for deleting; Ctrl+Del does it as well.
TEST_F(EditCommandsTest, DeleteAloneDeletesAsCtrlDelDoes) {
    StartWith({kA, kB}, 1);
    Key(Qt::Key_Delete, Qt::NoModifier);
    EXPECT_EQ(Table(), (std::vector<HotSpot>{kA}));
    EXPECT_FALSE(window->Edit().Clipboard().ClipboardFull);
}

// Selecting a HotSpot puts the keyboard into the HotSpot URL field, so there
// Ctrl+X and Ctrl+C act on the selected HotSpot; they edit the field's text
// only while some of it is selected. Ctrl+V pastes text into a field while the
// clipboard holds text (window_clipboard_test has every key in each state).
TEST_F(EditCommandsTest, InAUrlFieldCtrlXAndCtrlCActOnTheSelectedHotSpot) {
    StartWith({kA, kB}, 1);
    C().hotSpotUrlField->setFocus();
    QTest::keyClick(C().hotSpotUrlField, Qt::Key_C, Qt::ControlModifier);
    EXPECT_TRUE(window->Edit().Clipboard().ClipboardFull);
    EXPECT_EQ(window->Edit().Clipboard().Entry, kB);
    EXPECT_EQ(Table(), (std::vector<HotSpot>{kA, kB}));
    QTest::keyClick(C().hotSpotUrlField, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(Table(), (std::vector<HotSpot>{kA}));
    EXPECT_FALSE(Doc().HasSelection());
}

TEST_F(EditCommandsTest, InAUrlFieldTheKeysEditSelectedTextAndCtrlVPastesText) {
    StartWith({kA, kB}, 1);
    C().hotSpotUrlField->setFocus();
    C().hotSpotUrlField->selectAll();
    QTest::keyClick(C().hotSpotUrlField, Qt::Key_X, Qt::ControlModifier);
    HotSpot bWithoutUrl = kB;  // the field's text was B's URL
    bWithoutUrl.URL.clear();
    EXPECT_EQ(Table(), (std::vector<HotSpot>{kA, bWithoutUrl}));
    EXPECT_FALSE(window->Edit().Clipboard().ClipboardFull);
    EXPECT_TRUE(C().hotSpotUrlField->text().isEmpty());
    const_cast<HotSpotClipboard&>(window->Edit().Clipboard()).Put(kA);
    QTest::keyClick(C().hotSpotUrlField, Qt::Key_V, Qt::ControlModifier);  // the cut text comes back; no HotSpot pasted
    EXPECT_EQ(Doc().LastHotSpot(), 1);
    EXPECT_EQ(C().hotSpotUrlField->text().toStdString(), kB.URL);
    QTest::keyClick(C().hotSpotUrlField, Qt::Key_F, Qt::ControlModifier);  // not a text key: Bring to Front
    EXPECT_EQ(Table().front().URL, kB.URL);
}

}  // namespace
}  // namespace quorvel::testsupport
