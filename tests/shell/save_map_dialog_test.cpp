// The Save Map As dialog through its widgets: typed names and the name check,
// files picked in the list, folders in the folder list, the file type list and
// the map type, the overwrite question.
#include <QAbstractItemView>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "platform/help_viewer.h"
#include "shell/save_map_dialog.h"
#include "support/modal_script.h"

namespace quorvel {
namespace {

using testing::ClickItem;
using testing::DoubleClickItem;
using testing::FindItem;
using testing::ModalScript;

// Drives a SaveMapDialog from inside its modal loop and checks what it leaves behind. A test sets
// its presets on the fixture's dialog, queues steps on a ModalScript in the order the windows come
// up, then calls Run, which stays in Execute until a step ends the dialog. Steps store what they
// see in locals captured by reference, and the expectations read those once Run is back. The
// fixture fills a fresh temporary folder with known files, so lists and messages can be compared
// whole. Choosing folders moves the process's current directory, which the fixture puts back after
// the test.
QRadioButton* TypeButton(SaveMapDialog* d, int index) { return d->mapTypeGroup->findChildren<QRadioButton*>().at(index); }

// Trims each text, so padding around an entry does not matter, but keeps the order of the list:
// the comparisons check the sorting too.
QStringList Items(QListWidget* list) {
    QStringList items;
    for (int i = 0; i < list->count(); ++i) items << list->item(i)->text().trimmed();
    return items;
}

// Selecting everything first makes the first key replace the old text; otherwise the keys would be
// added to a preset name. Real key events go through the field as a user's typing does, which
// setText would not.
void TypeName(SaveMapDialog* d, const QString& name) {
    d->fileNameField->selectAll();
    QTest::keyClicks(d->fileNameField, name);
}

// GoogleTest builds a new fixture for each test, so folder and dialog start fresh and nothing
// picked in one test reaches the next. A test that needs a second showing has to call Run twice
// itself.
class SaveMapDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs without
        // its folder.
        ASSERT_TRUE(folder.isValid());
        // Taken before the dialog can move the current directory, so that TearDown has the right
        // place to return to.
        startDir = QDir::currentPath();
        // The names are chosen for the masks: two for *.map, one for *.htm, and two that show up
        // only under all files. "noext" has no full stop, so it tells a literal "*.*" from a mask
        // that really lists everything.
        for (const char* name : {"a.map", "b.map", "page.htm", "notes.txt", "noext"}) Touch(name);
        // The folder has to exist before the next line, as opening a file for writing does not
        // create its folder.
        QDir(folder.path()).mkdir("sub");
        Touch("sub/inner.map");
        dlg.SetFolder(folder.path());
    }
    // The current directory belongs to the whole process: left alone, it would carry over into the
    // next test and point into a folder that is removed with this fixture.
    void TearDown() override { QDir::setCurrent(startDir); }

    // Makes an empty file, or empties one that exists. The assertion returns from this helper
    // only, not from the test that called it.
    void Touch(const QString& name) {
        QFile file(Path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    QString Path(const QString& name) const { return QDir(folder.path()).filePath(name); }
    std::string StdPath(const QString& name) const { return Path(name).toStdString(); }

    // The script must hold all its steps before this call, because Execute returns only when the
    // dialog has ended. The two checks are EXPECTs, so the result still gets back and the test's
    // own expectations add to the report. Returns true for a dialog ended by OK, false for one
    // cancelled.
    bool Run(ModalScript& script) {
        const bool ok = dlg.Execute();
        EXPECT_TRUE(script.AllStepsRan()) << script.Report();
        EXPECT_TRUE(script.Failures().empty()) << script.Report();
        return ok;
    }

    // Declared before the dialog and therefore destroyed after it, so the files outlive the
    // widgets that list them.
    QTemporaryDir folder;
    QString startDir;
    SaveMapDialog dlg;
};

// Takes the question twice in one showing: OK and No, then Return in the name box and Yes. The
// second round types nothing, so it also shows that the refused name is still in the box.
TEST_F(SaveMapDialogTest, ExistingServerSideFileAsksAndNoKeepsTheDialogOpen) {
    dlg.SaveFileName = "";
    dlg.SetMapTypeIndex(SaveMapDialog::kNcsa);
    std::string question;
    bool openAfterNo = false;
    QWidget* focusAfterNo = nullptr;
    ModalScript script;
    script.On<SaveMapDialog>("save dialog", [](SaveMapDialog* d) {
        TypeName(d, "a.map");
        d->okButton->click();
    });
    script.Answer(QMessageBox::No, &question);
    script.On<SaveMapDialog>("save dialog after No", [&](SaveMapDialog* d) {
        openAfterNo = d->isVisible();
        // Only the pointer is kept. Comparing it after Run is fine because the dialog is a member
        // of the fixture and lives on when its loop ends.
        focusAfterNo = d->focusWidget();
        QTest::keyClick(d->fileNameField, Qt::Key_Return);
    });
    // No step follows the Yes: the dialog closes by itself, and a step left over would fail the
    // AllStepsRan check in Run.
    script.Answer(QMessageBox::Yes);
    EXPECT_TRUE(Run(script));
    EXPECT_EQ(question, "File " + StdPath("a.map") + " already exists! Overwrite?");
    EXPECT_TRUE(openAfterNo);
    EXPECT_EQ(focusAfterNo, dlg.fileNameField);
    EXPECT_EQ(dlg.SaveFileName, StdPath("a.map"));
    // SaveMapType counts from 1: these tests expect 1 after kNcsa, 2 after kCern and 3 after
    // kHtml.
    EXPECT_EQ(dlg.SaveMapType, 1);
}

// No Answer is queued, as a name that does not exist yet brings up no question.
TEST_F(SaveMapDialogTest, NewFileClosesAtOnceWithTheChosenType) {
    dlg.SaveFileName = "Untitled";
    dlg.SetMapTypeIndex(SaveMapDialog::kNcsa);
    QString shownName;
    ModalScript script;
    script.On<SaveMapDialog>("save dialog", [&](SaveMapDialog* d) {
        // Read before the typing below replaces it: a preset without a folder is shown just as the
        // caller gave it.
        shownName = d->fileNameField->text();
        // The caller preset NCSA, so a result of 2 can only come from this click.
        QTest::mouseClick(TypeButton(d, SaveMapDialog::kCern), Qt::LeftButton);
        TypeName(d, "new.map");
        d->okButton->click();
    });
    EXPECT_TRUE(Run(script));
    EXPECT_EQ(shownName, "Untitled");
    EXPECT_EQ(dlg.SaveFileName, StdPath("new.map"));
    EXPECT_EQ(dlg.SaveMapType, 2);
}

// page.htm is there from SetUp, so it is the HTML type, not a free name, that keeps the question
// away.
TEST_F(SaveMapDialogTest, HtmlTypeWritesIntoAnExistingFileWithoutAsking) {
    dlg.SetMapTypeIndex(SaveMapDialog::kHtml);
    ModalScript script;
    script.On<SaveMapDialog>("save dialog", [](SaveMapDialog* d) {
        TypeName(d, "page.htm");
        d->okButton->click();
    });
    EXPECT_TRUE(Run(script));
    EXPECT_EQ(dlg.SaveFileName, StdPath("page.htm"));
    EXPECT_EQ(dlg.SaveMapType, 3);
}

// ---- Names ----

// A name as typed and what OK makes of it: the file (relative to the folder the
// dialog shows) or the message that says why it cannot be one. "{}" stands for
// that folder.
struct NameCase {
    // Becomes the end of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* label;
    std::string typed;
    std::string file;     // empty: refused
    std::string message;  // the refusal
};

// GoogleTest finds this by the argument's type and prints the label for a parameter. Without it
// the struct would be dumped as raw bytes.
void PrintTo(const NameCase& c, std::ostream* os) { *os << c.label; }

// Fills in each "{}": with the folder /tmp/q, "{}/sub/abs.map" becomes "/tmp/q/sub/abs.map", and a
// text without "{}" comes back unchanged. The search starts again from the front after a
// replacement, so the folder itself must not contain "{}" or the loop would not end.
std::string InFolder(std::string text, const std::string& folder) {
    for (std::size_t at; (at = text.find("{}")) != std::string::npos;) text.replace(at, 2, folder);
    return text;
}

// Exactly at the limit: 251 + 4 = 255 bytes is accepted, and the case that adds one "x" makes 256
// and is refused.
const std::string kLongestName = std::string(251, 'n') + ".map";  // 255 bytes
// 820 rounds of 5 bytes reach 4100, and "x.map" makes 4105, past the 4095 limit even without the
// folder in front. Each part is short, so only the length of the whole path can be at fault.
const std::string kDeepPath = [] {
    std::string path;
    while (path.size() < 4100) path += "deep/";
    return path + "x.map";
}();

// The list is built when the tests are registered, before a fixture has made its folder, hence the
// "{}". A row has either a file or a message, and the test branches on the message. None of the
// accepted files exists beforehand, so none of them brings up the overwrite question. PathTooLong
// also fixes an order: its folders do not exist either, yet the length is what gets reported.
// "sub" and "sub/" differ as well: the first message gives the full path, the second the text as
// typed.
std::vector<NameCase> NameCases() {
    return {
        {"OrdinaryLongName", "navigation.map", "navigation.map", ""},
        {"Blanks", "my map.htm", "my map.htm", ""},
        {"LeadingAndTrailingBlanks", " nav map ", " nav map ", ""},
        {"SeveralFullStops", "site.v2.final.map", "site.v2.final.map", ""},
        {"NoFullStop", "navigation", "navigation", ""},
        {"LongestName", kLongestName, kLongestName, ""},
        {"CharactersOtherSystemsRefuse", "a+b=c;d,e[1]|\"q\":x.map", "a+b=c;d,e[1]|\"q\":x.map", ""},
        {"RelativePath", "sub/new.map", "sub/new.map", ""},
        {"AbsolutePath", "{}/sub/abs.map", "sub/abs.map", ""},
        {"PathThatClimbs", "sub/../back.map", "back.map", ""},
        {"Empty", "", "", "Please type a file name."},
        {"AFolder", "sub", "", "\"{}/sub\" is a folder."},
        {"AFolderWithItsSlash", "sub/", "", "\"sub/\" names a folder, not a file."},
        {"TheFolderAbove", "..", "", "\"..\" names a folder, not a file."},
        {"AMissingFolder", "missing/x.map", "", "Folder \"{}/missing\" does not exist."},
        {"AFileAsFolder", "a.map/x.map", "", "\"{}/a.map\" is not a folder."},
        {"BackslashPath", "C:\\maps\\x.map", "",
         "File name \"C:\\maps\\x.map\" has a \"\\\": folders are separated by \"/\" here."},
        {"NameOneByteTooLong", kLongestName + "x", "",
         "File name \"" + kLongestName + "x\" is longer than the 255 bytes its folder allows."},
        {"PathTooLong", kDeepPath, "",
         "Path \"{}/" + kDeepPath + "\" is longer than the 4095 bytes this system allows."},
    };
}

// Adds only the parameter interface, because SaveMapDialogTest already derives from Test;
// TestWithParam would bring in a second Test base.
class SaveNameTest : public SaveMapDialogTest, public ::testing::WithParamInterface<NameCase> {};

TEST_P(SaveNameTest, OkTakesEveryNameThisSystemTakesAndSaysWhyNotOtherwise) {
    const NameCase& c = GetParam();
    const std::string folderPath = folder.path().toStdString();
    std::string message;
    bool openAfterMessage = false;
    QWidget* focusAfterMessage = nullptr;
    ModalScript script;
    script.On<SaveMapDialog>("save dialog", [&](SaveMapDialog* d) {
        // Sets the text in one go; PathTooLong would otherwise need more than 4000 key events.
        d->fileNameField->setText(QString::fromStdString(InFolder(c.typed, folderPath)));
        d->okButton->click();
    });
    // The two extra steps are queued only when a refusal is expected. For an accepted name they
    // would never get a window, and Run would report them as not run.
    if (!c.message.empty()) {
        script.Answer(QMessageBox::Ok, &message);
        script.On<SaveMapDialog>("save dialog after the message", [&](SaveMapDialog* d) {
            openAfterMessage = d->isVisible();
            focusAfterMessage = d->focusWidget();
            // A refusal leaves the dialog open, so the step has to end it; that is why Run gives
            // false in these cases.
            d->cancelButton->click();
        });
    }
    const bool accepted = Run(script);
    if (c.message.empty()) {
        EXPECT_TRUE(accepted);
        // The result is a full path even for a relative name, and it is tidied: "sub/../back.map"
        // comes out as the folder plus "/back.map".
        EXPECT_EQ(dlg.SaveFileName, folderPath + "/" + c.file);
        EXPECT_TRUE(script.Messages().empty());
    } else {
        EXPECT_FALSE(accepted);
        EXPECT_EQ(message, InFolder(c.message, folderPath));
        EXPECT_TRUE(openAfterMessage);
        EXPECT_EQ(focusAfterMessage, dlg.fileNameField);
    }
}

INSTANTIATE_TEST_SUITE_P(Names, SaveNameTest, ::testing::ValuesIn(NameCases()),
                         [](const ::testing::TestParamInfo<NameCase>& info) { return std::string(info.param.label); });

// A name in another script counts by its bytes, as the file system counts it.
TEST_F(SaveMapDialogTest, NameLengthIsCountedInBytes) {
    // 125 letters of 2 bytes make 250. The name that is too long has 256 bytes but only 130
    // characters, so a check that counted characters would let it through.
    std::string umlauts;
    for (int i = 0; i < 125; ++i) umlauts += "\xc3\xa4";  // 250 bytes
    const QString fits = QString::fromStdString(umlauts + ".map");    // 254 bytes
    const QString over = QString::fromStdString(umlauts + "ä.map");   // 256 bytes
    std::string message;
    ModalScript script;
    script.On<SaveMapDialog>("save dialog", [&](SaveMapDialog* d) {
        d->fileNameField->setText(over);
        d->okButton->click();
    });
    script.Answer(QMessageBox::Ok, &message);
    script.On<SaveMapDialog>("save dialog after the message", [&](SaveMapDialog* d) {
        // Corrects the name in the same showing: after the refusal the dialog takes a valid name
        // without being reopened.
        d->fileNameField->setText(fits);
        d->okButton->click();
    });
    EXPECT_TRUE(Run(script));
    EXPECT_NE(message.find("is longer than the 255 bytes"), std::string::npos) << message;
    EXPECT_EQ(dlg.SaveFileName, StdPath(fits));
}

// A pattern lists the files it matches, there or in the folder it names; the
// dialog stays open for the name, without a message.
TEST_F(SaveMapDialogTest, APatternListsTheFilesItMatches) {
    QStringList here, inSub;
    QString folderShown;
    bool open = false;
    ModalScript script;
    script.On<SaveMapDialog>("save dialog", [&](SaveMapDialog* d) {
        TypeName(d, "*.htm");
        d->okButton->click();
        here = Items(d->fileList);
        TypeName(d, "sub/*");
        QTest::keyClick(d->fileNameField, Qt::Key_Return);
        inSub = Items(d->fileList);
        folderShown = d->folderLabel->text();
        open = d->isVisible();
        // Patterns never close the dialog, so Cancel has to, and Run returns false.
        d->cancelButton->click();
    });
    EXPECT_FALSE(Run(script));
    EXPECT_EQ(here, QStringList({"page.htm"}));
    EXPECT_EQ(inSub, QStringList({"inner.map"}));
    EXPECT_EQ(folderShown, Path("sub"));
    EXPECT_TRUE(open);
    EXPECT_TRUE(script.Messages().empty());
}

// The map's own file, long name and all, is what Save Map As offers: OK takes
// it (after the question, as it exists).
TEST_F(SaveMapDialogTest, TheOpenedMapsOwnFileIsTaken) {
    Touch("navigation.map");
    dlg.SaveFileName = StdPath("navigation.map");
    std::string question;
    ModalScript script;
    // Clicks OK without touching the box, so the result depends only on how the preset was put
    // there and read back.
    script.On<SaveMapDialog>("save dialog", [](SaveMapDialog* d) { d->okButton->click(); });
    script.Answer(QMessageBox::Yes, &question);
    EXPECT_TRUE(Run(script));
    EXPECT_EQ(question, "File " + StdPath("navigation.map") + " already exists! Overwrite?");
    EXPECT_EQ(dlg.SaveFileName, StdPath("navigation.map"));
}

// A preset whose folder has gone stays whole in the box, so that OK says so
// instead of saving into the folder the dialog shows.
TEST_F(SaveMapDialogTest, APresetInAFolderThatHasGoneIsReported) {
    // The folder "gone" is never created, so the preset cannot be split into a folder to open and
    // a bare name.
    dlg.SaveFileName = StdPath("gone/nav.map");
    QString shown;
    std::string message;
    ModalScript script;
    script.On<SaveMapDialog>("save dialog", [&](SaveMapDialog* d) {
        shown = d->fileNameField->text();
        d->okButton->click();
    });
    script.Answer(QMessageBox::Ok, &message);
    script.On<SaveMapDialog>("save dialog after the message", [](SaveMapDialog* d) { d->cancelButton->click(); });
    EXPECT_FALSE(Run(script));
    EXPECT_EQ(shown, Path("gone/nav.map"));
    EXPECT_EQ(message, "Folder \"" + StdPath("gone") + "\" does not exist.");
}

// A click puts the picked file's name in the box, and OK then treats it like a typed one. The test
// sets no map type but expects the question, so a new dialog starts on a server-side type.
TEST_F(SaveMapDialogTest, PickedFileIsUsedWhenTheNameIsLeftAsIs) {
    QString nameShown;
    ModalScript script;
    script.On<SaveMapDialog>("save dialog", [&](SaveMapDialog* d) {
        ClickItem(d->fileList, FindItem(d->fileList, "b.map"));
        nameShown = d->fileNameField->text();
        d->okButton->click();
    });
    script.Answer(QMessageBox::Yes);
    EXPECT_TRUE(Run(script));
    EXPECT_EQ(nameShown, "b.map");
    EXPECT_EQ(dlg.SaveFileName, StdPath("b.map"));
}

// File names keep their case here: a name that differs from the picked file in
// case only is another file.
TEST_F(SaveMapDialogTest, NameDifferingFromThePickedFileInCaseIsANewFile) {
    // The script has no Answer: where case counts, B.MAP does not exist beside b.map, and no
    // question is due.
    ModalScript script;
    script.On<SaveMapDialog>("save dialog", [](SaveMapDialog* d) {
        ClickItem(d->fileList, FindItem(d->fileList, "b.map"));
        TypeName(d, "B.MAP");
        d->okButton->click();
    });
    EXPECT_TRUE(Run(script));
    EXPECT_EQ(dlg.SaveFileName, StdPath("B.MAP"));
}

// A double click acts as pick and OK together. After the No, the second step changes both type and
// file, and the result must show the later choices, not anything kept from the refused attempt.
TEST_F(SaveMapDialogTest, DoubleClickAsksForAServerSideTypeAndNoKeepsTheDialogOpen) {
    std::string question;
    bool openAfterNo = false;
    ModalScript script;
    script.On<SaveMapDialog>("save dialog", [](SaveMapDialog* d) {
        DoubleClickItem(d->fileList, FindItem(d->fileList, "a.map"));
    });
    script.Answer(QMessageBox::No, &question);
    script.On<SaveMapDialog>("save dialog after No", [&](SaveMapDialog* d) {
        openAfterNo = d->isVisible();
        QTest::mouseClick(TypeButton(d, SaveMapDialog::kCern), Qt::LeftButton);
        DoubleClickItem(d->fileList, FindItem(d->fileList, "b.map"));
    });
    script.Answer(QMessageBox::Yes);
    EXPECT_TRUE(Run(script));
    EXPECT_EQ(question, "File " + StdPath("a.map") + " already exists! Overwrite?");
    EXPECT_TRUE(openAfterNo);
    EXPECT_EQ(dlg.SaveFileName, StdPath("b.map"));
    EXPECT_EQ(dlg.SaveMapType, 2);
}

TEST_F(SaveMapDialogTest, DoubleClickWithHtmlTypeClosesWithoutAsking) {
    dlg.SetMapTypeIndex(SaveMapDialog::kHtml);
    ModalScript script;
    script.On<SaveMapDialog>("save dialog", [](SaveMapDialog* d) {
        DoubleClickItem(d->fileList, FindItem(d->fileList, "a.map"));
    });
    EXPECT_TRUE(Run(script));
    EXPECT_EQ(dlg.SaveFileName, StdPath("a.map"));
    EXPECT_EQ(dlg.SaveMapType, 3);
}

// Pages end in .htm or .html: the HTML type lists both.
TEST_F(SaveMapDialogTest, TheHtmlTypeListsPagesOfBothEndings) {
    Touch("site.html");
    QStringList files;
    QString caption;
    ModalScript script;
    script.On<SaveMapDialog>("save dialog", [&](SaveMapDialog* d) {
        // One key press moves the list from its first entry to the second, the HTML one, and the
        // file list is read again at once.
        QTest::keyClick(d->fileTypeList, Qt::Key_Down);
        caption = d->fileTypeList->currentText();
        files = Items(d->fileList);
        d->cancelButton->click();
    });
    EXPECT_FALSE(Run(script));
    EXPECT_EQ(caption, "HTML Client Side (*.htm *.html)");
    EXPECT_EQ(files, QStringList({"page.htm", "site.html"}));
    // The "&" marks the shortcut letter, so Alt+S chooses this button.
    EXPECT_EQ(TypeButton(&dlg, SaveMapDialog::kNcsa)->text(), "NC&SA Server Side");  // spelled as the format is
}

// The file type list sets the file list's mask and the map type: its second
// entry HTML, the first and the third NCSA.
TEST_F(SaveMapDialogTest, FileTypeListSwitchesTheMapTypeAndTheMask) {
    // CERN is a type that no entry of the list sets, so finding it at the first look proves that
    // opening the dialog did not overwrite the caller's choice.
    dlg.SetMapTypeIndex(SaveMapDialog::kCern);
    struct Seen {
        int comboIndex;
        int typeIndex;
        QStringList files;
    };
    std::vector<Seen> seen;
    ModalScript script;
    script.On<SaveMapDialog>("save dialog", [&](SaveMapDialog* d) {
        // Takes one snapshot of list entry, type and files; calling it between the key presses
        // gives the sequence that is checked below.
        auto look = [&] { seen.push_back({d->fileTypeList->currentIndex(), d->MapTypeIndex(), Items(d->fileList)}); };
        look();
        QTest::keyClick(d->fileTypeList, Qt::Key_Down);
        look();
        QTest::keyClick(d->fileTypeList, Qt::Key_Down);
        look();
        // Puts the type back to CERN while the list stays on its third entry. The two key presses
        // then go 2, 1, 0, and the last look must find NCSA: a move in the list overrides the
        // button.
        QTest::mouseClick(TypeButton(d, SaveMapDialog::kCern), Qt::LeftButton);
        QTest::keyClick(d->fileTypeList, Qt::Key_Up);
        QTest::keyClick(d->fileTypeList, Qt::Key_Up);
        look();
        d->cancelButton->click();
    });
    EXPECT_FALSE(Run(script));
    // Fatal, because the lines below index the four snapshots directly.
    ASSERT_EQ(seen.size(), 4u);
    // Execute puts the list on its first entry and keeps the caller's type.
    EXPECT_EQ(seen[0].comboIndex, 0);
    EXPECT_EQ(seen[0].typeIndex, SaveMapDialog::kCern);
    EXPECT_EQ(seen[0].files, QStringList({"a.map", "b.map"}));
    EXPECT_EQ(seen[1].typeIndex, SaveMapDialog::kHtml);
    EXPECT_EQ(seen[1].files, QStringList({"page.htm"}));
    EXPECT_EQ(seen[2].typeIndex, SaveMapDialog::kNcsa);
    // "noext" is in the list although the entry's caption reads "*.*", so the mask behind it does
    // not ask for a full stop.
    EXPECT_EQ(seen[2].files, QStringList({"a.map", "b.map", "noext", "notes.txt", "page.htm"}));
    EXPECT_EQ(seen[3].comboIndex, 0);
    EXPECT_EQ(seen[3].typeIndex, SaveMapDialog::kNcsa);
    EXPECT_EQ(dlg.fileTypeList->itemText(2), "All files (*.*)");
}

// Choosing a folder (double click or Enter) makes it the current directory and
// the folder of a typed name; the drive list goes to the root.
TEST_F(SaveMapDialogTest, FolderListChoosesTheFolderOfTheFile) {
    QStringList subFiles;
    QString label, currentAfterEnter;
    bool openAfterEnter = false;
    ModalScript script;
    script.On<SaveMapDialog>("save dialog", [&](SaveMapDialog* d) {
        DoubleClickItem(d->folderList, FindItem(d->folderList, "sub"));
        subFiles = Items(d->fileList);
        label = d->folderLabel->text();
        d->folderList->setFocus();
        // The list also holds the folder that sub lies in, under its own name, so choosing that
        // entry leads back up.
        d->folderList->setCurrentItem(FindItem(d->folderList, QDir(folder.path()).dirName()));
        // Return in a dialog can also press the default button; the visibility read next shows
        // that here it only chose the folder.
        QTest::keyClick(d->folderList, Qt::Key_Return);
        openAfterEnter = d->isVisible();
        // Read inside the step, since the double click that follows moves the current directory
        // again, to sub.
        currentAfterEnter = QDir::currentPath();
        DoubleClickItem(d->folderList, FindItem(d->folderList, "sub"));
        TypeName(d, "there.map");
        d->okButton->click();
    });
    EXPECT_TRUE(Run(script));
    EXPECT_EQ(subFiles, QStringList({"inner.map"}));
    EXPECT_EQ(label, Path("sub"));
    EXPECT_TRUE(openAfterEnter);
    EXPECT_EQ(currentAfterEnter, folder.path());
    EXPECT_EQ(QDir::currentPath(), Path("sub"));
    EXPECT_EQ(dlg.SaveFileName, StdPath("sub/there.map"));
}

TEST_F(SaveMapDialogTest, DriveListGoesToTheRoot) {
    QString shown;
    ModalScript script;
    script.On<SaveMapDialog>("save dialog", [&](SaveMapDialog* d) {
        QComboBox* drives = d->driveList;
        // The popup has to be open before its view has a layout; only then does visualRect give a
        // place to click.
        drives->showPopup();
        QAbstractItemView* view = drives->view();
        const QModelIndex root = view->model()->index(drives->findText("/"), 0);
        // The click goes to the viewport, the widget inside an item view that receives the mouse.
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, view->visualRect(root).center());
        shown = d->folderLabel->text();
        d->cancelButton->click();
    });
    EXPECT_FALSE(Run(script));
    EXPECT_EQ(shown, "/");
    EXPECT_EQ(dlg.Folder(), "/");
}

// A map's own file is a path of this system: the folder list opens at its
// folder and the box shows the bare name, which OK then accepts.
TEST_F(SaveMapDialogTest, PresetPathOpensItsFolder) {
    // Starts at the root, so that ending up in sub can only be the preset's doing.
    dlg.SetFolder(QDir::rootPath());
    dlg.SaveFileName = StdPath("sub/inner.map");
    // inner.map exists, and with the HTML type OK accepts it without a question.
    dlg.SetMapTypeIndex(SaveMapDialog::kHtml);
    QString name, selected;
    ModalScript script;
    script.On<SaveMapDialog>("save dialog", [&](SaveMapDialog* d) {
        name = d->fileNameField->text();
        selected = d->fileNameField->selectedText();
        d->okButton->click();
    });
    EXPECT_TRUE(Run(script));
    EXPECT_EQ(name, "inner.map");
    // The name is selected when the dialog opens, so the first key typed replaces it.
    EXPECT_EQ(selected, "inner.map");
    EXPECT_EQ(dlg.Folder(), Path("sub"));
    EXPECT_EQ(dlg.SaveFileName, StdPath("sub/inner.map"));
}

// The dialog lives for the whole run: files made since its last showing are
// listed, and the file picked then is still picked.
TEST_F(SaveMapDialogTest, ListsAreReadAgainAtEachShowing) {
    // Each showing needs its own script, as Run checks that the script it was given has run to its
    // end.
    ModalScript first;
    first.On<SaveMapDialog>("save dialog", [](SaveMapDialog* d) {
        ClickItem(d->fileList, FindItem(d->fileList, "b.map"));
        d->cancelButton->click();
    });
    EXPECT_FALSE(Run(first));

    Touch("later.map");
    QDir(folder.path()).mkdir("newer");
    // Differs on purpose from the file picked in the first showing: the box must take the preset
    // while the list keeps b.map as its current item.
    dlg.SaveFileName = "typed.map";
    QStringList files;
    bool folderListed = false;
    QString name;
    ModalScript second;
    second.On<SaveMapDialog>("save dialog", [&](SaveMapDialog* d) {
        files = Items(d->fileList);
        folderListed = FindItem(d->folderList, "newer") != nullptr;
        name = d->fileNameField->text();
        d->okButton->click();  // the typed name differs from the picked file and is valid
    });
    EXPECT_TRUE(Run(second));
    EXPECT_EQ(files, QStringList({"a.map", "b.map", "later.map"}));
    EXPECT_TRUE(folderListed);
    EXPECT_EQ(name, "typed.map");
    // The item is tested first because currentItem is null when nothing is picked.
    EXPECT_TRUE(dlg.fileList->currentItem() && dlg.fileList->currentItem()->text() == "b.map");
    EXPECT_EQ(dlg.SaveFileName, StdPath("typed.map"));
}

// Another dialog (Open Image, Open Map) moved the current directory since the
// last showing: the folder list opens there, where a typed name would go.
TEST_F(SaveMapDialogTest, OpensAtTheCurrentDirectory) {
    // Comes after SetFolder in SetUp, so the dialog has to follow the current directory, not the
    // folder it was last given.
    QDir::setCurrent(Path("sub"));
    QStringList files;
    ModalScript script;
    script.On<SaveMapDialog>("save dialog", [&](SaveMapDialog* d) {
        files = Items(d->fileList);
        d->fileNameField->selectAll();
        QTest::keyClicks(d->fileNameField, "here.map");
        d->okButton->click();
    });
    EXPECT_TRUE(Run(script));
    EXPECT_EQ(files, QStringList({"inner.map"}));
    EXPECT_EQ(dlg.SaveFileName, StdPath("sub/here.map"));
}

// Help must leave the dialog open, since Escape in the same step is what ends it. The topic starts
// at -1, so a step that never ran cannot pass for the right topic.
TEST_F(SaveMapDialogTest, HelpOpensTopic90AndCancelCloses) {
    int topic = -1;
    ModalScript script;
    script.On<SaveMapDialog>("save dialog", [&](SaveMapDialog* d) {
        d->helpButton->click();
        topic = CurrentHelpTopic();
        QTest::keyClick(d->fileNameField, Qt::Key_Escape);
    });
    EXPECT_FALSE(Run(script));
    EXPECT_EQ(topic, 90);
}

}  // namespace
}  // namespace quorvel
