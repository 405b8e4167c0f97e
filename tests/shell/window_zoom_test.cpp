// The zoom through the real window: the View menu and its keys, Ctrl+wheel
// around the cursor, the status bar, and the tools at 25%, 100% and 400%,
// whose saved map is the same at every zoom, byte for byte.
#include <QDir>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editing/map_canvas.h"
#include "map_window_fixture.h"
#include "shell/save_map_dialog.h"
#include "support/map_file_steps.h"
#include "support/modal_script.h"

namespace quorvel::testsupport {
namespace {

using testing::ExpectScriptDone;
using testing::MakeRect;
using testing::ModalScript;
using testing::ReadBytes;
using testing::SaveAs;

constexpr int kQuarter = 1;   // 25%
constexpr int kFourfold = 9;  // 400%

// The mouse on the paint box at picture points: each goes to the canvas
// pixel that shows it at the present zoom.
struct PictureMouse {
    MapCanvas* box;

    CanvasMouse On() const { return CanvasMouse{box}; }
    QPoint At(QPoint p) const { return box->ToCanvas(p); }
    void Press(QPoint p, Qt::MouseButton b = Qt::LeftButton) const { On().Press(At(p), b); }
    void Release(QPoint p, Qt::MouseButton b = Qt::LeftButton) const { On().Release(At(p), b); }
    void MoveTo(QPoint p) const { On().MoveTo(At(p)); }
    void Click(QPoint p) const { On().Click(At(p)); }
    void RightClick(QPoint p) const { On().RightClick(At(p)); }
    void Drag(QPoint from, QPoint to) const { On().Drag(At(from), At(to)); }
};

class WindowZoomTest : public MapWindowTest {
protected:
    QString Path(const QString& name) const { return QDir(workFolder.path()).filePath(name); }
    int Step() { return Box()->View().Step(); }
    QString StatusText(QLabel* label) { return label->text(); }

    // Every feedback stroke of a gesture was erased or repainted over.
    void ExpectNoStrokeLeft(const char* after) {
        const QImage shown = Box()->ShownImage();
        window->RebuildBuffer();
        EXPECT_TRUE(shown == Box()->ShownImage()) << "a feedback stroke is left after " << after << " at step "
                                                  << Step();
    }

    // A wheel turn over `widget` (the paint box unless given) at its point `at`.
    void TurnWheel(QWidget* widget, QPoint at, int eighths, Qt::KeyboardModifiers modifiers) {
        const QPointF global = widget->mapToGlobal(QPointF(at));
        QWheelEvent turn(QPointF(at), global, QPoint(), QPoint(0, eighths), Qt::NoButton, modifiers,
                         Qt::NoScrollPhase, false);
        QApplication::sendEvent(widget, &turn);
        QCoreApplication::processEvents();
    }
    void TurnWheel(QPoint at, int eighths, Qt::KeyboardModifiers modifiers) { TurnWheel(Box(), at, eighths, modifiers); }

    // Draws, reshapes and edits a map with every tool, at picture points that
    // each zoom can reach (at 25% a screen pixel shows every fourth picture
    // pixel: 2, 6, 10, ...) and never nearer to another HotSpot's handle than
    // the 8 pixels the tolerance reaches there.
    void DrawTheSession() {
        const PictureMouse m{Box()};
        Choose(Tool::Rectangle);
        m.Drag({10, 10}, {50, 42});
        ExpectNoStrokeLeft("the rectangle");
        Choose(Tool::Circle);
        m.Drag({130, 170}, {150, 170});
        ExpectNoStrokeLeft("the circle");
        Choose(Tool::Polygon);
        m.Click({30, 90});
        m.MoveTo({90, 90});
        m.Click({90, 90});
        m.MoveTo({70, 150});
        m.Click({70, 150});
        m.RightClick({70, 150});
        ExpectNoStrokeLeft("the triangle");
        Choose(Tool::MoveEdit);
        m.Drag({30, 22}, {170, 22});     // the rectangle, whole, to (150, 10)
        m.Drag({190, 42}, {210, 62});    // its corner
        m.Click({70, 110});              // selects the triangle
        m.Drag({90, 90}, {110, 102});    // and drags a vertex
        m.Click({130, 170});             // selects the circle
        m.Drag({150, 170}, {158, 178});  // and drags its rim
        ExpectNoStrokeLeft("the drags");
        Choose(Tool::AddPoints);
        m.MoveTo({70, 110});
        m.Click({70, 110});
        m.MoveTo({50, 170});
        m.Click({50, 170});
        m.MoveTo({22, 130});
        m.Click({22, 130});
        m.RightClick({22, 130});
        ExpectNoStrokeLeft("Add Points");
        Choose(Tool::RemovePoints);
        m.Click({30, 90});
        Choose(Tool::MoveEdit);
    }

    // Saves the map as `name` through the Save Map button and its dialog.
    void SaveAsFile(const QString& name) {
        ModalScript saving;
        SaveAs(saving, name, SaveMapDialog::kNcsa);
        QTest::mouseClick(C().saveMapButton, Qt::LeftButton);
        ExpectScriptDone(saving);
    }
};

TEST_F(WindowZoomTest, TheViewMenuHoldsTheZoomWithItsKeys) {
    const MainMenuItems& m = M();
    EXPECT_EQ(m.viewMenu->title(), "&View");
    EXPECT_EQ(m.zoomInAction->text(), "Zoom &In");
    EXPECT_EQ(m.zoomInAction->shortcuts(),
              (QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)}));
    EXPECT_EQ(m.zoomOutAction->text(), "Zoom &Out");
    EXPECT_EQ(m.zoomOutAction->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Minus));
    EXPECT_EQ(m.actualSizeAction->text(), "&Actual Size");
    EXPECT_EQ(m.actualSizeAction->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_0));
    EXPECT_EQ(m.fitInWindowAction->text(), "&Fit in Window");
}

TEST_F(WindowZoomTest, KeysAndMenuItemsZoomStepByStepAndTheStatusBarSaysHowFar) {
    StartWith({});
    QLabel* zoom = window->Zoom().StatusLabels().zoomLabel;
    EXPECT_EQ(StatusText(zoom), "100%");
    Box()->setFocus();
    QTest::keyClick(Box(), Qt::Key_Plus, Qt::ControlModifier);
    EXPECT_EQ(StatusText(zoom), "150%");
    QTest::keyClick(Box(), Qt::Key_Equal, Qt::ControlModifier);
    EXPECT_EQ(StatusText(zoom), "200%");
    EXPECT_EQ(Box()->size(), QSize(480, 480));
    for (int i = 0; i < 5; ++i) QTest::keyClick(Box(), Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_EQ(StatusText(zoom), "33.3%");
    EXPECT_EQ(Box()->size(), QSize(80, 80));
    QTest::keyClick(Box(), Qt::Key_0, Qt::ControlModifier);
    EXPECT_EQ(StatusText(zoom), "100%");
    EXPECT_DOUBLE_EQ(window->Zoom().ZoomFactor(), 1.0);
    for (int i = 0; i < 20; ++i) window->Zoom().onZoomOut();
    EXPECT_EQ(StatusText(zoom), "12.5%");
    ClickMenuItem(M().viewMenu, M().zoomInAction);
    EXPECT_EQ(StatusText(zoom), "25%");
    // The 240 x 240 picture in a drawing area of about 569 x 310: 100% is the
    // largest step at which it fits whole.
    ClickMenuItem(M().viewMenu, M().fitInWindowAction);
    EXPECT_EQ(Step(), kActualSizeStep);
    window->Zoom().SetZoomFactor(3.9);
    EXPECT_EQ(StatusText(zoom), "400%");
    EXPECT_EQ(window->Tools().Tolerance(), Box()->View().Tolerance());
    EXPECT_EQ(window->Tools().Tolerance().vertex, 0);
}

TEST_F(WindowZoomTest, CtrlWheelZoomsAroundThePictureDotUnderTheCursor) {
    StartWithMap(QSize(900, 700));
    QScrollArea* area = C().drawingScrollArea;
    area->horizontalScrollBar()->setValue(200);
    area->verticalScrollBar()->setValue(150);
    const QPoint inView(120, 90);  // a point of the viewport
    const QPoint under = Box()->ToPicture(inView - Box()->pos());
    TurnWheel(inView - Box()->pos(), 120, Qt::ControlModifier);
    EXPECT_EQ(Box()->ZoomFactor(), 1.5);
    EXPECT_EQ(Box()->ToPicture(inView - Box()->pos()), under);
    TurnWheel(inView - Box()->pos(), 240, Qt::ControlModifier);
    EXPECT_EQ(Box()->ZoomFactor(), 3.0);
    EXPECT_EQ(Box()->ToPicture(inView - Box()->pos()), under);
    // A high-resolution wheel's small turns add up to a notch.
    TurnWheel(inView - Box()->pos(), -60, Qt::ControlModifier);
    EXPECT_EQ(Box()->ZoomFactor(), 3.0);
    TurnWheel(inView - Box()->pos(), -60, Qt::ControlModifier);
    EXPECT_EQ(Box()->ZoomFactor(), 2.0);
    EXPECT_EQ(Box()->ToPicture(inView - Box()->pos()), under);
    // Without Ctrl the wheel scrolls and leaves the zoom alone (a wheel event
    // made by the test reaches the viewport only when sent to it).
    const int scrolled = area->verticalScrollBar()->value();
    TurnWheel(area->viewport(), inView, -120, Qt::NoModifier);
    EXPECT_EQ(Box()->ZoomFactor(), 2.0);
    EXPECT_GT(area->verticalScrollBar()->value(), scrolled);
    // With Ctrl on the viewport beside the picture too.
    TurnWheel(area->viewport(), inView, -120, Qt::ControlModifier);
    EXPECT_EQ(Box()->ZoomFactor(), 1.5);
}

TEST_F(WindowZoomTest, StatusBarShowsTheCursorsPicturePixelAndTheSelectionsGeometry) {
    StartWith({MakeRect(20, 30, 60, 70)});
    window->Zoom().SetZoomFactor(4);
    const PictureMouse m{Box()};
    C().drawingScrollArea->horizontalScrollBar()->setValue(0);
    C().drawingScrollArea->verticalScrollBar()->setValue(0);
    m.MoveTo({41, 27});  // in view
    EXPECT_EQ(StatusText(window->Zoom().StatusLabels().cursorLabel), "x 41, y 27");
    m.Click({40, 50});
    RunIdlePeriod();
    EXPECT_EQ(StatusText(window->Zoom().StatusLabels().selectionLabel), "Rectangle 20,30 - 60,70");
    m.Drag({40, 50}, {45, 52});
    RunIdlePeriod();
    EXPECT_EQ(StatusText(window->Zoom().StatusLabels().selectionLabel), "Rectangle 25,32 - 65,72");
    m.Click({200, 200});  // nothing there: no selection
    RunIdlePeriod();
    EXPECT_EQ(StatusText(window->Zoom().StatusLabels().selectionLabel), "");
}

// The tolerances stay in screen pixels: at 400% one picture pixel (4 screen
// pixels) inside a corner is too far to grab it and the press moves the
// rectangle whole (at 100% it would grab the corner); at 25% eight picture
// pixels (2 screen pixels) inside grab it.
TEST_F(WindowZoomTest, HandleToleranceStaysTheSameOnTheScreen) {
    const HotSpot rect = MakeRect(10, 10, 62, 42);
    StartWith({rect});
    const PictureMouse m{Box()};
    m.Click({30, 30});  // selects it
    window->Zoom().SetZoomFactor(4);
    m.Drag({61, 41}, {65, 45});
    EXPECT_EQ(Doc().HotSpots.at(0).Coords, MakeRect(14, 14, 66, 46).Coords);  // moved whole
    window->Zoom().SetZoomFactor(0.25);
    m.Drag({58, 38}, {78, 58});  // 8 pixels inside the corner (66, 46)
    EXPECT_EQ(Doc().HotSpots.at(0).Coords, MakeRect(14, 14, 78, 58).Coords);  // the corner goes to the mouse
}

// The same gestures at the same picture points give the same map at every
// zoom, and the saved files are the same byte for byte.
TEST_F(WindowZoomTest, TheToolsAtEveryZoomSaveTheMapTheyDoAt100Percent) {
    StartWith({});
    const std::vector<std::pair<int, QString>> zooms = {
        {kActualSizeStep, "actual.map"}, {kQuarter, "quarter.map"}, {kFourfold, "fourfold.map"}};
    for (const auto& [step, file] : zooms) {
        QTest::mouseClick(C().newMapButton, Qt::LeftButton);
        ASSERT_TRUE(Doc().HotSpots.empty());
        Box()->SetZoomStep(step);
        DrawTheSession();
        SaveAsFile(file);
    }
    const std::string atActualSize = ReadBytes(Path("actual.map"));
    ASSERT_FALSE(atActualSize.empty());
    // The session left three HotSpots: the rectangle, the circle and the
    // polygon, reshaped.
    EXPECT_EQ(std::count(atActualSize.begin(), atActualSize.end(), '\n'), 3) << atActualSize;
    EXPECT_EQ(ReadBytes(Path("quarter.map")), atActualSize);
    EXPECT_EQ(ReadBytes(Path("fourfold.map")), atActualSize);
    EXPECT_TRUE(prompts->errors.empty());
}

}  // namespace
}  // namespace quorvel::testsupport
