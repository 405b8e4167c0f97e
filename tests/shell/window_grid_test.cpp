// The grid and snapping through the real window: the View menu's items, the
// Grid dialog, a rectangle drawn with Snap to Grid at 100%, 400% and 25%, Snap
// to HotSpots within the reach of each zoom, the grid on the drawing area at
// two zooms, and the settings kept in the profile across a restart.
#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QTest>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editing/map_canvas.h"
#include "map_window_fixture.h"
#include "shell/grid_dialog.h"

namespace quorvel::testsupport {
namespace {

using testing::MakeRect;

constexpr int kQuarter = 1;   // 25%
constexpr int kFourfold = 9;  // 400%
const QRgb kPictureColour = QColor(80, 120, 160).rgb();

// The controls of a dialog a screen reader could not name.
std::vector<std::string> UnnamedControls(QWidget* dialog) {
    std::vector<std::string> unnamed;
    for (QWidget* w : dialog->findChildren<QWidget*>()) {
        if (!qobject_cast<QCheckBox*>(w) && !qobject_cast<QSpinBox*>(w) && !qobject_cast<QComboBox*>(w) &&
            !qobject_cast<QPushButton*>(w))
            continue;
        QAccessibleInterface* node = QAccessible::queryAccessibleInterface(w);
        if (!node || node->text(QAccessible::Name).trimmed().isEmpty()) unnamed.push_back(w->objectName().toStdString());
    }
    return unnamed;
}

class WindowGridTest : public MapWindowTest {
protected:
    // View > Grid... with the grid shown or not, of `size`, as lines or dots.
    void ChooseGrid(bool shown, int size, GridStyle style, std::vector<std::string>* unnamed = nullptr) {
        bool answered = false;
        WhenModalOpens([&](QWidget* modal) {
            auto* dialog = qobject_cast<GridDialog*>(modal);
            ASSERT_NE(dialog, nullptr);
            if (unnamed) *unnamed = UnnamedControls(dialog);
            if (dialog->showGridBox->isChecked() != shown) QTest::mouseClick(dialog->showGridBox, Qt::LeftButton);
            dialog->sizeField->selectAll();
            QTest::keyClicks(dialog->sizeField, QString::number(size));
            dialog->styleBox->setCurrentIndex(style == GridStyle::Dots ? 1 : 0);
            QTest::mouseClick(dialog->okButton, Qt::LeftButton);
            answered = true;
        });
        ClickMenuItem(M().viewMenu, M().gridAction);
        EXPECT_TRUE(answered);
    }

    // Drags a rectangle between two picture points, through the canvas
    // pixels that show them at the present zoom.
    void DrawRectangle(QPoint from, QPoint to) {
        Choose(Tool::Rectangle);
        C().drawingScrollArea->horizontalScrollBar()->setValue(0);
        C().drawingScrollArea->verticalScrollBar()->setValue(0);
        ASSERT_EQ(Box()->ToPicture(Box()->ToCanvas(from)), from) << "a point this zoom does not show";
        ASSERT_EQ(Box()->ToPicture(Box()->ToCanvas(to)), to) << "a point this zoom does not show";
        Mouse().Drag(Box()->ToCanvas(from), Box()->ToCanvas(to));
    }

    // The shown pixel of the drawing area at a picture point.
    QRgb ShownAt(QPoint picturePoint) {
        const QPoint at = Box()->ToCanvas(picturePoint) - Box()->ShownArea().topLeft();
        return Box()->ShownImage().pixel(at);
    }

    // The window closed and a new one started, as at the next run.
    void Restart() {
        Doc().MapModified = false;
        ASSERT_TRUE(window->close());
        window.reset();
        auto scripted = std::make_unique<ScriptedPrompts>();
        prompts = scripted.get();
        window = std::make_unique<TestWindow>(std::move(scripted));
        StartWith({});
    }
};

TEST_F(WindowGridTest, TheViewMenuHoldsTheGridAndTheTwoSnaps) {
    EXPECT_EQ(M().gridAction->text(), "&Grid...");
    EXPECT_EQ(M().snapToGridAction->text(), "&Snap to Grid");
    EXPECT_EQ(M().snapToHotSpotsAction->text(), "Snap to &HotSpots");
    EXPECT_TRUE(M().snapToGridAction->isCheckable());
    EXPECT_TRUE(M().snapToHotSpotsAction->isCheckable());
    EXPECT_FALSE(M().snapToGridAction->isChecked());
    EXPECT_FALSE(M().snapToHotSpotsAction->isChecked());
    EXPECT_EQ(M().gridAction->parent(), M().viewMenu);
}

TEST_F(WindowGridTest, ARectangleDrawnWithSnapToGridLiesOnTheGridAtEveryZoom) {
    StartWith({});
    ChooseGrid(false, 20, GridStyle::Lines);
    ClickMenuItem(M().viewMenu, M().snapToGridAction);
    ASSERT_TRUE(M().snapToGridAction->isChecked());
    // Points each zoom shows (at 25% every fourth pixel from 2 on).
    for (const int step : {kActualSizeStep, kFourfold, kQuarter}) {
        SCOPED_TRACE(step);
        Box()->SetZoomStep(step);
        DrawRectangle({14, 18}, {58, 42});
        ASSERT_FALSE(Doc().HotSpots.empty());
        EXPECT_EQ(Describe(Doc().HotSpots.back()), "r 20,20 60,40 ");
    }
    // Snapping off again: the pointer's pixels.
    ClickMenuItem(M().viewMenu, M().snapToGridAction);
    EXPECT_FALSE(M().snapToGridAction->isChecked());
    Box()->SetZoomStep(kActualSizeStep);
    DrawRectangle({14, 18}, {58, 42});
    EXPECT_EQ(Describe(Doc().HotSpots.back()), "r 14,18 58,42 ");
}

TEST_F(WindowGridTest, SnapToHotSpotsReachesAsFarOnTheScreenAtEveryZoom) {
    StartWith({MakeRect(100, 100, 140, 140)});
    ClickMenuItem(M().viewMenu, M().snapToHotSpotsAction);
    ASSERT_TRUE(M().snapToHotSpotsAction->isChecked());
    // At 25% two screen pixels are eight picture pixels: a corner pressed 2
    // pixels off meets the rectangle's.
    Box()->SetZoomStep(kQuarter);
    DrawRectangle({98, 98}, {50, 50});
    EXPECT_EQ(Describe(Doc().HotSpots.back()), "r 100,100 50,50 ");
    // At 100% 3 pixels off is beyond the reach.
    Box()->SetZoomStep(kActualSizeStep);
    DrawRectangle({143, 143}, {190, 190});
    EXPECT_EQ(Describe(Doc().HotSpots.back()), "r 143,143 190,190 ");
    DrawRectangle({141, 141}, {190, 190});
    EXPECT_EQ(Describe(Doc().HotSpots.back()), "r 140,140 190,190 ");
}

TEST_F(WindowGridTest, TheGridShowsOnTheDrawingAreaAtTwoZoomsAndGoesAgain) {
    StartWith({});
    std::vector<std::string> unnamed;
    ChooseGrid(true, 20, GridStyle::Lines, &unnamed);
    EXPECT_TRUE(unnamed.empty()) << ::testing::PrintToString(unnamed);
    for (const int step : {kActualSizeStep, kFourfold}) {
        SCOPED_TRACE(step);
        Box()->SetZoomStep(step);
        RunIdlePeriod();
        EXPECT_NE(ShownAt({20, 5}), kPictureColour);
        EXPECT_NE(ShownAt({7, 40}), kPictureColour);
        EXPECT_EQ(ShownAt({21, 5}), kPictureColour);
        EXPECT_EQ(ShownAt({19, 5}), kPictureColour);
        EXPECT_EQ(ShownAt({30, 30}), kPictureColour);
        if (step == kFourfold) {
            // Beside the line's own screen pixel, within picture pixel 20.
            const QPoint line = Box()->ToCanvas({20, 5}) - Box()->ShownArea().topLeft();
            EXPECT_EQ(Box()->ShownImage().pixel(line + QPoint(1, 0)), kPictureColour);
        }
    }
    ChooseGrid(false, 20, GridStyle::Lines);
    EXPECT_EQ(ShownAt({20, 5}), kPictureColour);
}

TEST_F(WindowGridTest, TheSettingsAreKeptInTheProfileAcrossARestart) {
    StartWith({});
    ChooseGrid(true, 16, GridStyle::Dots);
    ClickMenuItem(M().viewMenu, M().snapToGridAction);
    ClickMenuItem(M().viewMenu, M().snapToHotSpotsAction);
    Restart();
    EXPECT_TRUE(prompts->errors.empty());
    GridSettings expected;
    expected.shown = true;
    expected.size = 16;
    expected.style = GridStyle::Dots;
    expected.snapToGrid = true;
    expected.snapToHotSpots = true;
    EXPECT_EQ(Box()->Grid(), expected);
    EXPECT_EQ(window->Tools().Snapping(), expected);
    EXPECT_TRUE(M().snapToGridAction->isChecked());
    EXPECT_TRUE(M().snapToHotSpotsAction->isChecked());
    // The dots show at once, at the grid points.
    EXPECT_NE(ShownAt({16, 32}), kPictureColour);
    EXPECT_EQ(ShownAt({24, 32}), kPictureColour);
    // And the snapping works from the start.
    DrawRectangle({14, 18}, {58, 42});
    EXPECT_EQ(Describe(Doc().HotSpots.back()), "r 16,16 64,48 ");
    // Turned off, they stay off at the next start.
    ClickMenuItem(M().viewMenu, M().snapToGridAction);
    ChooseGrid(false, 16, GridStyle::Dots);
    Restart();
    EXPECT_FALSE(Box()->Grid().shown);
    EXPECT_FALSE(M().snapToGridAction->isChecked());
    EXPECT_TRUE(M().snapToHotSpotsAction->isChecked());
}

}  // namespace
}  // namespace quorvel::testsupport
