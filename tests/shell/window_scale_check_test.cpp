// Scale Map, the Check menu and the offer to scale a map to a new picture,
// through the real widgets.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <gtest/gtest.h>

#include "main_window_fixture.h"
#include "map_window_fixture.h"
#include "shell/save_map_dialog.h"
#include "shell/scale_map_dialog.h"
#include "support/map_file_steps.h"
#include "support/modal_script.h"

namespace quorvel::testsupport {
namespace {

using testing::ExpectScriptDone;
using testing::ModalScript;

HotSpot Rect(std::int16_t x0, std::int16_t y0, std::int16_t x1, std::int16_t y1, std::string url) {
    HotSpot h;
    h.Kind = HotSpotKind::Rectangle;
    h.Coords = {x0, y0, x1, y1};
    h.URL = std::move(url);
    return h;
}

void TypeInto(QSpinBox* field, int value) {
    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, QString::number(value));
}

// --- the dialog alone ---------------------------------------------------------

class ScaleMapDialogTest : public ::testing::Test {
protected:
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
    QTest::keyClicks(dialog.percentageField, "37.5");
    dialog.okButton->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.XFactor, (ScaleFactor{3, 8}));
    EXPECT_EQ(dialog.YFactor, (ScaleFactor{3, 8}));
}

TEST_F(ScaleMapDialogTest, LinkedSidesFollowEachOtherAndTheEditedOneDecides) {
    TypeInto(dialog.widthField, 200);
    EXPECT_TRUE(dialog.toSizeButton->isChecked());
    EXPECT_EQ(dialog.heightField->value(), 150);
    TypeInto(dialog.heightField, 100);
    EXPECT_EQ(dialog.widthField->value(), 133);  // 133.3
    dialog.okButton->click();
    EXPECT_EQ(dialog.XFactor, (ScaleFactor{1, 3}));  // from the height the user set
    EXPECT_EQ(dialog.YFactor, (ScaleFactor{1, 3}));
}

TEST_F(ScaleMapDialogTest, UnlinkedSidesScaleTheAxesApart) {
    QTest::mouseClick(dialog.keepAspectRatioBox, Qt::LeftButton, {}, QPoint(4, dialog.keepAspectRatioBox->height() / 2));
    ASSERT_FALSE(dialog.keepAspectRatioBox->isChecked());
    TypeInto(dialog.widthField, 800);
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
    dialog.Prepare({400, 300});
    EXPECT_EQ(dialog.problemLabel->text(), "");
}

// --- through the main window ----------------------------------------------------

class WindowScaleCheckTest : public MapWindowTest {};

TEST_F(WindowScaleCheckTest, ScaleMapFromTheEditMenuScalesEveryHotSpot) {
    StartWith({Rect(10, 20, 110, 80, "a.htm"), Rect(5, 5, 7, 9, "b.htm")});
    ModalScript script;
    script.On<ScaleMapDialog>("scale map", [](ScaleMapDialog* d) {
        d->percentageField->selectAll();
        QTest::keyClicks(d->percentageField, "50");
        d->okButton->click();
    });
    OpenMenu(M().editMenu);
    EXPECT_TRUE(M().scaleMapAction->isEnabled());
    ClickMenuItem(M().editMenu, M().scaleMapAction);
    ExpectScriptDone(script);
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
        QTest::keyClicks(d->percentageField, "40000");
        d->okButton->click();
    });
    window->onScaleMap();
    ExpectScriptDone(tooLarge);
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

TEST_F(WindowScaleCheckTest, CheckMenuListsTheFindingsAndPickingOneSelectsItsHotSpot) {
    StartWith({Rect(0, 0, 100, 100, "a.htm"), Rect(10, 10, 20, 20, "b.htm"), Rect(150, 150, 150, 200, "")});
    OpenMenu(M().checkMenu);
    QStringList captions;
    for (QAction* item : M().checkMenu->actions()) captions << item->text();
    EXPECT_EQ(captions, (QStringList{
                            "HotSpot 1 rect \"b.htm\": can never be clicked: HotSpots in front of it cover every pixel of it",
                            "HotSpot 2 rect \"\": has an empty URL",
                            "HotSpot 2 rect \"\": is a rectangle of no width",
                        }));
    // The menu is filled anew each time it opens: the item is taken from the open menu.
    QMenu* menu = M().checkMenu;
    menu->popup(QPoint(0, 0));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(menu->actions().at(0)).center());
    QCoreApplication::processEvents();
    EXPECT_EQ(Selected(), 1);
    EXPECT_EQ(C().hotSpotUrlField->text(), "b.htm");
}

TEST_F(WindowScaleCheckTest, CheckMenuWithoutAMap) {
    Start();
    OpenMenu(M().checkMenu);
    ASSERT_EQ(M().checkMenu->actions().size(), 1);
    EXPECT_EQ(M().checkMenu->actions().at(0)->text(), "No map is open");
    EXPECT_FALSE(M().checkMenu->actions().at(0)->isEnabled());
}

TEST_F(WindowScaleCheckTest, CheckMenuOfACleanMap) {
    StartWith({Rect(0, 0, 100, 100, "a.htm")});
    OpenMenu(M().checkMenu);
    ASSERT_EQ(M().checkMenu->actions().size(), 1);
    EXPECT_EQ(M().checkMenu->actions().at(0)->text(), "No problems found");
}

TEST_F(WindowScaleCheckTest, OpeningAPictureOfAnotherSizeOffersToScaleTheMap) {
    StartWith({Rect(10, 20, 110, 80, "a.htm")});
    prompts->pictureChoices.push_back(Picture(QSize(480, 120), Qt::red, "wide.bmp"));
    prompts->confirmAnswers.push_back(Answer::Yes);
    window->onOpenImage();
    ASSERT_EQ(prompts->confirmations.size(), 1u);
    EXPECT_EQ(prompts->confirmations[0].toStdString(),
              "The new picture is 480 x 120 pixels, the map's picture 240 x 240. Keep the map and scale it to the new "
              "picture? (No closes the map and starts a new one.)");
    EXPECT_EQ(Shapes(Doc().HotSpots), std::vector<std::string>{"r 20,10 220,40 a.htm"});
    EXPECT_EQ(window->ImageSize(), (PictureSize{480, 120}));
    EXPECT_EQ(Box()->size(), QSize(480, 120));
    EXPECT_TRUE(Doc().MapModified);
    EXPECT_TRUE(Doc().MapOpen);
}

TEST_F(WindowScaleCheckTest, NoStartsANewMapOnTheNewPictureAndCancelOpensNothing) {
    StartWith({Rect(10, 20, 110, 80, "a.htm")});
    prompts->pictureChoices.push_back(Picture(QSize(100, 100), Qt::red, "small.bmp"));
    prompts->confirmAnswers.push_back(Answer::Cancel);
    window->onOpenImage();
    EXPECT_EQ(window->ImageSize(), (PictureSize{240, 240}));
    EXPECT_EQ(Doc().HotSpots.size(), 1u);

    prompts->pictureChoices.push_back(Picture(QSize(100, 100), Qt::red, "small.bmp"));
    prompts->confirmAnswers.push_back(Answer::No);
    window->onOpenImage();  // nothing modified: no question about changes
    EXPECT_EQ(prompts->confirmations.size(), 2u);
    EXPECT_EQ(window->ImageSize(), (PictureSize{100, 100}));
    EXPECT_TRUE(Doc().HotSpots.empty());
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
    ASSERT_TRUE(reference.startsWith("../")) << reference.toStdString();
    EXPECT_NE(svg.find("<image href=\"" + reference.toStdString() + "\" width=\"240\" height=\"240\"/>"),
              std::string::npos)
        << svg;
    EXPECT_TRUE(prompts->warnings.empty());
    EXPECT_TRUE(Doc().MapUntitled);  // the map itself is still to be saved
}

TEST_F(WindowScaleCheckTest, APictureOfTheSameSizeAsksNothing) {
    StartWith({Rect(10, 20, 110, 80, "a.htm")});
    prompts->pictureChoices.push_back(Picture(QSize(240, 240), Qt::red, "same.bmp"));
    window->onOpenImage();
    EXPECT_TRUE(prompts->confirmations.empty());
    EXPECT_TRUE(Doc().HotSpots.empty());  // a new map, as Open Image begins
}

}  // namespace
}  // namespace quorvel::testsupport
