// The map file commands and the Source command in the real main window: the
// menu items and tool bar buttons, the real Save Map As, map list, Open Map and
// Map Source dialogs driven as a user would, and the files compared byte for
// byte. The window's own message boxes are answered by the test's prompts.
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <ostream>
#include <string>

#include "editing/map_canvas.h"
#include "main_window_fixture.h"
#include "storage/file_rewrite.h"
#include "shell/source_dialog.h"
#include "support/example_map.h"
#include "support/map_file_steps.h"
#include "support/modal_script.h"

namespace quorvel::testsupport {
namespace {

using testing::CancelSaveNotingPreset;
using testing::ClickItem;
using testing::Describe;
using testing::ExampleMapReadBack;
using testing::ExpectScriptDone;
using testing::FindItem;
using testing::ModalScript;
using testing::NewMapName;
using testing::OpenFile;
using testing::PickMap;
using testing::ReadBytes;
using testing::SaveAs;
using testing::WriteBytes;

// The window's picture is picture.bmp; the worked example's texts name LOGO.GIF.
std::string WithWindowPicture(std::string html) {
    const std::string example = "LOGO.GIF";
    const std::size_t at = html.find(example);
    if (at != std::string::npos) html.replace(at, example.size(), "picture.bmp");
    return html;
}

// A file's text as a memo shows it: the lines without their line ends.
QString MemoLines(const std::string& fileText) {
    QString text = QString::fromStdString(fileText);
    text.replace("\r\n", "\n");
    if (text.endsWith('\n')) text.chop(1);
    return text;
}

class WindowFilesTest : public MainWindowTest {
protected:
    // A new map over a picture with the worked example drawn, not yet saved.
    void StartWithExampleMap() {
        StartWithMap(QSize(240, 200));
        testing::AddExampleHotSpots(Doc());
        Doc().MapModified = true;
        window->RebuildBuffer();
        RunIdlePeriod();
    }

    QString Path(const QString& name) const { return QDir(workFolder.path()).filePath(name); }
    std::string StdPath(const QString& name) const { return Path(name).toStdString(); }

    // The pictures lie in a folder of their own: a page saved in the work
    // folder refers to the window's picture by its path from there.
    std::string FromWorkFolder(std::string html) const {
        const std::string bare = "src=\"picture.bmp\"";
        const std::string relative =
            "src=\"" + QDir(workFolder.path()).relativeFilePath(pictures.filePath("picture.bmp")).toStdString() + "\"";
        EXPECT_EQ(relative.rfind("src=\"../", 0), 0u) << relative;
        const std::size_t at = html.find(bare);
        if (at != std::string::npos) html.replace(at, bare.size(), relative);
        return html;
    }

    void ClickMenuBarCommand(QAction* command) {
        QMenuBar* bar = window->menuBar();
        const QRect place = bar->actionGeometry(command);
        ASSERT_TRUE(place.isValid());
        QTest::mouseClick(bar, Qt::LeftButton, {}, place.center());
    }

    // An Add Points edit of the example's polygon: it is out of the table
    // until the edit ends.
    void OpenAddPointsEditOfThePolygon() {
        QTest::mouseClick(C().toolButtons()[4], Qt::LeftButton);
        QTest::mouseClick(C().canvas, Qt::LeftButton, {}, QPoint(30, 15));
        ASSERT_EQ(Doc().LastHotSpot(), 1) << "the polygon was not taken out for the edit";
    }
};

struct FormatCase {
    const char* name;
    const char* file;
    int typeIndex;
    std::string bytes;
    std::string title;       // after "Quorvel - " and the path
    bool circleAsRadius;     // CERN and HTML keep only the radius
};

void PrintTo(const FormatCase& c, std::ostream* os) { *os << c.name; }

class SaveAsRoundTripTest : public WindowFilesTest, public ::testing::WithParamInterface<FormatCase> {};

// Save Map As from the File menu with the name typed and the type chosen, the
// file byte for byte; Close Map, then Open Map from the tool bar gives the same
// HotSpots as the format reads them back.
TEST_P(SaveAsRoundTripTest, SavedClosedAndOpenedAgain) {
    const FormatCase& c = GetParam();
    StartWithExampleMap();
    QString presetName;
    int presetType = -1;
    ModalScript saving;
    CancelSaveNotingPreset(saving, presetName, presetType);
    SaveAs(saving, c.file, c.typeIndex);
    if (c.typeIndex == SaveMapDialog::kHtml) NewMapName(saving, "nav");
    ClickMenuItem(M().fileMenu, M().saveMapAsAction);  // cancelled: nothing happens
    EXPECT_TRUE(Doc().MapUntitled);
    EXPECT_TRUE(Doc().MapModified);
    ClickMenuItem(M().fileMenu, M().saveMapAsAction);
    ExpectScriptDone(saving);
    EXPECT_EQ(presetName, "Untitled");
    EXPECT_EQ(presetType, SaveMapDialog::kNcsa);
    EXPECT_EQ(ReadBytes(Path(c.file)), FromWorkFolder(c.bytes));
    EXPECT_FALSE(Doc().MapModified);
    EXPECT_EQ(ShownTitle().toStdString(), "Quorvel - " + StdPath(c.file) + c.title);

    ClickMenuItem(M().fileMenu, M().closeMapAction);
    ASSERT_FALSE(Doc().MapOpen);
    ASSERT_TRUE(Doc().HotSpots.empty());
    RunIdlePeriod();

    ModalScript opening;
    OpenFile(opening, c.file);
    if (c.typeIndex == SaveMapDialog::kHtml) PickMap(opening, "nav");
    QTest::mouseClick(C().openMapButton, Qt::LeftButton);
    ExpectScriptDone(opening);
    const MapModel expected = ExampleMapReadBack(c.circleAsRadius);
    EXPECT_EQ(Describe(Doc()), Describe(expected));
    EXPECT_TRUE(Doc().MapOpen);
    EXPECT_FALSE(Doc().MapModified);
    EXPECT_EQ(Doc().MapName, c.typeIndex == SaveMapDialog::kHtml ? "nav" : "");
    EXPECT_EQ(C().defaultUrlField->text(), "index.htm");
    EXPECT_EQ(ShownTitle().toStdString(), "Quorvel - " + StdPath(c.file) + c.title);
    EXPECT_EQ(window->ActiveTool(), 0);
    EXPECT_TRUE(prompts->errors.empty());
    EXPECT_TRUE(prompts->confirmations.empty());
}

INSTANTIATE_TEST_SUITE_P(
    ThreeFormats, SaveAsRoundTripTest,
    ::testing::Values(
        FormatCase{"NCSA", "nav.map", SaveMapDialog::kNcsa, testing::kExampleNcsa, " \"NCSA\"", false},
        FormatCase{"CERN", "nav.map", SaveMapDialog::kCern, testing::kExampleCern, " \"CERN\"", true},
        FormatCase{"HTML", "nav.htm", SaveMapDialog::kHtml, WithWindowPicture(testing::ExampleHtml("nav")),
                   " [nav] \"HTML\"", true}),
    [](const ::testing::TestParamInfo<FormatCase>& info) { return std::string(info.param.name); });

const std::string kPageHead = "<HTML>";
const std::string kPageRest = "\r\n<BODY>\r\n<P>Hello</P>\r\n</BODY>\r\n</HTML>\r\n";

// Save Map As into an existing page: the file type list switches the map type,
// the page is picked in the file list, and the map list in its saving mode
// takes the typed name without its blank. Save Map from the tool bar then
// replaces that map in the same page without asking anything.
// The title's "*" and Save follow unsaved changes: a new map has them, a saved
// one not (Save has nothing to do, Save As stays), an edit typed brings them
// back, and Undo to the saved state takes them away again.
TEST_F(WindowFilesTest, TheTitleAndSaveFollowTheModifiedState) {
    StartWithExampleMap();
    auto saveAvailable = [&] {
        RunIdlePeriod();
        EXPECT_EQ(C().saveMapButton->isEnabled(), M().saveMapAction->isEnabled());
        return M().saveMapAction->isEnabled();
    };
    EXPECT_EQ(ShownTitle(), "Quorvel - Untitled*");
    EXPECT_TRUE(saveAvailable());

    ModalScript saving;
    SaveAs(saving, "a.map", SaveMapDialog::kNcsa);
    ClickMenuItem(M().fileMenu, M().saveMapAsAction);
    ExpectScriptDone(saving);
    EXPECT_EQ(ShownTitle().toStdString(), "Quorvel - " + StdPath("a.map") + " \"NCSA\"");
    EXPECT_FALSE(saveAvailable());
    EXPECT_TRUE(M().saveMapAsAction->isEnabled());
    EXPECT_TRUE(Doc().MapModified == false);

    C().defaultUrlField->setFocus();
    QTest::keyClicks(C().defaultUrlField, "x");
    EXPECT_TRUE(saveAvailable());
    EXPECT_EQ(ShownTitle().toStdString(), "Quorvel - " + StdPath("a.map") + "* \"NCSA\"");

    QTest::mouseClick(C().saveMapButton, Qt::LeftButton);
    EXPECT_FALSE(saveAvailable());
    EXPECT_EQ(ShownTitle().toStdString(), "Quorvel - " + StdPath("a.map") + " \"NCSA\"");
    EXPECT_EQ(ReadBytes(Path("a.map")).substr(0, 4), "rect");

    // A "[*]" of the file's name is shown as it stands.
    Doc().MapFileName = StdPath("a[*]b.map");
    Doc().MapModified = true;
    window->UpdateTitleBar();
    EXPECT_EQ(ShownTitle().toStdString(), "Quorvel - " + StdPath("a[*]b.map") + "* \"NCSA\"");
}

TEST_F(WindowFilesTest, SavingIntoAnExistingPageAndSavingAgain) {
    WriteBytes(Path("page.htm"), kPageHead + kPageRest);
    StartWithExampleMap();
    ModalScript first;
    first.On<SaveMapDialog>("save dialog", [](SaveMapDialog* d) {
        QTest::keyClick(d->fileTypeList, Qt::Key_Down);  // HTML Client Side
        ClickItem(d->fileList, FindItem(d->fileList, "page.htm"));
        d->okButton->click();
    });
    QString caption;
    bool newMapChecked = false;
    first.On<MapListDialog>("map list", [&](MapListDialog* d) {
        caption = d->windowTitle();
        newMapChecked = d->newMapChoice->isChecked();
        QTest::keyClicks(d->mapNameField, "my map");
        d->okButton->click();
    });
    ClickMenuItem(M().fileMenu, M().saveMapAsAction);
    ExpectScriptDone(first);
    EXPECT_EQ(caption, "Save Client Side Map");
    EXPECT_TRUE(newMapChecked);
    EXPECT_EQ(Doc().MapName, "mymap");
    const std::string bodyLine = "<BODY>\r\n";
    const std::size_t afterBody = kPageRest.find(bodyLine) + bodyLine.size();
    const std::string inserted =
        FromWorkFolder(kPageHead + kPageRest.substr(0, afterBody) + WithWindowPicture(testing::ExampleHtml("mymap")) +
                       kPageRest.substr(afterBody));
    ASSERT_EQ(ReadBytes(Path("page.htm")), inserted);
    EXPECT_EQ(ShownTitle().toStdString(), "Quorvel - " + StdPath("page.htm") + " [mymap] \"HTML\"");

    Doc().SetURL(0, "z.htm");
    Doc().MapModified = true;
    RunIdlePeriod();  // Save follows the modified map
    ModalScript none;  // any dialog would be unexpected
    QTest::mouseClick(C().saveMapButton, Qt::LeftButton);
    ExpectScriptDone(none);
    // Only the changed area's tag changes.
    std::string replaced = inserted;
    const std::size_t start = inserted.find("<map name=\"mymap\">");
    replaced.replace(replaced.find("href=\"a.htm\"", start), 12, "href=\"z.htm\"");
    EXPECT_EQ(ReadBytes(Path("page.htm")), replaced);
    EXPECT_FALSE(Doc().MapModified);
}

// Save Map from the tool bar while another program adds a line to the page
// between the save's read and its replacement: the page keeps that line and
// none of the save's, the message says why, and the map stays modified.
TEST_F(WindowFilesTest, SaveMapIntoAPageChangedMeanwhileIsRefusedAndTheMapStaysModified) {
    WriteBytes(Path("page.htm"), kPageHead + kPageRest);
    StartWithExampleMap();
    ModalScript first;
    first.On<SaveMapDialog>("save dialog", [](SaveMapDialog* d) {
        QTest::keyClick(d->fileTypeList, Qt::Key_Down);  // HTML Client Side
        ClickItem(d->fileList, FindItem(d->fileList, "page.htm"));
        d->okButton->click();
    });
    first.On<MapListDialog>("map list", [&](MapListDialog* d) {
        QTest::keyClicks(d->mapNameField, "nav");
        d->okButton->click();
    });
    ClickMenuItem(M().fileMenu, M().saveMapAsAction);
    ExpectScriptDone(first);
    const std::string saved = ReadBytes(Path("page.htm"));
    ASSERT_NE(saved.find("<map name=\"nav\">"), std::string::npos);

    Doc().SetURL(0, "z.htm");
    Doc().MapModified = true;
    RunIdlePeriod();  // Save and the title follow the modified map
    const QString title = ShownTitle();
    const std::string added = "<P>added by another program</P>\r\n";
    SetBeforeReplaceHookForTesting([&](const std::string& fileName) {
        std::ofstream(fileName, std::ios::binary | std::ios::app) << added;
    });
    ModalScript none;
    QTest::mouseClick(C().saveMapButton, Qt::LeftButton);
    SetBeforeReplaceHookForTesting({});
    ExpectScriptDone(none);
    ASSERT_EQ(prompts->errors.size(), 1u);
    EXPECT_TRUE(prompts->errors[0].contains(Path("page.htm"))) << prompts->errors[0].toStdString();
    EXPECT_TRUE(prompts->errors[0].contains("another program changed it")) << prompts->errors[0].toStdString();
    EXPECT_EQ(ReadBytes(Path("page.htm")), saved + added);
    EXPECT_TRUE(Doc().MapModified);
    EXPECT_EQ(ShownTitle(), title);
}

// Exit with unsaved changes, Yes, and a save onto a pipe of the typed name
// (Yes to the overwrite question): the write fails and is reported with the
// file's name, the map stays untitled and modified, the window stays open; the
// next Exit asks again.
TEST_F(WindowFilesTest, FailedSaveKeepsTheMapModifiedAndExitAsksAgain) {
    ASSERT_EQ(::mkfifo(StdPath("taken.map").c_str(), 0644), 0);
    StartWithExampleMap();
    prompts->confirmAnswers = {Answer::Yes, Answer::No};
    ModalScript script;
    SaveAs(script, "taken.map", SaveMapDialog::kNcsa);
    std::string overwrite;
    script.Answer(QMessageBox::Yes, &overwrite);
    ClickMenuItem(M().fileMenu, M().exitAction);
    ExpectScriptDone(script);
    EXPECT_EQ(overwrite, "File " + StdPath("taken.map") + " already exists! Overwrite?");
    EXPECT_TRUE(window->isVisible());
    ASSERT_EQ(prompts->errors.size(), 1u);
    EXPECT_TRUE(prompts->errors[0].contains(Path("taken.map"))) << prompts->errors[0].toStdString();
    EXPECT_TRUE(Doc().MapOpen);
    EXPECT_TRUE(Doc().MapModified);
    EXPECT_TRUE(Doc().MapUntitled);
    EXPECT_EQ(Doc().HotSpots.size(), 3u);
    EXPECT_EQ(ShownTitle(), "Quorvel - Untitled*");  // the changes are still unsaved
    EXPECT_FALSE(QFileInfo(Path("taken.map")).isFile());

    ClickMenuItem(M().fileMenu, M().exitAction);
    EXPECT_EQ(prompts->confirmations,
              std::vector<QString>({"Save changes to file Untitled?", "Save changes to file Untitled?"}));
    EXPECT_FALSE(window->isVisible());
}

// The Source command on the menu bar: the map's text in all three formats,
// the HTML one under "map", the name of a new map until it is saved as HTML
// (never usemap="#", which no browser follows).
TEST_F(WindowFilesTest, SourceOnTheMenuBarShowsTheThreeMemos) {
    StartWithExampleMap();
    QString ncsa, cern, html, page;
    ModalScript script;
    script.On<SourceDialog>("source dialog", [&](SourceDialog* d) {
        ncsa = d->ncsaPage->toPlainText();
        cern = d->cernPage->toPlainText();
        html = d->htmlPage->toPlainText();
        page = d->pages->tabText(d->pages->currentIndex());
        QTest::mouseClick(d->closeButton, Qt::LeftButton);
    });
    ClickMenuBarCommand(M().sourceAction);
    ExpectScriptDone(script);
    EXPECT_EQ(ncsa, MemoLines(testing::kExampleNcsa));
    EXPECT_EQ(cern, MemoLines(testing::kExampleCern));
    EXPECT_EQ(html, MemoLines(WithWindowPicture(testing::ExampleHtml("map"))));
    EXPECT_EQ(page, "HTML");
    EXPECT_TRUE(Doc().MapModified);  // as it was: the dialog changes nothing
    EXPECT_EQ(Doc().HotSpots.size(), 3u);
}

// A polygon taken out of the table by an open Add Points edit is back in its
// place before a command reads the whole table: it is saved and shown.
TEST_F(WindowFilesTest, AnOpenAddPointsEditIsPutBackBeforeSaveAndSource) {
    StartWithExampleMap();
    OpenAddPointsEditOfThePolygon();
    ModalScript saving;
    SaveAs(saving, "pending.map", SaveMapDialog::kNcsa);
    QTest::mouseClick(C().saveMapButton, Qt::LeftButton);  // untitled: asks for the file
    ExpectScriptDone(saving);
    EXPECT_EQ(ReadBytes(Path("pending.map")), testing::kExampleNcsa);

    OpenAddPointsEditOfThePolygon();
    QString ncsa;
    ModalScript showing;
    showing.On<SourceDialog>("source dialog", [&](SourceDialog* d) {
        ncsa = d->ncsaPage->toPlainText();
        d->closeButton->click();
    });
    ClickMenuBarCommand(M().sourceAction);
    ExpectScriptDone(showing);
    EXPECT_EQ(ncsa, MemoLines(testing::kExampleNcsa));
}

}  // namespace
}  // namespace quorvel::testsupport
