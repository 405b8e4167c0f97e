// The map list dialog, driven through its widgets: the two modes, the radio
// buttons kept exclusive by the handlers, the refusal of an OK without a name
// and the activation that follows it, the double click and the help topics.
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include "shell/map_list_dialog.h"
#include "platform/help_viewer.h"
#include "support/modal_script.h"

namespace quorvel {
namespace {

using testing::ModalScript;

// A snapshot taken inside a script step, while the dialog is still open, because closing it can
// change focus and state before the test compares them. The focus pointer is borrowed from the
// dialog and is meant for comparison.
struct ShownState {
    QString caption;
    QString radio1Caption;
    bool radio1Checked = false;
    bool radio2Checked = false;
    bool radio1Enabled = false;
    bool listEnabled = false;
    QWidget* focus = nullptr;
};

// The values are matched to the fields of ShownState by position. Several neighbours are bool, so
// a changed order in either place would still compile and mix up the answers.
ShownState StateOf(MapListDialog* dlg) {
    return {dlg->windowTitle(),           dlg->existingMapChoice->text(),      dlg->existingMapChoice->isChecked(),
            dlg->newMapChoice->isChecked(), dlg->existingMapChoice->isEnabled(), dlg->mapList->isEnabled(),
            dlg->focusWidget()};
}

// GoogleTest builds a new fixture for each test, so the dialog and its MapName start fresh and
// nothing carries over between tests.
class MapListDialogTest : public ::testing::Test {
protected:
    // exec() blocks until the dialog closes, so the script steps must be registered before this
    // call and one of them has to close the dialog. The checks use EXPECT because ASSERT cannot be
    // used in a function that returns a value. They also catch a step that never ran, which would
    // otherwise leave the captured variables at their defaults.
    int Run(ModalScript& script) {
        const int result = dlg.exec();
        EXPECT_TRUE(script.AllStepsRan()) << script.Report();
        EXPECT_TRUE(script.Failures().empty()) << script.Report();
        return result;
    }

    MapListDialog dlg;
};

TEST(StripSpacesTest, RemovesEverySpaceAndNothingElse) {
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"my map", "mymap"}, {"  nav  bar ", "navbar"}, {"   ", ""}, {"", ""},
        {"a\tb", "a\tb"},    {"x\u00a0y z", "x\u00a0yz"},
    };
    for (const auto& c : cases) EXPECT_EQ(StripSpaces(c.in), c.out) << '"' << c.in << '"';
}

TEST_F(MapListDialogTest, OpeningModeWithMapsSelectsTheFirstAndFocusesTheList) {
    dlg.Fill({"nav", "footer"});
    // The mode is set before the dialog is shown, since the captions read during the showing must
    // already match it.
    dlg.MapListMode = kMapListOpening;
    ShownState seen;
    ModalScript script;
    script.On<MapListDialog>("map list", [&](MapListDialog* d) {
        seen = StateOf(d);
        d->okButton->click();
    });
    EXPECT_EQ(Run(script), QDialog::Accepted);
    EXPECT_EQ(seen.caption, "Open Client Side Map");
    EXPECT_EQ(seen.radio1Caption, "&Open Existing Map:");
    // A new map goes where the page's body starts, and the choice says so.
    EXPECT_EQ(dlg.newMapChoice->text(), "&Insert New Map Where the Body Starts:");
    // The width the caption asks for has to fit the width the layout gave the button, or the long
    // text would be cut off.
    EXPECT_LE(dlg.newMapChoice->sizeHint().width(), dlg.newMapChoice->width());
    EXPECT_TRUE(seen.radio1Checked);
    EXPECT_FALSE(seen.radio2Checked);
    EXPECT_TRUE(seen.radio1Enabled);
    EXPECT_TRUE(seen.listEnabled);
    EXPECT_EQ(seen.focus, dlg.mapList);
    ASSERT_EQ(dlg.mapList->count(), 2);
    EXPECT_EQ(dlg.mapList->item(1)->text(), "footer");
    // Nothing was clicked in the list, so "nav" comes from the preselected first row.
    EXPECT_EQ(dlg.MapName, "nav");
}

// With an empty list the existing-map choice and the list are disabled, and the new-map choice is
// checked without a click. The typed "my map" comes back as "mymap" because a new name loses its
// spaces.
TEST_F(MapListDialogTest, PageWithoutMapsLeavesOnlyTheNewMapChoice) {
    dlg.Fill({});
    dlg.MapListMode = kMapListSaving;
    ShownState seen;
    ModalScript script;
    script.On<MapListDialog>("map list", [&](MapListDialog* d) {
        seen = StateOf(d);
        QTest::keyClicks(d->mapNameField, "my map");
        d->okButton->click();
    });
    EXPECT_EQ(Run(script), QDialog::Accepted);
    EXPECT_EQ(seen.caption, "Save Client Side Map");
    EXPECT_EQ(seen.radio1Caption, "&Save to Existing Map:");
    EXPECT_FALSE(seen.radio1Checked);
    EXPECT_TRUE(seen.radio2Checked);
    EXPECT_FALSE(seen.radio1Enabled);
    EXPECT_FALSE(seen.listEnabled);
    EXPECT_EQ(seen.focus, dlg.mapNameField);
    EXPECT_EQ(dlg.MapName, "mymap");
}

// Every showing starts from the page given: the name field of the last showing
// is emptied by the refill.
TEST_F(MapListDialogTest, RefillEmptiesTheNameFieldAndReplacesTheList) {
    dlg.Fill({"a", "b"});
    dlg.mapNameField->setText("left over");
    dlg.Fill({"c"});
    EXPECT_EQ(dlg.mapNameField->text(), "");
    ASSERT_EQ(dlg.mapList->count(), 1);
    EXPECT_EQ(dlg.mapList->item(0)->text(), "c");
    // The dialog was never shown here, so the selection of the first row comes from Fill itself.
    EXPECT_TRUE(dlg.mapList->item(0)->isSelected());
}

// The radio buttons sit in different panels; the handlers keep them exclusive,
// and a click into the edit field or the list changes neither.
TEST_F(MapListDialogTest, RadioButtonClicksKeepTheTwoExclusive) {
    dlg.Fill({"nav"});
    dlg.MapListMode = kMapListSaving;
    // Each pair holds the existing-map choice first and the new-map choice second, one pair after
    // each of the five clicks.
    std::vector<std::pair<bool, bool>> states;
    std::vector<QWidget*> focus;
    ModalScript script;
    script.On<MapListDialog>("map list", [&](MapListDialog* d) {
        QTest::mouseClick(d->newMapChoice, Qt::LeftButton);
        states.emplace_back(d->existingMapChoice->isChecked(), d->newMapChoice->isChecked());
        focus.push_back(d->focusWidget());
        QTest::mouseClick(d->newMapChoice, Qt::LeftButton);  // a second click keeps it checked
        states.emplace_back(d->existingMapChoice->isChecked(), d->newMapChoice->isChecked());
        // Item views take mouse events on their viewport, and visualItemRect gives the row in
        // viewport coordinates, so the click has to go there and not to the list widget.
        QTest::mouseClick(d->mapList->viewport(), Qt::LeftButton, Qt::NoModifier,
                          d->mapList->visualItemRect(d->mapList->item(0)).center());
        states.emplace_back(d->existingMapChoice->isChecked(), d->newMapChoice->isChecked());
        QTest::mouseClick(d->existingMapChoice, Qt::LeftButton);
        states.emplace_back(d->existingMapChoice->isChecked(), d->newMapChoice->isChecked());
        // Focus is recorded just after the clicks that switch the choice, hence two entries
        // against five states.
        focus.push_back(d->focusWidget());
        QTest::mouseClick(d->mapNameField, Qt::LeftButton);
        states.emplace_back(d->existingMapChoice->isChecked(), d->newMapChoice->isChecked());
        d->cancelButton->click();
    });
    EXPECT_EQ(Run(script), QDialog::Rejected);
    // In order: new choice, new choice again, list row, existing choice, name field. The third and
    // fifth pairs repeat the one before them, which shows that clicks into the list or the field
    // leave the choice alone.
    const std::vector<std::pair<bool, bool>> expected = {
        {false, true}, {false, true}, {false, true}, {true, false}, {true, false}};
    EXPECT_EQ(states, expected);
    // An ASSERT, because indexing a shorter vector below would be undefined behaviour.
    ASSERT_EQ(focus.size(), 2u);
    EXPECT_EQ(focus[0], dlg.mapNameField);
    EXPECT_EQ(focus[1], dlg.mapList);
}

// An empty new name is refused; closing the message activates the dialog
// again, which checks the existing-map choice afresh, and then the focus goes
// to the name field.
TEST_F(MapListDialogTest, NameOfSpacesIsRefusedAndTheActivationRunsAgain) {
    dlg.Fill({"nav", "footer"});
    dlg.MapListMode = kMapListSaving;
    // A preset value makes it visible whether the refused OK or the later Cancel wrote to MapName.
    dlg.MapName = "before";
    ShownState afterMessage;
    std::string message;
    ModalScript script;
    script.On<MapListDialog>("map list", [](MapListDialog* d) {
        QTest::mouseClick(d->newMapChoice, Qt::LeftButton);
        QTest::keyClicks(d->mapNameField, "   ");
        d->okButton->click();
    });
    // The steps are listed in the order the windows appear: dialog, message box, dialog again. The
    // message box runs inside the click on OK, so it needs an answer before that click can return.
    script.Answer(QMessageBox::Ok, &message);
    script.On<MapListDialog>("map list after the message", [&](MapListDialog* d) {
        afterMessage = StateOf(d);
        d->cancelButton->click();
    });
    EXPECT_EQ(Run(script), QDialog::Rejected);
    EXPECT_EQ(message, "No Map Name Selected!");
    // The choice has gone back to the existing map although the user had picked the new one, while
    // the focus is in the name field. The two disagree on purpose in this expectation.
    EXPECT_TRUE(afterMessage.radio1Checked);
    EXPECT_FALSE(afterMessage.radio2Checked);
    EXPECT_EQ(afterMessage.focus, dlg.mapNameField);
    EXPECT_EQ(dlg.MapName, "before");  // Cancel leaves the name alone
}

// The same refusal without maps: the renewed activation finds no map to offer, so the new-map
// choice stays checked. The field still holds the first space, so adding "x" makes " x", which is
// accepted as "x".
TEST_F(MapListDialogTest, NameOfSpacesOnAPageWithoutMapsKeepsTheNewMapChoice) {
    dlg.Fill({});
    dlg.MapListMode = kMapListOpening;
    ShownState afterMessage;
    ModalScript script;
    script.On<MapListDialog>("map list", [](MapListDialog* d) {
        QTest::keyClicks(d->mapNameField, " ");
        QTest::keyClick(d->mapNameField, Qt::Key_Return);  // Enter presses the default OK button
    });
    script.Answer(QMessageBox::Ok);
    script.On<MapListDialog>("map list after the message", [&](MapListDialog* d) {
        afterMessage = StateOf(d);
        QTest::keyClicks(d->mapNameField, "x");
        d->okButton->click();
    });
    EXPECT_EQ(Run(script), QDialog::Accepted);
    EXPECT_TRUE(afterMessage.radio2Checked);
    EXPECT_FALSE(afterMessage.radio1Checked);
    EXPECT_EQ(afterMessage.focus, dlg.mapNameField);
    EXPECT_EQ(dlg.MapName, "x");  // the spaces typed before are stripped
}

TEST_F(MapListDialogTest, ExistingChoiceWithoutSelectionIsRefused) {
    dlg.Fill({"nav"});
    dlg.MapListMode = kMapListOpening;
    ShownState afterMessage;
    ModalScript script;
    script.On<MapListDialog>("map list", [](MapListDialog* d) {
        // The first row is selected when the dialog opens, so the selection must be cleared to
        // reach the refusal.
        d->mapList->clearSelection();
        d->okButton->click();
    });
    script.Answer(QMessageBox::Ok);
    script.On<MapListDialog>("map list after the message", [&](MapListDialog* d) {
        afterMessage = StateOf(d);
        d->cancelButton->click();
    });
    EXPECT_EQ(Run(script), QDialog::Rejected);
    EXPECT_TRUE(afterMessage.radio1Checked);
    // The focus returns to the control that lacks an answer: the list here, the name field when a
    // new name is missing.
    EXPECT_EQ(afterMessage.focus, dlg.mapList);
}

// Parts 3.2 and 3.3 never find such a map, but the dialog hands the name on as
// listed.
TEST_F(MapListDialogTest, ListedNameWithSpacesIsTakenUnchanged) {
    dlg.Fill({"nav", "my map"});
    dlg.MapListMode = kMapListOpening;
    ModalScript script;
    script.On<MapListDialog>("map list", [](MapListDialog* d) {
        testing::ClickItem(d->mapList, d->mapList->item(1));
        d->okButton->click();
    });
    EXPECT_EQ(Run(script), QDialog::Accepted);
    EXPECT_EQ(dlg.MapName, "my map");
}

// The double click closes the dialog as accepted with no click on OK. The second row is used
// because "nav" is preselected and would not prove that the clicked row was taken.
TEST_F(MapListDialogTest, DoubleClickChoosesTheMapWhileTheExistingChoiceIsChecked) {
    dlg.Fill({"nav", "footer"});
    dlg.MapListMode = kMapListSaving;
    ModalScript script;
    script.On<MapListDialog>("map list", [](MapListDialog* d) {
        testing::DoubleClickItem(d->mapList, d->mapList->item(1));
    });
    EXPECT_EQ(Run(script), QDialog::Accepted);
    EXPECT_EQ(dlg.MapName, "footer");
}

TEST_F(MapListDialogTest, DoubleClickDoesNothingWhileTheNewMapChoiceIsChecked) {
    dlg.Fill({"nav", "footer"});
    dlg.MapListMode = kMapListSaving;
    bool stayedOpen = false;
    ModalScript script;
    script.On<MapListDialog>("map list", [&](MapListDialog* d) {
        QTest::mouseClick(d->newMapChoice, Qt::LeftButton);
        QTest::keyClicks(d->mapNameField, "new one");
        testing::DoubleClickItem(d->mapList, d->mapList->item(1));
        // A result of 0 equals QDialog::Rejected and is also the value while the dialog is
        // running, so isVisible() is needed to tell an open dialog from a cancelled one.
        stayedOpen = d->isVisible() && d->result() == 0;
        d->okButton->click();
    });
    EXPECT_EQ(Run(script), QDialog::Accepted);
    EXPECT_TRUE(stayedOpen);
    // The typed name wins over the double-clicked "footer", with its space removed.
    EXPECT_EQ(dlg.MapName, "newone");
}

// One dialog object is shown twice with different modes, so the topic has to follow the mode of
// the current showing. Help must also leave the dialog open, which is why the step still has to
// cancel it.
TEST_F(MapListDialogTest, HelpTopicFollowsTheMode) {
    const struct {
        int mode;
        int topic;
    } cases[] = {{kMapListOpening, 70}, {kMapListSaving, 90}};
    for (const auto& c : cases) {
        dlg.Fill({"nav"});
        dlg.MapListMode = c.mode;
        // Starts at a value that matches neither expected topic, so a step that did not run cannot
        // pass.
        int topic = -1;
        bool stayedOpen = false;
        ModalScript script;
        script.On<MapListDialog>("map list", [&](MapListDialog* d) {
            d->helpButton->click();
            topic = CurrentHelpTopic();
            stayedOpen = d->isVisible();
            d->cancelButton->click();
        });
        EXPECT_EQ(Run(script), QDialog::Rejected);
        EXPECT_EQ(topic, c.topic) << "mode " << c.mode;
        EXPECT_TRUE(stayedOpen);
    }
}

TEST_F(MapListDialogTest, EscapeCancelsAndKeepsTheName) {
    dlg.Fill({"nav"});
    dlg.MapListMode = kMapListOpening;
    dlg.MapName = "kept";
    ModalScript script;
    // The key is sent to the list and not to the dialog, so the list must let Escape through for
    // QDialog to reject.
    script.On<MapListDialog>("map list", [](MapListDialog* d) { QTest::keyClick(d->mapList, Qt::Key_Escape); });
    EXPECT_EQ(Run(script), QDialog::Rejected);
    EXPECT_EQ(dlg.MapName, "kept");
}

// A page in another encoding than UTF-8: the name goes back byte for byte, so
// that the page's own start tag is found again.
TEST_F(MapListDialogTest, ListedNameKeepsItsBytes) {
    // The lone byte E9 at the end is not valid UTF-8. Decoding it as UTF-8 would put U+FFFD in its
    // place, and encoding that again gives three bytes, so the four-byte name would come back as
    // six and no longer match the page.
    const std::string latin1 = "caf\xe9";
    dlg.Fill({latin1});
    dlg.MapListMode = kMapListOpening;
    ModalScript script;
    script.On<MapListDialog>("map list", [](MapListDialog* d) { d->okButton->click(); });
    EXPECT_EQ(Run(script), QDialog::Accepted);
    EXPECT_EQ(dlg.MapName, latin1);
}

}  // namespace
}  // namespace quorvel
