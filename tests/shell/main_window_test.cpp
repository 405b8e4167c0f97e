// The main window through its real widgets: the controls and the menu, the
// resize rule, the enabling after idle periods, the choice of tool, the title
// bar, the question about unsaved changes, Open Image and the help key.
#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>

#include <gmock/gmock.h>

#include <functional>
#include <iterator>

#include "editing/map_canvas.h"
#include "main_window_fixture.h"
#include "shell/map_list_dialog.h"
#include "shell/source_dialog.h"
#include "platform/help_viewer.h"
#include "shell/about_dialog.h"
#include "shell/hint_dialog.h"
#include "shell/message_box_prompts.h"
#include "shell/save_map_dialog.h"
#include "shell/url_list_dialog.h"
#include "support/example_map.h"
#include "support/map_file_steps.h"
#include "support/modal_script.h"

namespace quorvel::testsupport {
namespace {

using ::testing::HasSubstr;

// ---- Controls and menu ----

TEST_F(MainWindowTest, MenuItemsHaveTheirCaptionsShortcutsAndChecks) {
    // An empty shortcut string stands for an item that must have no key at all. The field is not
    // allowed to be null, because the check below reads its first character.
    struct Item {
        QAction* action;
        const char* caption;
        const char* shortcut;
    };
    // No Start() here: the captions and keys must be in place as soon as the constructor has run,
    // before the window is shown.
    const MainMenuItems& m = M();
    const Item items[] = {
        {m.openImageAction, "Open &Image...", "Ctrl+Shift+O"}, {m.newMapAction, "&New Map", "Ctrl+N"},
        {m.openMapAction, "&Open Map...", "Ctrl+O"},     {m.saveMapAction, "&Save Map", "Ctrl+S"},
        {m.saveMapAsAction, "Save Map &As...", "Ctrl+Shift+S"}, {m.closeMapAction, "C&lose Map", "Ctrl+W"},
        {m.exitAction, "E&xit", "Ctrl+Q"},               {m.cutAction, "Cu&t", "Ctrl+X"},
        {m.undoAction, "&Undo", "Ctrl+Z"},         {m.redoAction, "&Redo", "Ctrl+Shift+Z"},
        {m.copyAction, "&Copy", "Ctrl+C"},         {m.pasteAction, "&Paste", "Ctrl+V"},
        {m.deleteAction, "&Delete", "Ctrl+Del"},   {m.bringToFrontAction, "Bring to &Front", "Ctrl+F"},
        {m.sendToBackAction, "Send to &Back", "Ctrl+B"}, {m.scaleMapAction, "Scale &Map...", ""},
        {m.sourceAction, "S&ource", ""},
        {m.moveEditAction, "&Move/Edit", ""},      {m.polygonAction, "&Polygon", ""},
        {m.rectangleAction, "&Rectangle", ""},     {m.circleAction, "&Circle", ""},
        {m.addPointsAction, "&Add Points", ""},    {m.removePointsAction, "R&emove Points", ""},
        {m.showHintsAction, "&Show Hints", ""},    {m.contentsAction, "&Contents", ""},
        {m.licenseAgreementAction, "&License Agreement", ""}, {m.aboutAction, "&About", ""},
    };
    // Each item answers the key it always had (none: no key at all).
    for (const Item& item : items) {
        // The "&" belongs to the compared text, so moving a mnemonic to another letter fails here
        // even if the menu would still read the same.
        EXPECT_EQ(item.action->text(), item.caption);
        // An item with a key is searched for it rather than compared, because it may carry
        // several; Redo, for one, must hold both Ctrl+Shift+Z and Ctrl+Y.
        if (*item.shortcut == '\0')
            EXPECT_TRUE(item.action->shortcuts().isEmpty()) << item.caption;
        else
            EXPECT_TRUE(item.action->shortcuts().contains(QKeySequence(item.shortcut))) << item.caption;
    }
    // Redo answers Ctrl+Y as well.
    EXPECT_TRUE(m.redoAction->shortcuts().contains(QKeySequence("Ctrl+Y")));
}

// The desktop's own keys for a command come first (the menu shows the first);
// the keys of old are kept beside them.
TEST_F(MainWindowTest, ItemsAnswerTheDesktopsStandardKeysFirst) {
    const MainMenuItems& m = M();
    // The table pairs items with Qt's platform-neutral names for the commands, so the expected
    // keys come from the platform the test runs on and are not spelled out here.
    const std::pair<QAction*, QKeySequence::StandardKey> items[] = {
        {m.newMapAction, QKeySequence::New},     {m.openMapAction, QKeySequence::Open},
        {m.saveMapAction, QKeySequence::Save},   {m.saveMapAsAction, QKeySequence::SaveAs},
        {m.closeMapAction, QKeySequence::Close}, {m.exitAction, QKeySequence::Quit},
        {m.undoAction, QKeySequence::Undo},      {m.redoAction, QKeySequence::Redo},
        {m.cutAction, QKeySequence::Cut},        {m.copyAction, QKeySequence::Copy},
        {m.pasteAction, QKeySequence::Paste},    {m.deleteAction, QKeySequence::Delete},
        {m.zoomInAction, QKeySequence::ZoomIn},  {m.zoomOutAction, QKeySequence::ZoomOut},
    };
    // Counts the commands for which the platform has a key. If it had none at all, the loop would
    // compare empty lists with empty lists and pass without proving anything.
    int withDesktopKeys = 0;
    for (const auto& [action, standard] : items) {
        // A desktop may have no key for a command (Save As on some): then
        // the item keeps the one it always had, checked above.
        const QList<QKeySequence> desktops = QKeySequence::keyBindings(standard);
        if (!desktops.isEmpty()) ++withDesktopKeys;
        // The platform's keys must be the first shortcuts and in the platform's order. With two
        // bindings, mid(0, 2) takes the first two shortcuts and leaves out extra ones behind them;
        // with none, both sides are empty.
        EXPECT_EQ(action->shortcuts().mid(0, desktops.size()), desktops) << action->text().toStdString();
    }
    // The table has 14 commands, so at least 11 of them must have a platform key.
    EXPECT_GT(withDesktopKeys, 10);  // the platform does offer its keys here
    QStringList bar;
    // The bar returns its actions in the order they are shown, so this fixes the order of the
    // menus as well as their captions.
    for (QAction* top : window->menuBar()->actions()) bar << top->text();
    EXPECT_EQ(bar, QStringList({"&File", "&Edit", "&View", "S&ource", "&Check", "&Tools", "&Help"}));
    EXPECT_EQ(m.sourceAction->menu(), nullptr);  // a command, no submenu
    EXPECT_TRUE(m.moveEditAction->isChecked());
    EXPECT_TRUE(m.showHintsAction->isChecked());
    // Move/Edit is the tool checked from the start, so the other tool items must be unchecked
    // before anything has been clicked.
    for (QAction* item : {m.polygonAction, m.rectangleAction, m.circleAction, m.addPointsAction, m.removePointsAction})
        EXPECT_FALSE(item->isChecked());
}

// The letter after "&" of a text, lower case; none for a text without one.
QChar MnemonicOf(const QString& text) {
    // The bound leaves out the last character: an "&" at the very end has no letter after it. An
    // empty text never enters the loop, as 0 + 1 < 0 is false.
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != '&') continue;
        if (text[i + 1] == '&') {
            // "&&" is Qt's way to show a plain ampersand. Both characters are stepped over, here
            // and by the loop, so the second is not taken for a mnemonic: "Save && E&xit" gives x
            // and not a space.
            ++i;
            continue;
        }
        return text[i + 1].toLower();
    }
    // The null character is the key under which the test below gathers the texts without a
    // mnemonic.
    return {};
}

// Alt and a letter reach one control of the window: the menu bar's items and
// the labels of the fields share no letter (Alt+S is the HotSpot URL field's,
// Source takes Alt+O).
TEST_F(MainWindowTest, NoTwoControlsShareAnAltLetter) {
    StartWithMap();
    // The texts are kept, not just counted, so that a failure can print the captions that share a
    // letter.
    std::map<QChar, QStringList> owners;
    for (QAction* top : window->menuBar()->actions()) owners[MnemonicOf(top->text())] << top->text();
    for (QLabel* label : window->findChildren<QLabel*>()) {
        // findChildren also goes through child windows, whose Alt letters do not compete with
        // those of this window, hence the test of window(). A label without a buddy has nowhere to
        // send the keyboard, so its text does not count.
        if (label->window() == window.get() && label->buddy()) owners[MnemonicOf(label->text())] << label->text();
    }
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        if (button->window() == window.get()) owners[MnemonicOf(button->text())] << button->text();
    }
    // Texts without a mnemonic, such as those of buttons that show just an icon, share the null
    // key and would otherwise be reported as a clash.
    owners.erase(QChar());
    for (const auto& [letter, texts] : owners) EXPECT_EQ(texts.size(), 1) << texts.join(", ").toStdString();
    // A letter nobody owns gives an empty list here, so a lost mnemonic fails the comparison
    // instead of stopping the test.
    EXPECT_EQ(owners[QChar('s')], QStringList({"Hot&Spot URL:"}));
    EXPECT_EQ(owners[QChar('o')], QStringList({"S&ource"}));

    // Alt+S takes the keyboard to the HotSpot URL field of the HotSpot clicked.
    testing::AddExampleHotSpots(Doc());
    // The HotSpots went straight into the model and were not drawn with the mouse, so the window
    // is asked to rebuild before the canvas is clicked.
    window->RebuildBuffer();
    // The new map left Move/Edit as the active tool, so this click selects the HotSpot under the
    // point. The field is enabled in the idle period that follows, and Alt+S could not focus it
    // while disabled.
    QTest::mouseClick(C().canvas, Qt::LeftButton, {}, QPoint(50, 50));
    RunIdlePeriod();
    ASSERT_TRUE(C().hotSpotUrlField->isEnabled());
    // The keyboard is put into another field first; otherwise the last check could pass without
    // Alt+S having done anything.
    C().defaultUrlField->setFocus();
    QTest::keyClick(window.get(), Qt::Key_S, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), C().hotSpotUrlField);
}

TEST_F(MainWindowTest, ButtonsShowTheirHintsAndTakeNoFocus) {
    const MainWindowControls& c = C();
    // The position of a palette button is also the number of its tool, as ExpectTool uses it: 0 is
    // Move/Edit, 5 is Remove Points. Reordering the palette changes what ActiveTool() must return.
    const std::pair<QToolButton*, const char*> hints[] = {
        {c.openImageButton, "Open Image File"}, {c.newMapButton, "New Image Map"},   {c.openMapButton, "Open Image Map"},
        {c.saveMapButton, "Save Image Map"},  {c.cutButton, "Cut"},             {c.copyButton, "Copy"},
        {c.pasteButton, "Paste"},           {c.bringToFrontButton, "Bring to Front"},  {c.sendToBackButton, "Send to Back"},
        {c.defaultUrlListButton, "URL List"},       {c.hotSpotUrlListButton, "URL List"},       {c.toolButtons()[0], "Move/Edit"},
        {c.toolButtons()[1], "Polygon"}, {c.toolButtons()[2], "Rectangle"}, {c.toolButtons()[3], "Circle"},
        {c.toolButtons()[4], "Add Points to Polygon"}, {c.toolButtons()[5], "Remove Points from Polygon"},
        {c.toolButtons()[6], "Trace Region"},
    };
    for (const auto& [button, hint] : hints) {
        EXPECT_EQ(button->toolTip(), hint) << button->objectName().toStdString();
        // With NoFocus a click on a button leaves the keyboard in the field being edited.
        EXPECT_EQ(button->focusPolicy(), Qt::NoFocus);
        EXPECT_FALSE(button->icon().isNull());
    }
    // One icon for both URL List buttons: its pictures are drawn once.
    EXPECT_EQ(c.defaultUrlListButton->icon().cacheKey(), c.hotSpotUrlListButton->icon().cacheKey());
    // In an exclusive group one tool button stays down: checking another releases it, and clicking
    // it again does not.
    EXPECT_TRUE(c.toolGroup->exclusive());
    EXPECT_EQ(c.toolGroup->checkedButton(), c.toolButtons()[0]);
    EXPECT_EQ(c.defaultUrlLabel->text(), "&Default URL:");
    // The buddy is what makes a label's Alt letter work: Qt hands the keyboard to that widget. The
    // text alone would just underline the letter.
    EXPECT_EQ(c.defaultUrlLabel->buddy(), c.defaultUrlField);
    EXPECT_EQ(c.hotSpotUrlLabel->text(), "Hot&Spot URL:");
    EXPECT_EQ(c.hotSpotUrlLabel->buddy(), c.hotSpotUrlField);
    EXPECT_EQ(c.altTextLabel->text(), "&Alt Text:");
    EXPECT_EQ(c.altTextLabel->buddy(), c.altTextField);
    EXPECT_EQ(c.drawingScrollArea->widget(), c.canvas);
    // This is the size of the canvas before any picture is loaded; afterwards it takes the size of
    // the picture.
    EXPECT_EQ(c.canvas->size(), QSize(400, 150));
    EXPECT_EQ(ShownTitle(), "Quorvel");
}

// ---- Dialogs, made at their first use ----

// Nothing shows a dialog before the user asks for one, not even with hints on
// (New Map after the start-up picture shows no hint), so neither the window
// nor its start-up makes any.
TEST_F(MainWindowTest, TheStartUpMakesNoDialog) {
    // findChildren walks the whole object tree and finds dialogs whether shown or hidden, so a
    // dialog made early fails the test even if nobody ever sees it.
    EXPECT_TRUE(window->findChildren<QDialog*>().isEmpty());
    StartWithMap();
    // The second search means something only with hints on: with them off, a new map would have no
    // reason to make the hint dialog.
    ASSERT_TRUE(window->Help().ShowHints);
    EXPECT_TRUE(window->findChildren<QDialog*>().isEmpty());
}

// Each dialog is made once, as a child of the window, and that one is handed
// out from then on, so that what it remembers carries over between showings.
TEST_F(MainWindowTest, EachDialogIsMadeOnceAsAChildOfTheWindow) {
    // The table holds functions and not pointers because calling the accessor is what makes the
    // dialog. Building the table therefore makes none, and each can be asked for twice.
    const std::pair<const char*, std::function<QDialog*()>> dialogs[] = {
        {"map list", [this] { return window->mapListDialog(); }},
        {"Save Map As", [this] { return window->saveMapDialog(); }},
        {"Map Source", [this] { return window->sourceDialog(); }},
        {"URL List", [this] { return window->Urls().urlListDialog(); }},
        {"About", [this] { return window->Help().aboutDialog(); }},
        {"hints", [this] { return window->Help().hintWindow(); }},
    };
    for (const auto& [name, dialog] : dialogs) {
        SCOPED_TRACE(name);
        // The first call makes the dialog. The second call, at the end of the loop, must return
        // the same pointer, or what the user left in the dialog would be lost.
        QDialog* made = dialog();
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->parent(), window.get());
        EXPECT_FALSE(made->isVisible());
        EXPECT_EQ(dialog(), made);
    }
    // Six accessors must have led to six dialogs. Two accessors sharing one, or an accessor that
    // makes a further dialog on the side, would change the number.
    EXPECT_EQ(window->findChildren<QDialog*>().size(), qsizetype(std::size(dialogs)));
}

// ---- onClientResized ----

TEST_F(MainWindowTest, ControlsFollowTheClientArea) {
    Start();
    const MainWindowControls& c = C();
    // The numbers fit together: the URL field ends at 98 + 444 = 542, where its list button
    // begins, and the drawing frame reaches the client's corner, 30 + 569 = 599 and 115 + 310 =
    // 425.
    EXPECT_EQ(c.client->size(), QSize(599, 425));  // the design size
    EXPECT_EQ(c.defaultUrlField->geometry(), QRect(98, 5, 444, 20));
    EXPECT_EQ(c.altTextField->geometry(), QRect(98, 59, 444, 20));
    EXPECT_EQ(c.drawingFrame->geometry(), QRect(30, 115, 569, 310));
    EXPECT_EQ(c.defaultUrlListButton->geometry(), QRect(542, 5, 20, 20));

    // resize() sets the size of the whole window, but the expected numbers are for the client
    // area. The difference, which holds the menu bar, is added so that the client comes out at
    // exactly 600 by 500.
    const QSize frame = window->size() - c.client->size();
    window->resize(QSize(600, 500) + frame);
    QCoreApplication::processEvents();
    // The positions below are worked out from this size, so the test stops here if the window did
    // not take it.
    ASSERT_EQ(c.client->size(), QSize(600, 500));
    // The client grew by one pixel in width, from 599 to 600, so the fields go from 444 to 445 and
    // the list buttons beside them move from 542 to 543.
    EXPECT_EQ(c.defaultUrlField->width(), 445);
    EXPECT_EQ(c.hotSpotUrlField->width(), 445);
    EXPECT_EQ(c.altTextField->width(), 445);
    EXPECT_EQ(c.defaultUrlListButton->x(), 543);
    EXPECT_EQ(c.hotSpotUrlListButton->x(), 543);
    EXPECT_EQ(c.toolPalette->height(), 470);
    // The frame keeps its left and top edge and takes up the rest: 600 - 30 = 570 wide and 500 -
    // 115 = 385 high.
    EXPECT_EQ(c.drawingFrame->size(), QSize(570, 385));
    EXPECT_EQ(c.urlPanel->width(), 570);
    EXPECT_EQ(c.drawingFrame->pos(), QPoint(30, 115));
    // rect() starts at 0, 0 and geometry() is given in the parent's coordinates, so the two can be
    // compared with the scroll area lying inside the frame.
    EXPECT_TRUE(c.drawingFrame->rect().contains(c.drawingScrollArea->geometry()));
    // Of the frame's 570 pixels at most 4 may go to its border.
    EXPECT_GE(c.drawingScrollArea->width(), 566);
}

// ---- AppIdle, onFileMenuOpening, onToolsMenuOpening ----

TEST_F(MainWindowTest, BeforeTheFirstIdlePeriodTheControlsKeepTheirDesignState) {
    // The window has not been shown and no event loop has run, so nothing has yet adjusted the
    // controls to the state of the document.
    for (QToolButton* b : C().toolButtons()) EXPECT_TRUE(b->isEnabled());
    EXPECT_TRUE(C().saveMapButton->isEnabled());
    EXPECT_TRUE(C().defaultUrlField->isEnabled());
}

TEST_F(MainWindowTest, WithoutAPictureOnlyOpenImageIsAvailableAfterAnIdlePeriod) {
    Start();  // the start-up Open Image dialog is cancelled
    const MainWindowControls& c = C();
    EXPECT_FALSE(Doc().ImageLoaded);
    for (QToolButton* b : c.toolButtons()) EXPECT_FALSE(b->isEnabled());
    // The type of the list is spelled out because fields and buttons have different pointer types,
    // from which the compiler could not deduce a common one.
    for (QWidget* w : std::initializer_list<QWidget*>{c.defaultUrlField, c.defaultUrlListButton, c.saveMapButton, c.newMapButton, c.openMapButton, c.hotSpotUrlField, c.altTextField,
                                                      c.hotSpotUrlListButton, c.cutButton, c.copyButton, c.pasteButton, c.bringToFrontButton,
                                                      c.sendToBackButton})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    // Source sits on the menu bar itself and has no menu whose opening could refresh it, so the
    // idle period must already have disabled it.
    EXPECT_FALSE(M().sourceAction->isEnabled());
    EXPECT_TRUE(c.openImageButton->isEnabled());

    // The File items are looked at after the menu has been opened, because its opening is when
    // their state is brought up to date.
    OpenMenu(M().fileMenu);
    EXPECT_TRUE(M().openImageAction->isEnabled());
    EXPECT_TRUE(M().exitAction->isEnabled());
    for (QAction* a : {M().newMapAction, M().openMapAction, M().saveMapAction, M().saveMapAsAction, M().closeMapAction})
        EXPECT_FALSE(a->isEnabled()) << a->text().toStdString();
    OpenMenu(M().toolsMenu);
    for (QAction* a : M().toolActions()) EXPECT_FALSE(a->isEnabled());
}

TEST_F(MainWindowTest, AMapEnablesItsCommandsAndASelectionItsOwn) {
    StartWithMap();
    const MainWindowControls& c = C();
    for (QToolButton* b : c.toolButtons()) EXPECT_TRUE(b->isEnabled());
    for (QWidget* w : std::initializer_list<QWidget*>{c.defaultUrlField, c.defaultUrlListButton, c.saveMapButton, c.newMapButton, c.openMapButton})
        EXPECT_TRUE(w->isEnabled()) << w->objectName().toStdString();
    EXPECT_TRUE(M().sourceAction->isEnabled());
    // There is a map but no selected HotSpot, so the commands that work on a selection must still
    // be off. The Paste button is in none of this test's lists, so nothing is said about it here.
    for (QWidget* w : std::initializer_list<QWidget*>{c.hotSpotUrlField, c.hotSpotUrlListButton, c.altTextField, c.cutButton, c.copyButton, c.bringToFrontButton, c.sendToBackButton})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();

    ASSERT_TRUE(Doc().AppendHotSpot(HotSpotKind::Rectangle, {10, 10, 50, 50}, -1));  // selects it
    // The HotSpot was added through the model, which leaves the buttons as they were; they follow
    // in the next idle period.
    RunIdlePeriod();
    for (QWidget* w : std::initializer_list<QWidget*>{c.hotSpotUrlField, c.hotSpotUrlListButton, c.altTextField, c.cutButton, c.copyButton, c.bringToFrontButton, c.sendToBackButton})
        EXPECT_TRUE(w->isEnabled()) << w->objectName().toStdString();

    OpenMenu(M().fileMenu);
    for (QAction* a : {M().newMapAction, M().openMapAction, M().saveMapAction, M().saveMapAsAction, M().closeMapAction}) EXPECT_TRUE(a->isEnabled());
    OpenMenu(M().toolsMenu);
    for (QAction* a : M().toolActions()) EXPECT_TRUE(a->isEnabled());
}

TEST_F(MainWindowTest, ClearingTheSelectionEmptiesAndDisablesTheHotSpotUrlField) {
    StartWithMap();
    ASSERT_TRUE(Doc().AppendHotSpot(HotSpotKind::Rectangle, {10, 10, 50, 50}, -1));
    window->SetHotSpotUrlText("http://example.org/");
    // The first idle period is the counter-check: with a HotSpot selected the text must survive
    // it. Without this, a field emptied in every idle period would pass as well.
    RunIdlePeriod();
    EXPECT_EQ(C().hotSpotUrlField->text(), "http://example.org/");
    // The selection is cleared in the model and the field is not touched, so the idle period must
    // find the change by itself.
    Doc().SelectedHotSpot = kNoSelection;
    RunIdlePeriod();
    EXPECT_TRUE(C().hotSpotUrlField->text().isEmpty());
    EXPECT_FALSE(C().hotSpotUrlField->isEnabled());
}

TEST_F(MainWindowTest, ShowHintsIsCheckedExactlyWhenHintsAreOn) {
    Start();
    OpenMenu(M().toolsMenu);
    EXPECT_TRUE(M().showHintsAction->isChecked());  // a profile without the setting: on
    // The setting is changed behind the menu's back; the check mark must follow when the menu is
    // next opened. SetUp removed the stored profile, so the test begins with hints on.
    window->Help().ShowHints = false;
    OpenMenu(M().toolsMenu);
    EXPECT_FALSE(M().showHintsAction->isChecked());
}

// ---- Tool selection ----

void ExpectTool(MainWindow& window, int tool) {
    // Three things must agree: the window's active tool, the check in the menu and the button that
    // is down. For tool 3, item 3 and button 3 must be checked and numbers 0, 1, 2, 4 and 5 must
    // not.
    EXPECT_EQ(window.ActiveTool(), tool);
    const auto items = window.Menu().toolActions();
    // Six tools are in both the menu and the palette. The palette's seventh button, Trace Region,
    // lies outside this comparison.
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(items[static_cast<std::size_t>(i)]->isChecked(), i == tool) << "menu item " << i;
        EXPECT_EQ(window.Controls().toolButtons()[static_cast<std::size_t>(i)]->isChecked(), i == tool)
            << "button " << i;
    }
}

TEST_F(MainWindowTest, ChoosingAToolFromTheMenuOrThePaletteKeepsBothInStep) {
    // A map is needed because the tools are disabled without a picture, and a click on a disabled
    // item or button chooses nothing.
    StartWithMap();
    ExpectTool(*window, 0);
    ClickMenuItem(M().toolsMenu, M().polygonAction);
    ExpectTool(*window, 1);
    // A checkable item standing alone would lose its check when clicked again. Choosing the active
    // tool a second time must leave it chosen.
    ClickMenuItem(M().toolsMenu, M().polygonAction);  // the active tool again
    ExpectTool(*window, 1);
    // The Tools menu is not opened between this click and the check, so the palette must pass the
    // choice on to the menu at once and not at the menu's next opening.
    QTest::mouseClick(C().toolButtons()[3], Qt::LeftButton);
    ExpectTool(*window, 3);
    QTest::mouseClick(C().toolButtons()[3], Qt::LeftButton);
    ExpectTool(*window, 3);
    ClickMenuItem(M().toolsMenu, M().removePointsAction);
    ExpectTool(*window, 5);
    QTest::mouseClick(C().toolButtons()[4], Qt::LeftButton);
    ExpectTool(*window, 4);
    ClickMenuItem(M().toolsMenu, M().moveEditAction);
    ExpectTool(*window, 0);
}

TEST_F(MainWindowTest, NewMapAndCloseMapReturnToMoveEdit) {
    StartWithMap();
    // Another tool is chosen first; otherwise Move/Edit would be active anyway and the return to
    // it would show nothing.
    QTest::mouseClick(C().toolButtons()[2], Qt::LeftButton);
    ExpectTool(*window, 2);
    // The map has no unsaved changes, so no answer is queued. Should New Map ask after all,
    // ScriptedPrompts fails the test.
    ClickMenuItem(M().fileMenu, M().newMapAction);
    ExpectTool(*window, 0);
    QTest::mouseClick(C().toolButtons()[5], Qt::LeftButton);
    ClickMenuItem(M().fileMenu, M().closeMapAction);
    ExpectTool(*window, 0);
}

// ---- Title bar and the document commands ----

TEST_F(MainWindowTest, TitleFollowsTheDocument) {
    Start();
    EXPECT_EQ(ShownTitle(), "Quorvel");
    // Start() has used up its one queued choice. With the queue empty, ScriptedPrompts answers the
    // dialog with no file, which is Cancel.
    QTest::mouseClick(C().openImageButton, Qt::LeftButton);  // Open Image, cancelled
    EXPECT_EQ(ShownTitle(), "Quorvel");
    prompts->pictureChoices.push_back(Picture());
    QTest::mouseClick(C().openImageButton, Qt::LeftButton);
    EXPECT_EQ(ShownTitle(), "Quorvel - Untitled");
    ClickMenuItem(M().fileMenu, M().closeMapAction);
    EXPECT_EQ(ShownTitle(), "Quorvel");
    // In the idle period of Start() there was no picture, so New Image Map was disabled then. This
    // one lets the button become available; a click on a disabled button does nothing.
    RunIdlePeriod();
    QTest::mouseClick(C().newMapButton, Qt::LeftButton);  // New Image Map
    EXPECT_EQ(ShownTitle(), "Quorvel - Untitled");
}

TEST_F(MainWindowTest, OpenImageShowsThePictureAtItsOwnSizeOnANewMap) {
    // BMP stores the pixels without loss, so the exact colour can be expected on the canvas below.
    Start(Picture(QSize(320, 240), QColor(10, 200, 30)));
    EXPECT_TRUE(Doc().ImageLoaded);
    EXPECT_TRUE(Doc().MapOpen);
    EXPECT_TRUE(Doc().MapUntitled);
    EXPECT_FALSE(Doc().MapModified);
    EXPECT_EQ(Doc().MapFileName, "Untitled");
    EXPECT_EQ(Doc().MapType, MapType::NCSA);
    EXPECT_EQ(C().canvas->size(), QSize(320, 240));
    EXPECT_EQ(C().canvas->ShownImage().pixelColor(100, 100), QColor(10, 200, 30));
    // A null pointer means that no override cursor is left on the application. One forgotten here
    // would stay over all windows.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);  // the hourglass is gone
    EXPECT_EQ(window->ImageName(), pictures.filePath("picture.bmp").toStdString());
    EXPECT_TRUE(prompts->confirmations.empty());
}

TEST_F(MainWindowTest, UnreadablePictureIsReportedAndANewMapStartsOnThePictureBefore) {
    StartWithMap(QSize(120, 90));
    // The file has the start of a GIF and no picture data, so it exists and can be opened but not
    // read as a picture.
    const QString broken = pictures.filePath("broken.gif");
    QFile file(broken);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("GIF89a but nothing more");
    file.close();
    // The change makes the question about saving due, and the queued No lets the command go on to
    // the broken file. The map has no HotSpots, so no answer about its size is queued.
    Doc().MapModified = true;
    prompts->confirmAnswers.push_back(Answer::No);
    prompts->pictureChoices.push_back(broken);
    QTest::mouseClick(C().openImageButton, Qt::LeftButton);
    // Stops the test here, since the next line reads the first error.
    ASSERT_EQ(prompts->errors.size(), 1u);
    EXPECT_THAT(prompts->errors[0].toStdString(), HasSubstr(broken.toStdString()));
    EXPECT_TRUE(Doc().MapOpen);
    EXPECT_FALSE(Doc().MapModified);
    EXPECT_EQ(ShownTitle(), "Quorvel - Untitled");
    // The size is still that of the earlier picture: the failed one must not replace it, though
    // the map on top of it is new.
    EXPECT_EQ(C().canvas->size(), QSize(120, 90));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// Commands that would drop the open map ask nothing when it has no unsaved
// changes, nor when no map is open.
TEST_F(MainWindowTest, CommandsAskNothingWithoutUnsavedChanges) {
    StartWithMap();
    // MapModified is not set along with the HotSpot, so the test shows that the question depends
    // on that flag and not on whether the map is empty.
    Doc().AppendHotSpot(HotSpotKind::Rectangle, {1, 1, 5, 5}, -1);
    ClickMenuItem(M().fileMenu, M().newMapAction);
    // LastHotSpot() is the index of the last one: 0 with a single HotSpot, -1 when the list is
    // empty.
    EXPECT_EQ(Doc().LastHotSpot(), -1);
    prompts->pictureChoices.push_back(Picture());
    ClickMenuItem(M().fileMenu, M().openImageAction);
    ClickMenuItem(M().fileMenu, M().closeMapAction);
    EXPECT_FALSE(Doc().MapOpen);
    prompts->pictureChoices.push_back(Picture());
    QTest::mouseClick(C().openImageButton, Qt::LeftButton);
    EXPECT_TRUE(Doc().MapOpen);
    EXPECT_TRUE(prompts->confirmations.empty());
    // close() returns false when the window refuses. No answer is queued, so a question at this
    // point would be cancelled and would fail the test.
    EXPECT_TRUE(window->close());
}

// One way to answer the question about unsaved changes, with what must be true afterwards. The map
// stays open on Cancel, and on Yes when the saving did not succeed.
struct AnswerCase {
    // This becomes the last part of the test's name, so it must be unique and made of letters,
    // digits and underscores, as GoogleTest demands.
    const char* name;
    Answer answer;
    std::optional<bool> saveResult;  // none: the window's own Save Map
    bool mapStaysOpen;
    // How often Save Map must have been called. TestWindow counts before it passes the call on, so
    // the window's own Save Map is counted even when its dialog is cancelled.
    int saves;
    int errors;
};

// MainWindowTest already is a GoogleTest fixture, so just the parameter interface is added;
// TestWithParam would bring in a second Test base.
class UnsavedChangesTest : public MainWindowTest, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(UnsavedChangesTest, CloseMapDependsOnTheAnswer) {
    const AnswerCase& c = GetParam();
    StartWithMap();
    // The HotSpot and the default URL give Close Map something to clear, or to keep if the map
    // stays open.
    Doc().AppendHotSpot(HotSpotKind::Rectangle, {1, 1, 5, 5}, -1);
    Doc().DefaultURL = "http://example.org/";
    Doc().MapModified = true;
    window->saveResult = c.saveResult;
    prompts->confirmAnswers.push_back(c.answer);
    // The window's own Save Map asks for a file, as the map is untitled.
    const bool saveDialogDue = c.answer == Answer::Yes && !c.saveResult;
    bool saveDialogShown = false;
    // The helper is started just for the case that opens a real dialog. Otherwise its timer would
    // go on looking for some five seconds (500 tries, 10 ms apart), could seize a dialog of a
    // later test, and would then use local variables that are gone.
    if (saveDialogDue) {
        WhenModalOpens([&](QWidget* modal) {
            auto* dialog = qobject_cast<SaveMapDialog*>(modal);
            // A failed ASSERT leaves only this lambda, not the test. WhenModalOpens then closes
            // the widget, so the click below returns in any case.
            ASSERT_NE(dialog, nullptr) << modal->metaObject()->className();
            saveDialogShown = true;
            dialog->cancelButton->click();
        });
    }
    // For the dialog case this call does not return until the dialog is closed, which is why the
    // steps for it had to be set up beforehand.
    ClickMenuItem(M().fileMenu, M().closeMapAction);
    // Works both ways: the dialog must have come when it was due, and the flag stays false when no
    // dialog was expected.
    EXPECT_EQ(saveDialogShown, saveDialogDue);

    ASSERT_EQ(prompts->confirmations.size(), 1u);
    EXPECT_EQ(prompts->confirmations[0], "Save changes to file Untitled?");
    EXPECT_EQ(window->saves, c.saves);
    EXPECT_EQ(static_cast<int>(prompts->errors.size()), c.errors);
    EXPECT_EQ(Doc().MapOpen, c.mapStaysOpen);
    if (c.mapStaysOpen) {
        EXPECT_TRUE(Doc().MapModified);
        EXPECT_EQ(Doc().LastHotSpot(), 0);
        // MapModified was set directly in the model, so the star reaches the title in an idle
        // period.
        RunIdlePeriod();
        EXPECT_EQ(ShownTitle(), "Quorvel - Untitled*");  // the changes are still unsaved
    } else {
        EXPECT_FALSE(Doc().MapModified);
        EXPECT_EQ(Doc().LastHotSpot(), -1);
        EXPECT_TRUE(Doc().DefaultURL.empty());
        EXPECT_TRUE(Doc().MapFileName.empty());
        EXPECT_TRUE(C().defaultUrlField->text().isEmpty());
        EXPECT_EQ(ShownTitle(), "Quorvel");
        EXPECT_TRUE(Doc().ImageLoaded);  // the picture stays
    }
}

// The values follow the order of AnswerCase. In YesSaved, TestWindow clears MapModified and
// returns true, so the map closes after one save; in YesSaveCancelled it returns false and the map
// must stay, still modified.
INSTANTIATE_TEST_SUITE_P(
    Answers, UnsavedChangesTest,
    ::testing::Values(AnswerCase{"Cancel", Answer::Cancel, std::nullopt, true, 0, 0},
                      AnswerCase{"No", Answer::No, std::nullopt, false, 0, 0},
                      // The Save Map As dialog cancelled: nothing saved, the map stays.
                      AnswerCase{"YesSaveDialogCancelled", Answer::Yes, std::nullopt, true, 1, 0},
                      AnswerCase{"YesSaveCancelled", Answer::Yes, false, true, 1, 0},
                      AnswerCase{"YesSaved", Answer::Yes, true, false, 1, 0}),
    [](const ::testing::TestParamInfo<AnswerCase>& info) { return std::string(info.param.name); });

TEST_F(MainWindowTest, ExitAsksAndCancelKeepsTheWindowOpen) {
    StartWithMap();
    Doc().MapModified = true;
    // The answers are taken from the front: the first Exit gets Cancel and the second gets No.
    prompts->confirmAnswers = {Answer::Cancel, Answer::No};
    ClickMenuItem(M().fileMenu, M().exitAction);
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(Doc().MapOpen);
    ClickMenuItem(M().fileMenu, M().exitAction);
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(prompts->confirmations.size(), 2u);
}

TEST_F(MainWindowTest, OpenImageAsksAfterThePictureIsChosenAndCancelKeepsTheOldOnes) {
    StartWithMap(QSize(200, 150));
    Doc().AppendHotSpot(HotSpotKind::Rectangle, {1, 1, 5, 5}, -1);
    Doc().MapModified = true;
    // The copy keeps the old pixels whatever the canvas does later, and comparing two QImages
    // compares their contents.
    const QImage oldPicture = C().canvas->Picture();

    QTest::mouseClick(C().openImageButton, Qt::LeftButton);  // the dialog is cancelled: no question
    EXPECT_TRUE(prompts->confirmations.empty());

    // A picture of another size under a map of HotSpots: the question about the map's size.
    prompts->pictureChoices.push_back(Picture(QSize(50, 60), Qt::red, "other.bmp"));
    // The new picture is 50 by 60 under a map made for 200 by 150. Cancel here must end the whole
    // command, so no answer about unsaved changes is queued.
    prompts->sizeAnswers.push_back(SizeAnswer::Cancel);
    QTest::mouseClick(C().openImageButton, Qt::LeftButton);
    // The three dialogs are the one at the start, the one just cancelled and this one.
    EXPECT_EQ(prompts->pictureDialogs, 3);
    EXPECT_EQ(prompts->sizeQuestions.size(), 1u);
    EXPECT_TRUE(prompts->confirmations.empty());
    EXPECT_EQ(C().canvas->Picture(), oldPicture);
    EXPECT_EQ(C().canvas->size(), QSize(200, 150));
    EXPECT_EQ(Doc().LastHotSpot(), 0);
    EXPECT_TRUE(Doc().MapModified);
}

TEST_F(MainWindowTest, ClosingTheMapKeepsThePictureOnTheScreen) {
    StartWithMap(QSize(100, 80));
    Doc().AppendHotSpot(HotSpotKind::Rectangle, {10, 10, 40, 40}, -1);
    // Rebuilding gives the HotSpot its place in the shown image, so that the comparison after
    // closing can tell whether anything of it is left over the picture.
    window->RebuildBuffer();
    ClickMenuItem(M().fileMenu, M().closeMapAction);
    EXPECT_EQ(C().canvas->ShownImage(), C().canvas->Picture());
}

// ---- Keys ----

TEST_F(MainWindowTest, F1OpensTheUrlFieldsTopicWhateverIsHeldWithIt) {
    StartWithMap();
    // The single values are wrapped because the list needs one type; the combination of Control
    // and Alt already has it.
    for (Qt::KeyboardModifiers held : {Qt::KeyboardModifiers(), Qt::KeyboardModifiers(Qt::ShiftModifier),
                                       Qt::ControlModifier | Qt::AltModifier}) {
        // Each round begins on another topic. Otherwise 280 could still be there from the round
        // before, and an F1 that was ignored would go unnoticed.
        ShowHelpTopic(10);
        ASSERT_EQ(CurrentHelpTopic(), 10);
        // Showing a help topic may bring another window to the front, so the main window is made
        // active again before it gets the key.
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        QTest::keyClick(window.get(), Qt::Key_F1, held);
        EXPECT_EQ(CurrentHelpTopic(), 280);
    }
}

// ---- The real message boxes and the real Open Image dialog ----

TEST(RealPrompts, ConfirmationIsAQuestionWithYesNoAndCancel) {
    MessageBoxPrompts prompts(nullptr);
    // Shows that the lambda really met a message box. Without it the checks inside would pass
    // silently if they never ran.
    bool seen = false;
    // Must come before Confirm(), which does not return until the box is closed; the timer fires
    // inside the box's own event loop.
    WhenModalOpens([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr);
        seen = true;
        EXPECT_EQ(box->text(), "Save changes to file Untitled?");
        EXPECT_EQ(box->icon(), QMessageBox::Question);
        EXPECT_EQ(box->standardButtons(), QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        box->button(QMessageBox::No)->click();
    });
    EXPECT_EQ(prompts.Confirm("Save changes to file Untitled?"), Answer::No);
    EXPECT_TRUE(seen);

    // Escape presses the Cancel button of a QMessageBox that has one, so closing the question by
    // key must count as Cancel and never as No.
    WhenModalOpens([](QWidget* modal) { QTest::keyClick(modal, Qt::Key_Escape); });
    EXPECT_EQ(prompts.Confirm("Again?"), Answer::Cancel);
}

TEST(RealPrompts, ErrorHasTheCriticalIconAndOk) {
    MessageBoxPrompts prompts(nullptr);
    bool seen = false;
    WhenModalOpens([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr);
        seen = true;
        EXPECT_EQ(box->icon(), QMessageBox::Critical);
        EXPECT_EQ(box->standardButtons(), QMessageBox::Ok);
        box->button(QMessageBox::Ok)->click();
    });
    prompts.ShowError("Cannot read picture");
    EXPECT_TRUE(seen);
}

TEST(RealPrompts, TheWindowAsksThroughARealMessageBox) {
    MainWindow window;  // its own message boxes
    // The flag alone lets New Map start here, without a picture file. The window is not shown, so
    // its commands are called directly and not clicked.
    window.Model().ImageLoaded = true;
    window.onNewMap();
    window.Model().MapModified = true;
    WhenModalOpens([](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->text(), "Save changes to file Untitled?");
        box->button(QMessageBox::Cancel)->click();
    });
    // Blocks until the lambda has pressed Cancel; the map must then be as it was.
    window.onCloseMap();
    EXPECT_TRUE(window.Model().MapOpen);
    EXPECT_TRUE(window.Model().MapModified);
}

TEST(RealPrompts, OpenImageDialogStartsInAndLeavesTheCurrentDirectory) {
    // Choosing a picture changes the current directory of the whole process. The guard puts it
    // back so that other tests do not start in a folder that is gone.
    CurrentDirectoryGuard keep;
    QTemporaryDir start;
    QTemporaryDir elsewhere;
    QImage(8, 8, QImage::Format_RGB32).save(elsewhere.filePath("chosen.bmp"), "BMP");
    QDir::setCurrent(start.path());
    // Read back from Qt after the change. The comparisons use canonical paths, because a temporary
    // folder may be reached through a symbolic link and then has two spellings.
    const QString startPath = QDir::currentPath();

    MessageBoxPrompts prompts(nullptr);
    WhenModalOpens([&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->windowTitle(), "Open Image");
        const QStringList filters = dialog->nameFilters();
        // The order matters as well as the wording: a file dialog begins with its first filter,
        // here GIF.
        EXPECT_EQ(filters.mid(0, 4), QStringList({"GIF files (*.gif)", "JPEG files (*.jpg)", "PCX files (*.pcx)",
                                                  "BMP files (*.bmp)"}));
        for (const char* type : {"*.jpeg", "*.png", "*.webp", "*.tif", "*.tiff"}) {
            EXPECT_TRUE(filters.filter(type).size() >= 2) << type;  // its own entry and All pictures
        }
        EXPECT_TRUE(filters.filter("All pictures").size() == 1);
        EXPECT_EQ(filters.back(), "All files (*)");
        EXPECT_EQ(dialog->fileMode(), QFileDialog::ExistingFile);
        EXPECT_EQ(QDir(dialog->directory()).canonicalPath(), QDir(startPath).canonicalPath());
        // This is the object name of the name box inside Qt's own file dialog. A dialog drawn by
        // the platform has no such widget, so the test depends on Qt's own one being used.
        auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
        ASSERT_NE(name, nullptr);
        EXPECT_TRUE(name->text().isEmpty());
        auto* help = dialog->findChild<QPushButton*>("HelpButton");
        ASSERT_NE(help, nullptr);
        // Help must leave the dialog open, since the steps after it go on working with the same
        // one.
        help->click();
        EXPECT_EQ(CurrentHelpTopic(), 40);
        // From here on the dialog is in a folder other than the one it started in. The current
        // directory must follow to it once the file is chosen.
        dialog->setDirectory(elsewhere.path());
        // The BMP files are shown, as a user picking a BMP file has them. With
        // the first type, GIF, the dialog's list hides chosen.bmp, and Qt
        // keeps Open disabled for a hidden name once its background listing
        // of the folder is in; before that it takes the name. The test raced
        // that listing.
        dialog->selectNameFilter("BMP files (*.bmp)");
        // The name is typed as a user does. selectFile() would not do: it
        // leaves alone a name box that has the keyboard, and whether the box
        // has it yet depends on when the window system activated the dialog,
        // so the box stayed empty now and then. Waiting for the activation
        // makes it the same every time.
        dialog->activateWindow();
        // If the dialog does not become active, the lambda ends here and WhenModalOpens closes the
        // dialog, so ChoosePictureFile() returns without a file and the test fails instead of
        // hanging.
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
        name->setFocus();
        // Just the name is typed, so the dialog must complete it with the folder it shows.
        QTest::keyClicks(name, "chosen.bmp");
        auto* buttons = dialog->findChild<QDialogButtonBox*>();
        ASSERT_NE(buttons, nullptr);
        QPushButton* open = buttons->button(QDialogButtonBox::Open);
        ASSERT_NE(open, nullptr);
        // A click on a disabled button would do nothing; this check names that cause before the
        // missing choice shows up further down.
        EXPECT_TRUE(open->isEnabled());
        open->click();
    });
    const std::optional<QString> chosen = prompts.ChoosePictureFile();
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(QFileInfo(*chosen).canonicalFilePath(), QFileInfo(elsewhere.filePath("chosen.bmp")).canonicalFilePath());
    EXPECT_EQ(QDir::current().canonicalPath(), QDir(elsewhere.path()).canonicalPath());

    // The same dialog again: it starts where the last one left the current
    // directory, with no file name, and Cancel leaves the directory it showed.
    QTemporaryDir third;
    WhenModalOpens([&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(QDir(dialog->directory()).canonicalPath(), QDir(elsewhere.path()).canonicalPath());
        EXPECT_TRUE(dialog->findChild<QLineEdit*>("fileNameEdit")->text().isEmpty());
        // The folder is changed before the dialog is cancelled, so the last check can tell the
        // folder it showed from the one it started in.
        dialog->setDirectory(third.path());
        dialog->reject();
    });
    EXPECT_FALSE(prompts.ChoosePictureFile().has_value());
    EXPECT_EQ(QDir::current().canonicalPath(), QDir(third.path()).canonicalPath());
}

// Like Open Map's, the Open Image dialog takes no read-only file: it says so
// and stays open for another choice.
TEST(RealPrompts, OpenImageDialogRefusesReadOnlyFiles) {
    CurrentDirectoryGuard keep;
    QTemporaryDir folder;
    QImage(8, 8, QImage::Format_RGB32).save(folder.filePath("locked.bmp"), "BMP");
    QImage(8, 8, QImage::Format_RGB32).save(folder.filePath("free.bmp"), "BMP");
    // The new permissions replace the old ones, so no write permission is left on the file while
    // it can still be read.
    QFile::setPermissions(folder.filePath("locked.bmp"), QFileDevice::ReadOwner | QFileDevice::ReadGroup);
    QDir::setCurrent(folder.path());

    std::string refusal;
    // The order of the steps is the point of the test: the dialog, then the refusal, then the
    // dialog again. The third step can run only if the refusal did not end the choice.
    testing::ModalScript script;
    script.On<QFileDialog>("open image", [&](QFileDialog* d) { testing::TypeIntoOpenDialog(d, "locked.bmp"); });
    script.Answer(QMessageBox::Ok, &refusal);
    script.On<QFileDialog>("open image, still open", [&](QFileDialog* d) { testing::TypeIntoOpenDialog(d, "free.bmp"); });
    MessageBoxPrompts prompts(nullptr);
    // This one call spans all three steps and returns when the second file has been accepted.
    const std::optional<QString> chosen = prompts.ChoosePictureFile();
    // Checked before the result, so that a step that never came is reported with the script's own
    // account of what happened.
    EXPECT_TRUE(script.AllStepsRan()) << script.Report();
    EXPECT_TRUE(script.Failures().empty()) << script.Report();
    EXPECT_THAT(refusal, HasSubstr("read-only"));
    ASSERT_TRUE(chosen.has_value());
    // The writable file comes back, so the refused name typed first has left no trace in the
    // result.
    EXPECT_EQ(QFileInfo(*chosen).fileName(), "free.bmp");
}

}  // namespace
}  // namespace quorvel::testsupport
