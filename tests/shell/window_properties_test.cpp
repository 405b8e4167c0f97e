// Area Properties and Map Properties in the main window: the ways to open
// them, one step of the history per OK that changes something, the values
// saved into a page with only the area's tag changed, and the map's name that
// is never empty.
#include <QAbstractItemView>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListView>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QUndoStack>
#include <gtest/gtest.h>

#include "editing/map_canvas.h"
#include "main_window_fixture.h"
#include "shell/area_properties_dialog.h"
#include "shell/hotspot_list_dock.h"
#include "shell/map_list_dialog.h"
#include "shell/map_properties_dialog.h"
#include "shell/save_map_dialog.h"
#include "shell/source_dialog.h"
#include "support/map_file_steps.h"
#include "support/modal_script.h"

namespace quorvel::testsupport {
namespace {

using testing::ExpectScriptDone;
using testing::ModalScript;
using testing::ReadBytes;
using testing::WriteBytes;

// A page in its own style: the first area is the one Area Properties changes.
const std::string kFirstArea = "<area shape=rect coords=\"10,10,50,50\" href=\"#\">";
// The page is built from kFirstArea, so a test can find that exact text in it and split the page
// into what comes before and after. kFirstArea must stay above this line, since both are
// initialized in order. The first area has no title, alt or target, the second has alt and title,
// and the list test needs that difference.
const std::string kPage =
    "<!DOCTYPE html>\n<html><head><title>Areas</title></head>\n<body>\n"
    "<p>Before the map.</p>\n"
    "<img src=\"picture.bmp\" usemap=\"#nav\" width=\"200\" height=\"150\">\n"
    "<map name=\"nav\">\n  " + kFirstArea + "\n"
    "  <area shape=\"circle\" coords=\"100,100,20\" href=\"b.htm\" alt=\"B\" title=\"Bee\">\n"
    "</map>\n<p>After the map.</p>\n</body></html>\n";

// Drives the dialogs with a ModalScript: a test registers what to do in each dialog first, then
// triggers the command that opens it, and ExpectScriptDone afterwards checks that the registered
// steps were used up.
class WindowPropertiesTest : public MainWindowTest {
protected:
    QString PagePath() const { return QDir(workFolder.path()).filePath("areas.html"); }

    // StartWithMap has to come first, because the window is used right after it. Tests then rely
    // on row 0 being the rectangle with URL "#" and row 1 the circle with URL "b.htm".
    void StartWithPage() {
        StartWithMap();
        WriteBytes(PagePath(), kPage);
        ASSERT_TRUE(window->OpenMapFile(PagePath(), QString("nav")));
        ASSERT_EQ(Doc().HotSpots.size(), 2u);
    }

    void SelectRow(int row) { window->List().onHotSpotRowChosen(row); }

    // Return has two meanings on the canvas: it opens the properties of the selected area, or
    // finishes a polygon that is being drawn.
    void PressEnterOnCanvas() {
        C().canvas->setFocus();
        QTest::keyClick(C().canvas, Qt::Key_Return);
    }

    // Selecting everything first makes the typed keys replace the old text: "12" over "10" gives
    // "12", not a mix of both. Real key events also raise textEdited, which setText would not. An
    // empty text types no key and so leaves the field as it was.
    static void Retype(QLineEdit* field, const QString& text) {
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, text);
    }

    // Sets the title, target, a data- attribute and the coordinates, then OK.
    static void FillIn(ModalScript& script) {
        script.On<AreaPropertiesDialog>("area properties", [](AreaPropertiesDialog* d) {
            Retype(d->titleField, "Home");
            // lineEdit() is null for a combo box that isn't editable, so this relies on the target
            // box accepting typed text.
            Retype(d->targetBox->lineEdit(), "_blank");
            // In the order left, top, right, bottom, the same order in which the hot spot's Coords
            // are compared later.
            const QString coords[] = {"12", "14", "60", "48"};
            for (int i = 0; i < 4; ++i) Retype(d->rectangleFields[i], coords[i]);
            QTest::mouseClick(d->addAttributeButton, Qt::LeftButton);
            // Row 0 exists only once the add button has been clicked, and the new row is row 0
            // because the area opened here has no further attributes to list.
            d->attributeTable->item(0, 0)->setText("data-x");
            d->attributeTable->item(0, 1)->setText("seven");
            QTest::mouseClick(d->okButton, Qt::LeftButton);
        });
    }

    // Adds a step that closes Area Properties by OK or Cancel without editing anything. When
    // shownUrl is given, the string must outlive the run of the script, since the lambda keeps the
    // pointer and writes through it when the dialog opens.
    static void Press(ModalScript& script, bool ok, QString* shownUrl = nullptr) {
        script.On<AreaPropertiesDialog>("area properties", [ok, shownUrl](AreaPropertiesDialog* d) {
            // The URL tells which area the dialog was opened for: "#" is the rectangle, "b.htm"
            // the circle. It is read before the click that closes the dialog.
            if (shownUrl) *shownUrl = d->urlField->text();
            QTest::mouseClick(ok ? d->okButton : d->cancelButton, Qt::LeftButton);
        });
    }

    // For a command that sits directly on the menu bar and not inside a menu. The click goes to
    // the middle of the place the bar gives it, so the bar must be laid out and the command
    // visible.
    void ClickMenuBarCommand(QAction* command) {
        QMenuBar* bar = window->menuBar();
        const QRect place = bar->actionGeometry(command);
        ASSERT_TRUE(place.isValid());
        QTest::mouseClick(bar, Qt::LeftButton, {}, place.center());
    }

    // Returns the HTML the source dialog shows for the current state of the document, without
    // saving. The lambda fills the local html by reference, so the script must be done before the
    // return.
    QString SourceHtml() {
        QString html;
        ModalScript script;
        script.On<SourceDialog>("source", [&html](SourceDialog* d) {
            html = d->htmlPage->toPlainText();
            QTest::mouseClick(d->closeButton, Qt::LeftButton);
        });
        ClickMenuBarCommand(M().sourceAction);
        ExpectScriptDone(script);
        return html;
    }
};

// The round trip: the values set in the dialog are one step, saved into the
// page where only the area's tag changes.
TEST_F(WindowPropertiesTest, TheValuesSetAreSavedIntoThePageChangingOnlyThatTag) {
    StartWithPage();
    SelectRow(0);
    ModalScript script;
    FillIn(script);
    PressEnterOnCanvas();
    ExpectScriptDone(script);

    const HotSpot& h = Doc().HotSpots[0];
    EXPECT_EQ(h.Coords, (std::vector<std::int16_t>{12, 14, 60, 48}));
    // The comparison is ordered: the attribute from the table comes before title and target,
    // though the script fills the title first.
    EXPECT_EQ(h.Attributes, (std::vector<AreaAttribute>{{"data-x", "seven"}, {"title", "Home"}, {"target", "_blank"}}));
    // Title, target, added attribute and four coordinates were all changed, yet a single OK makes
    // a single step.
    EXPECT_EQ(window->History().count(), 1);
    EXPECT_EQ(M().undoAction->text(), "&Undo Area Properties");
    EXPECT_TRUE(Doc().MapModified);

    // One undo must take back attributes and coordinates together. The attributes become empty
    // because the page gave this area none besides shape, coords and href.
    window->onUndo();
    EXPECT_TRUE(Doc().HotSpots[0].Attributes.empty());
    EXPECT_EQ(Doc().HotSpots[0].Coords, (std::vector<std::int16_t>{10, 10, 50, 50}));
    // The redo brings the changed values back, so that the save below writes them and not the
    // original ones.
    window->onRedo();
    ASSERT_EQ(Doc().HotSpots[0].Attributes.size(), 3u);

    ASSERT_TRUE(window->SaveMap());
    EXPECT_TRUE(prompts->errors.empty());
    const std::string saved = ReadBytes(PagePath());
    const std::size_t at = kPage.find(kFirstArea);
    const std::string before = kPage.substr(0, at);
    const std::string after = kPage.substr(at + kFirstArea.size());
    // Guards the unsigned subtractions below: with a saved file shorter than the two parts,
    // saved.size() - after.size() could wrap to a huge number and substr would throw.
    ASSERT_GE(saved.size(), before.size() + after.size());
    EXPECT_EQ(saved.substr(0, before.size()), before);
    EXPECT_EQ(saved.substr(saved.size() - after.size()), after);
    // What lies between the untouched start and end is the rewritten tag. Its parts are looked up
    // one by one, so the order of the attributes within the tag is left free.
    const std::string tag = saved.substr(before.size(), saved.size() - before.size() - after.size());
    for (const std::string part : {"coords=\"12,14,60,48\"", "href=\"#\"", "data-x=\"seven\"", "title=\"Home\"",
                                   "target=\"_blank\""}) {
        EXPECT_NE(tag.find(part), std::string::npos) << part << " in " << tag;
    }
    EXPECT_EQ(tag.find('\n'), std::string::npos) << tag;

    // The Chromium agreement test (tests/peers) reads the page this test saved.
    const QByteArray keep = qgetenv("QUORVEL_PROPERTIES_PAGE_OUT");
    // qgetenv gives an empty value when the variable is not set, so an ordinary run writes no
    // extra copy.
    if (!keep.isEmpty()) WriteBytes(QString::fromLocal8Bit(keep), saved);
}

TEST_F(WindowPropertiesTest, CancelAndAnUnchangedOkAddNoStep) {
    StartWithPage();
    SelectRow(1);
    // A copy, not a reference, so that it still holds the old values after both dialogs have
    // closed.
    const HotSpot before = Doc().HotSpots[1];
    ModalScript script;
    script.On<AreaPropertiesDialog>("area properties", [](AreaPropertiesDialog* d) {
        // The edit makes the Cancel meaningful: a dialog that applied its fields on Cancel would
        // leave "changed.htm" in the area.
        Retype(d->urlField, "changed.htm");
        QTest::mouseClick(d->cancelButton, Qt::LeftButton);
    });
    Press(script, true);
    // The first Enter meets the cancelled dialog, the second the one closed by OK with nothing
    // edited.
    PressEnterOnCanvas();
    PressEnterOnCanvas();
    ExpectScriptDone(script);
    EXPECT_EQ(Doc().HotSpots[1], before);
    // Compared separately, so the test does not depend on whether HotSpot's own equality takes the
    // attributes into account.
    EXPECT_EQ(Doc().HotSpots[1].Attributes, before.Attributes);
    EXPECT_EQ(window->History().count(), 0);
    EXPECT_FALSE(Doc().MapModified);
}

// The four ways in: the Edit menu, a double click with Move/Edit, Enter on
// the drawing area, Enter and a double click on the list's row.
TEST_F(WindowPropertiesTest, EveryWayInOpensTheCurrentHotSpot) {
    StartWithPage();
    QString shown;
    ModalScript script;

    SelectRow(1);
    // Each dialog in this test is cancelled, which is why the history can be expected to be empty
    // at the end.
    Press(script, false, &shown);
    ClickMenuItem(M().editMenu, M().areaPropertiesAction);
    ExpectScriptDone(script);
    EXPECT_EQ(shown, "b.htm");

    shown.clear();
    Press(script, false, &shown);
    // Picture point 30,30 lies inside the rectangle 10,10 to 50,50. Row 1 is still selected at
    // this point, so seeing "#" shows that the click selected the area under it before the dialog
    // opened.
    const QPoint inFirst = C().canvas->ToCanvas(QPoint(30, 30));
    QTest::mousePress(C().canvas, Qt::LeftButton, {}, inFirst);
    QTest::mouseRelease(C().canvas, Qt::LeftButton, {}, inFirst);
    QTest::mouseDClick(C().canvas, Qt::LeftButton, {}, inFirst);
    QTest::mouseRelease(C().canvas, Qt::LeftButton, {}, inFirst);
    // Keeps processing events until the value arrives or the time runs out, so the dialog may open
    // later than the double click itself.
    QTRY_COMPARE(shown, QString("#"));
    ExpectScriptDone(script);
    EXPECT_EQ(Doc().HotSpots[0].Coords, (std::vector<std::int16_t>{10, 10, 50, 50}));  // the clicks moved nothing

    shown.clear();
    QListView* list = window->hotSpotListDock()->View();
    // Back to the circle, since the double click above left the rectangle selected. The expected
    // URL differs from the previous one in each round, so no round can pass on an old selection.
    SelectRow(1);
    list->setFocus();
    Press(script, false, &shown);
    QTest::keyClick(list, Qt::Key_Return);
    ExpectScriptDone(script);
    EXPECT_EQ(shown, "b.htm");

    shown.clear();
    Press(script, false, &shown);
    // visualRect is in viewport coordinates, so the clicks go to the viewport and not to the list
    // view. Row 0 is chosen while row 1 is current.
    const QRect row = list->visualRect(list->model()->index(0, 0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row.center());
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, row.center());
    QTRY_COMPARE(shown, QString("#"));
    ExpectScriptDone(script);
    EXPECT_EQ(window->History().count(), 0);
}

// A double click on the empty picture, or with another tool, opens nothing;
// Enter while a polygon is being drawn closes the polygon.
TEST_F(WindowPropertiesTest, NoDialogWhereTheClickOrKeyMeansSomethingElse) {
    StartWithPage();
    // Point 150,20 is on the 200 by 150 picture but in neither area: the rectangle ends at x = 50,
    // and the circle around 100,100 with radius 20 spans x 80 to 120.
    const QPoint empty = C().canvas->ToCanvas(QPoint(150, 20));
    QTest::mouseDClick(C().canvas, Qt::LeftButton, {}, empty);
    QTest::mouseRelease(C().canvas, Qt::LeftButton, {}, empty);
    // Gives an opening that was only queued by the double click the chance to happen before the
    // check.
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

    window->onPolygonTool();
    for (const QPoint p : {QPoint(150, 10), QPoint(190, 10), QPoint(170, 40)}) {
        QTest::mouseClick(C().canvas, Qt::LeftButton, {}, C().canvas->ToCanvas(p));
    }
    PressEnterOnCanvas();
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    // The two areas of the page plus the new triangle: Enter added the polygon instead of opening
    // the properties of an area.
    EXPECT_EQ(Doc().HotSpots.size(), 3u);
}

TEST_F(WindowPropertiesTest, TheListShowsTheTitleWhereTheUrlSaysNothing) {
    StartWithPage();
    ModalScript script;
    FillIn(script);
    SelectRow(0);
    PressEnterOnCanvas();
    ExpectScriptDone(script);
    QCoreApplication::processEvents();
    window->Document().AnnounceAllHotSpots();
    QAbstractItemModel* rows = window->hotSpotListDock()->View()->model();
    // The row joins URL, title and alt text in that order and leaves out what is missing: the
    // first area has no alt text, so its row ends after the title.
    EXPECT_EQ(rows->index(0, 0).data().toString(), QString("#  \u2014  Home"));
    EXPECT_EQ(rows->index(1, 0).data().toString(), QString("b.htm  \u2014  Bee  \u2014  B"));
}

// ---- Map Properties and the map's name ----

TEST_F(WindowPropertiesTest, ANewMapIsCalledMapUntilSavedAsHtmlThenAfterItsFile) {
    StartWithMap();
    // Looked at before anything is saved, so the name "map" can't come from a file.
    const QString html = SourceHtml();
    EXPECT_TRUE(html.contains("usemap=\"#map\"")) << html.toStdString();
    EXPECT_TRUE(html.contains("<map name=\"map\">")) << html.toStdString();
    EXPECT_FALSE(html.contains("name=\"\"")) << html.toStdString();

    QString offered;
    ModalScript script;
    // The steps are registered in the order the dialogs appear: first the one for the file, then
    // the map list.
    testing::SaveAs(script, "x.html", SaveMapDialog::kHtml);
    script.On<MapListDialog>("map list", [&offered](MapListDialog* d) {
        offered = d->mapNameField->text();
        d->okButton->click();
    });
    ClickMenuItem(M().fileMenu, M().saveMapAsAction);
    ExpectScriptDone(script);
    EXPECT_EQ(offered, "x");
    // The name is now held by the document itself, not just written to the page.
    EXPECT_EQ(Doc().MapName, "x");
    EXPECT_NE(ReadBytes(QDir(workFolder.path()).filePath("x.html")).find("<map name=\"x\">"), std::string::npos);
    EXPECT_TRUE(SourceHtml().contains("<map name=\"x\">"));
}

// The name the map list offers when a map is first saved into a page: the
// one Map Properties gave it, or its file's for a map read from a server map.
TEST_F(WindowPropertiesTest, TheMapListOffersTheMapsOwnNameOrItsFiles) {
    StartWithMap();
    ModalScript script;
    // This script covers two commands: the first step serves Map Properties, the other two serve
    // the save that follows.
    script.On<MapPropertiesDialog>("map properties", [](MapPropertiesDialog* d) {
        Retype(d->nameField, "nav");
        QTest::mouseClick(d->okButton, Qt::LeftButton);
    });
    QString offered;
    testing::SaveAs(script, "first.html", SaveMapDialog::kHtml);
    script.On<MapListDialog>("map list", [&offered](MapListDialog* d) {
        offered = d->mapNameField->text();
        d->okButton->click();
    });
    ClickMenuItem(M().editMenu, M().mapPropertiesAction);
    ASSERT_TRUE(window->SaveMap());  // untitled: asks for the file, then for the place in the page
    ExpectScriptDone(script);
    EXPECT_EQ(offered, "nav");
    EXPECT_EQ(Doc().MapName, "nav");

    const QString serverMap = QDir(workFolder.path()).filePath("site.map");
    // The server map's line holds a shape, a URL and coordinates but no map name, so the name has
    // to come from "site.map".
    WriteBytes(serverMap, "rect a.htm 1,1 20,20\r\n");
    ASSERT_TRUE(window->OpenMapFile(serverMap));
    EXPECT_TRUE(SourceHtml().contains("<map name=\"site\">"));
    offered.clear();
    ModalScript saving;
    testing::SaveAs(saving, "second.html", SaveMapDialog::kHtml);
    saving.On<MapListDialog>("map list", [&offered](MapListDialog* d) {
        offered = d->mapNameField->text();
        d->okButton->click();
    });
    ClickMenuItem(M().fileMenu, M().saveMapAsAction);
    ExpectScriptDone(saving);
    // The file the map was read from decides, not the page it is being saved to, or the offer
    // would be "second".
    EXPECT_EQ(offered, "site");  // as quorvel-map convert names it
    EXPECT_NE(ReadBytes(QDir(workFolder.path()).filePath("second.html")).find("usemap=\"#site\""), std::string::npos);
}

TEST_F(WindowPropertiesTest, MapPropertiesSetsNameAndDefaultUrlAsOneStep) {
    StartWithMap();
    ModalScript script;
    script.On<MapPropertiesDialog>("map properties", [](MapPropertiesDialog* d) {
        Retype(d->nameField, "nav");
        Retype(d->defaultUrlField, "home.htm");
        QTest::mouseClick(d->okButton, Qt::LeftButton);
    });
    // Pressing OK on unchanged values must not add a second step, which the count of 1 below
    // checks.
    script.On<MapPropertiesDialog>("map properties again", [](MapPropertiesDialog* d) {
        QTest::mouseClick(d->okButton, Qt::LeftButton);  // nothing changed
    });
    ClickMenuItem(M().editMenu, M().mapPropertiesAction);
    ClickMenuItem(M().editMenu, M().mapPropertiesAction);
    ExpectScriptDone(script);
    EXPECT_EQ(Doc().MapName, "nav");
    EXPECT_EQ(Doc().DefaultURL, "home.htm");
    // The main window's own default URL field has to follow the document, here and again after the
    // undo.
    EXPECT_EQ(C().defaultUrlField->text(), "home.htm");
    EXPECT_EQ(window->History().count(), 1);
    EXPECT_TRUE(SourceHtml().contains("<map name=\"nav\">"));

    // A single undo empties both name and URL, and being back at the start also clears the
    // modified mark.
    window->onUndo();
    EXPECT_EQ(Doc().MapName, "");
    EXPECT_EQ(Doc().DefaultURL, "");
    EXPECT_EQ(C().defaultUrlField->text(), "");
    EXPECT_FALSE(Doc().MapModified);
}

TEST_F(WindowPropertiesTest, TheEditMenuOffersThePropertiesThatApply) {
    StartWithPage();
    Doc().SelectedHotSpot = kNoSelection;
    // The menu is opened before each look at the actions, so the test asks for the right state
    // once the menu is showing, not at the moment the selection changes.
    OpenMenu(M().editMenu);
    EXPECT_FALSE(M().areaPropertiesAction->isEnabled());
    EXPECT_TRUE(M().mapPropertiesAction->isEnabled());
    SelectRow(0);
    OpenMenu(M().editMenu);
    EXPECT_TRUE(M().areaPropertiesAction->isEnabled());
}

}  // namespace
}  // namespace quorvel::testsupport
