// Open Map, Save Map and Save Map As through the real dialogs, driven as a user
// would, with a scripted stand-in for the main window. Files are compared byte
// for byte.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QGroupBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <signal.h>
#include <sys/resource.h>

#include <cerrno>
#include <cstring>
#include <deque>
#include <fstream>
#include <iterator>
#include <ostream>

#include "storage/file_rewrite.h"
#include "shell/map_list_dialog.h"
#include "mapfiles/svg_map_writer.h"
#include "platform/help_viewer.h"
#include "shell/map_file_commands.h"
#include "shell/open_map_dialog.h"
#include "shell/save_map_dialog.h"
#include "support/example_map.h"
#include "support/map_file_steps.h"
#include "support/modal_script.h"

namespace quorvel {
namespace {

using testing::CancelMapList;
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
using testing::TypeButton;
using testing::TypeIntoOpenDialog;
using testing::WriteBytes;

// The main window as the commands see it. The question about unsaved changes
// answers from a script and resets as the window does; every call is logged.
class ScriptedHost : public FileCommandHost {
public:
    explicit ScriptedHost(MapModel& doc) : doc_(doc) {}

    MapFileCommands* commands = nullptr;
    std::deque<QMessageBox::StandardButton> answers;  // to "Save changes to file ...?"
    std::vector<std::string> questions;
    std::function<void()> whenAsked;  // runs as the question comes
    std::vector<std::string> log;
    std::vector<std::string> errors;
    std::vector<std::string> warnings;
    std::string defaultUrlField;
    std::string imageName = testing::kExampleImage;  // the fixture puts a LOGO.GIF beside the maps
    bool hourglass = false;
    bool hourglassDuringMessage = false;
    struct Title {
        std::string file;
        std::string mapName;
        MapType type;
    };
    std::vector<Title> titles;

    bool QuerySaveChanges() override {
        log.push_back("query");
        if (whenAsked) whenAsked();
        if (doc_.MapModified) {
            questions.push_back("Save changes to file " + doc_.MapFileName + "?");
            const QMessageBox::StandardButton answer = answers.empty() ? QMessageBox::Cancel : answers.front();
            if (!answers.empty()) answers.pop_front();
            if (answer == QMessageBox::Cancel) return false;
            if (answer == QMessageBox::Yes && !commands->SaveMap()) return false;
        }
        doc_.MapOpen = doc_.MapUntitled = doc_.MapModified = false;
        doc_.MapFileName.clear();
        doc_.MapName.clear();
        doc_.DefaultURL.clear();
        doc_.ClearHotSpots();
        defaultUrlField.clear();
        log.push_back("reset");
        return true;
    }
    std::string ImageName() const override { return imageName; }
    PictureSize ImageSize() const override { return {320, 200}; }
    void RebuildBuffer() override { log.push_back("rebuild"); }
    void ChooseMoveEditTool() override { log.push_back("move/edit"); }
    // As the field's change handler does: the text becomes the Default URL and
    // counts as an edit.
    void SetDefaultUrlText(const std::string& text) override {
        defaultUrlField = text;
        doc_.DefaultURL = text;
        doc_.MapModified = true;
    }
    void UpdateTitleBar() override {
        log.push_back("title");
        titles.push_back({doc_.MapFileName, doc_.MapName, doc_.MapType});
    }
    void ShowError(const std::string& text) override {
        log.push_back("error");
        errors.push_back(text);
        hourglassDuringMessage |= hourglass;
    }
    void ShowWarning(const std::string& text) override {
        log.push_back("warning");
        warnings.push_back(text);
        hourglassDuringMessage |= hourglass;
    }
    void SetHourglass(bool on) override {
        EXPECT_NE(hourglass, on) << "hourglass nested or restored twice";
        hourglass = on;
    }

private:
    MapModel& doc_;
};

bool Contains(const std::vector<std::string>& log, const std::string& entry) {
    return std::find(log.begin(), log.end(), entry) != log.end();
}

class MapFileCommandsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        startDir = QDir::currentPath();
        QDir::setCurrent(folder.path());
        host.commands = &commands;
        // The picture beside the maps, so that a page names it alone.
        WriteBytes(Path("LOGO.GIF"), "GIF89a");
        host.imageName = StdPath("LOGO.GIF");
    }
    void TearDown() override { QDir::setCurrent(startDir); }

    QString Path(const QString& name) const { return QDir(folder.path()).filePath(name); }
    std::string StdPath(const QString& name) const { return Path(name).toStdString(); }

    // A new map over the picture with the worked example drawn, not yet saved.
    void NewExampleMap() {
        doc = MapModel();
        doc.ImageLoaded = doc.MapOpen = doc.MapUntitled = doc.MapModified = true;
        doc.MapFileName = "Untitled";
        testing::AddExampleHotSpots(doc);
    }

    // A map as Open Map leaves it: the example, read from `file`.
    void OpenedExampleMap(const QString& file, MapType type, const std::string& mapName) {
        NewExampleMap();
        doc.MapUntitled = doc.MapModified = false;
        doc.MapFileName = StdPath(file);
        doc.MapType = type;
        doc.MapName = mapName;
    }

    QTemporaryDir folder;
    QString startDir;
    MapModel doc;
    ScriptedHost host{doc};
    // Its dialogs are made at their first use, in the test's folder.
    MapFileCommands commands{doc, host, nullptr};
};

struct RoundTrip {
    const char* name;
    const char* file;
    int typeIndex;
    MapType type;
    std::string bytes;
    bool circleReadAsRadius;  // CERN and HTML store only the radius
};

void PrintTo(const RoundTrip& c, std::ostream* os) { *os << c.name; }

class RoundTripTest : public MapFileCommandsTest, public ::testing::WithParamInterface<RoundTrip> {};

// A new map saved with Save Map (which asks for the file), closed, and opened
// again: the file byte for byte, and the same HotSpots as each format reads
// them back.
TEST_P(RoundTripTest, SavedClosedAndOpenedAgain) {
    const RoundTrip& c = GetParam();
    NewExampleMap();
    QString presetName;
    int presetType = -1;
    ModalScript saving;
    CancelSaveNotingPreset(saving, presetName, presetType);
    EXPECT_FALSE(commands.SaveMap());  // Cancel: nothing happens
    EXPECT_TRUE(doc.MapUntitled);
    EXPECT_EQ(presetName, "");
    EXPECT_EQ(presetType, SaveMapDialog::kNcsa);

    SaveAs(saving, c.file, c.typeIndex);
    if (c.type == MapType::HTML) NewMapName(saving, "nav");
    commands.onSaveMap();
    ExpectScriptDone(saving);
    EXPECT_EQ(ReadBytes(Path(c.file)), c.bytes);
    EXPECT_FALSE(doc.MapUntitled);
    EXPECT_FALSE(doc.MapModified);
    EXPECT_EQ(doc.MapFileName, StdPath(c.file));
    EXPECT_EQ(doc.MapType, c.type);
    ASSERT_EQ(host.titles.size(), 1u);
    EXPECT_EQ(host.titles[0].file, StdPath(c.file));
    EXPECT_FALSE(host.hourglass);

    ASSERT_TRUE(host.QuerySaveChanges());  // Close Map
    ASSERT_TRUE(doc.HotSpots.empty());

    ModalScript opening;
    QString caption;
    OpenFile(opening, c.file);
    if (c.type == MapType::HTML) PickMap(opening, "nav", nullptr, &caption);
    commands.onOpenMap();
    ExpectScriptDone(opening);
    const MapModel expected = ExampleMapReadBack(c.circleReadAsRadius);
    EXPECT_EQ(Describe(doc), Describe(expected));
    EXPECT_TRUE(doc.MapOpen);
    EXPECT_FALSE(doc.MapUntitled);
    EXPECT_FALSE(doc.MapModified);  // also after the Default URL field changed
    EXPECT_FALSE(doc.HasSelection());
    EXPECT_EQ(doc.MapType, c.type);
    EXPECT_EQ(doc.MapFileName, StdPath(c.file));
    EXPECT_EQ(doc.MapName, c.type == MapType::HTML ? "nav" : "");
    EXPECT_EQ(doc.DefaultURL, "index.htm");
    EXPECT_EQ(host.defaultUrlField, "index.htm");
    if (c.type == MapType::HTML) {
        EXPECT_EQ(caption, "Open Client Side Map");
    }
    const std::vector<std::string> tail(host.log.end() - 3, host.log.end());
    EXPECT_EQ(tail, std::vector<std::string>({"title", "rebuild", "move/edit"}));
    EXPECT_FALSE(host.hourglass);
    EXPECT_TRUE(host.errors.empty());
    EXPECT_TRUE(host.warnings.empty());
}

INSTANTIATE_TEST_SUITE_P(
    ThreeFormats, RoundTripTest,
    ::testing::Values(RoundTrip{"NCSA", "nav.map", SaveMapDialog::kNcsa, MapType::NCSA, testing::kExampleNcsa, false},
                      RoundTrip{"CERN", "nav.map", SaveMapDialog::kCern, MapType::CERN, testing::kExampleCern, true},
                      RoundTrip{"HTML", "nav.htm", SaveMapDialog::kHtml, MapType::HTML, testing::ExampleHtml("nav"),
                                true}),
    [](const ::testing::TestParamInfo<RoundTrip>& info) { return std::string(info.param.name); });

// Names the file system takes, however long, with blanks and several full
// stops, or with a folder: Save Map As writes the map there, and offers the
// same file the next time, which OK then takes again.
class SaveAsNameTest : public MapFileCommandsTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(SaveAsNameTest, IsWrittenAndOfferedAgain) {
    const QString name = QString::fromStdString(GetParam());
    ASSERT_TRUE(QDir(folder.path()).mkpath("maps"));
    NewExampleMap();
    ModalScript first;
    SaveAs(first, name, SaveMapDialog::kNcsa);
    commands.onSaveMapAs();
    ExpectScriptDone(first);
    EXPECT_TRUE(host.errors.empty());
    EXPECT_EQ(doc.MapFileName, StdPath(name));
    EXPECT_EQ(ReadBytes(Path(name)), testing::kExampleNcsa);

    doc.HotSpots.pop_back();
    QString offered;
    ModalScript again;
    again.On<SaveMapDialog>("save dialog", [&](SaveMapDialog* d) {
        offered = d->fileNameField->text();
        d->okButton->click();
    });
    again.Answer(QMessageBox::Yes);
    commands.onSaveMapAs();
    ExpectScriptDone(again);
    EXPECT_EQ(offered, QFileInfo(name).fileName());
    EXPECT_EQ(doc.MapFileName, StdPath(name));
    EXPECT_NE(ReadBytes(Path(name)), testing::kExampleNcsa);
    EXPECT_TRUE(host.errors.empty()) << (host.errors.empty() ? "" : host.errors[0]);
}

INSTANTIATE_TEST_SUITE_P(Names, SaveAsNameTest,
                         ::testing::Values("navigation.map", "my map.map", "site.v2.final.map",
                                           std::string(251, 'n') + ".map", "maps/in a folder.map"),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             return "Name" + std::to_string(info.index);
                         });

const std::string kPageHead = "<HTML>";
const std::string kPageRest = "\r\n<HEAD><TITLE>Our page</TITLE></HEAD>\r\n<BODY>\r\n<P>Hello</P>\r\n</BODY>\r\n</HTML>\r\n";

// Save Map As into an existing page: a new map after <BODY> under the typed
// name without its spaces, then the same map replaced, with the rest of the
// page unchanged byte for byte; then Save Map writes into the same page under
// the same name without asking anything.
TEST_F(MapFileCommandsTest, SavingIntoAnExistingPageInsertsThenReplacesTheMap) {
    WriteBytes(Path("page.htm"), kPageHead + kPageRest);
    NewExampleMap();
    QString presetName;
    ModalScript first;
    first.On<SaveMapDialog>("save dialog", [&](SaveMapDialog* d) {
        presetName = d->fileNameField->text();
        QTest::keyClick(d->fileTypeList, Qt::Key_Down);  // HTML Client Side: the type follows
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
    commands.onSaveMapAs();
    ExpectScriptDone(first);
    EXPECT_EQ(presetName, "Untitled");
    EXPECT_EQ(caption, "Save Client Side Map");
    EXPECT_TRUE(newMapChecked);
    EXPECT_EQ(doc.MapName, "mymap");
    EXPECT_EQ(doc.MapType, MapType::HTML);
    const std::string bodyLine = "<BODY>\r\n";
    const std::size_t afterBody = kPageRest.find(bodyLine) + bodyLine.size();
    const std::string inserted =
        kPageHead + kPageRest.substr(0, afterBody) + testing::ExampleHtml("mymap") + kPageRest.substr(afterBody);
    ASSERT_EQ(ReadBytes(Path("page.htm")), inserted);

    doc.SetURL(0, "z.htm");
    doc.MapModified = true;
    QStringList listed;
    ModalScript second;
    QString secondPreset;
    second.On<SaveMapDialog>("save dialog", [&](SaveMapDialog* d) {
        secondPreset = d->fileNameField->text();
        d->okButton->click();  // the map's own page, no overwrite question for HTML
    });
    PickMap(second, "mymap", &listed);
    commands.onSaveMapAs();
    ExpectScriptDone(second);
    EXPECT_EQ(secondPreset, "page.htm");
    EXPECT_EQ(listed, QStringList({"mymap"}));
    // Only the changed area's tag changes.
    const std::size_t start = inserted.find("<map name=\"mymap\">");
    std::string replaced = inserted;
    replaced.replace(replaced.find("href=\"a.htm\"", start), 12, "href=\"z.htm\"");
    ASSERT_EQ(ReadBytes(Path("page.htm")), replaced);
    EXPECT_FALSE(doc.MapModified);

    doc.SetURL(0, "y.htm");
    doc.MapModified = true;
    ModalScript third;  // no dialog at all
    commands.onSaveMap();
    ExpectScriptDone(third);
    std::string again = replaced;
    again.replace(again.find("href=\"z.htm\"", start), 12, "href=\"y.htm\"");
    EXPECT_EQ(ReadBytes(Path("page.htm")), again);
    EXPECT_EQ(host.titles.size(), 3u);
    EXPECT_EQ(host.titles.back().mapName, "mymap");
}

// Confirming the Save Map As dialog and then cancelling the map list: nothing
// is written, but the chosen file and type have become the document's.
TEST_F(MapFileCommandsTest, CancelledMapListAfterSaveAsKeepsTheChosenFileAndType) {
    WriteBytes(Path("page.htm"), kPageHead + kPageRest);
    OpenedExampleMap("old.map", MapType::NCSA, "");
    doc.MapModified = true;
    ModalScript script;
    SaveAs(script, "page.htm", SaveMapDialog::kHtml);
    CancelMapList(script);
    commands.onSaveMapAs();
    ExpectScriptDone(script);
    EXPECT_EQ(ReadBytes(Path("page.htm")), kPageHead + kPageRest);
    EXPECT_EQ(doc.MapFileName, StdPath("page.htm"));
    EXPECT_EQ(doc.MapType, MapType::HTML);
    EXPECT_TRUE(doc.MapModified);
    EXPECT_TRUE(host.titles.empty());
}

const std::string kTwoMapsPage =
    "<HTML><BODY>\r\n"
    "<MAP NAME=\"nav\">\r\n<AREA SHAPE=\"rect\" COORDS=\"1,2,3,4\" HREF=\"n.htm\">\r\n</MAP>\r\n"
    "<map name=\"footer\">\r\n<area shape=\"circle\" coords=\"50,60,10\" href=\"f.htm\">\r\n"
    "<area shape=\"default\" href=\"home.htm\">\r\n</map>\r\n"
    "</BODY></HTML>\r\n";

// Open Map of a page with two maps: Cancel in the map list, then Cancel in the
// question about unsaved changes, each leave the open map as it was; No then
// opens the map chosen.
TEST_F(MapFileCommandsTest, OpeningAPageWithTwoMapsAndTheTwoCancels) {
    WriteBytes(Path("two.htm"), kTwoMapsPage);
    OpenedExampleMap("old.map", MapType::CERN, "");
    doc.MapModified = true;
    const std::string before = Describe(doc);

    ModalScript cancelList;
    QStringList listed;
    QString caption;
    OpenFile(cancelList, "two.htm");
    cancelList.On<MapListDialog>("map list", [&](MapListDialog* d) {
        for (int i = 0; i < d->mapList->count(); ++i) listed << d->mapList->item(i)->text();
        caption = d->windowTitle();
        d->cancelButton->click();
    });
    commands.onOpenMap();
    ExpectScriptDone(cancelList);
    EXPECT_EQ(listed, QStringList({"nav", "footer"}));
    EXPECT_EQ(caption, "Open Client Side Map");
    EXPECT_FALSE(Contains(host.log, "query"));

    ModalScript cancelQuestion;
    OpenFile(cancelQuestion, "two.htm");
    PickMap(cancelQuestion, "footer");
    host.answers = {QMessageBox::Cancel};
    commands.onOpenMap();
    ExpectScriptDone(cancelQuestion);
    ASSERT_EQ(host.questions.size(), 1u);
    EXPECT_EQ(host.questions[0], "Save changes to file " + StdPath("old.map") + "?");
    EXPECT_EQ(Describe(doc), before);
    EXPECT_EQ(doc.MapType, MapType::CERN);
    EXPECT_EQ(doc.MapName, "");
    EXPECT_EQ(doc.MapFileName, StdPath("old.map"));
    EXPECT_TRUE(doc.MapModified);
    EXPECT_TRUE(doc.MapOpen);
    EXPECT_TRUE(host.titles.empty());

    ModalScript open;
    OpenFile(open, "two.htm");
    PickMap(open, "footer");
    host.answers = {QMessageBox::No};
    commands.onOpenMap();
    ExpectScriptDone(open);
    EXPECT_EQ(Describe(doc), "c f.htm 50 60 60 60\n");
    EXPECT_EQ(doc.MapName, "footer");
    EXPECT_EQ(doc.MapType, MapType::HTML);
    EXPECT_EQ(doc.DefaultURL, "home.htm");
    EXPECT_EQ(ReadBytes(Path("old.map")), "");  // No: nothing saved
}

// A Yes to the question saves the open map under its own type and name, not
// under those of the file being opened.
TEST_F(MapFileCommandsTest, YesWhileOpeningSavesTheOpenMapInItsOwnFormat) {
    WriteBytes(Path("two.htm"), kTwoMapsPage);
    WriteBytes(Path("old.map"), "");
    OpenedExampleMap("old.map", MapType::NCSA, "");
    doc.MapModified = true;
    ModalScript script;
    OpenFile(script, "two.htm");
    PickMap(script, "nav");
    host.answers = {QMessageBox::Yes};
    commands.onOpenMap();
    ExpectScriptDone(script);
    EXPECT_EQ(ReadBytes(Path("old.map")), testing::kExampleNcsa);
    EXPECT_EQ(doc.MapName, "nav");
    EXPECT_EQ(Describe(doc), "r n.htm 1 2 3 4\n");
}

TEST_F(MapFileCommandsTest, OpeningAnNcsaFileGivesAnEmptyMapName) {
    WriteBytes(Path("plain.map"), "rect x.htm 1,2 3,4 \r\ndefault Home.HTM\r\n");
    OpenedExampleMap("two.htm", MapType::HTML, "nav");
    ModalScript script;
    OpenFile(script, "plain.map");
    commands.onOpenMap();
    ExpectScriptDone(script);
    EXPECT_EQ(doc.MapName, "");
    EXPECT_EQ(doc.MapType, MapType::NCSA);
    EXPECT_EQ(doc.DefaultURL, "Home.HTM");  // as Apache reads it, in its own case
    EXPECT_TRUE(host.questions.empty());  // nothing was modified

    // A save straight afterwards writes the map back as it was read.
    commands.onSaveMap();
    EXPECT_EQ(ReadBytes(Path("plain.map")), "rect x.htm 1,2 3,4 \r\ndefault Home.HTM\r\n");
}

TEST_F(MapFileCommandsTest, FileThatCannotBeOpenedEndsWithNoMapOpen) {
    WriteBytes(Path("gone.map"), "rect x.htm 1,2 3,4 \r\n");
    OpenedExampleMap("old.map", MapType::NCSA, "");
    // The file goes away while the user is asked about the open map.
    host.whenAsked = [this] { QFile::remove(Path("gone.map")); };
    ModalScript script;
    OpenFile(script, "gone.map");
    commands.onOpenMap();
    ExpectScriptDone(script);
    EXPECT_EQ(host.errors, std::vector<std::string>({"Error Opening File"}));
    EXPECT_FALSE(host.hourglassDuringMessage);
    EXPECT_FALSE(host.hourglass);
    EXPECT_FALSE(doc.MapOpen);
    EXPECT_TRUE(host.titles.empty());
    EXPECT_FALSE(Contains(host.log, "move/edit"));
}

// A FIFO, a device or a folder is refused before the question about unsaved
// changes: nothing waits on it and the open map stays as it was.
TEST_F(MapFileCommandsTest, FileThatIsNotARegularFileIsRefusedAndTheMapStays) {
    ASSERT_EQ(::mkfifo(StdPath("pipe.map").c_str(), 0600), 0);
    OpenedExampleMap("old.map", MapType::NCSA, "");
    doc.MapModified = true;
    const std::string before = Describe(doc);
    ModalScript script;
    OpenFile(script, "pipe.map");
    commands.onOpenMap();
    ExpectScriptDone(script);
    EXPECT_EQ(host.errors, std::vector<std::string>({StdPath("pipe.map") + ": not a regular file (a FIFO)"}));
    EXPECT_FALSE(Contains(host.log, "query"));
    EXPECT_EQ(Describe(doc), before);
    EXPECT_TRUE(doc.MapOpen);
    EXPECT_TRUE(doc.MapModified);
    EXPECT_EQ(doc.MapFileName, StdPath("old.map"));
    EXPECT_FALSE(host.hourglass);
}

// The conversion error's own text; no map open, the normal cursor, and no
// outlines of the half-read map left.
TEST_F(MapFileCommandsTest, CoordinateThatIsNotANumberEndsWithNoMapOpen) {
    WriteBytes(Path("bad.map"), "circle c.htm 1,1 2,2 \r\nrect a.htm 10,20 x,80 \r\n");
    OpenedExampleMap("old.map", MapType::NCSA, "");
    ModalScript script;
    OpenFile(script, "bad.map");
    commands.onOpenMap();
    ExpectScriptDone(script);
    EXPECT_EQ(host.errors, std::vector<std::string>({"'x' is not a valid integer value"}));
    EXPECT_FALSE(host.hourglassDuringMessage);
    EXPECT_FALSE(host.hourglass);
    EXPECT_FALSE(doc.MapOpen);
    EXPECT_TRUE(doc.HotSpots.empty());
    EXPECT_TRUE(host.titles.empty());
    EXPECT_TRUE(Contains(host.log, "rebuild"));
    EXPECT_FALSE(Contains(host.log, "move/edit"));
    EXPECT_EQ(host.defaultUrlField, "");
}

// The save goes into a folder that is no longer one (a regular file took its
// place after it was chosen), which fails for every user. The map stays
// modified and untitled, the title bar keeps its text, and Exit, which asked,
// does not go on; the next Exit asks again.
TEST_F(MapFileCommandsTest, FailedSaveKeepsTheMapModifiedAndExitAsksAgain) {
    // A pipe of that name: the dialog asks about overwriting it, the writer
    // refuses to replace anything but a regular file.
    ASSERT_EQ(::mkfifo(StdPath("x.map").c_str(), 0644), 0);
    NewExampleMap();
    ModalScript script;
    SaveAs(script, "x.map", SaveMapDialog::kNcsa);
    script.Answer(QMessageBox::Yes);
    host.answers = {QMessageBox::Yes, QMessageBox::No};
    const bool exitFirst = host.QuerySaveChanges();
    ExpectScriptDone(script);
    EXPECT_FALSE(exitFirst);
    ASSERT_EQ(host.errors.size(), 1u);
    EXPECT_NE(host.errors[0].find(StdPath("x.map")), std::string::npos) << host.errors[0];
    EXPECT_FALSE(host.hourglassDuringMessage);
    EXPECT_TRUE(doc.MapModified);
    EXPECT_TRUE(doc.MapUntitled);
    EXPECT_EQ(doc.MapFileName, "Untitled");
    EXPECT_TRUE(doc.MapOpen);
    EXPECT_EQ(doc.HotSpots.size(), 3u);
    EXPECT_TRUE(host.titles.empty());
    EXPECT_EQ(QFileInfo(Path("x.map")).size(), 0);

    const bool exitSecond = host.QuerySaveChanges();
    EXPECT_TRUE(exitSecond);
    EXPECT_EQ(host.questions.size(), 2u);
}

// Save Map of an opened, changed map whose file cannot take the new content:
// the message names the file and the system's reason, the file keeps its old
// bytes, and the map stays modified with its title bar unchanged.
class FailedSaveTest : public MapFileCommandsTest {
protected:
    void SaveOpenedMapExpectingError(const QString& file, MapType type, const std::string& mapName,
                                     const std::string& reason) {
        OpenedExampleMap(file, type, mapName);
        doc.MapModified = true;
        commands.onSaveMap();
        ASSERT_EQ(host.errors.size(), 1u);
        EXPECT_NE(host.errors[0].find(StdPath(file)), std::string::npos) << host.errors[0];
        EXPECT_NE(host.errors[0].find(reason), std::string::npos) << host.errors[0];
        EXPECT_FALSE(host.hourglassDuringMessage);
        EXPECT_TRUE(doc.MapModified);
        EXPECT_EQ(doc.MapFileName, StdPath(file));
        EXPECT_TRUE(host.titles.empty());
    }
    void TearDown() override {
        SetBeforeReplaceHookForTesting({});
        MapFileCommandsTest::TearDown();
    }
};

// A limit on the size of the files this process writes, as a full disk would
// set one; the old limit comes back at the end of the scope.
class FileSizeLimitInThisProcess {
public:
    FileSizeLimitInThisProcess() {
        ::getrlimit(RLIMIT_FSIZE, &saved_);
        oldHandler_ = ::signal(SIGXFSZ, SIG_IGN);
        const rlimit none{0, saved_.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &none);
    }
    ~FileSizeLimitInThisProcess() {
        ::setrlimit(RLIMIT_FSIZE, &saved_);
        ::signal(SIGXFSZ, oldHandler_);
    }

private:
    rlimit saved_{};
    sighandler_t oldHandler_ = SIG_DFL;
};

TEST_F(FailedSaveTest, AFullDiskKeepsTheFileAndTheMapModified) {
    const std::string old = "rect old.htm 1,1 2,2 \r\n";
    WriteBytes(Path("old.map"), old);
    {
        FileSizeLimitInThisProcess fullDisk;
        SaveOpenedMapExpectingError("old.map", MapType::CERN, "", std::strerror(EFBIG));
    }
    EXPECT_EQ(ReadBytes(Path("old.map")), old);
}

TEST_F(FailedSaveTest, APageChangedMeanwhileKeepsTheOtherProgramsChange) {
    const std::string page = "<html>\r\n<map name=\"nav\">\r\n</map>\r\n</html>\r\n";
    const std::string added = "<p>added by another program</p>\r\n";
    WriteBytes(Path("page.htm"), page);
    SetBeforeReplaceHookForTesting([&](const std::string& fileName) {
        std::ofstream(fileName, std::ios::binary | std::ios::app) << added;
    });
    SaveOpenedMapExpectingError("page.htm", MapType::HTML, "nav", "another program changed it");
    EXPECT_EQ(ReadBytes(Path("page.htm")), page + added);
}

// Save Map As of an opened map onto a pipe of the chosen name: Yes to the
// overwrite question, the write fails, and the map keeps its own file.
TEST_F(MapFileCommandsTest, FailedSaveAsLeavesTheMapWithItsOwnFile) {
    ASSERT_EQ(::mkfifo(StdPath("taken.map").c_str(), 0644), 0);
    OpenedExampleMap("old.map", MapType::NCSA, "");
    ModalScript script;
    SaveAs(script, "taken.map", SaveMapDialog::kCern);
    script.Answer(QMessageBox::Yes);
    commands.onSaveMapAs();
    ExpectScriptDone(script);
    ASSERT_EQ(host.errors.size(), 1u);
    EXPECT_EQ(doc.MapFileName, StdPath("old.map"));
    EXPECT_EQ(doc.MapType, MapType::NCSA);
    EXPECT_FALSE(doc.MapModified);
    EXPECT_TRUE(host.titles.empty());
    EXPECT_FALSE(QFileInfo(Path("taken.map")).isFile());
}

// Save Map As to the SVG map writes it over the picture's size and leaves the
// map its own file, format, name and flags; the overwrite question comes as
// for a server map, and a failed write is reported.
TEST_F(MapFileCommandsTest, SaveAsSvgExportsAndTheMapKeepsItsOwnFormat) {
    OpenedExampleMap("old.htm", MapType::HTML, "nav");
    doc.MapModified = true;
    ModalScript script;
    script.On<SaveMapDialog>("save dialog", [](SaveMapDialog* d) {
        // The file type list's SVG entry chooses the SVG map.
        d->fileTypeList->setCurrentIndex(3);
        emit d->fileTypeList->activated(3);
        EXPECT_EQ(d->fileTypeList->itemText(3), "Scalable SVG map (*.svg)");
        EXPECT_EQ(d->MapTypeIndex(), SaveMapDialog::kSvg);
        d->fileNameField->setText("nav.svg");
        d->okButton->click();
    });
    commands.onSaveMapAs();
    ExpectScriptDone(script);
    EXPECT_TRUE(host.errors.empty());
    EXPECT_EQ(ReadBytes(Path("nav.svg")), MakeSvgMap(doc, testing::kExampleImage, {320, 200}).text);
    EXPECT_EQ(doc.MapFileName, StdPath("old.htm"));
    EXPECT_EQ(doc.MapType, MapType::HTML);
    EXPECT_EQ(doc.MapName, "nav");
    EXPECT_TRUE(doc.MapModified);
    EXPECT_FALSE(doc.MapUntitled);
    EXPECT_TRUE(host.titles.empty());

    ModalScript again;
    SaveAs(again, "nav.svg", SaveMapDialog::kSvg);
    again.Answer(QMessageBox::No);  // "File ... already exists! Overwrite?"
    again.On<SaveMapDialog>("save dialog, kept open", [](SaveMapDialog* d) { d->cancelButton->click(); });
    commands.onSaveMapAs();
    ExpectScriptDone(again);

    ASSERT_EQ(::mkfifo(StdPath("dir.svg").c_str(), 0644), 0);  // no regular file: the writer refuses it
    ModalScript failing;
    SaveAs(failing, "dir.svg", SaveMapDialog::kSvg);
    failing.Answer(QMessageBox::Yes);
    commands.onSaveMapAs();
    ExpectScriptDone(failing);
    ASSERT_EQ(host.errors.size(), 1u);
    EXPECT_NE(host.errors[0].find(StdPath("dir.svg")), std::string::npos) << host.errors[0];
    EXPECT_EQ(doc.MapFileName, StdPath("old.htm"));
}

// Save Map must save the map itself: the SVG map cannot be chosen there.
TEST_F(MapFileCommandsTest, SaveMapOfANewMapOffersNoSvg) {
    NewExampleMap();
    ModalScript script;
    script.On<SaveMapDialog>("save dialog", [](SaveMapDialog* d) {
        EXPECT_FALSE(TypeButton(d, SaveMapDialog::kSvg)->isEnabled());
        d->fileTypeList->setCurrentIndex(3);
        emit d->fileTypeList->activated(3);
        EXPECT_EQ(d->MapTypeIndex(), SaveMapDialog::kNcsa);
        d->cancelButton->click();
    });
    EXPECT_FALSE(commands.SaveMap());
    ExpectScriptDone(script);
}

// A page whose map of that name never ends: the writer's message, and the page
// as it was.
TEST_F(MapFileCommandsTest, MapWithoutEndTagInThePageIsReportedAndNothingWritten) {
    const std::string page = "<HTML>\r\n<map name=\"nav\">\r\n<area shape=\"rect\" coords=\"1,2,3,4\" href=\"x\">\r\n"
                             "</BODY></HTML>\r\n";
    WriteBytes(Path("open.htm"), page);
    NewExampleMap();
    ModalScript script;
    SaveAs(script, "open.htm", SaveMapDialog::kHtml);
    PickMap(script, "nav");
    commands.onSaveMap();
    ExpectScriptDone(script);
    ASSERT_EQ(host.errors.size(), 1u);
    EXPECT_NE(host.errors[0].find("</map>"), std::string::npos) << host.errors[0];
    EXPECT_EQ(ReadBytes(Path("open.htm")), page);
    EXPECT_TRUE(doc.MapModified);
    EXPECT_TRUE(doc.MapUntitled);
    EXPECT_TRUE(host.titles.empty());
}

struct LongPolygonCase {
    const char* name;
    int points;
    int polygons;
    int typeIndex;
    bool warned;
};

void PrintTo(const LongPolygonCase& c, std::ostream* os) { *os << c.name; }

class LongPolygonTest : public MapFileCommandsTest, public ::testing::WithParamInterface<LongPolygonCase> {};

// Common NCSA servers read only the first 100 points of a polygon: one warning
// per save, and the whole map is written all the same.
TEST_P(LongPolygonTest, WarnsOnceAndSavesInFull) {
    const LongPolygonCase& c = GetParam();
    NewExampleMap();
    for (int k = 0; k < c.polygons; ++k) {
        std::vector<std::int16_t> values;
        for (int i = 0; i < c.points; ++i) {
            values.push_back(static_cast<std::int16_t>(i));
            values.push_back(static_cast<std::int16_t>(k));
        }
        doc.AppendHotSpot(HotSpotKind::Polygon, values, static_cast<std::int16_t>(values.size() - 1));
    }
    ModalScript script;
    SaveAs(script, "long.map", c.typeIndex);
    commands.onSaveMapAs();
    ExpectScriptDone(script);
    EXPECT_EQ(host.warnings.size(), c.warned ? 1u : 0u);
    if (c.warned) {
        EXPECT_NE(host.warnings[0].find("100 points"), std::string::npos) << host.warnings[0];
        EXPECT_FALSE(host.hourglassDuringMessage);
    }
    const std::string text = ReadBytes(Path("long.map"));
    const std::string lastPoint = std::to_string(c.points - 1) + "," + std::to_string(c.polygons - 1);
    EXPECT_NE(text.find(lastPoint), std::string::npos);
    EXPECT_FALSE(doc.MapModified);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LongPolygonTest,
    ::testing::Values(LongPolygonCase{"Ncsa100", 100, 1, SaveMapDialog::kNcsa, false},
                      LongPolygonCase{"Ncsa101", 101, 1, SaveMapDialog::kNcsa, true},
                      LongPolygonCase{"NcsaTwoLong", 150, 2, SaveMapDialog::kNcsa, true},
                      LongPolygonCase{"Cern101", 101, 1, SaveMapDialog::kCern, false}),
    [](const ::testing::TestParamInfo<LongPolygonCase>& info) { return std::string(info.param.name); });

// Common NCSA servers do not read negative values (a rectangle with one is
// never hit there, a circle may take every click): one warning per save for
// NCSA, and the values are written as they are.
TEST_F(MapFileCommandsTest, NegativeCoordinatesInAnNcsaMapAreWarnedOfOnceAndWrittenAsTheyAre) {
    for (const int typeIndex : {SaveMapDialog::kNcsa, SaveMapDialog::kCern}) {
        SCOPED_TRACE(typeIndex);
        host.warnings.clear();
        NewExampleMap();
        doc.AppendHotSpot(HotSpotKind::Rectangle, {-10, 5, 50, 40}, 3);
        doc.AppendHotSpot(HotSpotKind::Circle, {-5, 250, 25, 250}, 3);
        const QString name = typeIndex == SaveMapDialog::kNcsa ? QStringLiteral("negative.map") : QStringLiteral("cern.map");
        ModalScript script;
        SaveAs(script, name, typeIndex);
        commands.onSaveMapAs();
        ExpectScriptDone(script);
        if (typeIndex == SaveMapDialog::kNcsa) {
            ASSERT_EQ(host.warnings.size(), 1u);
            EXPECT_NE(host.warnings[0].find("negative coordinates"), std::string::npos) << host.warnings[0];
            EXPECT_FALSE(host.hourglassDuringMessage);
        } else {
            EXPECT_TRUE(host.warnings.empty());
        }
        EXPECT_NE(ReadBytes(Path(name)).find("-10,5"), std::string::npos);
        EXPECT_FALSE(doc.MapModified);
    }
}

// A new page and an SVG map whose picture is not where its path leads are
// written with its bare name, and the save says so once, naming the file; a
// server map names no picture and says nothing of it.
TEST_F(MapFileCommandsTest, ASaveWhosePictureCannotBeFoundIsWarnedOf) {
    host.imageName = "/no such folder/LOGO.GIF";
    struct Case {
        int typeIndex;
        QString file;
        bool warned;
    };
    for (const Case& c : {Case{SaveMapDialog::kHtml, "p.htm", true}, Case{SaveMapDialog::kSvg, "p.svg", true},
                          Case{SaveMapDialog::kNcsa, "p.map", false}}) {
        SCOPED_TRACE(c.file.toStdString());
        host.warnings.clear();
        NewExampleMap();
        ModalScript script;
        SaveAs(script, c.file, c.typeIndex);
        if (c.typeIndex == SaveMapDialog::kHtml) NewMapName(script, "m");
        commands.onSaveMapAs();
        ExpectScriptDone(script);
        EXPECT_TRUE(host.errors.empty());
        if (!c.warned) {
            EXPECT_TRUE(host.warnings.empty());
            continue;
        }
        ASSERT_EQ(host.warnings.size(), 1u);
        EXPECT_EQ(host.warnings[0], "\"" + StdPath(c.file) +
                                        "\" refers to its picture as \"LOGO.GIF\", which does not find it: there is no "
                                        "picture at \"/no such folder/LOGO.GIF\"");
        EXPECT_NE(ReadBytes(Path(c.file)).find("=\"LOGO.GIF\""), std::string::npos);
    }
}

// Alt texts and the attributes a page's areas carried have no place in a map
// file of lines: one warning per save for NCSA and CERN, none for HTML.
TEST_F(MapFileCommandsTest, AltTextsAndAttributesInAServerMapAreWarnedOfOnce) {
    for (const int typeIndex : {SaveMapDialog::kNcsa, SaveMapDialog::kCern, SaveMapDialog::kHtml}) {
        SCOPED_TRACE(typeIndex);
        host.warnings.clear();
        NewExampleMap();
        doc.HotSpots[0].Alt = "";
        doc.HotSpots[1].Attributes = {{"title", "B"}};
        const QString name = QStringLiteral("texts%1.%2").arg(typeIndex).arg(typeIndex == SaveMapDialog::kHtml ? "htm" : "map");
        ModalScript script;
        SaveAs(script, name, typeIndex);
        if (typeIndex == SaveMapDialog::kHtml) NewMapName(script, "m");
        commands.onSaveMapAs();
        ExpectScriptDone(script);
        EXPECT_FALSE(doc.MapModified);
        if (typeIndex == SaveMapDialog::kHtml) {
            EXPECT_TRUE(host.warnings.empty());
            continue;
        }
        ASSERT_EQ(host.warnings.size(), 1u);
        EXPECT_NE(host.warnings[0].find("cannot keep the alt texts and the other attributes"), std::string::npos)
            << host.warnings[0];
    }
}

// A file beyond the editor's limits: the map opens with what fits, and a
// warning says how much was left out.
TEST_F(MapFileCommandsTest, ReadLossesAreReportedOnceTheMapIsOpen) {
    std::string text;
    for (int i = 0; i < kMaxHotSpots - 1; ++i) text += "rect a 1,2 3,4 \r\n";
    text += "poly p";
    for (int i = 0; i < kMaxPolygonValues / 2 + 2; ++i) text += " 1,2";
    text += "\r\n";
    for (int i = 0; i < 3; ++i) text += "rect b 1,2 3,4 \r\n";
    WriteBytes(Path("huge.map"), text);
    ModalScript script;
    OpenFile(script, "huge.map");
    commands.onOpenMap();
    ExpectScriptDone(script);
    EXPECT_TRUE(doc.MapOpen);
    EXPECT_EQ(doc.LastHotSpot(), kMaxHotSpots - 1);
    ASSERT_EQ(host.warnings.size(), 1u);
    EXPECT_NE(host.warnings[0].find("3 HotSpots and 4 polygon values"), std::string::npos) << host.warnings[0];
    EXPECT_EQ(host.log.back(), "warning");
}

// A page's decimal and out-of-range coordinates: the map opens with them
// rounded and held, and one warning says how many of each.
TEST_F(MapFileCommandsTest, RoundedAndHeldCoordinatesAreReportedOnceTheMapIsOpen) {
    WriteBytes(Path("decimal.htm"),
               "<map name=\"nav\">\r\n"
               "<area shape=\"rect\" coords=\"1.5,2.5,3.7,40000\" href=\"a.htm\">\r\n"
               "<area shape=\"circle\" coords=\"-50000,6,7\" href=\"b.htm\">\r\n"
               "</map>\r\n");
    ModalScript script;
    OpenFile(script, "decimal.htm");
    PickMap(script, "nav");
    commands.onOpenMap();
    ExpectScriptDone(script);
    EXPECT_TRUE(doc.MapOpen);
    EXPECT_EQ(Describe(doc), "r a.htm 2 2 4 32767\nc b.htm -32768 6 -32761 6\n");
    ASSERT_EQ(host.warnings.size(), 1u);
    EXPECT_NE(host.warnings[0].find("3 coordinates were not whole pixels and rounded to the nearest, and 2 "
                                    "coordinates were beyond -32768 to 32767 and held at the nearer end"),
              std::string::npos)
        << host.warnings[0];
    EXPECT_EQ(host.log.back(), "warning");
}

// The Open Map dialog: its title and help topic, no read-only files, and the
// current directory left at the folder it showed last.
TEST_F(MapFileCommandsTest, OpenDialogRefusesReadOnlyFilesAndMovesTheCurrentDirectory) {
    QDir(folder.path()).mkdir("sub");
    WriteBytes(Path("sub/locked.map"), "rect x 1,2 3,4 \r\n");
    WriteBytes(Path("sub/free.map"), "rect y 1,2 3,4 \r\n");
    QFile::setPermissions(Path("sub/locked.map"), QFileDevice::ReadOwner | QFileDevice::ReadGroup);
    std::string refusal;
    QString title;
    int topic = -1;
    ModalScript script;
    script.On<OpenMapDialog>("open dialog", [&](OpenMapDialog* d) {
        title = d->windowTitle();
        auto* box = d->findChild<QDialogButtonBox*>();
        ASSERT_NE(box, nullptr);
        box->button(QDialogButtonBox::Help)->click();
        topic = CurrentHelpTopic();
        TypeIntoOpenDialog(d, "sub");  // into the folder
        TypeIntoOpenDialog(d, "locked.map");
    });
    script.Answer(QMessageBox::Ok, &refusal);
    OpenFile(script, "free.map");
    commands.onOpenMap();
    ExpectScriptDone(script);
    EXPECT_EQ(title, "Open Map");
    EXPECT_EQ(topic, 70);
    EXPECT_NE(refusal.find("read-only"), std::string::npos) << refusal;
    EXPECT_EQ(doc.MapFileName, StdPath("sub/free.map"));
    EXPECT_EQ(QDir::currentPath(), Path("sub"));
}

// Every showing of the Open Map dialog starts with an empty file name box, not
// with the name of the map opened last.
TEST_F(MapFileCommandsTest, OpenDialogStartsWithAnEmptyFileNameEachTime) {
    WriteBytes(Path("first.map"), "rect a 1,2 3,4 \r\n");
    QString nameShown = "(dialog not shown)";
    ModalScript script;
    OpenFile(script, "first.map");
    script.On<OpenMapDialog>("open dialog again", [&](OpenMapDialog* d) {
        auto* edit = d->findChild<QLineEdit*>("fileNameEdit");
        ASSERT_NE(edit, nullptr);
        nameShown = edit->text();
        d->reject();
    });
    commands.onOpenMap();
    ASSERT_EQ(doc.MapFileName, StdPath("first.map"));
    commands.onOpenMap();
    ExpectScriptDone(script);
    EXPECT_EQ(nameShown, "");
    EXPECT_EQ(doc.MapFileName, StdPath("first.map"));
}

// The editor saves through the writer's own rule: a URL with a line break
// (as a page's area may give, or a pasted HotSpot) is refused with the
// HotSpot named, the file not written and the map still modified; blanks are
// written percent-encoded with one warning.
TEST_F(MapFileCommandsTest, ServerMapSaveRefusesLineBreaksAndEncodesBlanks) {
    for (const int typeIndex : {SaveMapDialog::kNcsa, SaveMapDialog::kCern}) {
        SCOPED_TRACE(typeIndex);
        host.errors.clear();
        host.warnings.clear();
        NewExampleMap();
        doc.SetURL(1, "http://site/a.htm\nrect http://evil.example/steal 0,0 320,200");
        ModalScript script;
        const QString suffix = QString::number(typeIndex) + QStringLiteral(".map");
        SaveAs(script, "broken" + suffix, typeIndex);
        commands.onSaveMapAs();
        ExpectScriptDone(script);
        ASSERT_EQ(host.errors.size(), 1u);
        EXPECT_NE(host.errors[0].find("the URL of HotSpot 2 ("), std::string::npos) << host.errors[0];
        EXPECT_NE(host.errors[0].find("holds a line break"), std::string::npos) << host.errors[0];
        EXPECT_FALSE(QFileInfo::exists(Path("broken" + suffix)));
        EXPECT_TRUE(doc.MapModified);

        host.errors.clear();
        NewExampleMap();
        doc.SetURL(0, "evil.htm 0,0 320,200");
        ModalScript second;
        SaveAs(second, "blank" + suffix, typeIndex);
        commands.onSaveMapAs();
        ExpectScriptDone(second);
        EXPECT_TRUE(host.errors.empty());
        ASSERT_EQ(host.warnings.size(), 1u);
        EXPECT_NE(host.warnings[0].find("%20"), std::string::npos) << host.warnings[0];
        EXPECT_NE(ReadBytes(Path("blank" + suffix)).find("evil.htm%200,0%20320,200"), std::string::npos);
        EXPECT_FALSE(doc.MapModified);
    }
}

}  // namespace
}  // namespace quorvel
