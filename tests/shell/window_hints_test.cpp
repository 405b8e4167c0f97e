// Hints, the Show Hints setting in the profile, the About box and the help
// menu in the real main window. The GUI test main points XDG_CONFIG_HOME at a
// private folder; each test sets the profile file there as it needs it.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>

#include "editing/map_canvas.h"
#include "main_window_fixture.h"
#include "platform/help_viewer.h"
#include "platform/profile_setting.h"
#include "shell/about_dialog.h"
#include "shell/hint_dialog.h"
#include "support/map_file_steps.h"
#include "support/modal_script.h"

namespace quorvel::testsupport {
namespace {

using testing::ExpectScriptDone;
using testing::ModalScript;

const QByteArray kNoProfile;  // null: no profile file at all

class WindowHintsTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        profilePath = HintsProfilePath();
        QFile::remove(profilePath);
        QDir().rmdir(profilePath);
        ASSERT_TRUE(QDir().mkpath(QFileInfo(profilePath).absolutePath()));
    }
    void TearDown() override {
        MainWindowTest::TearDown();
        QFile::remove(profilePath);
        QDir().rmdir(profilePath);
    }

    void WriteProfile(const QByteArray& text) {
        if (text.isNull()) return;
        QFile file(profilePath);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    // The profile's text without the groups the window keeps of its own there
    // (its layout, the recent maps), which follow the others; null when there
    // is no profile file.
    QByteArray ProfileText() const {
        QFile file(profilePath);
        if (!file.open(QIODevice::ReadOnly)) return QByteArray();
        QByteArray text = file.readAll();
        for (const char* group : {"[Window]", "[RecentMaps]"}) {
            const qsizetype at = text.indexOf(group);
            if (at < 0) continue;
            text.truncate(at);
            if (text.endsWith("\n\n")) text.chop(1);
        }
        return text;
    }

    HintWindow* Hints() { return window->Help().hintWindow(); }
    bool HintShown(int page) { return Hints()->isVisible() && Hints()->CurrentPage() == page; }

    void ChooseByButton(int tool) {
        QTest::mouseClick(C().toolButtons().at(static_cast<std::size_t>(tool)), Qt::LeftButton);
    }
    void ChooseByMenu(int tool) { ClickMenuItem(M().toolsMenu, M().toolActions().at(static_cast<std::size_t>(tool))); }
    void CloseHints() { QTest::mouseClick(Hints()->closeButton(), Qt::LeftButton); }
    // Once the activation requests have been delivered. (QWindow counts a
    // window as active also while a window of its own, such as the hints
    // window, is.)
    bool EditorIsActive() {
        RunIdlePeriod();
        return QApplication::activeWindow() == window.get();
    }

    QString profilePath;
};

// Each tool, from the palette and from the Tools menu, shows its own page; the
// editor stays the active window.
TEST_F(WindowHintsTest, EachToolChosenShowsItsPage) {
    StartWithMap();
    ASSERT_TRUE(window->Help().ShowHints);
    for (int tool = 0; tool < 6; ++tool) {
        SCOPED_TRACE("tool " + std::to_string(tool));
        ChooseByButton(tool);
        EXPECT_TRUE(HintShown(tool));
        EXPECT_TRUE(EditorIsActive());
        CloseHints();
        ASSERT_FALSE(Hints()->isVisible());
        ChooseByMenu(tool);
        EXPECT_TRUE(HintShown(tool));
        EXPECT_EQ(Hints()->focusWidget(), Hints()->closeButton());
        EXPECT_TRUE(EditorIsActive());
    }
}

// The hints window does not take the keyboard: a rectangle drawn with hints on
// leaves the HotSpot URL field focused for the URL typed next, while the
// return to Move/Edit shows its page.
TEST_F(WindowHintsTest, TheUrlFieldKeepsTheKeyboardAfterARectangleIsDrawn) {
    StartWithMap();
    ChooseByMenu(2);
    ASSERT_TRUE(HintShown(2));
    QTest::mousePress(C().canvas, Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseMove(C().canvas, QPoint(30, 25));
    QTest::mouseMove(C().canvas, QPoint(50, 40));
    QTest::mouseRelease(C().canvas, Qt::LeftButton, {}, QPoint(50, 40));
    ASSERT_EQ(Doc().LastHotSpot(), 0);
    EXPECT_TRUE(HintShown(0));
    ASSERT_TRUE(EditorIsActive());
    QWidget* focus = QApplication::focusWidget();
    ASSERT_EQ(focus, C().hotSpotUrlField);
    QTest::keyClicks(focus, "a.htm");
    EXPECT_EQ(Doc().HotSpots[0].URL, "a.htm");
}

// The hints window is made at the first hint, and opens at the top-left
// corner of the screen.
TEST_F(WindowHintsTest, TheFirstHintOpensAtTheTopLeftCorner) {
    StartWithMap();
    ASSERT_TRUE(window->Help().ShowHints);
    EXPECT_EQ(window->findChild<HintWindow*>(), nullptr);
    ChooseByButton(1);
    ASSERT_TRUE(HintShown(1));
    EXPECT_EQ(Hints()->frameGeometry().topLeft(), QGuiApplication::primaryScreen()->availableGeometry().topLeft());
}

// The program's own returns to Move/Edit: Open Map shows page "Default";
// New Map chooses Move/Edit without a hint.
TEST_F(WindowHintsTest, OpenMapShowsTheDefaultPageAndNewMapNone) {
    testing::WriteBytes(QDir(workFolder.path()).filePath("small.map"), "rect x.htm 1,2 3,4 \r\n");
    StartWithMap();
    ChooseByButton(3);
    CloseHints();
    ModalScript script;
    testing::OpenFile(script, "small.map");
    ClickMenuItem(M().fileMenu, M().openMapAction);
    ExpectScriptDone(script);
    ASSERT_TRUE(Doc().MapOpen);
    EXPECT_TRUE(HintShown(0));

    ChooseByButton(3);
    CloseHints();
    ClickMenuItem(M().fileMenu, M().newMapAction);
    EXPECT_EQ(window->ActiveTool(), 0);
    EXPECT_FALSE(Hints()->isVisible());
}

// "&No more hints" hides the window and turns hints off for good; closing the
// editor records "NO".
TEST_F(WindowHintsTest, NoMoreHintsThenClosingWritesNo) {
    StartWithMap();
    ChooseByButton(2);
    ASSERT_TRUE(HintShown(2));
    QTest::mouseClick(Hints()->noMoreHintsButton(), Qt::LeftButton);
    EXPECT_FALSE(Hints()->isVisible());
    EXPECT_FALSE(window->Help().ShowHints);
    ChooseByButton(3);
    EXPECT_FALSE(Hints()->isVisible());
    OpenMenu(M().toolsMenu);
    EXPECT_FALSE(M().showHintsAction->isChecked());
    EXPECT_EQ(ProfileText(), kNoProfile);  // nothing written before the end
    ASSERT_TRUE(window->close());
    EXPECT_EQ(ProfileText(), QByteArray("[Quorvel]\nHints=NO\n"));
}

struct ProfileCase {
    const char* name;
    QByteArray before;
    bool hintsOn;
    QByteArray after;
};

void PrintTo(const ProfileCase& c, std::ostream* os) { *os << c.name; }

class ProfileAtStartTest : public WindowHintsTest, public ::testing::WithParamInterface<ProfileCase> {};

// Only "NO" in upper case turns hints off; whatever was read is written back
// as "YES" or "NO" when the editor closes.
TEST_P(ProfileAtStartTest, ReadAtTheFirstActivationAndWrittenAtTheEnd) {
    const ProfileCase& c = GetParam();
    WriteProfile(c.before);
    StartWithMap();
    EXPECT_EQ(window->Help().ShowHints, c.hintsOn);
    ChooseByButton(1);
    EXPECT_EQ(Hints()->isVisible(), c.hintsOn);
    EXPECT_TRUE(prompts->errors.empty());
    ASSERT_TRUE(window->close());
    EXPECT_EQ(ProfileText(), c.after);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ProfileAtStartTest,
    ::testing::Values(ProfileCase{"MissingFile", kNoProfile, true, "[Quorvel]\nHints=YES\n"},
                      ProfileCase{"MissingKey", "[Quorvel]\nOther=1\n", true, "[Quorvel]\nHints=YES\nOther=1\n"},
                      ProfileCase{"LowerCaseNo", "[Quorvel]\nHints=no\n", true, "[Quorvel]\nHints=YES\n"},
                      ProfileCase{"UpperCaseNo", "[Quorvel]\nHints=NO\n", false, "[Quorvel]\nHints=NO\n"}),
    [](const ::testing::TestParamInfo<ProfileCase>& info) { return std::string(info.param.name); });

// Show Hints toggles the setting and the Tools menu's check follows it; the
// profile is written only when the window closes, and not at all when the
// question about unsaved changes cancels the close.
TEST_F(WindowHintsTest, ShowHintsTogglesAndACancelledCloseWritesNothing) {
    WriteProfile("[Quorvel]\nHints=no\n");
    StartWithMap();
    OpenMenu(M().toolsMenu);
    EXPECT_TRUE(M().showHintsAction->isChecked());

    ClickMenuItem(M().toolsMenu, M().showHintsAction);
    EXPECT_FALSE(window->Help().ShowHints);
    OpenMenu(M().toolsMenu);
    EXPECT_FALSE(M().showHintsAction->isChecked());
    ChooseByButton(4);
    EXPECT_FALSE(Hints()->isVisible());

    ClickMenuItem(M().toolsMenu, M().showHintsAction);
    EXPECT_TRUE(window->Help().ShowHints);
    OpenMenu(M().toolsMenu);
    EXPECT_TRUE(M().showHintsAction->isChecked());
    ChooseByButton(4);
    EXPECT_TRUE(HintShown(4));

    ClickMenuItem(M().toolsMenu, M().showHintsAction);  // off again
    Doc().MapModified = true;
    prompts->confirmAnswers = {Answer::Cancel, Answer::No};
    ClickMenuItem(M().fileMenu, M().exitAction);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(ProfileText(), QByteArray("[Quorvel]\nHints=no\n"));
    ClickMenuItem(M().fileMenu, M().exitAction);
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(ProfileText(), QByteArray("[Quorvel]\nHints=NO\n"));
}

// A folder in the place of the profile (file modes do not stop root): hints
// stay on and the user is told which file could not be read; at the end the
// write fails, is reported with the file's name, and the editor closes anyway.
TEST_F(WindowHintsTest, AProfileThatCannotBeUsedIsReportedAndTheEditorStillCloses) {
    ASSERT_TRUE(QDir().mkdir(profilePath));
    StartWithMap();
    EXPECT_TRUE(window->Help().ShowHints);
    ASSERT_EQ(prompts->errors.size(), 1u);
    EXPECT_TRUE(prompts->errors[0].contains(QDir::toNativeSeparators(profilePath))) << prompts->errors[0].toStdString();
    EXPECT_TRUE(window->close());
    ASSERT_EQ(prompts->errors.size(), 2u);
    EXPECT_TRUE(prompts->errors[1].contains(QDir::toNativeSeparators(profilePath))) << prompts->errors[1].toStdString();
    EXPECT_TRUE(QFileInfo(profilePath).isDir());
}

// About from the Help menu shows the About box modally; a click on it closes it.
TEST_F(WindowHintsTest, AboutOpensTheAboutBox) {
    StartWithMap();
    QString product;
    ModalScript script;
    script.On<AboutDialog>("about box", [&](AboutDialog* d) {
        product = d->ProductLine()->text();
        QTest::mouseClick(d->NoticeLine(), Qt::LeftButton);
    });
    ClickMenuItem(M().helpMenu, M().aboutAction);
    ExpectScriptDone(script);
    EXPECT_EQ(product, "Quorvel 1.0");
    EXPECT_FALSE(window->Help().aboutDialog()->isVisible());
}

// The help menu's items open their topics.
TEST_F(WindowHintsTest, HelpMenuItemsOpenTheirTopics) {
    StartWithMap();
    ShowHelpTopic(280);
    ClickMenuItem(M().helpMenu, M().contentsAction);
    EXPECT_EQ(CurrentHelpTopic(), 10);
    ClickMenuItem(M().helpMenu, M().licenseAgreementAction);
    EXPECT_EQ(CurrentHelpTopic(), 260);
}

}  // namespace
}  // namespace quorvel::testsupport
