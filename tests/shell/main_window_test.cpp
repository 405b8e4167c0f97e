// The main window through its real widgets: the controls and the menu, the
// resize rule, the enabling after idle periods, the choice of tool, the title
// bar, the question about unsaved changes, Open Image and the help key.
#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>

#include <gmock/gmock.h>

#include <functional>
#include <iterator>

#include "editing/map_canvas.h"
#include "main_window_fixture.h"
#include "mapfiles/map_list_dialog.h"
#include "mapfiles/source_dialog.h"
#include "platform/help_viewer.h"
#include "shell/about_dialog.h"
#include "shell/hint_dialog.h"
#include "shell/message_box_prompts.h"
#include "shell/save_map_dialog.h"
#include "shell/url_list_dialog.h"
#include "support/map_file_steps.h"
#include "support/modal_script.h"

namespace quorvel::testsupport {
namespace {

using ::testing::HasSubstr;

// ---- Controls and menu ----

TEST_F(MainWindowTest, MenuItemsHaveTheirCaptionsShortcutsAndChecks) {
    struct Item {
        QAction* action;
        const char* caption;
        const char* shortcut;
    };
    const MainMenuItems& m = M();
    const Item items[] = {
        {m.OpenImage1, "Open &Image...", ""}, {m.NewMap1, "&New Map", ""},
        {m.OpenMap1, "&Open Map...", ""},     {m.SaveMap1, "&Save Map", ""},
        {m.SaveMapAs1, "Save Map &As...", ""}, {m.C1, "C&lose Map", ""},
        {m.Exit1, "E&xit", ""},               {m.Cut1, "Cu&t", "Ctrl+X"},
        {m.Copy1, "&Copy", "Ctrl+C"},         {m.Paste1, "&Paste", "Ctrl+V"},
        {m.Delete1, "&Delete", "Ctrl+Del"},   {m.Bringto1, "Bring to &Front", "Ctrl+F"},
        {m.SendtoBack1, "Send to &Back", "Ctrl+B"}, {m.Source1, "&Source", ""},
        {m.MoveEdit1, "&Move/Edit", ""},      {m.Polygon1, "&Polygon", ""},
        {m.Rectangle1, "&Rectangle", ""},     {m.Cirle1, "&Circle", ""},
        {m.AddPoints1, "&Add Points", ""},    {m.RemovePoints1, "R&emove Points", ""},
        {m.ShowHints1, "&Show Hints", ""},    {m.Content1, "&Contents", ""},
        {m.LicenseAgreement1, "&License Agreement", ""}, {m.About1, "&About", ""},
    };
    for (const Item& item : items) {
        EXPECT_EQ(item.action->text(), item.caption);
        EXPECT_EQ(item.action->shortcut().toString(QKeySequence::PortableText), item.shortcut) << item.caption;
    }
    QStringList bar;
    for (QAction* top : window->menuBar()->actions()) bar << top->text();
    EXPECT_EQ(bar, QStringList({"&File", "&Edit", "&Source", "&Tools", "&Help"}));
    EXPECT_EQ(m.Source1->menu(), nullptr);  // a command, no submenu
    EXPECT_TRUE(m.MoveEdit1->isChecked());
    EXPECT_TRUE(m.ShowHints1->isChecked());
    for (QAction* item : {m.Polygon1, m.Rectangle1, m.Cirle1, m.AddPoints1, m.RemovePoints1})
        EXPECT_FALSE(item->isChecked());
}

TEST_F(MainWindowTest, ButtonsShowTheirHintsAndTakeNoFocus) {
    const MainWindowControls& c = C();
    const std::pair<QToolButton*, const char*> hints[] = {
        {c.BitBtn1, "Open Image File"}, {c.BitBtn2, "New Image Map"},   {c.BitBtn3, "Open Image Map"},
        {c.BitBtn4, "Save Image Map"},  {c.BitBtn6, "Cut"},             {c.BitBtn7, "Copy"},
        {c.BitBtn8, "Paste"},           {c.BitBtn5, "Bring to Front"},  {c.BitBtn9, "Send to Back"},
        {c.BitBtn13, "URL List"},       {c.BitBtn14, "URL List"},       {c.SpeedButtons[0], ""},
        {c.SpeedButtons[1], "Polygon"}, {c.SpeedButtons[2], "Rectangle"}, {c.SpeedButtons[3], "Circle"},
        {c.SpeedButtons[4], "Add Points to Polygon"}, {c.SpeedButtons[5], "Remove Points from Polygon"},
    };
    for (const auto& [button, hint] : hints) {
        EXPECT_EQ(button->toolTip(), hint) << button->objectName().toStdString();
        EXPECT_EQ(button->focusPolicy(), Qt::NoFocus);
        EXPECT_FALSE(button->icon().isNull());
    }
    // One icon for both URL List buttons: its pictures are drawn once.
    EXPECT_EQ(c.BitBtn13->icon().cacheKey(), c.BitBtn14->icon().cacheKey());
    EXPECT_TRUE(c.ToolGroup->exclusive());
    EXPECT_EQ(c.ToolGroup->checkedButton(), c.SpeedButtons[0]);
    EXPECT_EQ(c.Label1->text(), "&Default URL:");
    EXPECT_EQ(c.Label1->buddy(), c.Edit2);
    EXPECT_EQ(c.Label2->text(), "Hot&Spot URL:");
    EXPECT_EQ(c.Label2->buddy(), c.Edit3);
    EXPECT_EQ(c.ScrollBox1->widget(), c.PaintBox);
    EXPECT_EQ(c.PaintBox->size(), QSize(400, 150));
    EXPECT_EQ(window->windowTitle(), "Quorvel");
}

// ---- Dialogs, made at their first use ----

// Nothing shows a dialog before the user asks for one, not even with hints on
// (New Map after the start-up picture shows no hint), so neither the window
// nor its start-up makes any.
TEST_F(MainWindowTest, TheStartUpMakesNoDialog) {
    EXPECT_TRUE(window->findChildren<QDialog*>().isEmpty());
    StartWithMap();
    ASSERT_TRUE(window->ShowHints);
    EXPECT_TRUE(window->findChildren<QDialog*>().isEmpty());
}

// Each dialog is made once, as a child of the window, and that one is handed
// out from then on, so that what it remembers carries over between showings.
TEST_F(MainWindowTest, EachDialogIsMadeOnceAsAChildOfTheWindow) {
    const std::pair<const char*, std::function<QDialog*()>> dialogs[] = {
        {"map list", [this] { return window->MapListDlg(); }},
        {"Save Map As", [this] { return window->SaveMapDlg(); }},
        {"Map Source", [this] { return window->SourceDlg(); }},
        {"URL List", [this] { return window->URLDlg(); }},
        {"About", [this] { return window->AboutDlg(); }},
        {"hints", [this] { return window->HintDlg(); }},
    };
    for (const auto& [name, dialog] : dialogs) {
        SCOPED_TRACE(name);
        QDialog* made = dialog();
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->parent(), window.get());
        EXPECT_FALSE(made->isVisible());
        EXPECT_EQ(dialog(), made);
    }
    EXPECT_EQ(window->findChildren<QDialog*>().size(), qsizetype(std::size(dialogs)));
}

// ---- FormResize ----

TEST_F(MainWindowTest, ControlsFollowTheClientArea) {
    Start();
    const MainWindowControls& c = C();
    EXPECT_EQ(c.client->size(), QSize(599, 398));  // the design size
    EXPECT_EQ(c.Edit2->geometry(), QRect(98, 5, 444, 20));
    EXPECT_EQ(c.BitBtn13->geometry(), QRect(542, 5, 20, 20));

    const QSize frame = window->size() - c.client->size();
    window->resize(QSize(600, 500) + frame);
    QCoreApplication::processEvents();
    ASSERT_EQ(c.client->size(), QSize(600, 500));
    EXPECT_EQ(c.Edit2->width(), 445);
    EXPECT_EQ(c.Edit3->width(), 445);
    EXPECT_EQ(c.BitBtn13->x(), 543);
    EXPECT_EQ(c.BitBtn14->x(), 543);
    EXPECT_EQ(c.ToolPanel->height(), 470);
    EXPECT_EQ(c.Panel2->size(), QSize(570, 412));
    EXPECT_EQ(c.Panel3->width(), 570);
    EXPECT_EQ(c.Panel2->pos(), QPoint(30, 88));
    EXPECT_TRUE(c.Panel2->rect().contains(c.ScrollBox1->geometry()));
    EXPECT_GE(c.ScrollBox1->width(), 566);
}

// ---- AppIdle, File1Click, Tools1Click ----

TEST_F(MainWindowTest, BeforeTheFirstIdlePeriodTheControlsKeepTheirDesignState) {
    for (QToolButton* b : C().SpeedButtons) EXPECT_TRUE(b->isEnabled());
    EXPECT_TRUE(C().BitBtn4->isEnabled());
    EXPECT_TRUE(C().Edit2->isEnabled());
}

TEST_F(MainWindowTest, WithoutAPictureOnlyOpenImageIsAvailableAfterAnIdlePeriod) {
    Start();  // the start-up Open Image dialog is cancelled
    const MainWindowControls& c = C();
    EXPECT_FALSE(Doc().ImageLoaded);
    for (QToolButton* b : c.SpeedButtons) EXPECT_FALSE(b->isEnabled());
    for (QWidget* w : std::initializer_list<QWidget*>{c.Edit2, c.BitBtn13, c.BitBtn4, c.BitBtn2, c.BitBtn3, c.Edit3,
                                                      c.BitBtn14, c.BitBtn6, c.BitBtn7, c.BitBtn8, c.BitBtn5,
                                                      c.BitBtn9})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    EXPECT_FALSE(M().Source1->isEnabled());
    EXPECT_TRUE(c.BitBtn1->isEnabled());

    OpenMenu(M().File1);
    EXPECT_TRUE(M().OpenImage1->isEnabled());
    EXPECT_TRUE(M().Exit1->isEnabled());
    for (QAction* a : {M().NewMap1, M().OpenMap1, M().SaveMap1, M().SaveMapAs1, M().C1})
        EXPECT_FALSE(a->isEnabled()) << a->text().toStdString();
    OpenMenu(M().Tools1);
    for (QAction* a : M().ToolItems()) EXPECT_FALSE(a->isEnabled());
}

TEST_F(MainWindowTest, AMapEnablesItsCommandsAndASelectionItsOwn) {
    StartWithMap();
    const MainWindowControls& c = C();
    for (QToolButton* b : c.SpeedButtons) EXPECT_TRUE(b->isEnabled());
    for (QWidget* w : std::initializer_list<QWidget*>{c.Edit2, c.BitBtn13, c.BitBtn4, c.BitBtn2, c.BitBtn3})
        EXPECT_TRUE(w->isEnabled()) << w->objectName().toStdString();
    EXPECT_TRUE(M().Source1->isEnabled());
    for (QWidget* w : std::initializer_list<QWidget*>{c.Edit3, c.BitBtn14, c.BitBtn6, c.BitBtn7, c.BitBtn5, c.BitBtn9})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();

    ASSERT_TRUE(Doc().AppendHotSpot(HotSpotKind::Rectangle, {10, 10, 50, 50}, -1));  // selects it
    RunIdlePeriod();
    for (QWidget* w : std::initializer_list<QWidget*>{c.Edit3, c.BitBtn14, c.BitBtn6, c.BitBtn7, c.BitBtn5, c.BitBtn9})
        EXPECT_TRUE(w->isEnabled()) << w->objectName().toStdString();

    OpenMenu(M().File1);
    for (QAction* a : {M().NewMap1, M().OpenMap1, M().SaveMap1, M().SaveMapAs1, M().C1}) EXPECT_TRUE(a->isEnabled());
    OpenMenu(M().Tools1);
    for (QAction* a : M().ToolItems()) EXPECT_TRUE(a->isEnabled());
}

TEST_F(MainWindowTest, ClearingTheSelectionEmptiesAndDisablesTheHotSpotUrlField) {
    StartWithMap();
    ASSERT_TRUE(Doc().AppendHotSpot(HotSpotKind::Rectangle, {10, 10, 50, 50}, -1));
    window->SetHotSpotUrlText("http://example.org/");
    RunIdlePeriod();
    EXPECT_EQ(C().Edit3->text(), "http://example.org/");
    Doc().SelectedHotSpot = kNoSelection;
    RunIdlePeriod();
    EXPECT_TRUE(C().Edit3->text().isEmpty());
    EXPECT_FALSE(C().Edit3->isEnabled());
}

TEST_F(MainWindowTest, ShowHintsIsCheckedExactlyWhenHintsAreOn) {
    Start();
    OpenMenu(M().Tools1);
    EXPECT_TRUE(M().ShowHints1->isChecked());  // a profile without the setting: on
    window->ShowHints = false;
    OpenMenu(M().Tools1);
    EXPECT_FALSE(M().ShowHints1->isChecked());
}

// ---- Tool selection ----

void ExpectTool(TQuorvel& window, int tool) {
    EXPECT_EQ(window.ActiveTool(), tool);
    const auto items = window.Menu().ToolItems();
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(items[static_cast<std::size_t>(i)]->isChecked(), i == tool) << "menu item " << i;
        EXPECT_EQ(window.Controls().SpeedButtons[static_cast<std::size_t>(i)]->isChecked(), i == tool)
            << "button " << i;
    }
}

TEST_F(MainWindowTest, ChoosingAToolFromTheMenuOrThePaletteKeepsBothInStep) {
    StartWithMap();
    ExpectTool(*window, 0);
    ClickMenuItem(M().Tools1, M().Polygon1);
    ExpectTool(*window, 1);
    ClickMenuItem(M().Tools1, M().Polygon1);  // the active tool again
    ExpectTool(*window, 1);
    QTest::mouseClick(C().SpeedButtons[3], Qt::LeftButton);
    ExpectTool(*window, 3);
    QTest::mouseClick(C().SpeedButtons[3], Qt::LeftButton);
    ExpectTool(*window, 3);
    ClickMenuItem(M().Tools1, M().RemovePoints1);
    ExpectTool(*window, 5);
    QTest::mouseClick(C().SpeedButtons[4], Qt::LeftButton);
    ExpectTool(*window, 4);
    ClickMenuItem(M().Tools1, M().MoveEdit1);
    ExpectTool(*window, 0);
}

TEST_F(MainWindowTest, NewMapAndCloseMapReturnToMoveEdit) {
    StartWithMap();
    QTest::mouseClick(C().SpeedButtons[2], Qt::LeftButton);
    ExpectTool(*window, 2);
    ClickMenuItem(M().File1, M().NewMap1);
    ExpectTool(*window, 0);
    QTest::mouseClick(C().SpeedButtons[5], Qt::LeftButton);
    ClickMenuItem(M().File1, M().C1);
    ExpectTool(*window, 0);
}

// ---- Title bar and the document commands ----

TEST_F(MainWindowTest, TitleFollowsTheDocument) {
    Start();
    EXPECT_EQ(window->windowTitle(), "Quorvel");
    QTest::mouseClick(C().BitBtn1, Qt::LeftButton);  // Open Image, cancelled
    EXPECT_EQ(window->windowTitle(), "Quorvel");
    prompts->pictureChoices.push_back(Picture());
    QTest::mouseClick(C().BitBtn1, Qt::LeftButton);
    EXPECT_EQ(window->windowTitle(), "Quorvel - Untitled");
    ClickMenuItem(M().File1, M().C1);
    EXPECT_EQ(window->windowTitle(), "Quorvel");
    RunIdlePeriod();
    QTest::mouseClick(C().BitBtn2, Qt::LeftButton);  // New Image Map
    EXPECT_EQ(window->windowTitle(), "Quorvel - Untitled");
}

TEST_F(MainWindowTest, OpenImageShowsThePictureAtItsOwnSizeOnANewMap) {
    Start(Picture(QSize(320, 240), QColor(10, 200, 30)));
    EXPECT_TRUE(Doc().ImageLoaded);
    EXPECT_TRUE(Doc().MapOpen);
    EXPECT_TRUE(Doc().MapUntitled);
    EXPECT_FALSE(Doc().MapModified);
    EXPECT_EQ(Doc().MapFileName, "Untitled");
    EXPECT_EQ(Doc().MapType, MapType::NCSA);
    EXPECT_EQ(C().PaintBox->size(), QSize(320, 240));
    EXPECT_EQ(C().PaintBox->ShownImage().pixelColor(100, 100), QColor(10, 200, 30));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);  // the hourglass is gone
    EXPECT_EQ(window->ImageName(), pictures.filePath("picture.bmp").toStdString());
    EXPECT_TRUE(prompts->confirmations.empty());
}

TEST_F(MainWindowTest, UnreadablePictureIsReportedAndANewMapStartsOnThePictureBefore) {
    StartWithMap(QSize(120, 90));
    const QString broken = pictures.filePath("broken.gif");
    QFile file(broken);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("GIF89a but nothing more");
    file.close();
    Doc().MapModified = true;
    prompts->confirmAnswers.push_back(Answer::No);
    prompts->pictureChoices.push_back(broken);
    QTest::mouseClick(C().BitBtn1, Qt::LeftButton);
    ASSERT_EQ(prompts->errors.size(), 1u);
    EXPECT_THAT(prompts->errors[0].toStdString(), HasSubstr(broken.toStdString()));
    EXPECT_TRUE(Doc().MapOpen);
    EXPECT_FALSE(Doc().MapModified);
    EXPECT_EQ(window->windowTitle(), "Quorvel - Untitled");
    EXPECT_EQ(C().PaintBox->size(), QSize(120, 90));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// Commands that would drop the open map ask nothing when it has no unsaved
// changes, nor when no map is open.
TEST_F(MainWindowTest, CommandsAskNothingWithoutUnsavedChanges) {
    StartWithMap();
    Doc().AppendHotSpot(HotSpotKind::Rectangle, {1, 1, 5, 5}, -1);
    ClickMenuItem(M().File1, M().NewMap1);
    EXPECT_EQ(Doc().LastHotSpot(), -1);
    prompts->pictureChoices.push_back(Picture());
    ClickMenuItem(M().File1, M().OpenImage1);
    ClickMenuItem(M().File1, M().C1);
    EXPECT_FALSE(Doc().MapOpen);
    prompts->pictureChoices.push_back(Picture());
    QTest::mouseClick(C().BitBtn1, Qt::LeftButton);
    EXPECT_TRUE(Doc().MapOpen);
    EXPECT_TRUE(prompts->confirmations.empty());
    EXPECT_TRUE(window->close());
}

struct AnswerCase {
    const char* name;
    Answer answer;
    std::optional<bool> saveResult;  // none: the window's own Save Map
    bool mapStaysOpen;
    int saves;
    int errors;
};

class UnsavedChangesTest : public MainWindowTest, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(UnsavedChangesTest, CloseMapDependsOnTheAnswer) {
    const AnswerCase& c = GetParam();
    StartWithMap();
    Doc().AppendHotSpot(HotSpotKind::Rectangle, {1, 1, 5, 5}, -1);
    Doc().DefaultURL = "http://example.org/";
    Doc().MapModified = true;
    window->saveResult = c.saveResult;
    prompts->confirmAnswers.push_back(c.answer);
    // The window's own Save Map asks for a file, as the map is untitled.
    const bool saveDialogDue = c.answer == Answer::Yes && !c.saveResult;
    bool saveDialogShown = false;
    if (saveDialogDue) {
        WhenModalOpens([&](QWidget* modal) {
            auto* dialog = qobject_cast<TSaveMapDlg*>(modal);
            ASSERT_NE(dialog, nullptr) << modal->metaObject()->className();
            saveDialogShown = true;
            dialog->CancelBtn->click();
        });
    }
    ClickMenuItem(M().File1, M().C1);
    EXPECT_EQ(saveDialogShown, saveDialogDue);

    ASSERT_EQ(prompts->confirmations.size(), 1u);
    EXPECT_EQ(prompts->confirmations[0], "Save changes to file Untitled?");
    EXPECT_EQ(window->saves, c.saves);
    EXPECT_EQ(static_cast<int>(prompts->errors.size()), c.errors);
    EXPECT_EQ(Doc().MapOpen, c.mapStaysOpen);
    if (c.mapStaysOpen) {
        EXPECT_TRUE(Doc().MapModified);
        EXPECT_EQ(Doc().LastHotSpot(), 0);
        EXPECT_EQ(window->windowTitle(), "Quorvel - Untitled");
    } else {
        EXPECT_FALSE(Doc().MapModified);
        EXPECT_EQ(Doc().LastHotSpot(), -1);
        EXPECT_TRUE(Doc().DefaultURL.empty());
        EXPECT_TRUE(Doc().MapFileName.empty());
        EXPECT_TRUE(C().Edit2->text().isEmpty());
        EXPECT_EQ(window->windowTitle(), "Quorvel");
        EXPECT_TRUE(Doc().ImageLoaded);  // the picture stays
    }
}

INSTANTIATE_TEST_SUITE_P(
    Answers, UnsavedChangesTest,
    ::testing::Values(AnswerCase{"Cancel", Answer::Cancel, std::nullopt, true, 0, 0},
                      AnswerCase{"No", Answer::No, std::nullopt, false, 0, 0},
                      // The Save Map As dialog cancelled: nothing saved, the map stays.
                      AnswerCase{"YesSaveDialogCancelled", Answer::Yes, std::nullopt, true, 1, 0},
                      AnswerCase{"YesSaveCancelled", Answer::Yes, false, true, 1, 0},
                      AnswerCase{"YesSaved", Answer::Yes, true, false, 1, 0}),
    [](const ::testing::TestParamInfo<AnswerCase>& info) { return std::string(info.param.name); });

TEST_F(MainWindowTest, ExitAsksAndCancelKeepsTheWindowOpen) {
    StartWithMap();
    Doc().MapModified = true;
    prompts->confirmAnswers = {Answer::Cancel, Answer::No};
    ClickMenuItem(M().File1, M().Exit1);
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(Doc().MapOpen);
    ClickMenuItem(M().File1, M().Exit1);
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(prompts->confirmations.size(), 2u);
}

TEST_F(MainWindowTest, OpenImageAsksAfterThePictureIsChosenAndCancelKeepsTheOldOnes) {
    StartWithMap(QSize(200, 150));
    Doc().AppendHotSpot(HotSpotKind::Rectangle, {1, 1, 5, 5}, -1);
    Doc().MapModified = true;
    const QImage oldPicture = C().PaintBox->Picture();

    QTest::mouseClick(C().BitBtn1, Qt::LeftButton);  // the dialog is cancelled: no question
    EXPECT_TRUE(prompts->confirmations.empty());

    prompts->pictureChoices.push_back(Picture(QSize(50, 60), Qt::red, "other.bmp"));
    prompts->confirmAnswers.push_back(Answer::Cancel);
    QTest::mouseClick(C().BitBtn1, Qt::LeftButton);
    EXPECT_EQ(prompts->pictureDialogs, 3);
    EXPECT_EQ(prompts->confirmations.size(), 1u);
    EXPECT_EQ(C().PaintBox->Picture(), oldPicture);
    EXPECT_EQ(C().PaintBox->size(), QSize(200, 150));
    EXPECT_EQ(Doc().LastHotSpot(), 0);
    EXPECT_TRUE(Doc().MapModified);
}

TEST_F(MainWindowTest, ClosingTheMapKeepsThePictureOnTheScreen) {
    StartWithMap(QSize(100, 80));
    Doc().AppendHotSpot(HotSpotKind::Rectangle, {10, 10, 40, 40}, -1);
    window->RebuildBuffer();
    ClickMenuItem(M().File1, M().C1);
    EXPECT_EQ(C().PaintBox->ShownImage(), C().PaintBox->Picture());
}

// ---- Keys ----

TEST_F(MainWindowTest, F1OpensTheUrlFieldsTopicWhateverIsHeldWithIt) {
    StartWithMap();
    for (Qt::KeyboardModifiers held : {Qt::KeyboardModifiers(), Qt::KeyboardModifiers(Qt::ShiftModifier),
                                       Qt::ControlModifier | Qt::AltModifier}) {
        ShowHelpTopic(10);
        ASSERT_EQ(CurrentHelpTopic(), 10);
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        QTest::keyClick(window.get(), Qt::Key_F1, held);
        EXPECT_EQ(CurrentHelpTopic(), 280);
    }
}

// ---- The real message boxes and the real Open Image dialog ----

TEST(RealPrompts, ConfirmationIsAQuestionWithYesNoAndCancel) {
    MessageBoxPrompts prompts(nullptr);
    bool seen = false;
    WhenModalOpens([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr);
        seen = true;
        EXPECT_EQ(box->text(), "Save changes to file Untitled?");
        EXPECT_EQ(box->icon(), QMessageBox::Question);
        EXPECT_EQ(box->standardButtons(), QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        box->button(QMessageBox::No)->click();
    });
    EXPECT_EQ(prompts.Confirm("Save changes to file Untitled?"), Answer::No);
    EXPECT_TRUE(seen);

    WhenModalOpens([](QWidget* modal) { QTest::keyClick(modal, Qt::Key_Escape); });
    EXPECT_EQ(prompts.Confirm("Again?"), Answer::Cancel);
}

TEST(RealPrompts, ErrorHasTheCriticalIconAndOk) {
    MessageBoxPrompts prompts(nullptr);
    bool seen = false;
    WhenModalOpens([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr);
        seen = true;
        EXPECT_EQ(box->icon(), QMessageBox::Critical);
        EXPECT_EQ(box->standardButtons(), QMessageBox::Ok);
        box->button(QMessageBox::Ok)->click();
    });
    prompts.ShowError("Cannot read picture");
    EXPECT_TRUE(seen);
}

TEST(RealPrompts, TheWindowAsksThroughARealMessageBox) {
    TQuorvel window;  // its own message boxes
    window.Document().ImageLoaded = true;
    window.NewMap1Click();
    window.Document().MapModified = true;
    WhenModalOpens([](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->text(), "Save changes to file Untitled?");
        box->button(QMessageBox::Cancel)->click();
    });
    window.C1Click();
    EXPECT_TRUE(window.Document().MapOpen);
    EXPECT_TRUE(window.Document().MapModified);
}

TEST(RealPrompts, OpenImageDialogStartsInAndLeavesTheCurrentDirectory) {
    CurrentDirectoryGuard keep;
    QTemporaryDir start;
    QTemporaryDir elsewhere;
    QImage(8, 8, QImage::Format_RGB32).save(elsewhere.filePath("chosen.bmp"), "BMP");
    QDir::setCurrent(start.path());
    const QString startPath = QDir::currentPath();

    MessageBoxPrompts prompts(nullptr);
    WhenModalOpens([&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->windowTitle(), "Open Image");
        EXPECT_EQ(dialog->nameFilters(), QStringList({"GIF files (*.gif)", "JPEG files (*.jpg)", "PCX files (*.pcx)",
                                                      "BMP files (*.bmp)", "All files (*)"}));
        EXPECT_EQ(dialog->fileMode(), QFileDialog::ExistingFile);
        EXPECT_EQ(QDir(dialog->directory()).canonicalPath(), QDir(startPath).canonicalPath());
        auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
        ASSERT_NE(name, nullptr);
        EXPECT_TRUE(name->text().isEmpty());
        auto* help = dialog->findChild<QPushButton*>("HelpButton");
        ASSERT_NE(help, nullptr);
        help->click();
        EXPECT_EQ(CurrentHelpTopic(), 40);
        dialog->setDirectory(elsewhere.path());
        dialog->selectFile(elsewhere.filePath("chosen.bmp"));
        auto* buttons = dialog->findChild<QDialogButtonBox*>();
        ASSERT_NE(buttons, nullptr);
        buttons->button(QDialogButtonBox::Open)->click();
    });
    const std::optional<QString> chosen = prompts.ChoosePictureFile();
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(QFileInfo(*chosen).canonicalFilePath(), QFileInfo(elsewhere.filePath("chosen.bmp")).canonicalFilePath());
    EXPECT_EQ(QDir::current().canonicalPath(), QDir(elsewhere.path()).canonicalPath());

    // The same dialog again: it starts where the last one left the current
    // directory, with no file name, and Cancel leaves the directory it showed.
    QTemporaryDir third;
    WhenModalOpens([&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(QDir(dialog->directory()).canonicalPath(), QDir(elsewhere.path()).canonicalPath());
        EXPECT_TRUE(dialog->findChild<QLineEdit*>("fileNameEdit")->text().isEmpty());
        dialog->setDirectory(third.path());
        dialog->reject();
    });
    EXPECT_FALSE(prompts.ChoosePictureFile().has_value());
    EXPECT_EQ(QDir::current().canonicalPath(), QDir(third.path()).canonicalPath());
}

// Like Open Map's, the Open Image dialog takes no read-only file: it says so
// and stays open for another choice.
TEST(RealPrompts, OpenImageDialogRefusesReadOnlyFiles) {
    CurrentDirectoryGuard keep;
    QTemporaryDir folder;
    QImage(8, 8, QImage::Format_RGB32).save(folder.filePath("locked.bmp"), "BMP");
    QImage(8, 8, QImage::Format_RGB32).save(folder.filePath("free.bmp"), "BMP");
    QFile::setPermissions(folder.filePath("locked.bmp"), QFileDevice::ReadOwner | QFileDevice::ReadGroup);
    QDir::setCurrent(folder.path());

    std::string refusal;
    testing::ModalScript script;
    script.On<QFileDialog>("open image", [&](QFileDialog* d) { testing::TypeIntoOpenDialog(d, "locked.bmp"); });
    script.Answer(QMessageBox::Ok, &refusal);
    script.On<QFileDialog>("open image, still open", [&](QFileDialog* d) { testing::TypeIntoOpenDialog(d, "free.bmp"); });
    MessageBoxPrompts prompts(nullptr);
    const std::optional<QString> chosen = prompts.ChoosePictureFile();
    EXPECT_TRUE(script.AllStepsRan()) << script.Report();
    EXPECT_TRUE(script.Failures().empty()) << script.Report();
    EXPECT_THAT(refusal, HasSubstr("read-only"));
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(QFileInfo(*chosen).fileName(), "free.bmp");
}

}  // namespace
}  // namespace quorvel::testsupport
