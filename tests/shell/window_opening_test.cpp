// Opening files by hand in the real main window: files dropped on it (a drop
// event with the files' URLs, as a file manager sends it), the files named on
// the command line, File > Open Recent, and the window's layout kept in the
// profile. Each goes the way of Open Image and Open Map, with their question
// about unsaved changes, their map list and their messages.
#include <QDropEvent>
#include <QLabel>
#include <QStatusBar>
#include <QFileInfo>
#include <QMimeData>
#include <QTest>
#include <QToolButton>
#include <QUndoStack>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <fstream>

#include "editing/map_canvas.h"
#include "main_window_fixture.h"
#include "platform/recent_maps.h"
#include "shell/check_findings_dock.h"
#include "shell/hotspot_list_dock.h"
#include "shell/source_dialog.h"
#include "shell/start_arguments.h"
#include "support/byte_files.h"
#include "support/map_file_steps.h"
#include "support/modal_script.h"

namespace quorvel::testsupport {
namespace {

using testing::ExpectScriptDone;
using testing::ModalScript;
using testing::PickMap;

const std::string kTwoRectangles = "rect one.html 1,1 20,20\r\nrect two.html 30,30 60,60\r\ndefault home.html\r\n";

// A page of two maps, "top" and "side".
const std::string kPageOfTwoMaps =
    "<html><body>\r\n"
    "<map name=\"top\"><area shape=\"rect\" coords=\"0,0,10,10\" href=\"t.html\"></map>\r\n"
    "<map name=\"side\"><area shape=\"circle\" coords=\"50,50,5\" href=\"s1.html\">"
    "<area shape=\"rect\" coords=\"1,2,3,4\" href=\"s2.html\"></map>\r\n"
    "</body></html>\r\n";

class WindowOpeningTest : public MainWindowTest {
protected:
    QString File(const QString& name, const std::string& bytes) {
        const QString path = QDir(pictures.path()).filePath(name);
        std::ofstream(path.toStdString(), std::ios::binary) << bytes;
        return path;
    }

    // The files dropped on the window as a file manager drops them; the window
    // opens them once the drop has ended.
    bool Drop(const QStringList& paths, QWidget* target = nullptr) {
        QMimeData data;
        QList<QUrl> urls;
        for (const QString& path : paths) urls << (path.contains("://") ? QUrl(path) : QUrl::fromLocalFile(path));
        data.setUrls(urls);
        QWidget* on = target ? target : window.get();
        const QPoint at = on->rect().center();
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, {});
        QCoreApplication::sendEvent(on, &enter);
        if (!enter.isAccepted()) return false;
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, {});
        QCoreApplication::sendEvent(on, &drop);
        QCoreApplication::processEvents();
        return drop.isAccepted();
    }

    std::string Title() const { return ShownTitle().toStdString(); }
};

TEST_F(WindowOpeningTest, APictureDroppedOpensWithANewMap) {
    Start();
    ASSERT_FALSE(Doc().ImageLoaded);
    ASSERT_TRUE(Drop({Picture(QSize(120, 90))}));
    EXPECT_TRUE(Doc().ImageLoaded);
    EXPECT_TRUE(Doc().MapOpen);
    EXPECT_EQ(C().canvas->size(), QSize(120, 90));
    EXPECT_EQ(Title(), "Quorvel - Untitled");
    EXPECT_EQ(prompts->pictureDialogs, 1);  // only the one at start
}

TEST_F(WindowOpeningTest, APictureAndAMapDroppedTogetherOpenTheMapOverThePicture) {
    Start();
    const QString map = File("two.map", kTwoRectangles);
    ASSERT_TRUE(Drop({map, Picture(QSize(100, 80))}));  // the map first in the drop
    EXPECT_EQ(C().canvas->size(), QSize(100, 80));
    ASSERT_EQ(Doc().HotSpots.size(), 2u);
    EXPECT_EQ(Doc().MapFileName, map.toStdString());
    EXPECT_EQ(Title(), "Quorvel - " + map.toStdString() + " \"NCSA\"");
    EXPECT_EQ(C().defaultUrlField->text(), "home.html");
    EXPECT_TRUE(prompts->errors.empty());
}

// The questions come as with Open Image: the question about the map over a
// picture of another size, whose Cancel keeps the map and the picture; then,
// with a map to follow, the question about unsaved changes.
TEST_F(WindowOpeningTest, ADropOverUnsavedChangesAsksFirst) {
    StartWithMap(QSize(200, 150));
    ASSERT_TRUE(Doc().AppendHotSpot(HotSpotKind::Rectangle, {1, 1, 9, 9}, -1));
    Doc().MapModified = true;
    prompts->sizeAnswers = {SizeAnswer::Cancel};
    ASSERT_TRUE(Drop({Picture(QSize(50, 50), Qt::red, "other.bmp")}));
    ASSERT_EQ(prompts->sizeQuestions.size(), 1u);
    EXPECT_TRUE(prompts->sizeQuestions[0].startsWith("The new picture is 50")) << prompts->sizeQuestions[0].toStdString();
    EXPECT_TRUE(prompts->confirmations.empty());
    EXPECT_EQ(C().canvas->size(), QSize(200, 150));
    EXPECT_EQ(Doc().HotSpots.size(), 1u);

    // With a map to follow, the picture is not offered the open map.
    prompts->confirmAnswers = {Answer::Cancel};
    ASSERT_TRUE(Drop({File("two.map", kTwoRectangles), Picture(QSize(60, 60), Qt::blue, "third.bmp")}));
    ASSERT_EQ(prompts->confirmations.size(), 1u);
    EXPECT_EQ(prompts->confirmations[0], "Save changes to file Untitled?");
    EXPECT_EQ(prompts->sizeQuestions.size(), 1u);
    prompts->confirmAnswers = {Answer::Cancel};
    ASSERT_TRUE(Drop({File("two.map", kTwoRectangles)}));
    EXPECT_EQ(prompts->confirmations.size(), 2u);
    EXPECT_EQ(Doc().HotSpots.size(), 1u);
    EXPECT_EQ(C().canvas->size(), QSize(200, 150));
    EXPECT_TRUE(Doc().MapModified);
}

TEST_F(WindowOpeningTest, APageOfSeveralMapsDroppedShowsTheMapList) {
    StartWithMap();
    const QString page = File("page.htm", kPageOfTwoMaps);
    QStringList listed;
    ModalScript script;
    PickMap(script, "side", &listed);
    ASSERT_TRUE(Drop({page}));
    ExpectScriptDone(script);
    EXPECT_EQ(listed, QStringList({"top", "side"}));
    EXPECT_EQ(Doc().MapName, "side");
    ASSERT_EQ(Doc().HotSpots.size(), 2u);
    EXPECT_EQ(Doc().HotSpots[0].URL, "s1.html");
    EXPECT_EQ(Title(), "Quorvel - " + page.toStdString() + " [side] \"HTML\"");
}

// Over the HotSpot list and the drawing area as well as over the window's frame.
TEST_F(WindowOpeningTest, AFileDroppedOnThePanelsOpensToo) {
    StartWithMap();
    ASSERT_TRUE(Drop({File("two.map", kTwoRectangles)}, window->hotSpotListDock()->View()->viewport()));
    EXPECT_EQ(Doc().HotSpots.size(), 2u);
    ASSERT_TRUE(Drop({File("one.map", "rect x.html 5,5 9,9\r\n")}, C().canvas));
    EXPECT_EQ(Doc().HotSpots.size(), 1u);
}

TEST_F(WindowOpeningTest, WebAddressesAreNotTaken) {
    StartWithMap();
    EXPECT_FALSE(Drop({"https://example.com/world.map"}));
    EXPECT_TRUE(Doc().MapUntitled);
}

// A file that cannot be opened gets the message the dialogs' way gives it.
TEST_F(WindowOpeningTest, FilesThatCannotBeOpenedGetTheMessagesOfTheCommands) {
    StartWithMap();
    const QString broken = File("broken.gif", "GIF89a, but no picture");
    prompts->pictureChoices.push_back(broken);
    window->onOpenImage();
    ASSERT_EQ(prompts->errors.size(), 1u);
    ASSERT_TRUE(Drop({broken}));
    ASSERT_EQ(prompts->errors.size(), 2u);
    EXPECT_EQ(prompts->errors[1], prompts->errors[0]);
    EXPECT_TRUE(prompts->errors[1].contains(broken)) << prompts->errors[1].toStdString();

    // A folder by a map's name holds no map: Open Map's refusal, naming it,
    // and the open map stays.
    const QString folder = QDir(pictures.path()).filePath("folder.map");
    ASSERT_TRUE(QDir().mkdir(folder));
    ASSERT_TRUE(Drop({folder}));
    ASSERT_EQ(prompts->errors.size(), 3u);
    EXPECT_TRUE(prompts->errors[2].startsWith(folder + ": ")) << prompts->errors[2].toStdString();
    EXPECT_TRUE(Doc().MapOpen);
}

// File modes bind everyone but the superuser: as the superuser, the window
// works with the unprivileged user "nobody" as its effective user while this
// lives (the real user stays, so the superuser's rights come back after).
class EffectiveUserNobody {
public:
    EffectiveUserNobody() {
        if (::geteuid() != 0 || ::setegid(kNobody) != 0) return;
        dropped_ = ::seteuid(kNobody) == 0;
        if (!dropped_ && ::setegid(0) != 0) ADD_FAILURE() << "the group could not be given back";
    }
    ~EffectiveUserNobody() {
        if (dropped_ && (::seteuid(0) != 0 || ::setegid(0) != 0)) ADD_FAILURE() << "the rights could not be given back";
    }
    EffectiveUserNobody(const EffectiveUserNobody&) = delete;
    EffectiveUserNobody& operator=(const EffectiveUserNobody&) = delete;

private:
    static constexpr uid_t kNobody = 65534;
    bool dropped_ = false;
};

bool CanOpenForReading(const QString& path) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK);
    if (fd < 0) return false;
    ::close(fd);
    return true;
}

// A map file that cannot be read: Open Map's message, and no map is open then.
TEST_F(WindowOpeningTest, AMapFileThatCannotBeReadGetsOpenMapsMessage) {
    StartWithMap();
    const QString gone = File("gone.map", kTwoRectangles);
    ASSERT_TRUE(QFile::setPermissions(gone, {}));
    // The other user reaches the file, and only its own mode stops the reading.
    ASSERT_TRUE(QFile::setPermissions(pictures.path(), QFile::permissions(pictures.path()) | QFile::ExeOther));
    {
        const EffectiveUserNobody unprivileged;
        if (CanOpenForReading(gone)) GTEST_SKIP() << "file modes do not stop this user";
        ASSERT_TRUE(Drop({gone}));
    }
    ASSERT_EQ(prompts->errors.size(), 1u);
    EXPECT_EQ(prompts->errors[0], "Error Opening File");
    EXPECT_FALSE(Doc().MapOpen);
}

// A page beyond the limits of a page read as HTML: refused with its reason
// before anything is asked, and the open map stays as it was.
TEST_F(WindowOpeningTest, APageBeyondThePageLimitsIsRefusedAndTheOpenMapStays) {
    StartWithMap();
    const MapModel before = Doc();
    std::string deep = "<map name=\"m\"><area coords=\"1,2,3,4\" href=\"a.htm\"></map>";
    for (int i = 0; i < 2000; ++i) deep += "<div>";
    const QString page = File("deep.htm", deep);
    ASSERT_TRUE(Drop({page}));
    ASSERT_EQ(prompts->errors.size(), 1u);
    EXPECT_EQ(prompts->errors[0], page + ": the page nests elements more than 1024 deep (line 1), which would make "
                                         "reading it take very long; real pages stay far below that");
    EXPECT_TRUE(Doc().MapOpen);
    EXPECT_EQ(Doc().HotSpots, before.HotSpots);
    EXPECT_EQ(Doc().MapFileName, before.MapFileName);
}

// A page in windows-1252 (declared as iso-8859-1): the status bar and the Map
// Source dialog name its encoding, and a save writes it in that encoding.
const std::string kLatinPage =
    "<html><head><meta charset=\"iso-8859-1\"></head><body>\n"
    "<map name=\"nav\"><area shape=\"rect\" coords=\"1,2,30,40\" href=\"men\xFC.htm\" alt=\"Caf\xE9\"></map>\n"
    "</body></html>\n";

TEST_F(WindowOpeningTest, TheStatusBarAndTheSourceDialogNameThePagesEncoding) {
    StartWithMap();
    EXPECT_EQ(window->statusBar()->findChild<QLabel*>("encodingLabel")->text(), "");
    const QString page = File("latin.htm", kLatinPage);
    ModalScript pick;
    PickMap(pick, "nav");
    ASSERT_TRUE(Drop({page}));
    ExpectScriptDone(pick);
    RunIdlePeriod();
    ASSERT_EQ(Doc().HotSpots.size(), 1u);
    EXPECT_EQ(Doc().HotSpots[0].URL, "men\xC3\xBC.htm");
    EXPECT_EQ(window->statusBar()->findChild<QLabel*>("encodingLabel")->text(), "Page in windows-1252");

    ModalScript script;
    QString shown;
    bool visible = false;
    script.On<SourceDialog>("map source", [&](SourceDialog* d) {
        shown = d->encodingLabel->text();
        visible = d->encodingLabel->isVisibleTo(d);
        d->closeButton->click();
    });
    window->onShowSource();
    ExpectScriptDone(script);
    EXPECT_TRUE(visible);
    EXPECT_EQ(shown, "The page is in windows-1252; its map is saved in that encoding.");

    // Saved back with a changed URL: in the page's own encoding.
    Doc().SetURL(0, "caf\xC3\xA9.htm");
    Doc().MapModified = true;
    window->onSaveMap();
    std::string expected = kLatinPage;
    expected.replace(expected.find("men\xFC.htm"), 8, "caf\xE9.htm");
    EXPECT_EQ(testing::ReadBytes(page.toStdString()), expected);
    RunIdlePeriod();
    EXPECT_EQ(window->statusBar()->findChild<QLabel*>("encodingLabel")->text(), "Page in windows-1252");

    // Once the map is closed, no page is named.
    window->onCloseMap();
    RunIdlePeriod();
    EXPECT_EQ(window->statusBar()->findChild<QLabel*>("encodingLabel")->text(), "");
}

TEST_F(WindowOpeningTest, APageInAnEncodingQuorvelDoesNotKnowIsRefusedByItsLabel) {
    StartWithMap();
    const QString page = File("klingon.htm", "<meta charset=\"x-klingon\"><map name=\"m\"><area href=\"a\"></map>");
    ASSERT_TRUE(Drop({page}));
    ASSERT_EQ(prompts->errors.size(), 1u);
    EXPECT_TRUE(prompts->errors[0].contains("\"x-klingon\"")) << prompts->errors[0].toStdString();
    EXPECT_TRUE(prompts->errors[0].startsWith(page)) << prompts->errors[0].toStdString();
    EXPECT_TRUE(Doc().MapOpen);
    EXPECT_TRUE(Doc().MapUntitled);
}

TEST_F(WindowOpeningTest, AMapDroppedWithoutAPictureIsRefusedWithItsReason) {
    Start();
    const QString map = File("two.map", kTwoRectangles);
    ASSERT_TRUE(Drop({map}));
    ASSERT_EQ(prompts->errors.size(), 1u);
    EXPECT_TRUE(prompts->errors[0].contains(map)) << prompts->errors[0].toStdString();
    EXPECT_FALSE(Doc().MapOpen);
}

// ---- The command line ----

TEST_F(WindowOpeningTest, FilesOfTheCommandLineOpenInPlaceOfTheOpenImageDialog) {
    const QString map = File("two.map", kTwoRectangles);
    window->SetStartFiles({Picture(QSize(90, 60)), map});
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    RunIdlePeriod();
    EXPECT_EQ(prompts->pictureDialogs, 0);
    EXPECT_EQ(C().canvas->size(), QSize(90, 60));
    EXPECT_EQ(Doc().HotSpots.size(), 2u);
    EXPECT_EQ(Title(), "Quorvel - " + map.toStdString() + " \"NCSA\"");
}

TEST_F(WindowOpeningTest, APictureOfTheCommandLineThatCannotBeReadIsReported) {
    const QString missing = QDir(pictures.path()).filePath("missing.gif");
    window->SetStartFiles({missing, {}});
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    RunIdlePeriod();
    EXPECT_EQ(prompts->pictureDialogs, 0);
    ASSERT_EQ(prompts->errors.size(), 1u);
    EXPECT_TRUE(prompts->errors[0].contains(missing)) << prompts->errors[0].toStdString();
}

// ---- A page alone ----

// A page that shows the picture of its map "side" from a folder beside its own.
class PageAloneTest : public WindowOpeningTest {
protected:
    void SetUp() override {
        WindowOpeningTest::SetUp();
        ASSERT_TRUE(QDir(pictures.path()).mkpath("site/images"));
        sidePicture = Picture(QSize(90, 60), QColor(10, 200, 30), "site/images/side view.bmp");
        Picture(QSize(40, 30), QColor(200, 10, 30), "site/images/top.bmp");
    }
    QString Page(const std::string& bytes) { return File("site/page.html", bytes); }
    void StartWith(const QString& page) {
        window->SetStartFiles({{}, page});
        window->show();
        // Exposed rather than active: after a map list cancelled at start,
        // the offscreen platform leaves no window active.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        RunIdlePeriod();
        EXPECT_EQ(prompts->pictureDialogs, 0);
    }
    QString sidePicture;
};

const std::string kPageOfTwoMapsAndTheirPictures =
    "<html><body>\r\n"
    "<!-- <img src=\"images/top.bmp\" usemap=\"#side\"> -->\r\n"
    "<img src=\"images/top.bmp\" usemap=\"#top\">\r\n"
    "<img src=\" ./images/side%20view.bmp?v=2 \" usemap=\"page.html#side\">\r\n" + kPageOfTwoMaps.substr(14);

TEST_F(PageAloneTest, ItsOnlyMapOpensOverThePictureItsImageNames) {
    const QString page = Page("<img usemap=\"#side\" src=\"images/side%20view.bmp\">\r\n"
                              "<map name=\"side\"><area shape=\"rect\" coords=\"1,2,30,40\" href=\"s.html\"></map>\r\n");
    StartWith(page);
    ASSERT_TRUE(prompts->errors.empty()) << prompts->errors.front().toStdString();
    EXPECT_EQ(C().canvas->size(), QSize(90, 60));
    EXPECT_EQ(window->ImageName().c_str(), sidePicture);
    ASSERT_EQ(Doc().HotSpots.size(), 1u);
    EXPECT_EQ(Doc().HotSpots[0].URL, "s.html");
    EXPECT_EQ(Title(), "Quorvel - " + page.toStdString() + " [side] \"HTML\"");
}

// Of several maps, the one chosen from Open Map's list, over its own picture
// (not one an image inside a comment names).
TEST_F(PageAloneTest, OfSeveralMapsTheChosenOneOpensOverItsPicture) {
    const QString page = Page(kPageOfTwoMapsAndTheirPictures);
    QStringList listed;
    ModalScript script;
    PickMap(script, "side", &listed);
    StartWith(page);
    ExpectScriptDone(script);
    EXPECT_EQ(listed, QStringList({"top", "side"}));
    ASSERT_TRUE(prompts->errors.empty()) << prompts->errors.front().toStdString();
    EXPECT_EQ(window->ImageName().c_str(), sidePicture);
    EXPECT_EQ(Doc().MapName, "side");
    EXPECT_EQ(Doc().HotSpots.size(), 2u);
}

TEST_F(PageAloneTest, CancellingTheListOpensNothing) {
    const QString page = Page(kPageOfTwoMapsAndTheirPictures);
    ModalScript script;
    CancelMapList(script);
    StartWith(page);
    ExpectScriptDone(script);
    EXPECT_TRUE(prompts->errors.empty());
    EXPECT_FALSE(Doc().ImageLoaded);
    EXPECT_FALSE(Doc().MapOpen);
}

// Each refusal names the page and says what is missing; nothing is opened.
TEST_F(PageAloneTest, APageThatNamesNoPictureOrNoMapIsRefusedWithItsReason) {
    struct Case {
        const char* page;
        const char* reason;
    };
    const Case cases[] = {
        {"<map name=\"side\"><area href=\"a.html\"></map>", "no <img> of the page shows the map \"side\""},
        {"<img src=\"images/top.bmp\" usemap=\"side\"><map name=\"side\"></map>", "no <img> of the page shows"},
        {"<img src=\"http://example.com/a.gif\" usemap=\"#side\"><map name=\"side\"></map>",
         "is not a file beside the page: http://example.com/a.gif"},
        {"<p>no map here</p>", "the page holds no map"},
    };
    Start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        prompts->errors.clear();
        const QString page = Page(c.page);
        window->OpenFiles({{}, page});
        ASSERT_EQ(prompts->errors.size(), 1u);
        EXPECT_TRUE(prompts->errors[0].startsWith(page + ": ")) << prompts->errors[0].toStdString();
        EXPECT_TRUE(prompts->errors[0].contains(c.reason)) << prompts->errors[0].toStdString();
        EXPECT_FALSE(Doc().ImageLoaded);
    }
}

// ---- A page's own picture, whichever way the page is opened ----

// Another picture is on the screen, under a map of its own; the page shows
// its map "nav" over the picture "site/images/own pic.bmp".
class OwnPictureTest : public WindowOpeningTest {
protected:
    void SetUp() override {
        WindowOpeningTest::SetUp();
        ASSERT_TRUE(QDir(pictures.path()).mkpath("site/images"));
        ownPicture = Picture(QSize(90, 60), QColor(10, 200, 30), "site/images/own pic.bmp");
        otherPicture = Picture(QSize(200, 150), QColor(200, 10, 30), "other.bmp");
    }
    QString Page(const std::string& image, const QString& name = "site/page.html",
                 const std::string& coords = "1,2,30,40") {
        return File(name, "<html><head><title>t</title></head><body>\n" + image +
                              "\n<map name=\"nav\"><area shape=\"rect\" coords=\"" + coords +
                              "\" href=\"s.html\"></map>\n</body></html>\n");
    }
    // The page dropped on the window, its map picked from the list.
    void DropPicking(const QString& page) {
        ModalScript script;
        PickMap(script, "nav");
        ASSERT_TRUE(Drop({page}));
        ExpectScriptDone(script);
    }
    void ExpectTheMapOver(const QString& picture, QSize size) {
        EXPECT_EQ(QString::fromStdString(window->ImageName()), picture);
        EXPECT_EQ(C().canvas->size(), size);
        EXPECT_EQ(Doc().MapName, "nav");
        ASSERT_EQ(Doc().HotSpots.size(), 1u);
        EXPECT_EQ(Doc().HotSpots[0].URL, "s.html");
        EXPECT_EQ(Doc().HotSpots[0].Coords, (std::vector<std::int16_t>{1, 2, 30, 40}));
    }
    QString StatusMessage() const { return window->statusBar()->currentMessage(); }
    QString ownPicture;
    QString otherPicture;
};

enum class Way { OpenMap, OpenRecent, Drop, StartArguments };

struct WayCase {
    const char* name;
    Way way;
};

void PrintTo(const WayCase& c, std::ostream* out) { *out << c.name; }

class OpeningWayTest : public OwnPictureTest, public ::testing::WithParamInterface<WayCase> {};

TEST_P(OpeningWayTest, ShowsThePagesOwnPicture) {
    const QString page = Page("<img src=\"images/own%20pic.bmp\" usemap=\"#nav\" alt=\"\">");
    switch (GetParam().way) {
        case Way::OpenMap: {
            StartWithMap(QSize(200, 150));
            ModalScript script;
            testing::OpenFile(script, page);
            PickMap(script, "nav");
            QTest::mouseClick(C().openMapButton, Qt::LeftButton);
            ExpectScriptDone(script);
            break;
        }
        case Way::OpenRecent: {
            // Kept with the other picture: the page's own is the one it shows.
            ASSERT_EQ(WriteRecentMaps({{page, "nav", otherPicture}}), QString());
            Start(otherPicture);
            ClickMenuItem(M().openRecentMenu, M().openRecentMenu->actions().value(0));
            break;
        }
        case Way::Drop:
            Start(otherPicture);
            DropPicking(page);
            break;
        case Way::StartArguments: {
            const StartArguments arguments = ParseStartArguments({page});
            ASSERT_TRUE(arguments.error.isEmpty()) << arguments.error.toStdString();
            window->SetStartFiles(arguments.files);
            window->show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
            RunIdlePeriod();
            EXPECT_EQ(prompts->pictureDialogs, 0);
            break;
        }
    }
    EXPECT_TRUE(prompts->errors.empty()) << prompts->errors.front().toStdString();
    ExpectTheMapOver(ownPicture, QSize(90, 60));
    EXPECT_EQ(Title(), "Quorvel - " + page.toStdString() + " [nav] \"HTML\"");
    EXPECT_EQ(StatusMessage(), "");
    EXPECT_FALSE(Doc().MapModified);
}

INSTANTIATE_TEST_SUITE_P(Ways, OpeningWayTest,
                         ::testing::Values(WayCase{"OpenMap", Way::OpenMap}, WayCase{"OpenRecent", Way::OpenRecent},
                                           WayCase{"Drop", Way::Drop}, WayCase{"StartArguments", Way::StartArguments}),
                         [](const auto& info) { return std::string(info.param.name); });

// The page's <base href> to a folder of this machine leads to the picture as a
// browser's page would; one to the web is passed over for the page's folder.
TEST_F(OwnPictureTest, ALocalBaseLeadsToThePictureAndARemoteOneIsPassedOver) {
    ASSERT_TRUE(QDir(pictures.path()).mkpath("site/pages"));
    Start(otherPicture);
    DropPicking(Page("<base href=\"../images/\"><img src=\"own%20pic.bmp\" usemap=\"#nav\">", "site/pages/based.html"));
    EXPECT_TRUE(prompts->errors.empty());
    ExpectTheMapOver(ownPicture, QSize(90, 60));

    const QString second = Picture(QSize(30, 20), Qt::yellow, "site/images/second.bmp");
    DropPicking(Page("<base href=\"https://example.com/pics/\"><img src=\"images/second.bmp\" usemap=\"#nav\">"));
    EXPECT_TRUE(prompts->errors.empty());
    ExpectTheMapOver(second, QSize(30, 20));
}

// A picture named with the page (dropped with it, or first on the command
// line) is the user's choice: the map opens over it, not over the page's own.
TEST_F(OwnPictureTest, APictureNamedWithThePageIsTakenOverThePagesOwn) {
    const QString page = Page("<img src=\"images/own%20pic.bmp\" usemap=\"#nav\">");
    const StartArguments arguments = ParseStartArguments({otherPicture, page});
    ASSERT_TRUE(arguments.error.isEmpty());
    window->SetStartFiles(arguments.files);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    RunIdlePeriod();
    EXPECT_EQ(prompts->pictureDialogs, 0);
    ExpectTheMapOver(otherPicture, QSize(200, 150));

    const QString third = Picture(QSize(30, 20), Qt::yellow, "third.bmp");
    ModalScript script;
    PickMap(script, "nav");
    ASSERT_TRUE(Drop({page, third}));
    ExpectScriptDone(script);
    EXPECT_TRUE(prompts->errors.empty());
    ExpectTheMapOver(third, QSize(30, 20));
    EXPECT_EQ(StatusMessage(), "");
}

// Open Recent of a page that leads to no picture: the picture kept with the
// entry stands in for it, and the status bar says what was not found.
TEST_F(OwnPictureTest, OpenRecentFallsBackToThePictureKeptWithTheEntry) {
    const QString page = Page("<img src=\"images/gone.bmp\" usemap=\"#nav\">");
    ASSERT_EQ(WriteRecentMaps({{page, "nav", otherPicture}}), QString());
    Start();  // no picture open
    ClickMenuItem(M().openRecentMenu, M().openRecentMenu->actions().value(0));
    EXPECT_TRUE(prompts->errors.empty()) << prompts->errors.front().toStdString();
    ExpectTheMapOver(otherPicture, QSize(200, 150));
    EXPECT_TRUE(StatusMessage().startsWith(page + ": the picture of the map \"nav\" (images/gone.bmp) cannot be read: "))
        << StatusMessage().toStdString();
}

// The picture the page shows is on the screen already: it is not read again,
// and the map opens over it with nothing asked about it.
TEST_F(OwnPictureTest, ThePictureOnTheScreenAlreadyStays) {
    Start(ownPicture);
    ASSERT_TRUE(Doc().AppendHotSpot(HotSpotKind::Rectangle, {1, 1, 9, 9}, -1));
    Doc().MapModified = true;
    prompts->confirmAnswers = {Answer::No};  // the unsaved map is not saved
    DropPicking(Page("<img src=\"./images/../images/own%20pic.bmp\" usemap=\"#nav\">"));
    ASSERT_EQ(prompts->confirmations.size(), 1u);
    EXPECT_EQ(prompts->confirmations[0], "Save changes to file Untitled?");
    ExpectTheMapOver(ownPicture, QSize(90, 60));
    EXPECT_EQ(StatusMessage(), "");
}

// Cancelling the question about unsaved changes opens neither the picture
// nor the map.
TEST_F(OwnPictureTest, CancellingTheQuestionAboutChangesOpensNothing) {
    StartWithMap(QSize(200, 150));
    ASSERT_TRUE(Doc().AppendHotSpot(HotSpotKind::Rectangle, {1, 1, 9, 9}, -1));
    Doc().MapModified = true;
    prompts->confirmAnswers = {Answer::Cancel};
    DropPicking(Page("<img src=\"images/own%20pic.bmp\" usemap=\"#nav\">"));
    EXPECT_EQ(prompts->confirmations.size(), 1u);
    EXPECT_EQ(QString::fromStdString(window->ImageName()), QDir(pictures.path()).filePath("picture.bmp"));
    EXPECT_EQ(Doc().HotSpots.size(), 1u);
    EXPECT_TRUE(Doc().MapUntitled);
    EXPECT_TRUE(Doc().MapModified);
}

// A page that leads to no picture here: the map opens over the picture on the
// screen, and the status bar names the page, the map and what was looked for.
TEST_F(OwnPictureTest, WithoutAPictureOfItsOwnTheOpenPictureStaysAndTheStatusBarSaysSo) {
    struct Case {
        const char* image;
        const char* told;  // after the page's name
    };
    const QString missing = QDir(pictures.path()).filePath("site/images/gone.bmp");
    const std::string missingText =
        ": the picture of the map \"nav\" (images/gone.bmp) cannot be read: " + missing.toStdString();
    const Case cases[] = {
        {"<img src=\"images/own%20pic.bmp\" usemap=\"#other\">",
         ": no <img> of the page shows the map \"nav\" (an <img src=... usemap=\"#nav\">). The map is shown over the "
         "open picture."},
        {"<img src=\"http://example.com/own.bmp\" usemap=\"#nav\">",
         ": the picture of the map \"nav\" is not a file beside the page: http://example.com/own.bmp. The map is shown "
         "over the open picture."},
        {"<img src=\"images/gone.bmp\" usemap=\"#nav\">", missingText.c_str()},
    };
    Start(otherPicture);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.image);
        const QString page = Page(c.image);
        DropPicking(page);
        EXPECT_TRUE(prompts->errors.empty()) << prompts->errors.front().toStdString();
        ExpectTheMapOver(otherPicture, QSize(200, 150));
        EXPECT_TRUE(StatusMessage().startsWith(page + QString::fromStdString(c.told))) << StatusMessage().toStdString();
        EXPECT_TRUE(StatusMessage().endsWith(". The map is shown over the open picture.")) << StatusMessage().toStdString();
    }
}

// A page that shows its picture at another size than the picture's own: the
// map's coordinates are in the page's size, and the question of a map over a
// picture of another size decides.
struct ShownCase {
    const char* name;
    const char* image;
    SizeAnswer answer;
    const char* question;                  // after the page's name
    std::vector<std::int16_t> coords;      // the map's first HotSpot after the answer
    int steps;                             // in the history after the answer
};

void PrintTo(const ShownCase& c, std::ostream* out) { *out << c.name; }

class ShownAtAnotherSizeTest : public OwnPictureTest, public ::testing::WithParamInterface<ShownCase> {};

TEST_P(ShownAtAnotherSizeTest, TheAnswerDecidesTheMapsCoordinates) {
    const ShownCase& c = GetParam();
    StartWithMap(QSize(200, 150));
    ASSERT_TRUE(Doc().AppendHotSpot(HotSpotKind::Rectangle, {1, 1, 9, 9}, -1));
    const QString page = Page(c.image, "site/page.html", "10,20,60,40");
    prompts->sizeAnswers = {c.answer};
    prompts->confirmAnswers = {Answer::No};  // the open map is not saved
    DropPicking(page);
    ASSERT_EQ(prompts->sizeQuestions.size(), 1u);
    EXPECT_EQ(prompts->sizeQuestions[0], "The map \"nav\" of " + page + c.question);
    ASSERT_EQ(Doc().HotSpots.size(), 1u);
    EXPECT_EQ(Doc().HotSpots[0].Coords, c.coords);
    EXPECT_EQ(window->History().count(), c.steps);
    if (c.answer == SizeAnswer::Cancel) {
        EXPECT_TRUE(prompts->confirmations.empty());  // nothing was closed
        EXPECT_EQ(QString::fromStdString(window->ImageName()), QDir(pictures.path()).filePath("picture.bmp"));
        EXPECT_TRUE(Doc().MapUntitled);
        return;
    }
    EXPECT_EQ(QString::fromStdString(window->ImageName()), ownPicture);
    EXPECT_EQ(Doc().MapName, "nav");
    EXPECT_EQ(Doc().MapModified, c.steps > 0);
    if (c.steps > 0) {
        // One step: undone, the map is as the page has it.
        window->onUndo();
        EXPECT_EQ(Doc().HotSpots[0].Coords, (std::vector<std::int16_t>{10, 20, 60, 40}));
        EXPECT_FALSE(Doc().MapModified);
    }
}

constexpr const char* kShownTwiceQuestion =
    " is drawn for its picture shown at 180 x 120 pixels, as the page's <img> gives; the picture is 90 x 60 pixels. "
    "Keep the map as it is over the picture, or scale it to the picture?";

INSTANTIATE_TEST_SUITE_P(
    Answers, ShownAtAnotherSizeTest,
    ::testing::Values(
        ShownCase{"KeepAsItIs", "<img src=\"images/own%20pic.bmp\" width=\"180\" height=\"120\" usemap=\"#nav\">",
                  SizeAnswer::KeepAsItIs, kShownTwiceQuestion, {10, 20, 60, 40}, 0},
        ShownCase{"Scale", "<img src=\"images/own%20pic.bmp\" width=\"180\" height=\"120\" usemap=\"#nav\">",
                  SizeAnswer::Scale, kShownTwiceQuestion, {5, 10, 30, 20}, 1},
        ShownCase{"Cancel", "<img src=\"images/own%20pic.bmp\" width=\"180\" height=\"120\" usemap=\"#nav\">",
                  SizeAnswer::Cancel, kShownTwiceQuestion, {1, 1, 9, 9}, 0},
        // The side left out follows the other as the picture's proportions go.
        ShownCase{"OnlyAWidth", "<img src=\"images/own%20pic.bmp\" width=\"45\" usemap=\"#nav\">", SizeAnswer::Scale,
                  " is drawn for its picture shown at 45 x 30 pixels, as the page's <img> gives; the picture is 90 x "
                  "60 pixels. Keep the map as it is over the picture, or scale it to the picture?",
                  {20, 40, 120, 80}, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// The size the page gives is the picture's own: nothing is asked.
TEST_F(OwnPictureTest, ShownAtItsOwnSizeNothingIsAsked) {
    Start(otherPicture);
    DropPicking(Page("<img src=\"images/own%20pic.bmp\" width=\"90\" height=\"60px\" usemap=\"#nav\">"));
    EXPECT_TRUE(prompts->sizeQuestions.empty());
    ExpectTheMapOver(ownPicture, QSize(90, 60));
}

// ---- File > Open Recent ----

class RecentMapsWindowTest : public WindowOpeningTest {
protected:
    // A second run of the editor: a new window on the same profile.
    void Restart() {
        window.reset();
        auto scripted = std::make_unique<ScriptedPrompts>();
        prompts = scripted.get();
        window = std::make_unique<TestWindow>(std::move(scripted));
        Start();
    }
    QStringList RecentCaptions() {
        QStringList captions;
        for (QAction* item : M().openRecentMenu->actions()) captions << item->text();
        return captions;
    }
};

TEST_F(RecentMapsWindowTest, MapsOpenedAndSavedAreListedWithTheirPicturesForTheNextRun) {
    Start();
    EXPECT_FALSE(M().openRecentMenu->isEnabled());
    const QString picture = Picture(QSize(100, 80), QColor(1, 2, 3), "world.bmp");
    const QString map = File("world.map", kTwoRectangles);
    window->OpenFiles({picture, map});
    const QString page = File("page.htm", kPageOfTwoMaps);
    {
        ModalScript script;
        PickMap(script, "top");
        ASSERT_TRUE(window->OpenMapFile(page));
        ExpectScriptDone(script);
    }
    ASSERT_EQ(window->RecentMaps().size(), 2u);
    EXPECT_EQ(window->RecentMaps()[0], (RecentMap{page, "top", picture}));
    EXPECT_EQ(window->RecentMaps()[1], (RecentMap{map, "", picture}));
    EXPECT_EQ(RecentCaptions(), QStringList({"&1 page.htm [top] (world.bmp)", "&2 world.map (world.bmp)"}));
    EXPECT_TRUE(M().openRecentMenu->isEnabled());

    Restart();  // nothing opened, no picture
    EXPECT_EQ(RecentCaptions(), QStringList({"&1 page.htm [top] (world.bmp)", "&2 world.map (world.bmp)"}));
    M().openRecentMenu->actions()[1]->trigger();
    EXPECT_EQ(C().canvas->size(), QSize(100, 80));
    EXPECT_EQ(Doc().HotSpots.size(), 2u);
    EXPECT_EQ(Doc().MapFileName, map.toStdString());
    EXPECT_EQ(RecentCaptions().front(), "&1 world.map (world.bmp)");

    // The page's map is opened by its name, without the map list.
    ModalScript none;
    M().openRecentMenu->actions()[1]->trigger();
    EXPECT_TRUE(none.Failures().empty()) << none.Report();
    EXPECT_EQ(Doc().MapName, "top");
    ASSERT_EQ(Doc().HotSpots.size(), 1u);
    EXPECT_EQ(Doc().HotSpots[0].URL, "t.html");
    EXPECT_TRUE(prompts->errors.empty());
}

// One entry per file: the page's other map opened later takes the place of
// the first, and so on the next run.
TEST_F(RecentMapsWindowTest, APageIsListedOnceWithTheMapOpenedLast) {
    Start();
    const QString picture = Picture(QSize(100, 80), QColor(1, 2, 3), "world.bmp");
    const QString map = File("world.map", kTwoRectangles);
    window->OpenFiles({picture, map});
    const QString page = File("page.htm", kPageOfTwoMaps);
    for (const char* name : {"top", "side"}) {
        ModalScript script;
        PickMap(script, name);
        ASSERT_TRUE(window->OpenMapFile(page));
        ExpectScriptDone(script);
    }
    EXPECT_EQ(RecentCaptions(), QStringList({"&1 page.htm [side] (world.bmp)", "&2 world.map (world.bmp)"}));
    Restart();
    EXPECT_EQ(RecentCaptions(), QStringList({"&1 page.htm [side] (world.bmp)", "&2 world.map (world.bmp)"}));
}

// A page that no longer holds the map kept for it shows its map list.
TEST_F(RecentMapsWindowTest, AMapGoneFromItsPageIsChosenFromTheList) {
    const QString page = File("page.htm", kPageOfTwoMaps);
    const QString picture = Picture();
    ASSERT_EQ(WriteRecentMaps({{page, "gone", picture}}), QString());
    Start();
    ModalScript script;
    PickMap(script, "side");
    M().openRecentMenu->actions()[0]->trigger();
    ExpectScriptDone(script);
    EXPECT_EQ(Doc().MapName, "side");
}

TEST_F(RecentMapsWindowTest, SaveAsPutsTheMapAtTheFront) {
    StartWithMap();
    ASSERT_TRUE(Doc().AppendHotSpot(HotSpotKind::Rectangle, {1, 1, 9, 9}, -1));
    const QString saved = QDir(workFolder.path()).filePath("saved.map");
    ModalScript script;
    testing::SaveAs(script, "saved.map", SaveMapDialog::kCern);
    window->onSaveMapAs();
    ExpectScriptDone(script);
    ASSERT_FALSE(window->RecentMaps().empty());
    EXPECT_EQ(window->RecentMaps()[0].mapFile, saved);
    EXPECT_EQ(ReadRecentMaps().maps, window->RecentMaps());  // in the profile at once
}

// ---- The window's layout and zoom ----

TEST_F(RecentMapsWindowTest, SizePlaceAndPanelsAreKeptForTheNextRun) {
    Start();
    window->resize(900, 640);
    window->hotSpotListDock()->hide();
    window->Zoom().SetZoomFactor(4.0);
    QCoreApplication::processEvents();
    const QSize size = window->size();
    ASSERT_TRUE(window->close());

    window.reset();
    auto scripted = std::make_unique<ScriptedPrompts>();
    prompts = scripted.get();
    window = std::make_unique<TestWindow>(std::move(scripted));
    window->RestoreWindowLayout();
    Start();
    EXPECT_EQ(window->size(), size);
    EXPECT_FALSE(window->hotSpotListDock()->isVisible());
    EXPECT_EQ(window->Zoom().ZoomFactor(), 4.0);
}

// The findings panel starts hidden; opened, it is open again at the next run,
// where it was placed.
TEST_F(RecentMapsWindowTest, TheFindingsPanelIsKeptForTheNextRunAsTheHotSpotListIs) {
    Start();
    EXPECT_FALSE(window->checkFindingsDock()->isVisible());
    window->checkFindingsDock()->show();
    window->removeDockWidget(window->checkFindingsDock());
    window->addDockWidget(Qt::LeftDockWidgetArea, window->checkFindingsDock());
    window->checkFindingsDock()->show();
    QCoreApplication::processEvents();
    ASSERT_TRUE(window->close());

    window.reset();
    auto scripted = std::make_unique<ScriptedPrompts>();
    prompts = scripted.get();
    window = std::make_unique<TestWindow>(std::move(scripted));
    window->RestoreWindowLayout();
    Start();
    EXPECT_TRUE(window->checkFindingsDock()->isVisible());
    EXPECT_EQ(window->dockWidgetArea(window->checkFindingsDock()), Qt::LeftDockWidgetArea);
}

}  // namespace
}  // namespace quorvel::testsupport
