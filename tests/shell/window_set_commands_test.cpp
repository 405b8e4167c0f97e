// The commands on a selection of several HotSpots through the real window: the
// Edit menu's items and their keys, the arrow keys, the system clipboard (its
// text compared byte for byte) and the two HotSpot text fields. Each command
// is one step of the history, whose undo gives back the map and the set.
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QMimeData>
#include <QToolButton>
#include <QUndoStack>
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "map_window_fixture.h"
#include "editing/move_edit_tool.h"
#include "mapfiles/hotspot_transfer.h"
#include "shell/hotspot_list_dock.h"
#include "shell/hotspot_list_model.h"
#include "shell/scale_map_dialog.h"
#include "shell/system_clipboard.h"
#include "support/modal_script.h"

namespace quorvel::testsupport {
namespace {

using testing::MakeRect;
using testing::ModalScript;

// Five rectangles in a row, named a to e from the front.
std::vector<HotSpot> FiveInARow() {
    std::vector<HotSpot> table;
    for (int i = 0; i < 5; ++i) {
        const int x = 10 + 45 * i;
        table.push_back(MakeRect(x, 20, x + 30, 50, std::string(1, static_cast<char>('a' + i)) + ".htm"));
    }
    return table;
}

std::string Names(const std::vector<HotSpot>& table) {
    std::string names;
    for (const HotSpot& h : table) names += h.URL.substr(0, 1);
    return names;
}

QClipboard* Clipboard() { return QGuiApplication::clipboard(); }

class WindowSetCommandsTest : public MapWindowTest {
protected:
    // As the HotSpot list or the Move/Edit tool leave a selection of several:
    // the set in the model, the window showing it, the keyboard in the
    // drawing area.
    void SelectSet(std::vector<int> members, int current) {
        Doc().SelectedHotSpot.Assign(std::move(members), current);
        window->SetHotSpotUrlText(Doc().URL(Doc().SelectedHotSpot));
        window->RebuildBuffer();
        Box()->setFocus(Qt::OtherFocusReason);
        RunIdlePeriod();
    }
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QWidget* target = QApplication::focusWidget();
        ASSERT_NE(target, nullptr);
        QTest::keyClick(target, key, modifiers);
    }
    void Undo() { Key(Qt::Key_Z, Qt::ControlModifier); }
    void Redo() { Key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier); }
    std::vector<int> Set() { return Doc().SelectedHotSpot.Members(); }
    int Current() { return Doc().SelectedHotSpot.Current(); }
    int Steps() { return window->History().count(); }
};

struct MenuCase {
    const char* name;
    QAction* MainMenuItems::*item;
    std::string after;  // the table's names after the command on {b, d}
    std::vector<int> setAfter;
    int currentAfter;
    const char* caption;
};

void PrintTo(const MenuCase& c, std::ostream* os) { *os << c.name; }

class WindowSetMenuTest : public WindowSetCommandsTest, public ::testing::WithParamInterface<MenuCase> {};

TEST_P(WindowSetMenuTest, ActsOnTheWholeSetAsOneStep) {
    const MenuCase& c = GetParam();
    StartWith(FiveInARow());
    SelectSet({1, 3}, 3);
    ClickMenuItem(M().editMenu, M().*c.item);
    EXPECT_EQ(Names(Doc().HotSpots), c.after);
    EXPECT_EQ(Set(), c.setAfter);
    if (!c.setAfter.empty()) {
        EXPECT_EQ(Current(), c.currentAfter);
    }
    EXPECT_EQ(Steps(), 1);
    EXPECT_EQ(M().undoAction->text(), QString("&Undo ") + c.caption);
    EXPECT_TRUE(Doc().MapModified);
    const std::vector<HotSpot> after = Doc().HotSpots;

    Undo();
    EXPECT_EQ(Doc().HotSpots, FiveInARow());
    EXPECT_EQ(Set(), (std::vector<int>{1, 3}));
    EXPECT_EQ(Current(), 3);
    EXPECT_FALSE(Doc().MapModified);
    Redo();
    EXPECT_EQ(Doc().HotSpots, after);
    EXPECT_EQ(Set(), c.setAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Items, WindowSetMenuTest,
    ::testing::Values(MenuCase{"Delete", &MainMenuItems::deleteAction, "ace", {}, 0, "Delete"},
                      MenuCase{"Cut", &MainMenuItems::cutAction, "ace", {}, 0, "Cut"},
                      MenuCase{"BringToFront", &MainMenuItems::bringToFrontAction, "bdace", {0, 1}, 1,
                               "Bring to Front"},
                      MenuCase{"SendToBack", &MainMenuItems::sendToBackAction, "acebd", {3, 4}, 4, "Send to Back"},
                      MenuCase{"BringForwardOne", &MainMenuItems::bringForwardOneAction, "badce", {0, 2}, 2,
                               "Bring Forward One"},
                      MenuCase{"SendBackwardOne", &MainMenuItems::sendBackwardOneAction, "acbed", {2, 4}, 4,
                               "Send Backward One"}),
    [](const auto& info) { return std::string(info.param.name); });

struct KeyCase {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    std::string after;
};

void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name; }

class WindowSetKeyTest : public WindowSetCommandsTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(WindowSetKeyTest, TheCommandsKeyActsOnTheSet) {
    const KeyCase& c = GetParam();
    StartWith(FiveInARow());
    SelectSet({1, 3}, 3);
    Key(c.key, c.modifiers);
    EXPECT_EQ(Names(Doc().HotSpots), c.after);
    EXPECT_EQ(Steps(), 1);
    Undo();
    EXPECT_EQ(Doc().HotSpots, FiveInARow());
    EXPECT_EQ(Set(), (std::vector<int>{1, 3}));
}

INSTANTIATE_TEST_SUITE_P(
    Keys, WindowSetKeyTest,
    ::testing::Values(KeyCase{"Delete", Qt::Key_Delete, Qt::NoModifier, "ace"},
                      KeyCase{"CtrlX", Qt::Key_X, Qt::ControlModifier, "ace"},
                      KeyCase{"CtrlF", Qt::Key_F, Qt::ControlModifier, "bdace"},
                      KeyCase{"CtrlB", Qt::Key_B, Qt::ControlModifier, "acebd"},
                      KeyCase{"CtrlBracketRight", Qt::Key_BracketRight, Qt::ControlModifier, "badce"},
                      KeyCase{"CtrlBracketLeft", Qt::Key_BracketLeft, Qt::ControlModifier, "acbed"}),
    [](const auto& info) { return std::string(info.param.name); });

// The new stacking commands work on a selection of one too; against the front
// there is nothing to do and no step.
TEST_F(WindowSetCommandsTest, OneForwardAndBackwardOnASelectionOfOne) {
    StartWith(FiveInARow());
    SelectSet({2}, 2);
    Key(Qt::Key_BracketRight, Qt::ControlModifier);
    EXPECT_EQ(Names(Doc().HotSpots), "acbde");
    EXPECT_EQ(Selected(), 1);
    Key(Qt::Key_BracketRight, Qt::ControlModifier);
    Key(Qt::Key_BracketRight, Qt::ControlModifier);
    EXPECT_EQ(Names(Doc().HotSpots), "cabde");
    EXPECT_EQ(Steps(), 2);
    Key(Qt::Key_BracketLeft, Qt::ControlModifier);
    EXPECT_EQ(Names(Doc().HotSpots), "acbde");
    EXPECT_EQ(Steps(), 3);
    EXPECT_EQ(Selected(), 1);
}

TEST_F(WindowSetCommandsTest, TheStackingItemsAreGreyedWithNothingSelected) {
    StartWith(FiveInARow());
    RunIdlePeriod();
    EXPECT_FALSE(M().bringForwardOneAction->isEnabled());
    EXPECT_FALSE(M().sendBackwardOneAction->isEnabled());
    SelectSet({1, 3}, 3);
    EXPECT_TRUE(M().bringForwardOneAction->isEnabled());
    EXPECT_TRUE(M().sendBackwardOneAction->isEnabled());
}

TEST_F(WindowSetCommandsTest, ArrowKeysNudgeTheWholeSetAndARunIsOneStep) {
    StartWith(FiveInARow());
    SelectSet({0, 2, 4}, 2);
    Key(Qt::Key_Right);
    Key(Qt::Key_Right);
    Key(Qt::Key_Down, Qt::ShiftModifier);
    std::vector<HotSpot> expected = FiveInARow();
    for (const std::size_t i : {0u, 2u, 4u}) expected[i] = Shifted(expected[i], 2, 10);
    EXPECT_EQ(Doc().HotSpots, expected);
    EXPECT_EQ(Steps(), 1);
    EXPECT_EQ(M().undoAction->text(), "&Undo Nudge");
    EXPECT_EQ(Set(), (std::vector<int>{0, 2, 4}));
    EXPECT_EQ(QApplication::focusWidget(), Box());
    Undo();
    EXPECT_EQ(Doc().HotSpots, FiveInARow());
    EXPECT_EQ(Set(), (std::vector<int>{0, 2, 4}));
    EXPECT_EQ(Current(), 2);
    // Another set starts a step of its own.
    Key(Qt::Key_Left);
    SelectSet({1, 2}, 1);
    Key(Qt::Key_Left);
    EXPECT_EQ(Steps(), 2);
}

// What a text editor pastes: the lines the HTML map has for them, each ended
// as the map file ends it; the map is not changed.
TEST_F(WindowSetCommandsTest, CopyPutsTheSetsAreaLinesOnTheClipboard) {
    std::vector<HotSpot> table = FiveInARow();
    table[3].Alt = "D & \"d\"";
    table[3].Attributes = {{"title", "Dee"}};
    StartWith(table);
    SelectSet({1, 3}, 1);
    QTest::mouseClick(C().copyButton, Qt::LeftButton);
    const QMimeData* data = Clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    EXPECT_TRUE(data->hasFormat(kHotSpotsMimeType));
    EXPECT_FALSE(data->hasFormat(kHotSpotMimeType));
    EXPECT_EQ(Clipboard()->text().toStdString(),
              "<area shape=\"rect\" coords=\"55,20,85,50\" href=\"b.htm\">\r\n"
              "<area shape=\"rect\" coords=\"145,20,175,50\" href=\"d.htm\" alt=\"D &amp; &quot;d&quot;\" "
              "title=\"Dee\">\r\n");
    EXPECT_EQ(HotSpotsOnClipboard(), (std::vector<HotSpot>{table[1], table[3]}));
    EXPECT_EQ(Doc().HotSpots, table);
    EXPECT_EQ(Steps(), 0);
    EXPECT_FALSE(Doc().MapModified);
}

TEST_F(WindowSetCommandsTest, PasteOfSeveralPutsThemAtTheFrontSelectedAsOneStep) {
    StartWith(FiveInARow());
    SelectSet({1, 3}, 3);
    Key(Qt::Key_C, Qt::ControlModifier);
    SelectSet({4}, 4);
    Key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Names(Doc().HotSpots), "bdabcde");
    EXPECT_EQ(Set(), (std::vector<int>{0, 1}));
    EXPECT_EQ(Current(), 0);
    EXPECT_EQ(Steps(), 1);
    EXPECT_EQ(M().undoAction->text(), "&Undo Paste");
    Undo();
    EXPECT_EQ(Doc().HotSpots, FiveInARow());
    EXPECT_EQ(Set(), (std::vector<int>{4}));
    Redo();
    EXPECT_EQ(Names(Doc().HotSpots), "bdabcde");
}

// Cut in one map, Paste after another map was opened: the clipboard's bytes
// bring the HotSpots whole, also into a window that never copied anything.
TEST_F(WindowSetCommandsTest, SeveralOnTheClipboardFromElsewhereArePastedWhole) {
    StartWith(FiveInARow());
    std::vector<HotSpot> foreign = {MakeRect(1, 1, 9, 9, "x.htm"), MakeRect(2, 2, 8, 8, "y.htm")};
    foreign[1].Alt = "";
    foreign[1].Attributes = {{"target", "_top"}};
    auto* data = new QMimeData;
    data->setData(kHotSpotsMimeType, QByteArray::fromStdString(EncodeHotSpots(foreign)));
    Clipboard()->setMimeData(data);
    RunIdlePeriod();
    EXPECT_TRUE(C().pasteButton->isEnabled());
    QTest::mouseClick(C().pasteButton, Qt::LeftButton);
    ASSERT_EQ(Doc().HotSpots.size(), 7u);
    EXPECT_EQ(Doc().HotSpots[0], foreign[0]);
    EXPECT_EQ(Doc().HotSpots[1], foreign[1]);
    EXPECT_EQ(Set(), (std::vector<int>{0, 1}));
}

TEST_F(WindowSetCommandsTest, PasteOfSeveralWithoutRoomIsRefusedAndChangesNothing) {
    StartWith({});
    std::vector<HotSpot> full(static_cast<std::size_t>(kMaxHotSpots - 1), MakeRect(1, 1, 5, 5, "f"));
    Doc().HotSpots = full;
    window->RebuildBuffer();
    auto* data = new QMimeData;
    data->setData(kHotSpotsMimeType,
                  QByteArray::fromStdString(EncodeHotSpots({MakeRect(1, 1, 9, 9, "x"), MakeRect(2, 2, 8, 8, "y")})));
    Clipboard()->setMimeData(data);
    Box()->setFocus(Qt::OtherFocusReason);
    RunIdlePeriod();
    Key(Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(prompts->errors.size(), 1u);
    EXPECT_TRUE(prompts->errors[0].contains("room for only 1 more")) << prompts->errors[0].toStdString();
    EXPECT_EQ(Doc().HotSpots.size(), full.size());
    EXPECT_EQ(Steps(), 0);
    EXPECT_FALSE(Doc().MapModified);
}

// Copy of one is as it always was: the one HotSpot's type and its line alone.
TEST_F(WindowSetCommandsTest, CopyOfOneAfterSeveralPutsOneAgain) {
    StartWith(FiveInARow());
    SelectSet({1, 3}, 3);
    Key(Qt::Key_C, Qt::ControlModifier);
    SelectSet({2}, 2);
    Key(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(Clipboard()->text().toStdString(), "<area shape=\"rect\" coords=\"100,20,130,50\" href=\"c.htm\">");
    EXPECT_FALSE(Clipboard()->mimeData()->hasFormat(kHotSpotsMimeType));
    Key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Names(Doc().HotSpots), "cabcde");
    EXPECT_EQ(Selected(), 0);
    EXPECT_EQ(Doc().SelectedHotSpot.Count(), 1);
}

TEST_F(WindowSetCommandsTest, TheUrlFieldShowsTheSharedUrlElseNothingAndTypingSetsAll) {
    std::vector<HotSpot> table = FiveInARow();
    table[1].URL = table[3].URL = "same.htm";
    StartWith(table);
    SelectSet({1, 3}, 3);
    EXPECT_EQ(C().hotSpotUrlField->text(), "same.htm");
    SelectSet({0, 1, 3}, 3);
    EXPECT_EQ(C().hotSpotUrlField->text(), "");
    EXPECT_TRUE(C().hotSpotUrlField->isEnabled());
    // Showing the empty text stored nothing.
    EXPECT_EQ(Doc().HotSpots, table);

    QTest::mouseClick(C().hotSpotUrlField, Qt::LeftButton);
    QTest::keyClicks(C().hotSpotUrlField, "all.htm");
    for (const int i : {0, 1, 3}) EXPECT_EQ(Doc().URL(i), "all.htm") << i;
    EXPECT_EQ(Doc().URL(2), "c.htm");
    EXPECT_EQ(Steps(), 1);
    EXPECT_EQ(M().undoAction->text(), "&Undo HotSpot URL");
    EXPECT_EQ(Set(), (std::vector<int>{0, 1, 3}));
    Undo();
    EXPECT_EQ(Doc().HotSpots, table);
    EXPECT_EQ(C().hotSpotUrlField->text(), "");
    Redo();
    EXPECT_EQ(C().hotSpotUrlField->text(), "all.htm");
}

TEST_F(WindowSetCommandsTest, TheAltTextFieldShowsTheSharedTextElseNothingAndTypingSetsAll) {
    std::vector<HotSpot> table = FiveInARow();
    table[0].Alt = "Shared";
    table[2].Alt = "Shared";
    table[4].Alt = "Own";
    StartWith(table);
    SelectSet({0, 2}, 0);
    EXPECT_EQ(C().altTextField->text(), "Shared");
    SelectSet({0, 2, 4}, 0);
    EXPECT_EQ(C().altTextField->text(), "");

    QTest::mouseClick(C().altTextField, Qt::LeftButton);
    QTest::keyClicks(C().altTextField, "Area");
    for (const int i : {0, 2, 4}) EXPECT_EQ(Doc().HotSpots[static_cast<std::size_t>(i)].Alt, "Area") << i;
    EXPECT_EQ(Doc().HotSpots[1].Alt, std::nullopt);
    EXPECT_EQ(Steps(), 1);
    EXPECT_EQ(M().undoAction->text(), "&Undo Alt Text");
    Undo();
    EXPECT_EQ(Doc().HotSpots, table);
}

// With several selected, Scale Map scales those alone, about the top left
// corner of the box around them, to the size given for that box; the dialog
// says so. One step, whose undo gives back the map and the set.
TEST_F(WindowSetCommandsTest, ScaleMapWithSeveralSelectedScalesThoseAboutTheirBox) {
    StartWith(FiveInARow());
    SelectSet({1, 3}, 1);  // b 55,20 85,50 and d 145,20 175,50: the box 55,20 to 175,50
    std::string title;
    std::string scope;
    int shownWidth = 0;
    ModalScript script;
    script.On<ScaleMapDialog>("scale selected", [&](ScaleMapDialog* d) {
        title = d->windowTitle().toStdString();
        scope = d->scopeLabel->text().toStdString();
        shownWidth = d->widthField->value();
        d->keepAspectRatioBox->setChecked(false);
        d->widthField->setValue(60);  // half the width, the height as it is
        d->okButton->click();
    });
    ClickMenuItem(M().editMenu, M().scaleMapAction);
    ASSERT_TRUE(script.AllStepsRan()) << script.Report();
    EXPECT_EQ(title, "Scale Selected HotSpots");
    EXPECT_NE(scope.find("the 2 selected HotSpots"), std::string::npos) << scope;
    EXPECT_NE(scope.find("(55, 20)"), std::string::npos) << scope;
    EXPECT_EQ(shownWidth, 120);
    EXPECT_EQ(Shapes(Doc().HotSpots),
              (std::vector<std::string>{"r 10,20 40,50 a.htm", "r 55,20 70,50 b.htm", "r 100,20 130,50 c.htm",
                                        "r 100,20 115,50 d.htm", "r 190,20 220,50 e.htm"}));
    EXPECT_EQ(Steps(), 1);
    EXPECT_EQ(M().undoAction->text(), "&Undo Scale HotSpots");
    // After the dialog the window is the active one again, as on a desktop.
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    SelectSet({0}, 0);
    Undo();
    EXPECT_EQ(Doc().HotSpots, FiveInARow());
    EXPECT_EQ(Set(), (std::vector<int>{1, 3}));
}

// With one selected it is the whole map's Scale Map, as it always was.
TEST_F(WindowSetCommandsTest, ScaleMapWithOneSelectedScalesTheWholeMap) {
    StartWith(FiveInARow());
    SelectSet({1}, 1);
    std::string title;
    bool scopeShown = true;
    ModalScript script;
    script.On<ScaleMapDialog>("scale map", [&](ScaleMapDialog* d) {
        title = d->windowTitle().toStdString();
        scopeShown = d->scopeLabel->isVisible();
        d->percentageField->selectAll();
        QTest::keyClicks(d->percentageField, "200");
        d->okButton->click();
    });
    ClickMenuItem(M().editMenu, M().scaleMapAction);
    ASSERT_TRUE(script.AllStepsRan()) << script.Report();
    EXPECT_EQ(title, "Scale Map");
    EXPECT_FALSE(scopeShown);
    EXPECT_EQ(Doc().HotSpots[0].Coords, (std::vector<std::int16_t>{20, 40, 80, 100}));
    EXPECT_EQ(M().undoAction->text(), "&Undo Scale Map");
}

// Rows chosen in the HotSpot list with Ctrl+click make the set the commands
// act on; the fields and the stacking follow it.
TEST_F(WindowSetCommandsTest, ASetChosenInTheHotSpotListIsTheOneTheCommandsTake) {
    std::vector<HotSpot> table = FiveInARow();
    table[1].Alt = table[4].Alt = "Both";
    StartWith(table);
    QListView* list = window->hotSpotListDock()->View();
    const auto row = [&](int r) { return list->visualRect(window->hotSpotListModel()->index(r, 0)).center(); };
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row(1));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier, row(4));
    RunIdlePeriod();
    ASSERT_EQ(Set(), (std::vector<int>{1, 4}));
    EXPECT_EQ(C().altTextField->text(), "Both");
    EXPECT_EQ(C().hotSpotUrlField->text(), "");
    ClickMenuItem(M().editMenu, M().bringToFrontAction);
    EXPECT_EQ(Names(Doc().HotSpots), "beacd");
    EXPECT_EQ(Set(), (std::vector<int>{0, 1}));
    EXPECT_EQ(Steps(), 1);
}

// Select All, then Delete: the map is empty in one step, and undo brings every
// HotSpot back, all selected.
TEST_F(WindowSetCommandsTest, SelectAllThenDeleteIsOneStep) {
    StartWith(FiveInARow());
    Box()->setFocus(Qt::OtherFocusReason);
    RunIdlePeriod();
    ClickMenuItem(M().editMenu, M().selectAllAction);
    ASSERT_EQ(Doc().SelectedHotSpot.Count(), 5);
    ClickMenuItem(M().editMenu, M().deleteAction);
    EXPECT_TRUE(Doc().HotSpots.empty());
    EXPECT_EQ(Steps(), 1);
    window->onUndo();
    EXPECT_EQ(Doc().HotSpots, FiveInARow());
    EXPECT_EQ(Doc().SelectedHotSpot.Count(), 5);
}

}  // namespace
}  // namespace quorvel::testsupport
