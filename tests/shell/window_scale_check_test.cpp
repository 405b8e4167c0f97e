// Scale Map, the Check menu with its findings panel and the offer to scale a map to a new picture,
// through the real widgets.
#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>
#include <QUndoStack>
#include <gtest/gtest.h>

#include "main_window_fixture.h"
#include "map_window_fixture.h"
#include "shell/check_findings_dock.h"
#include "shell/message_box_prompts.h"
#include "shell/hotspot_list_model.h"
#include "shell/save_map_dialog.h"
#include "shell/scale_map_dialog.h"
#include "support/map_file_steps.h"
#include "support/modal_script.h"

namespace quorvel::testsupport {
namespace {

using testing::ExpectScriptDone;
using testing::ModalScript;

// Builds a rectangle from two corners, left and top first. Alt is left as HotSpot sets it, so a
// test that needs an alt text assigns it afterwards, as Faulty does.
HotSpot Rect(std::int16_t x0, std::int16_t y0, std::int16_t x1, std::int16_t y1, std::string url) {
    HotSpot h;
    h.Kind = HotSpotKind::Rectangle;
    h.Coords = {x0, y0, x1, y1};
    h.URL = std::move(url);
    return h;
}

// Enters a value the way a user does, through focus and key presses rather than setValue, so the
// dialog meets it as an edit. The old number is selected first; without that the new digits would
// be inserted into it instead of replacing it.
void TypeInto(QSpinBox* field, int value) {
    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, QString::number(value));
}

// --- the dialog alone ---------------------------------------------------------

class ScaleMapDialogTest : public ::testing::Test {
protected:
    // Each test gets a fresh dialog, prepared for a picture of 400 x 300. The expected sides and
    // factors below follow from that size and its 4:3 ratio.
    ScaleMapDialog dialog;
    void SetUp() override {
        dialog.Prepare({400, 300});
        dialog.show();
    }
};

TEST_F(ScaleMapDialogTest, APercentageScalesBothAxes) {
    EXPECT_EQ(dialog.percentageField->text(), "100");
    EXPECT_TRUE(dialog.byPercentageButton->isChecked());
    dialog.percentageField->selectAll();
    // 37.5% is 375/1000, which reduces to 3/8. The factors are expected as whole-number fractions,
    // so no floating-point tolerance is needed.
    QTest::keyClicks(dialog.percentageField, "37.5");
    dialog.okButton->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.XFactor, (ScaleFactor{3, 8}));
    EXPECT_EQ(dialog.YFactor, (ScaleFactor{3, 8}));
}

TEST_F(ScaleMapDialogTest, LinkedSidesFollowEachOtherAndTheEditedOneDecides) {
    // Typing a side is enough to switch from scaling by percentage to scaling to a size; the test
    // does not click that radio button. Half the width of 400 gives half the height of 300, so
    // 150.
    TypeInto(dialog.widthField, 200);
    EXPECT_TRUE(dialog.toSizeButton->isChecked());
    EXPECT_EQ(dialog.heightField->value(), 150);
    TypeInto(dialog.heightField, 100);
    EXPECT_EQ(dialog.widthField->value(), 133);  // 133.3
    dialog.okButton->click();
    // The side typed last gives the factor for both axes: 100 of 300 is exactly 1/3. Taken from
    // the displayed width, which is rounded, it would be 133/400 and the two axes would not scale
    // by the clean third.
    EXPECT_EQ(dialog.XFactor, (ScaleFactor{1, 3}));  // from the height the user set
    EXPECT_EQ(dialog.YFactor, (ScaleFactor{1, 3}));
}

TEST_F(ScaleMapDialogTest, UnlinkedSidesScaleTheAxesApart) {
    // A check box reacts only to clicks on its indicator and label, and the default click position
    // is the widget's centre, which can lie beyond the label when a layout stretches the box. Four
    // pixels from the left edge hits the indicator.
    QTest::mouseClick(dialog.keepAspectRatioBox, Qt::LeftButton, {}, QPoint(4, dialog.keepAspectRatioBox->height() / 2));
    ASSERT_FALSE(dialog.keepAspectRatioBox->isChecked());
    TypeInto(dialog.widthField, 800);
    // With the link off, the height keeps its 300 while the width doubles. The factors then come
    // from each side on its own: 800/400 is 2/1 and 150/300 is 1/2.
    EXPECT_EQ(dialog.heightField->value(), 300);
    TypeInto(dialog.heightField, 150);
    dialog.okButton->click();
    EXPECT_EQ(dialog.XFactor, (ScaleFactor{2, 1}));
    EXPECT_EQ(dialog.YFactor, (ScaleFactor{1, 2}));
}

TEST_F(ScaleMapDialogTest, AWrongPercentageKeepsTheDialogOpenAndSaysWhy) {
    dialog.percentageField->selectAll();
    QTest::keyClicks(dialog.percentageField, "half");
    dialog.okButton->click();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.problemLabel->text(), "\"half\" is not a percentage");
    // Preparing the dialog again must clear the message, or the next use would open with the
    // complaint about the previous input.
    dialog.Prepare({400, 300});
    EXPECT_EQ(dialog.problemLabel->text(), "");
}

// --- through the main window ----------------------------------------------------

class WindowScaleCheckTest : public MapWindowTest {};

TEST_F(WindowScaleCheckTest, ScaleMapFromTheEditMenuScalesEveryHotSpot) {
    StartWith({Rect(10, 20, 110, 80, "a.htm"), Rect(5, 5, 7, 9, "b.htm")});
    ModalScript script;
    // The handler has to be in place before the menu item is clicked, because the dialog is modal
    // and the click does not return until it has been answered.
    script.On<ScaleMapDialog>("scale map", [](ScaleMapDialog* d) {
        d->percentageField->selectAll();
        QTest::keyClicks(d->percentageField, "50");
        d->okButton->click();
    });
    OpenMenu(M().editMenu);
    EXPECT_TRUE(M().scaleMapAction->isEnabled());
    ClickMenuItem(M().editMenu, M().scaleMapAction);
    ExpectScriptDone(script);
    // Halves go to the even neighbour: at 50% the second rectangle's 5 becomes 2.5 and then 2, its
    // 7 becomes 3.5 and then 4, and its 9 becomes 4.5 and then 4. Rounding halves up would give
    // 3,3 4,5 instead.
    EXPECT_EQ(Shapes(Doc().HotSpots), (std::vector<std::string>{"r 5,10 55,40 a.htm", "r 2,2 4,4 b.htm"}));
    EXPECT_TRUE(Doc().MapModified);

    // The whole scaling is one step: undone, the map is as it was and unmodified.
    OpenMenu(M().editMenu);
    EXPECT_EQ(M().undoAction->text(), "&Undo Scale Map");
    window->onUndo();
    EXPECT_EQ(Shapes(Doc().HotSpots), (std::vector<std::string>{"r 10,20 110,80 a.htm", "r 5,5 7,9 b.htm"}));
    EXPECT_FALSE(Doc().MapModified);
    window->onRedo();
    EXPECT_EQ(Shapes(Doc().HotSpots), (std::vector<std::string>{"r 5,10 55,40 a.htm", "r 2,2 4,4 b.htm"}));
    EXPECT_TRUE(Doc().MapModified);
}

TEST_F(WindowScaleCheckTest, CancelledOrRefusedScalingLeavesTheMapAlone) {
    StartWith({Rect(10, 20, 110, 80, "a.htm")});
    ModalScript cancel;
    cancel.On<ScaleMapDialog>("scale map", [](ScaleMapDialog* d) { d->cancelButton->click(); });
    window->onScaleMap();
    ExpectScriptDone(cancel);

    ModalScript tooLarge;
    tooLarge.On<ScaleMapDialog>("scale map", [](ScaleMapDialog* d) {
        d->percentageField->selectAll();
        // 40000% is a factor of 400. Of the four coordinates only x 110 leaves the 16-bit range,
        // at 44000; the largest y, 80, becomes 32000 and still fits. One value out of range is
        // enough to refuse the whole scaling.
        QTest::keyClicks(d->percentageField, "40000");
        d->okButton->click();
    });
    window->onScaleMap();
    ExpectScriptDone(tooLarge);
    // The dialog takes the percentage, and the refusal arrives afterwards as an error prompt. The
    // count is asserted, not just expected, because the next check reads the first element.
    ASSERT_EQ(prompts->errors.size(), 1u);
    EXPECT_EQ(prompts->errors[0].toStdString(),
              "HotSpot 0: its x value 110 would become 44000, outside the range of map values (-32768 to 32767)");
    EXPECT_EQ(Shapes(Doc().HotSpots), std::vector<std::string>{"r 10,20 110,80 a.htm"});
    EXPECT_FALSE(Doc().MapModified);
}

TEST_F(WindowScaleCheckTest, ScaleMapNeedsAnOpenMap) {
    Start();
    OpenMenu(M().editMenu);
    EXPECT_FALSE(M().scaleMapAction->isEnabled());
}

// The findings panel's rows as it shows them: the hidden rows left out.
QStringList ShownRows(const CheckFindingsDock& dock) {
    QStringList rows;
    for (int i = 0; i < dock.List()->count(); ++i) {
        if (!dock.List()->item(i)->isHidden()) rows << dock.List()->item(i)->text();
    }
    return rows;
}

// Clicks a row with the mouse, as a user would. The row is scrolled into view first, since a click
// outside the viewport would miss it, and the click goes to the viewport because visualItemRect
// gives viewport coordinates. Pending events are then processed so that their effects can be
// checked on return.
void ClickFinding(const CheckFindingsDock& dock, int row) {
    QListWidget* list = dock.List();
    QListWidgetItem* item = list->item(row);
    list->scrollToItem(item);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
    QCoreApplication::processEvents();
}

class WindowCheckFindingsTest : public MapWindowTest {
protected:
    CheckFindingsDock& Dock() { return *window->checkFindingsDock(); }
    // Opens the menu before looking at the item, so its state is the one a user would see. A
    // failed ASSERT_TRUE leaves only this helper; the calling test carries on.
    void CheckFromTheMenu() {
        OpenMenu(M().checkMenu);
        ASSERT_TRUE(M().checkMapAction->isEnabled());
        ClickMenuItem(M().checkMenu, M().checkMapAction);
    }
    // Three HotSpots that give exactly three findings. The first is sound and lies in front of the
    // second, whose 10 to 20 square falls wholly inside its 0 to 100 square. The third has two
    // faults: an empty URL, and both x values at 150. Tests rely on this count and on the order.
    std::vector<HotSpot> Faulty() {
        HotSpot hidden = Rect(10, 10, 20, 20, "b.htm");
        hidden.Alt = "Second & last";
        return {Rect(0, 0, 100, 100, "a.htm"), hidden, Rect(150, 150, 150, 200, "")};
    }
};

// The HotSpots are numbered from 1 as the HotSpot list counts its rows; the
// alt text follows the URL.
TEST_F(WindowCheckFindingsTest, CheckMapListsTheFindingsInTheirPanelNumberedFromOne) {
    StartWith(Faulty());
    EXPECT_FALSE(Dock().isVisible());  // nothing checked yet
    CheckFromTheMenu();
    ASSERT_TRUE(Dock().isVisible());
    EXPECT_EQ(ShownRows(Dock()),
              (QStringList{
                  "HotSpot 2 rect \"b.htm\" (Second & last): can never be clicked: HotSpots in front of it cover "
                  "every pixel of it",
                  "HotSpot 3 rect \"\": has an empty URL",
                  "HotSpot 3 rect \"\": is a rectangle of no width",
              }));
    EXPECT_EQ(Dock().Summary()->text(), "Findings: 3");
    // The HotSpot list's row of the HotSpot the panel calls 2.
    EXPECT_TRUE(window->hotSpotListModel()->index(1, 0).data().toString().contains("b.htm"));
}

TEST_F(WindowCheckFindingsTest, PickingAFindingSelectsItsHotSpotAndScrollsToIt) {
    // The picture is made much larger than the drawing area so that the second HotSpot starts out
    // of view and there is something to scroll to.
    StartWithMap(QSize(2000, 1500));
    window->Help().ShowHints = false;
    ASSERT_TRUE(Doc().AppendHotSpot(Rect(10, 10, 40, 40, "near.html")));
    ASSERT_TRUE(Doc().AppendHotSpot(Rect(1900, 1400, 1900, 1450, "far.html")));  // no width
    // The HotSpots were appended straight to the document, so the drawing is rebuilt here to
    // include them.
    window->RebuildBuffer();
    RunIdlePeriod();
    // Selects the near HotSpot first, so that the later selection of the far one can only come
    // from clicking its finding.
    window->List().onHotSpotRowChosen(0);
    QScrollArea* area = C().drawingScrollArea;
    // The visible part of the drawing area, with the scroll bar values as its top left corner. It
    // can be compared with picture coordinates as long as one screen pixel shows one picture
    // pixel.
    const auto shown = [area] {
        return QRect(area->horizontalScrollBar()->value(), area->verticalScrollBar()->value(),
                     area->viewport()->width(), area->viewport()->height());
    };
    // Guards the test itself: if the far HotSpot were already visible, the check after the click
    // would prove nothing. Both ends count, so y 1400 to 1450 is 51 pixels high, and the equal x
    // values make it 1 wide.
    ASSERT_FALSE(shown().contains(QRect(1900, 1400, 1, 51)));
    CheckFromTheMenu();
    ASSERT_EQ(ShownRows(Dock()), QStringList{"HotSpot 2 rect \"far.html\": is a rectangle of no width"});
    ClickFinding(Dock(), 0);
    // The selection counts from 0 and the panel from 1, so index 1 here is the row's HotSpot 2.
    EXPECT_EQ(Selected(), 1);
    EXPECT_EQ(C().hotSpotUrlField->text(), "far.html");
    EXPECT_TRUE(shown().contains(QRect(1900, 1400, 1, 51))) << shown().x() << "," << shown().y() << " "
                                                            << shown().width() << "x" << shown().height();
}

TEST_F(WindowCheckFindingsTest, TheKindFilterShowsOneKindOfFinding) {
    StartWith(Faulty());
    CheckFromTheMenu();
    QComboBox* filter = Dock().KindFilter();
    EXPECT_EQ(filter->currentText(), "All kinds");
    // Entries are looked up by text, so the test does not depend on their order in the box.
    filter->setCurrentIndex(filter->findText("no-size"));
    EXPECT_EQ(ShownRows(Dock()), QStringList{"HotSpot 3 rect \"\": is a rectangle of no width"});
    EXPECT_EQ(Dock().Summary()->text(), "Findings: 1 of 3 shown");
    filter->setCurrentIndex(filter->findText("empty-url"));
    EXPECT_EQ(ShownRows(Dock()), QStringList{"HotSpot 3 rect \"\": has an empty URL"});
    // The chosen kind stays chosen when the map is checked again.
    QTest::mouseClick(Dock().CheckAgainButton(), Qt::LeftButton);
    EXPECT_EQ(filter->currentText(), "empty-url");
    EXPECT_EQ(ShownRows(Dock()), QStringList{"HotSpot 3 rect \"\": has an empty URL"});
    // A kind without findings can still be chosen. It gives an empty list, and the summary keeps
    // the total of 3, so the panel does not look like that of a faultless map.
    filter->setCurrentIndex(filter->findText("outside"));
    EXPECT_EQ(ShownRows(Dock()), QStringList{});
    EXPECT_EQ(Dock().Summary()->text(), "Findings: 0 of 3 shown");
    filter->setCurrentIndex(0);
    EXPECT_EQ(ShownRows(Dock()).size(), 3);
    // Every kind of finding can be chosen, by its name.
    EXPECT_EQ(filter->count(), 11);
    EXPECT_NE(filter->findText("unsafe-url"), -1);
    EXPECT_NE(filter->findText("duplicate-map-name"), -1);
}

// The panel shows the findings of the map as it was when checked; Check Again
// and the menu item both check it as it is now.
TEST_F(WindowCheckFindingsTest, CheckAgainAndTheMenuRefreshThePanel) {
    StartWith(Faulty());
    CheckFromTheMenu();
    ASSERT_EQ(Dock().List()->count(), 3);
    // Changes the document behind the panel's back. The third HotSpot now has a URL, so a new
    // check drops its empty-URL finding and 3 rows become 2.
    Doc().HotSpots[2].URL = "c.htm";
    QTest::mouseClick(Dock().CheckAgainButton(), Qt::LeftButton);
    EXPECT_EQ(Dock().List()->count(), 2);
    EXPECT_EQ(Dock().List()->item(1)->text(), "HotSpot 3 rect \"c.htm\": is a rectangle of no width");
    // A width of 10 removes the third HotSpot's last fault, leaving only the finding about the
    // covered second one. The panel is hidden next, to show that checking from the menu brings it
    // back.
    Doc().HotSpots[2].Coords = {150, 150, 160, 200};
    Dock().hide();
    CheckFromTheMenu();
    EXPECT_TRUE(Dock().isVisible());
    EXPECT_EQ(Dock().List()->count(), 1);
}

// A map new to the window has not been checked: the findings of the one
// before it (whose rows name its HotSpots) are gone.
TEST_F(WindowCheckFindingsTest, ANewMapForgetsTheFindingsOfTheOneBefore) {
    StartWith(Faulty());
    CheckFromTheMenu();
    ASSERT_GT(Dock().List()->count(), 0);
    // Marked as unmodified so that New Map has no unsaved changes to ask about.
    Doc().MapModified = false;
    ClickMenuItem(M().fileMenu, M().newMapAction);
    EXPECT_EQ(Dock().List()->count(), 0);
    EXPECT_TRUE(Dock().Summary()->text().startsWith("Not checked yet")) << Dock().Summary()->text().toStdString();
}

TEST_F(WindowCheckFindingsTest, CheckMenuWithoutAMap) {
    Start();
    OpenMenu(M().checkMenu);
    ASSERT_EQ(M().checkMenu->actions().size(), 1);
    EXPECT_EQ(M().checkMenu->actions().at(0)->text(), "Check &Map");
    EXPECT_FALSE(M().checkMapAction->isEnabled());
    // The panel shown without a map has nothing to check again.
    ClickMenuItem(M().viewMenu, M().checkFindingsAction);
    // Lets the window's idle work run before the button is examined, so the check sees its settled
    // state.
    RunIdlePeriod();
    EXPECT_FALSE(Dock().CheckAgainButton()->isEnabled());
}

// A check that finds nothing still opens the panel and says so; its summary must differ from the
// one for a map not checked yet, since both have an empty list.
TEST_F(WindowCheckFindingsTest, CheckOfACleanMap) {
    StartWith({Rect(0, 0, 100, 100, "a.htm")});
    CheckFromTheMenu();
    EXPECT_TRUE(Dock().isVisible());
    EXPECT_EQ(Dock().List()->count(), 0);
    EXPECT_EQ(Dock().Summary()->text(), "No problems found");
    RunIdlePeriod();
    EXPECT_TRUE(Dock().CheckAgainButton()->isEnabled());
}

TEST_F(WindowCheckFindingsTest, TheViewMenuShowsAndHidesThePanel) {
    StartWith(Faulty());
    OpenMenu(M().viewMenu);
    EXPECT_FALSE(M().checkFindingsAction->isChecked());
    ClickMenuItem(M().viewMenu, M().checkFindingsAction);
    EXPECT_TRUE(Dock().isVisible());
    EXPECT_EQ(Dock().Summary()->text(), "Not checked yet: choose Check Map in the Check menu.");
    // Closing the panel directly bypasses the menu item, whose tick must follow all the same.
    // Further down, the tick must also follow a check that opens the panel, and the item must then
    // hide it.
    Dock().close();  // the panel's own close button
    OpenMenu(M().viewMenu);
    EXPECT_FALSE(M().checkFindingsAction->isChecked());
    CheckFromTheMenu();
    OpenMenu(M().viewMenu);
    EXPECT_TRUE(M().checkFindingsAction->isChecked());
    ClickMenuItem(M().viewMenu, M().checkFindingsAction);
    EXPECT_FALSE(Dock().isVisible());
}

// Open Image under a map of HotSpots, for a picture of another size: the
// question names both sizes and offers Keep As It Is, Scale and Cancel.
struct SizeCase {
    // Also becomes the last part of the test's name, where GoogleTest accepts only letters, digits
    // and underscores.
    const char* name;
    SizeAnswer answer;
    std::vector<std::string> shapes;  // the map after the answer
    PictureSize picture;              // the picture after the answer
    int steps;                        // steps the answer adds to the history
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// SizeCase. Failure messages then show the case's name instead of a dump of the struct.
void PrintTo(const SizeCase& c, std::ostream* out) { *out << c.name; }

// WithParamInterface adds the parameter to a fixture that already derives from the GoogleTest base
// class; TestWithParam would bring in that base a second time.
class MapSizeQuestionTest : public WindowScaleCheckTest, public ::testing::WithParamInterface<SizeCase> {};

TEST_P(MapSizeQuestionTest, TheAnswerDecidesThePictureAndTheMap) {
    const SizeCase& c = GetParam();
    StartWith({Rect(10, 20, 110, 80, "a.htm"), Rect(0, 0, 238, 238, "all.htm")});
    // The state before the question is recorded so that the checks below measure only what the
    // answer changed.
    const std::vector<std::string> before = Shapes(Doc().HotSpots);
    const bool modifiedBefore = Doc().MapModified;
    const int stepsBefore = window->History().count();
    // The picture and the answer are queued before the button is clicked, because the click runs
    // through both prompts before it returns.
    prompts->pictureChoices.push_back(Picture(QSize(480, 120), Qt::red, "wide.bmp"));
    prompts->sizeAnswers.push_back(c.answer);
    QTest::mouseClick(C().openImageButton, Qt::LeftButton);
    ASSERT_EQ(prompts->sizeQuestions.size(), 1u);
    EXPECT_EQ(prompts->sizeQuestions[0].toStdString(),
              "The new picture is 480 x 120 pixels, the map's picture 240 x 240. Keep the map as it is over the new "
              "picture, or scale it to the new picture?");
    EXPECT_TRUE(prompts->confirmations.empty());
    EXPECT_EQ(Shapes(Doc().HotSpots), c.shapes);
    EXPECT_EQ(window->ImageSize(), c.picture);
    EXPECT_EQ(Box()->size(), QSize(c.picture.width, c.picture.height));
    EXPECT_TRUE(Doc().MapOpen);
    EXPECT_EQ(window->History().count(), stepsBefore + c.steps);
    // Only an answer that adds a step may mark the map as modified; the other two leave the flag
    // as it was.
    EXPECT_EQ(Doc().MapModified, c.steps > 0 || modifiedBefore);

    // Undone, a scaling gives the map back exactly as it was, over the new picture.
    if (c.steps > 0) {
        OpenMenu(M().editMenu);
        EXPECT_EQ(M().undoAction->text(), "&Undo Scale Map");
        ClickMenuItem(M().editMenu, M().undoAction);
        EXPECT_EQ(Shapes(Doc().HotSpots), before);
        // The picture change is not part of the undo step: the shapes go back to their old
        // coordinates while the new 480 x 120 picture stays.
        EXPECT_EQ(window->ImageSize(), c.picture);
    }
}

// For Scale the axes differ: 480/240 doubles x and 120/240 halves y. So 10,20 110,80 becomes 20,10
// 220,40, and the corner 238,238 becomes 476,119. Cancel is the only answer that also keeps the
// old 240 x 240 picture.
INSTANTIATE_TEST_SUITE_P(
    Answers, MapSizeQuestionTest,
    ::testing::Values(
        SizeCase{"KeepAsItIs", SizeAnswer::KeepAsItIs, {"r 10,20 110,80 a.htm", "r 0,0 238,238 all.htm"}, {480, 120}, 0},
        SizeCase{"Scale", SizeAnswer::Scale, {"r 20,10 220,40 a.htm", "r 0,0 476,119 all.htm"}, {480, 120}, 1},
        SizeCase{"Cancel", SizeAnswer::Cancel, {"r 10,20 110,80 a.htm", "r 0,0 238,238 all.htm"}, {240, 240}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// The real box: its three buttons, named for screen readers as they read, each
// giving its answer; Escape and the box's close button are Cancel.
TEST(RealSizeQuestion, OffersKeepAsItIsScaleAndCancel) {
    struct Case {
        const char* button;  // object name; empty: Escape
        SizeAnswer answer;
    };
    const Case cases[] = {{"keepAsItIsButton", SizeAnswer::KeepAsItIs},
                          {"scaleButton", SizeAnswer::Scale},
                          {"cancelButton", SizeAnswer::Cancel},
                          {"", SizeAnswer::Cancel}};
    MessageBoxPrompts prompts(nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        QStringList names;
        QStringList texts;
        bool seen = false;
        // Set up before the question is asked, since AskAboutMapSize blocks until the box is
        // answered. The lambda may capture the loop's locals by reference because it runs while
        // that call is still in progress, within the same iteration.
        WhenModalOpens([&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            ASSERT_NE(box, nullptr);
            seen = true;
            EXPECT_EQ(box->text(), "Keep?");
            EXPECT_EQ(box->icon(), QMessageBox::Question);
            for (QAbstractButton* button : box->buttons()) {
                texts << button->text();
                QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(button);
                ASSERT_NE(accessible, nullptr);
                names << accessible->text(QAccessible::Name);
            }
            if (*c.button == '\0') {
                QTest::keyClick(modal, Qt::Key_Escape);
                return;
            }
            auto* chosen = box->findChild<QPushButton*>(c.button);
            ASSERT_NE(chosen, nullptr);
            chosen->click();
        });
        EXPECT_EQ(prompts.AskAboutMapSize("Keep?"), c.answer);
        // The checks on the box sit inside the lambda, so without this flag an answer given
        // without showing a box would pass unnoticed.
        EXPECT_TRUE(seen);
        // The platform's style decides the order of the buttons in a message box, so both lists
        // are sorted before comparing. The ampersand sorts before letters, which puts Cancel last
        // among the texts but first among the accessible names, which carry no mnemonic mark.
        texts.sort();
        names.sort();
        EXPECT_EQ(texts, QStringList({"&Keep As It Is", "&Scale", "Cancel"}));
        EXPECT_EQ(names, QStringList({"Cancel", "Keep As It Is", "Scale"}));
    }
}

TEST_F(WindowScaleCheckTest, SaveMapAsSvgTakesTheOpenPicturesSize) {
    StartWith({Rect(10, 20, 110, 80, "a.htm")});
    ModalScript script;
    testing::SaveAs(script, "m.svg", SaveMapDialog::kSvg);
    ClickMenuItem(M().fileMenu, M().saveMapAsAction);
    ExpectScriptDone(script);
    const std::string svg = testing::ReadBytes(QDir(workFolder.path()).filePath("m.svg"));
    EXPECT_NE(svg.find("viewBox=\"0 0 240 240\""), std::string::npos) << svg;
    // The picture lies in a folder of its own: the SVG refers to it from its folder.
    const QString reference = QDir(workFolder.path()).relativeFilePath(pictures.filePath("picture.bmp"));
    // Makes sure the picture really lies outside the SVG's folder; a bare file name would not show
    // that the reference is worked out relative to the SVG.
    ASSERT_TRUE(reference.startsWith("../")) << reference.toStdString();
    EXPECT_NE(svg.find("<image href=\"" + reference.toStdString() + "\" width=\"240\" height=\"240\"/>"),
              std::string::npos)
        << svg;
    EXPECT_TRUE(prompts->warnings.empty());
    EXPECT_TRUE(Doc().MapUntitled);  // the map itself is still to be saved
}

TEST_F(WindowScaleCheckTest, APictureOfTheSameSizeAsksNothing) {
    StartWith({Rect(10, 20, 110, 80, "a.htm")});
    // 240 x 240 is the size of the picture the map already has, so there is no difference in size
    // to ask about.
    prompts->pictureChoices.push_back(Picture(QSize(240, 240), Qt::red, "same.bmp"));
    window->onOpenImage();
    EXPECT_TRUE(prompts->confirmations.empty());
    EXPECT_TRUE(Doc().HotSpots.empty());  // a new map, as Open Image begins
}

}  // namespace
}  // namespace quorvel::testsupport
