// The URL fields and the URL list through the real window: typing into the
// fields, selecting HotSpots with the mouse, the URL List buttons with the real
// dialog, and urls.lst read at the first activation and written at the close.
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <optional>
#include <string>

#include <gmock/gmock.h>

#include "map_window_fixture.h"
#include "shell/url_field.h"
#include "shell/url_list_dialog.h"
#include "support/modal_script.h"

namespace quorvel::testsupport {
namespace {

using ::testing::HasSubstr;
using testing::MakePolygon;
using testing::MakeRect;
using testing::ModalScript;

std::optional<std::string> ReadBytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    const QByteArray bytes = file.readAll();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

void WriteBytes(const QString& path, const std::string& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes.data(), static_cast<qint64>(bytes.size())), static_cast<qint64>(bytes.size()));
}

class UrlFieldsTest : public MapWindowTest {
protected:
    // urls.lst in the test's own data folder, made here so that a test can
    // put a list there before the window starts.
    QString UrlsLst() const {
        const QString path = DataFolderUrlListPath();
        QDir().mkpath(QFileInfo(path).absolutePath());
        return path;
    }
    // Where the list was kept before it moved to the data folder: the folder
    // the window starts in.
    QString OldUrlsLst() const { return QDir::current().absoluteFilePath("urls.lst"); }

    // Key by key; a character beyond ASCII comes as the key event of a
    // keyboard that has it.
    void Type(QLineEdit* field, const QString& text) {
        for (const QChar c : text) {
            if (c.unicode() < 128)
                QTest::keyClicks(field, QString(c));
            else
                QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
    }
};

// ---- The fields ----

TEST_F(UrlFieldsTest, TheDefaultUrlIsStoredAndMarksTheMapAtTheFirstKeystroke) {
    StartWith({});
    ASSERT_FALSE(Doc().MapModified);
    QTest::mouseClick(C().defaultUrlField, Qt::LeftButton);
    Type(C().defaultUrlField, "i");
    EXPECT_TRUE(Doc().MapModified);
    EXPECT_EQ(Doc().DefaultURL, "i");
    Type(C().defaultUrlField, "ndex.htm");
    EXPECT_EQ(Doc().DefaultURL, "index.htm");
}

// A URL read from a page may be longer than what the user may type (a data:
// URL); selecting its HotSpot shows it and keeps it whole.
TEST_F(UrlFieldsTest, ALongUrlShownInTheFieldStaysWhole) {
    const std::string data = "data:text/plain," + std::string(kMaxTextBytes + 100, 'A');
    StartWith({MakeRect(10, 10, 60, 40, data)});
    Doc().DefaultURL = data + "d";
    window->SetDefaultUrlText(Doc().DefaultURL);
    Mouse().Click({30, 25});
    ASSERT_EQ(Selected(), 0);
    EXPECT_EQ(UrlFieldBytes(C().hotSpotUrlField), data);
    EXPECT_EQ(Doc().URL(0), data);
    EXPECT_EQ(Doc().DefaultURL, data + "d");
    EXPECT_FALSE(Doc().MapModified);
}

TEST_F(UrlFieldsTest, TheSelectedHotSpotsUrlFollowsEveryKeystroke) {
    StartWith({MakeRect(10, 10, 60, 40), MakeRect(100, 100, 150, 150, "other.htm")});
    Mouse().Click({30, 25});  // selects HotSpot 0; the keyboard stays on the drawing area
    ASSERT_EQ(Selected(), 0);
    QTest::mouseClick(C().hotSpotUrlField, Qt::LeftButton);  // a click into the field reaches it
    ASSERT_EQ(QApplication::focusWidget(), C().hotSpotUrlField);
    ASSERT_FALSE(Doc().MapModified);
    std::string typed;
    for (const char c : std::string("a.htm")) {
        Type(C().hotSpotUrlField, QString(QChar(c)));
        typed += c;
        EXPECT_EQ(Doc().URL(0), typed);
        EXPECT_TRUE(Doc().MapModified);
    }
    EXPECT_EQ(Doc().URL(1), "other.htm");
    // The HotSpot keeps a long text whole.
    Type(C().hotSpotUrlField, QString(300, QChar('x')));
    EXPECT_EQ(Doc().URL(0), "a.htm" + std::string(300, 'x'));
}

struct SelectionCase {
    const char* name;
    const char* url;
    bool modified;
};

void PrintTo(const SelectionCase& c, std::ostream* os) { *os << c.name; }

class SelectionMarksTest : public UrlFieldsTest, public ::testing::WithParamInterface<SelectionCase> {};

// Showing the URL in the field changes nothing of the map, with a URL or without.
TEST_P(SelectionMarksTest, SelectingAHotSpotShowsItsUrl) {
    StartWith({MakeRect(10, 10, 60, 40, GetParam().url), MakeRect(100, 100, 150, 150, "other.htm")});
    Mouse().Click({30, 25});
    EXPECT_EQ(Selected(), 0);
    EXPECT_EQ(C().hotSpotUrlField->text(), GetParam().url);
    EXPECT_EQ(Doc().URL(0), GetParam().url);
    Mouse().Click({120, 120});  // another HotSpot, another URL in the field
    EXPECT_EQ(Selected(), 1);
    EXPECT_EQ(C().hotSpotUrlField->text(), "other.htm");
    Mouse().Click({200, 30});  // nothing: the field is emptied
    RunIdlePeriod();
    EXPECT_FALSE(Doc().HasSelection());
    EXPECT_EQ(Doc().URL(0), GetParam().url);
    EXPECT_EQ(Doc().URL(1), "other.htm");
    EXPECT_EQ(Doc().MapModified, GetParam().modified);
}

INSTANTIATE_TEST_SUITE_P(Urls, SelectionMarksTest,
                         ::testing::Values(SelectionCase{"WithAUrl", "x.htm", false},
                                           SelectionCase{"WithoutAUrl", "", false}),
                         [](const ::testing::TestParamInfo<SelectionCase>& info) { return std::string(info.param.name); });

// ---- The Alt Text field ----

HotSpot WithAlt(HotSpot h, std::optional<std::string> alt) {
    h.Alt = std::move(alt);
    return h;
}

TEST_F(UrlFieldsTest, TheAltTextFieldShowsTheSelectedHotSpotsAltWithoutChangingTheMap) {
    StartWith({WithAlt(MakeRect(10, 10, 60, 40), "Europe"), WithAlt(MakeRect(100, 100, 150, 150), ""),
               MakeRect(160, 10, 200, 40)});
    const MapModel before = Doc();
    Mouse().Click({30, 25});
    EXPECT_EQ(C().altTextField->text(), "Europe");
    EXPECT_TRUE(C().altTextField->isEnabled());
    Mouse().Click({120, 120});
    EXPECT_EQ(C().altTextField->text(), "");
    Mouse().Click({180, 25});
    EXPECT_EQ(C().altTextField->text(), "");
    Mouse().Click({30, 25});
    EXPECT_EQ(C().altTextField->text(), "Europe");
    Mouse().Click({230, 230});  // nothing there: nothing selected
    RunIdlePeriod();
    EXPECT_EQ(C().altTextField->text(), "");
    EXPECT_FALSE(C().altTextField->isEnabled());
    // Showing alt texts, the empty one of a decorative area among them, changed
    // none of them.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Doc().HotSpots[i].Alt, before.HotSpots[i].Alt) << i;
}

TEST_F(UrlFieldsTest, TypingInTheAltTextFieldIsTheSelectedHotSpotsAltText) {
    StartWith({MakeRect(10, 10, 60, 40), WithAlt(MakeRect(100, 100, 150, 150), "")});
    Mouse().Click({30, 25});
    Doc().MapModified = false;
    QTest::mouseClick(C().altTextField, Qt::LeftButton);
    Type(C().altTextField, "Caf\u00e9");
    EXPECT_EQ(Doc().HotSpots[0].Alt, std::optional<std::string>("Caf\xC3\xA9"));
    EXPECT_TRUE(Doc().MapModified);
    EXPECT_FALSE(Doc().HotSpots[1].Alt->size());  // the other HotSpot keeps its own
    // Emptied by the user, the HotSpot has no alt text at all.
    for (int i = 0; i < 5; ++i) QTest::keyClick(C().altTextField, Qt::Key_Backspace);
    EXPECT_EQ(Doc().HotSpots[0].Alt, std::nullopt);
}

TEST_F(UrlFieldsTest, WithNothingSelectedTheFieldIsEmptyDisabledAndStoresNothing) {
    const HotSpot triangle = MakePolygon({{100, 100}, {160, 100}, {130, 150}}, "t.htm");
    const HotSpot rect = MakeRect(10, 10, 60, 40, "r.htm");
    StartWith({rect, triangle});
    Mouse().Click({130, 120});
    ASSERT_EQ(Selected(), 1);
    Choose(Tool::RemovePoints);
    Mouse().Click({130, 149});  // a vertex of the triangle: it goes
    ASSERT_EQ(Doc().HotSpots, (std::vector<HotSpot>{rect}));
    RunIdlePeriod();
    EXPECT_TRUE(C().hotSpotUrlField->text().isEmpty());
    EXPECT_FALSE(C().hotSpotUrlField->isEnabled());
    EXPECT_FALSE(C().hotSpotUrlListButton->isEnabled());

    Type(C().hotSpotUrlField, "typed");
    window->SetHotSpotUrlText("set.htm");  // as the program would
    EXPECT_EQ(Doc().HotSpots, (std::vector<HotSpot>{rect}));
}

// A URL that is not UTF-8 is shown as Latin-1 and stored back as it was when
// its HotSpot is selected; what the user types is stored in UTF-8.
TEST_F(UrlFieldsTest, AUrlKeepsItsBytesUntilTheUserChangesIt) {
    const std::string latin1 = "caf\xe9.htm";
    StartWith({MakeRect(10, 10, 60, 40, latin1)});
    Mouse().Click({30, 25});
    EXPECT_EQ(C().hotSpotUrlField->text(), QString::fromUtf8("caf\xc3\xa9.htm"));
    EXPECT_EQ(Doc().URL(0), latin1);
    Type(C().hotSpotUrlField, QString::fromUtf8("\xc3\xa9"));
    EXPECT_EQ(Doc().URL(0), "caf\xc3\xa9.htm\xc3\xa9");
}

// ---- The URL List buttons ----

TEST_F(UrlFieldsTest, TheUrlListButtonsPutTheChosenUrlIntoTheirFields) {
    WriteBytes(UrlsLst(), "a.htm\r\nb.htm\r\n");
    StartWith({MakeRect(10, 10, 60, 40)});
    Type(C().defaultUrlField, "typed.htm");

    ModalScript script;
    script.On<UrlListDialog>("URL List for the Default URL", [](UrlListDialog* dlg) {
        EXPECT_EQ(dlg->urlField()->text(), "typed.htm");  // starts from the field
        testing::ClickItem(dlg->urlList(), testing::FindItem(dlg->urlList(), "b.htm"));
        EXPECT_EQ(dlg->urlField()->text(), "b.htm");
        dlg->okButton()->click();
    });
    script.On<UrlListDialog>("URL List, cancelled", [](UrlListDialog* dlg) {
        EXPECT_EQ(dlg->urlField()->text(), "b.htm");
        testing::ClickItem(dlg->urlList(), testing::FindItem(dlg->urlList(), "a.htm"));
        dlg->cancelButton()->click();
    });
    script.On<UrlListDialog>("URL List for the HotSpot URL", [](UrlListDialog* dlg) {
        EXPECT_EQ(dlg->urlField()->text(), "");
        testing::DoubleClickItem(dlg->urlList(), testing::FindItem(dlg->urlList(), "a.htm"));
    });

    Doc().MapModified = false;
    QTest::mouseClick(C().defaultUrlListButton, Qt::LeftButton);
    EXPECT_EQ(C().defaultUrlField->text(), "b.htm");
    EXPECT_EQ(Doc().DefaultURL, "b.htm");
    EXPECT_TRUE(Doc().MapModified);
    QTest::mouseClick(C().defaultUrlListButton, Qt::LeftButton);
    EXPECT_EQ(Doc().DefaultURL, "b.htm");

    Mouse().Click({30, 25});
    RunIdlePeriod();  // enables the HotSpot URL's button
    QTest::mouseClick(C().hotSpotUrlListButton, Qt::LeftButton);
    EXPECT_EQ(Doc().URL(0), "a.htm");
    EXPECT_EQ(C().hotSpotUrlField->text(), "a.htm");
    EXPECT_EQ(Doc().DefaultURL, "b.htm");
    EXPECT_TRUE(script.AllStepsRan()) << script.Report();
    EXPECT_TRUE(script.Failures().empty()) << script.Report();
}

// ---- urls.lst ----

struct ListFileCase {
    const char* name;
    std::optional<std::string> atStart;  // none: no urls.lst
    UrlList entries;
    std::optional<std::string> atClose;  // none: still no urls.lst
};

void PrintTo(const ListFileCase& c, std::ostream* os) { *os << c.name; }

class ListFileTest : public UrlFieldsTest, public ::testing::WithParamInterface<ListFileCase> {};

// The list is read from the data folder and written back there at the close,
// wherever the current directory has gone meanwhile; no list and no entry
// leave no file.
TEST_P(ListFileTest, ReadAtTheFirstActivationAndWrittenBackAtTheClose) {
    const ListFileCase& c = GetParam();
    const QString path = UrlsLst();
    if (c.atStart) WriteBytes(path, *c.atStart);
    Start();
    EXPECT_EQ(window->Urls().urlListDialog()->Entries(), c.entries);
    EXPECT_EQ(window->Urls().UrlListFile().UrlListPath(), path);

    QTemporaryDir elsewhere;
    ASSERT_TRUE(QDir::setCurrent(elsewhere.path()));
    EXPECT_TRUE(window->close());
    EXPECT_EQ(QFile::exists(path), c.atClose.has_value());
    if (c.atClose) {
        EXPECT_EQ(ReadBytes(path), *c.atClose);
    }
    EXPECT_FALSE(QFile::exists(elsewhere.filePath("urls.lst")));
    EXPECT_FALSE(QFile::exists(OldUrlsLst()));
}

// A list kept the old way, in the folder the editor started in, is taken over
// once: read from there, written to the data folder at the close, and the old
// file left as it was.
TEST_F(UrlFieldsTest, AListInTheOldPlaceIsTakenOverOnce) {
    WriteBytes(OldUrlsLst(), "old\r\nlist\n");
    ASSERT_FALSE(QFile::exists(DataFolderUrlListPath()));
    Start();
    EXPECT_EQ(window->Urls().urlListDialog()->Entries(), (UrlList{"old", "list"}));
    EXPECT_TRUE(window->close());
    EXPECT_EQ(ReadBytes(DataFolderUrlListPath()), "old\r\nlist\r\n");
    EXPECT_EQ(ReadBytes(OldUrlsLst()), "old\r\nlist\n");
}

INSTANTIATE_TEST_SUITE_P(
    Files, ListFileTest,
    ::testing::Values(ListFileCase{"CrLfLinesByteForByte", "one\r\n\r\nthree\r\n", {"one", "", "three"},
                                   "one\r\n\r\nthree\r\n"},
                      ListFileCase{"LfLinesWrittenWithCrLf", "one\n\nthree\n", {"one", "", "three"},
                                   "one\r\n\r\nthree\r\n"},
                      ListFileCase{"AnEmptyFileStaysEmpty", "", {}, ""},
                      ListFileCase{"NoFileAndNoEntryMakeNoFile", std::nullopt, {}, std::nullopt}),
    [](const ::testing::TestParamInfo<ListFileCase>& info) { return std::string(info.param.name); });

// The URL List dialog is made when a button first needs it; a run that never
// shows it still writes the list it read back at the close.
TEST_F(UrlFieldsTest, AListNeverShownIsWrittenBackAtTheClose) {
    WriteBytes(UrlsLst(), "one\n\nthree\n");
    Start();
    ASSERT_EQ(window->findChild<UrlListDialog*>(), nullptr);
    EXPECT_TRUE(window->close());
    EXPECT_EQ(ReadBytes(UrlsLst()), "one\r\n\r\nthree\r\n");
}

// A dialog asked for before the first activation gets the list read there.
TEST_F(UrlFieldsTest, ADialogMadeBeforeTheListIsReadGetsTheList) {
    WriteBytes(UrlsLst(), "one\r\ntwo\r\n");
    UrlListDialog* early = window->Urls().urlListDialog();
    EXPECT_TRUE(early->Entries().empty());
    Start();
    EXPECT_EQ(window->Urls().urlListDialog(), early);
    EXPECT_EQ(early->Entries(), (UrlList{"one", "two"}));
}

TEST_F(UrlFieldsTest, AnEntryAddedInTheDialogIsWrittenAtTheCloseEvenAfterCancel) {
    WriteBytes(UrlsLst(), "one\r\n");
    StartWith({});
    ModalScript script;
    script.On<UrlListDialog>("URL List", [](UrlListDialog* dlg) {
        dlg->urlField()->selectAll();
        QTest::keyClicks(dlg->urlField(), "new.htm");
        QTest::mouseClick(dlg->addButton(), Qt::LeftButton);  // Add
        dlg->cancelButton()->click();
    });
    QTest::mouseClick(C().defaultUrlListButton, Qt::LeftButton);
    EXPECT_TRUE(script.AllStepsRan()) << script.Report();
    EXPECT_TRUE(C().defaultUrlField->text().isEmpty());  // Cancel: the field keeps its text
    EXPECT_TRUE(window->close());
    EXPECT_EQ(ReadBytes(UrlsLst()), "one\r\nnew.htm\r\n");
}

TEST_F(UrlFieldsTest, AListThatCannotBeWrittenAsksAndNoKeepsTheWindowOpen) {
    WriteBytes(UrlsLst(), "keep.htm\r\n");
    Start();
    ASSERT_TRUE(QFile::remove(UrlsLst()));
    ASSERT_TRUE(QDir().mkdir(UrlsLst()));  // a folder stands in the file's place

    std::string question;
    ModalScript script;
    script.Answer(QMessageBox::No, &question);
    script.Answer(QMessageBox::Yes);
    EXPECT_FALSE(window->close());
    EXPECT_TRUE(window->isVisible());
    EXPECT_THAT(question, HasSubstr(QDir::toNativeSeparators(UrlsLst()).toStdString()));
    EXPECT_EQ(window->Urls().urlListDialog()->Entries(), (UrlList{"keep.htm"}));  // the list is not lost

    EXPECT_TRUE(window->close());
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(script.AllStepsRan()) << script.Report();
    EXPECT_TRUE(script.Failures().empty()) << script.Report();
}

TEST_F(UrlFieldsTest, AListThatCannotBeReadIsReportedAndStartsEmpty) {
    ASSERT_TRUE(QDir().mkdir(UrlsLst()));
    std::string message;
    ModalScript script;
    script.Answer(QMessageBox::Ok, &message);
    // The message comes right after the start-up Open Image dialog (cancelled).
    prompts->pictureChoices.push_back(std::nullopt);
    window->show();
    EXPECT_TRUE(QTest::qWaitFor([&] { return script.AllStepsRan(); })) << script.Report();
    EXPECT_EQ(prompts->pictureDialogs, 1);
    EXPECT_THAT(message, HasSubstr(QDir::toNativeSeparators(UrlsLst()).toStdString()));
    EXPECT_TRUE(window->Urls().urlListDialog()->Entries().empty());
}

}  // namespace
}  // namespace quorvel::testsupport
