// Area Properties and Map Properties through their widgets: what they show,
// what typing into them makes, and what OK refuses.
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>

#include "shell/area_properties_dialog.h"
#include "shell/map_properties_dialog.h"

namespace quorvel {
namespace {

// Drives both dialogs with simulated keys and mouse clicks, then reads the outcome from Result,
// which holds a value once OK accepts and is empty after a refusal or Cancel. A test builds a
// HotSpot or a MapModel, hands it to Prepare and then works on the widgets. The area tests share a
// fixture that also waits for the active window, because typing into table cells goes through the
// focus widget. The walk over the accessibility tree serves both dialogs.
HotSpot Rectangle() {
    HotSpot h;
    h.Kind = HotSpotKind::Rectangle;
    h.Coords = {10, 20, 30, 40};
    h.URL = "#";
    h.Attributes = {{"class", "nav"}, {"target", "_top"}};
    return h;
}

// LastCoord is the index of the last value in use, so 5 means six values, the vertices (1,1),
// (9,1) and (5,8). Alt is set but empty, unlike in Rectangle(), which leaves it unset.
HotSpot Triangle() {
    HotSpot h;
    h.Kind = HotSpotKind::Polygon;
    h.Coords = {1, 1, 9, 1, 5, 8};
    h.LastCoord = 5;
    h.Alt = "";
    return h;
}

class AreaPropertiesDialogTest : public ::testing::Test {
protected:
    // May be called again in one test: Prepare then has to replace everything the previous HotSpot
    // left in the dialog. A failed wait ends only this helper, not the test that called it.
    void Show(const HotSpot& h) {
        dialog.Prepare(h);
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    }
    // Selecting all first lets the first key replace the old text. An empty `text` would send no
    // key and leave the field as it was.
    static void Retype(QLineEdit* field, const QString& text) {
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, text);
    }
    // Types into the cell editor the table has open, and moves on with `key`.
    static void TypeIntoCell(const QString& text, Qt::Key key) {
        // The open editor is found by its focus alone, so this must directly follow the step that
        // opened it.
        QWidget* editor = QApplication::focusWidget();
        ASSERT_NE(editor, nullptr);
        QTest::keyClicks(editor, text);
        QTest::keyClick(editor, key);
    }

    AreaPropertiesDialog dialog;
};

TEST_F(AreaPropertiesDialogTest, ShowsTheHotSpot) {
    Show(Rectangle());
    EXPECT_EQ(dialog.urlField->text(), "#");
    // Rectangle() sets no Alt, which the dialog shows as a ticked box and a disabled field.
    EXPECT_TRUE(dialog.noAltBox->isChecked());
    EXPECT_FALSE(dialog.altField->isEnabled());
    EXPECT_EQ(dialog.targetBox->currentText(), "_top");
    const QString values[] = {"10", "20", "30", "40"};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(dialog.rectangleFields[i]->text(), values[i]);
    ASSERT_EQ(dialog.attributeTable->rowCount(), 1);  // target has a field of its own
    EXPECT_EQ(dialog.attributeTable->item(0, 0)->text(), "class");
    // findText gives -1 for a missing entry, so any index from 0 up means the target is offered.
    for (const QString target : {"_blank", "_self", "_parent", "_top"}) {
        EXPECT_GE(dialog.targetBox->findText(target), 0) << target.toStdString();
    }
    EXPECT_TRUE(dialog.targetBox->isEditable());
}

TEST_F(AreaPropertiesDialogTest, WhatIsTypedMakesTheHotSpot) {
    Show(Rectangle());
    // Unticking comes first because a disabled field takes no keys.
    QTest::mouseClick(dialog.noAltBox, Qt::LeftButton);
    ASSERT_TRUE(dialog.altField->isEnabled());
    Retype(dialog.altField, "Home page");
    Retype(dialog.titleField, "Home");
    Retype(dialog.targetBox->lineEdit(), "_blank");
    Retype(dialog.rectangleFields[2], "35");
    QTest::mouseClick(dialog.addAttributeButton, Qt::LeftButton);
    // Tab commits the name and opens the editor of the value cell beside it, which the next call
    // then finds by its focus.
    TypeIntoCell("data-x", Qt::Key_Tab);
    TypeIntoCell("7", Qt::Key_Return);
    QTest::mouseClick(dialog.okButton, Qt::LeftButton);
    ASSERT_EQ(dialog.result(), QDialog::Accepted) << dialog.problemLabel->text().toStdString();
    // Stops the test here if Result is empty, since the next line dereferences it.
    ASSERT_TRUE(dialog.Result);
    const HotSpot& h = *dialog.Result;
    EXPECT_EQ(h.Alt, std::optional<std::string>("Home page"));
    EXPECT_EQ(h.Coords, (std::vector<std::int16_t>{10, 20, 35, 40}));
    // Order counts: class and target keep their places, target with its new value, the added row
    // follows, and title comes last because the HotSpot had none before.
    EXPECT_EQ(h.Attributes, (std::vector<AreaAttribute>{
                                {"class", "nav"}, {"target", "_blank"}, {"data-x", "7"}, {"title", "Home"}}));
}

TEST_F(AreaPropertiesDialogTest, ARefusedValueKeepsTheDialogOpenWithTheKeyboardOnIt) {
    Show(Rectangle());
    Retype(dialog.rectangleFields[1], "2x");
    QTest::mouseClick(dialog.okButton, Qt::LeftButton);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_FALSE(dialog.Result);
    EXPECT_TRUE(dialog.problemLabel->text().contains("Top")) << dialog.problemLabel->text().toStdString();
    EXPECT_EQ(QApplication::focusWidget(), dialog.rectangleFields[1]);

    // The valid number goes back first, so that the attribute name is the only thing left for OK
    // to refuse.
    Retype(dialog.rectangleFields[1], "20");
    dialog.attributeTable->item(0, 0)->setText("Class");
    QTest::mouseClick(dialog.okButton, Qt::LeftButton);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_TRUE(dialog.problemLabel->text().contains("lower case")) << dialog.problemLabel->text().toStdString();
    EXPECT_EQ(dialog.attributeTable->currentRow(), 0);
    EXPECT_EQ(dialog.attributeTable->currentColumn(), 0);
}

// Bytes a page holds that are not UTF-8 cannot stand in a field as they are;
// left alone there, they come back as the page had them.
TEST_F(AreaPropertiesDialogTest, TextsLeftAloneKeepTheirBytes) {
    HotSpot h = Rectangle();
    h.URL = "caf\xE9.htm";
    h.Alt = "\xFF";
    // The literal is split because a hex escape takes every hex digit that follows: unsplit, the b
    // would become part of the number.
    h.Attributes = {{"data-x", "a\xE9" "b"}, {"title", "t\xE9"}};
    Show(h);
    // One coordinate changes, so the texts have to survive an OK that really makes a different
    // HotSpot.
    Retype(dialog.rectangleFields[0], "11");
    QTest::mouseClick(dialog.okButton, Qt::LeftButton);
    ASSERT_TRUE(dialog.Result) << dialog.problemLabel->text().toStdString();
    EXPECT_EQ(dialog.Result->URL, h.URL);
    EXPECT_EQ(dialog.Result->Alt, h.Alt);
    EXPECT_EQ(dialog.Result->Attributes, h.Attributes);
    EXPECT_EQ(dialog.Result->Coords, (std::vector<std::int16_t>{11, 20, 30, 40}));
}

TEST_F(AreaPropertiesDialogTest, CancelGivesNothing) {
    Show(Rectangle());
    Retype(dialog.urlField, "other.htm");
    QTest::mouseClick(dialog.cancelButton, Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_FALSE(dialog.Result);
}

TEST_F(AreaPropertiesDialogTest, APolygonsVerticesAreATable) {
    Show(Triangle());
    EXPECT_FALSE(dialog.noAltBox->isChecked());  // alt="" is an alt text
    ASSERT_EQ(dialog.vertexTable->rowCount(), 3);
    // A row is a vertex and its columns are x and y, so cell (2, 1) is Coords[2 * 2 + 1], which is
    // 8.
    EXPECT_EQ(dialog.vertexTable->item(2, 1)->text(), "8");
    dialog.vertexTable->setCurrentCell(2, 0);
    QTest::mouseClick(dialog.addVertexButton, Qt::LeftButton);
    ASSERT_EQ(dialog.vertexTable->rowCount(), 4);
    // Only x is typed: the new row already has the y of the current vertex (5,8), which makes it
    // (0,8).
    TypeIntoCell("0", Qt::Key_Return);
    QTest::mouseClick(dialog.okButton, Qt::LeftButton);
    ASSERT_TRUE(dialog.Result) << dialog.problemLabel->text().toStdString();
    EXPECT_EQ(dialog.Result->Coords, (std::vector<std::int16_t>{1, 1, 9, 1, 5, 8, 0, 8}));
    // Four vertices are eight values, so the last index is 2 * 4 - 1 = 7.
    EXPECT_EQ(dialog.Result->LastCoord, 7);

    // The same dialog again, after an accepted OK: the Result of that round must be gone when two
    // vertices are refused.
    Show(Triangle());
    dialog.vertexTable->setCurrentCell(0, 0);
    QTest::mouseClick(dialog.removeVertexButton, Qt::LeftButton);
    QTest::mouseClick(dialog.okButton, Qt::LeftButton);
    EXPECT_FALSE(dialog.Result);
    EXPECT_TRUE(dialog.problemLabel->text().contains("3")) << dialog.problemLabel->text().toStdString();
}

// The interactive parts of the accessibility tree without a name a screen
// reader could announce; table cells included.
void CollectUnnamed(QAccessibleInterface* node, std::vector<std::string>& unnamed, int depth = 0) {
    // A null child is skipped, and the depth limit ends the recursion however deep the tree goes.
    if (!node || depth > 40) return;
    static const QAccessible::Role kInteractive[] = {
        QAccessible::PushButton, QAccessible::CheckBox, QAccessible::ComboBox, QAccessible::EditableText,
        QAccessible::Table,      QAccessible::Cell,
    };
    const bool interactive =
        std::find(std::begin(kInteractive), std::end(kInteractive), node->role()) != std::end(kInteractive);
    if (interactive && !node->state().invisible && node->text(QAccessible::Name).trimmed().isEmpty()) {
        QObject* object = node->object();
        // Items such as table cells may have no QObject behind them, so they are reported by role
        // number and a placeholder.
        unnamed.push_back(std::to_string(node->role()) + " " +
                          (object ? object->objectName().toStdString() : std::string("(item)")));
    }
    // Children are visited even under an invisible or unnamed node, each judged by its own state.
    for (int i = 0; i < node->childCount(); ++i) CollectUnnamed(node->child(i), unnamed, depth + 1);
}

TEST_F(AreaPropertiesDialogTest, EveryControlHasAnAccessibleName) {
    // Invisible controls are not reported, so each shape is shown in turn to bring its own
    // controls into the check.
    for (const HotSpot& h : {Rectangle(), Triangle()}) {
        Show(h);
        std::vector<std::string> unnamed;
        CollectUnnamed(QAccessible::queryAccessibleInterface(&dialog), unnamed);
        EXPECT_TRUE(unnamed.empty()) << ::testing::PrintToString(unnamed);
    }
}

TEST(MapPropertiesDialogTest, EveryControlHasAnAccessibleName) {
    MapPropertiesDialog dialog;
    dialog.show();
    // Being exposed is enough here, as no key is typed.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    std::vector<std::string> unnamed;
    CollectUnnamed(QAccessible::queryAccessibleInterface(&dialog), unnamed);
    EXPECT_TRUE(unnamed.empty()) << ::testing::PrintToString(unnamed);
}

// A map that is not untitled gets the path /p/page.html whatever its type, and a later test
// expects a name taken from it.
MapModel Map(bool untitled, MapType type, std::string name) {
    MapModel doc;
    doc.MapOpen = true;
    doc.MapUntitled = untitled;
    doc.MapFileName = untitled ? "Untitled" : "/p/page.html";
    doc.MapType = type;
    doc.MapName = std::move(name);
    doc.DefaultURL = "home.htm";
    return doc;
}

TEST(MapPropertiesDialogTest, ANewMapIsNamedAndItsDefaultUrlSet) {
    MapPropertiesDialog dialog;
    dialog.Prepare(Map(true, MapType::NCSA, ""), "picture.png", "");
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    EXPECT_EQ(dialog.nameField->text(), "map");
    EXPECT_FALSE(dialog.nameField->isReadOnly());
    EXPECT_EQ(dialog.defaultUrlField->text(), "home.htm");
    EXPECT_EQ(dialog.pictureField->text(), "picture.png");
    EXPECT_TRUE(dialog.pictureField->isReadOnly());

    dialog.nameField->selectAll();
    // The space makes the name unacceptable; the dialog stays open and the test goes on in it with
    // a valid one.
    QTest::keyClicks(dialog.nameField, "a b");
    QTest::mouseClick(dialog.okButton, Qt::LeftButton);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_FALSE(dialog.problemLabel->text().isEmpty());

    dialog.nameField->selectAll();
    QTest::keyClicks(dialog.nameField, "nav");
    dialog.defaultUrlField->selectAll();
    QTest::keyClicks(dialog.defaultUrlField, "index.htm");
    QTest::mouseClick(dialog.okButton, Qt::LeftButton);
    ASSERT_TRUE(dialog.Result);
    EXPECT_EQ(*dialog.Result, (MapProperties{"nav", "index.htm"}));
}

TEST(MapPropertiesDialogTest, TextsLeftAloneKeepTheirBytes) {
    MapModel doc = Map(false, MapType::HTML, "caf\xE9");
    doc.DefaultURL = "d\xFF.htm";
    MapPropertiesDialog dialog;
    dialog.Prepare(doc, "a.png", "");
    dialog.show();
    // The click is sent straight to the button, so the window need not be active first.
    QTest::mouseClick(dialog.okButton, Qt::LeftButton);
    ASSERT_TRUE(dialog.Result) << dialog.problemLabel->text().toStdString();
    EXPECT_EQ(*dialog.Result, PropertiesOf(doc));
}

TEST(MapPropertiesDialogTest, AMapInAPageKeepsThePagesName) {
    MapPropertiesDialog dialog;
    dialog.Prepare(Map(false, MapType::HTML, "nav"), "pics/a.png", "");
    EXPECT_EQ(dialog.nameField->text(), "nav");
    EXPECT_TRUE(dialog.nameField->isReadOnly());
    // Prepared a second time without being shown: the read-only state set for the page's map must
    // be lifted again, and /p/page.html gives "page".
    dialog.Prepare(Map(false, MapType::NCSA, ""), "a.png", "");
    EXPECT_EQ(dialog.nameField->text(), "page");  // named after its file, as quorvel-map names it
    EXPECT_FALSE(dialog.nameField->isReadOnly());
}

}  // namespace
}  // namespace quorvel
