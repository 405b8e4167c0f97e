// Selecting several HotSpots and dragging handles through the real drawing
// area, at 25%, 100% and 400%: the mouse events carry their modifier keys to
// the Move/Edit tool, and the shown image carries the handles.
#include <QAction>
#include <QColorDialog>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <QTest>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editing/hit_testing.h"
#include "editing/map_canvas.h"
#include "editing/selection_handles.h"
#include "map_window_fixture.h"
#include "shell/preferences_dialog.h"

namespace quorvel::testsupport {
namespace {

using testing::MakeCircle;
using testing::MakePolygon;
using testing::MakeRect;
using Members = std::vector<int>;

// The mouse at picture points, with modifier keys.
struct PictureMouse {
    MapCanvas* box;

    QPoint At(QPoint p) const { return box->ToCanvas(p); }
    void Press(QPoint p, Qt::KeyboardModifiers m = {}) const { QTest::mousePress(box, Qt::LeftButton, m, At(p)); }
    void Release(QPoint p, Qt::KeyboardModifiers m = {}) const { QTest::mouseRelease(box, Qt::LeftButton, m, At(p)); }
    void MoveTo(QPoint p, Qt::KeyboardModifiers m = {}) const {
        // QTest::mouseMove carries no modifiers; the event does.
        QMouseEvent move(QEvent::MouseMove, QPointF(At(p)), box->mapToGlobal(QPointF(At(p))), Qt::NoButton,
                         QGuiApplication::mouseButtons(), m);
        QApplication::sendEvent(box, &move);
    }
    void Click(QPoint p, Qt::KeyboardModifiers m = {}) const {
        Press(p, m);
        Release(p, m);
    }
    void Drag(QPoint from, QPoint to, Qt::KeyboardModifiers atPress = {}, Qt::KeyboardModifiers atRelease = {}) const {
        Press(from, atPress);
        MoveTo((from + to) / 2, atPress);
        MoveTo(to, atRelease);
        Release(to, atRelease);
    }
};

struct Zoom {
    const char* name;
    int step;
};

class WindowSelectionTest : public MapWindowTest, public ::testing::WithParamInterface<Zoom> {
protected:
    void SetUp() override {
        MapWindowTest::SetUp();
        StartWith({MakeRect(10, 10, 90, 70, "a"), MakeRect(130, 10, 210, 70, "b"), MakeCircle(60, 170, 90, 170, "c"),
                   MakePolygon({{140, 120}, {220, 120}, {180, 200}}, "d")});
        Box()->SetZoomStep(GetParam().step);
        before = Doc().HotSpots;
    }
    const Members& Selected() { return Doc().SelectedHotSpot.Members(); }
    PictureMouse Mouse() { return PictureMouse{Box()}; }

    std::vector<HotSpot> before;
};

TEST_P(WindowSelectionTest, ClickShiftClickAndCtrlClickSelect) {
    const PictureMouse m = Mouse();
    m.Click({50, 40});
    EXPECT_EQ(Selected(), (Members{0}));
    m.Click({170, 40}, Qt::ShiftModifier);
    EXPECT_EQ(Selected(), (Members{0, 1}));
    m.Click({180, 150}, Qt::ControlModifier);
    EXPECT_EQ(Selected(), (Members{0, 1, 3}));
    m.Click({170, 40}, Qt::ControlModifier);  // out again
    EXPECT_EQ(Selected(), (Members{0, 3}));
    m.Click({60, 170});  // a plain click: that one alone
    EXPECT_EQ(Selected(), (Members{2}));
    EXPECT_EQ(Doc().HotSpots, before);
    EXPECT_FALSE(Doc().MapModified);
}

TEST_P(WindowSelectionTest, TheBandSelectsWhatItTouchesOrWithAltWhatItEncloses) {
    const PictureMouse m = Mouse();
    m.Drag({110, 130}, {150, 30});  // touches rectangle 1 and the triangle's top edge
    EXPECT_EQ(Selected(), (Members{1, 3}));
    m.Drag({110, 100}, {230, 0}, {}, Qt::AltModifier);  // encloses rectangle 1 alone
    EXPECT_EQ(Selected(), (Members{1}));
    m.Drag({110, 230}, {20, 110}, Qt::ShiftModifier);  // adds the circle
    EXPECT_EQ(Selected(), (Members{1, 2}));
    EXPECT_EQ(Doc().HotSpots, before);
    // The band is gone from the drawing area.
    const QImage shown = Box()->ShownImage();
    window->RebuildBuffer();
    EXPECT_TRUE(shown == Box()->ShownImage());
}

TEST_P(WindowSelectionTest, DraggingSeveralIsOneStepThatUndoRestores) {
    const PictureMouse m = Mouse();
    m.Click({50, 40});
    m.Click({60, 170}, Qt::ShiftModifier);
    m.Drag({60, 160}, {80, 168});  // by (20, 8)
    EXPECT_EQ(Doc().HotSpots[0], MakeRect(30, 18, 110, 78, "a"));
    EXPECT_EQ(Doc().HotSpots[2], MakeCircle(80, 178, 110, 178, "c"));
    EXPECT_EQ(Doc().HotSpots[1], before[1]);
    EXPECT_EQ(Selected(), (Members{0, 2}));
    EXPECT_TRUE(Doc().MapModified);
    ASSERT_TRUE(M().undoAction->isEnabled());
    M().undoAction->trigger();
    EXPECT_EQ(Doc().HotSpots, before);
    EXPECT_EQ(Selected(), (Members{0, 2}));
    EXPECT_FALSE(M().undoAction->isEnabled());  // it was one step
    M().redoAction->trigger();
    EXPECT_EQ(Doc().HotSpots[0], MakeRect(30, 18, 110, 78, "a"));
    EXPECT_EQ(Doc().HotSpots[2], MakeCircle(80, 178, 110, 178, "c"));
}

TEST_P(WindowSelectionTest, EscapeDuringTheDragPutsThemBack) {
    const PictureMouse m = Mouse();
    m.Click({50, 40});
    m.Click({170, 40}, Qt::ControlModifier);
    m.Press({50, 40});
    m.MoveTo({70, 60});
    QTest::keyClick(Box(), Qt::Key_Escape);
    m.Release({70, 60});
    EXPECT_EQ(Doc().HotSpots, before);
    EXPECT_EQ(Selected(), (Members{0, 1}));
    EXPECT_FALSE(M().undoAction->isEnabled());
}

// A press a pixel right of and two above a handle's screen pixel grabs it at
// every zoom (at 400% still on the handle's own picture pixel, which the
// drawn square overlaps by a row and a column). The points dragged to are
// picture points that a screen pixel shows at 25% too (2 more than a
// multiple of 4).
TEST_P(WindowSelectionTest, EveryKindOfHandleIsDraggedFromAScreenPixelOffIt) {
    const PictureMouse m = Mouse();
    const auto dragHandle = [&](QPoint handle, QPoint to) {
        const QPoint off = Box()->ToCanvas(handle) + QPoint(1, -2);
        QTest::mousePress(Box(), Qt::LeftButton, {}, off);
        ASSERT_TRUE(window->Tools().State().HandleDrag) << handle.x() << "," << handle.y();
        m.MoveTo(to);
        m.Release(to);
    };
    m.Click({50, 40});
    dragHandle({90, 40}, {102, 22});  // the right edge's middle: x alone
    EXPECT_EQ(Doc().HotSpots[0], MakeRect(10, 10, 102, 70, "a"));
    dragHandle({10, 10}, {2, 6});  // a corner
    EXPECT_EQ(Doc().HotSpots[0], MakeRect(2, 6, 102, 70, "a"));
    m.Click({60, 170});
    dragHandle({60, 140}, {58, 118});  // the circle's top
    EXPECT_EQ(Doc().HotSpots[2], MakeCircle(60, 170, 58, 118, "c"));
    m.Click({180, 140});
    dragHandle({220, 120}, {226, 114});  // a vertex
    EXPECT_EQ(Doc().HotSpots[3], MakePolygon({{140, 120}, {226, 114}, {180, 200}}, "d"));
}

// The shown image has a handle of 5 x 5 screen pixels, light in a dark
// border, on each handle point of every selected HotSpot.
TEST_P(WindowSelectionTest, TheHandlesAreDrawnAtTheSameSizeOnTheScreen) {
    const PictureMouse m = Mouse();
    m.Click({50, 40});
    m.Click({180, 140}, Qt::ShiftModifier);
    const QImage& shown = Box()->ShownImage();
    const QPoint origin = Box()->ShownArea().topLeft();
    const auto pixel = [&](QPoint canvasPoint) { return shown.pixel(canvasPoint - origin) & 0xffffffu; };
    for (int i : {0, 3})
        for (const HandlePoint& h : HandlePoints(Doc().HotSpots[static_cast<std::size_t>(i)])) {
            const QPoint at = Box()->ToCanvas(QPoint(h.x, h.y));
            if (!Box()->ShownArea().adjusted(2, 2, -2, -2).contains(at)) continue;  // out of view
            EXPECT_EQ(pixel(at), kHandleLight & 0xffffffu) << h.x << "," << h.y;
            EXPECT_EQ(pixel(at + QPoint(1, 1)), kHandleLight & 0xffffffu);
            EXPECT_EQ(pixel(at + QPoint(2, 0)), kHandleDark & 0xffffffu);
            EXPECT_EQ(pixel(at + QPoint(-2, -2)), kHandleDark & 0xffffffu);
        }
    // The unselected rectangle's corner shows no handle.
    const QPoint corner = Box()->ToCanvas(QPoint(130, 10));
    EXPECT_NE(pixel(corner), kHandleLight & 0xffffffu);
}

INSTANTIATE_TEST_SUITE_P(Zooms, WindowSelectionTest,
                         ::testing::Values(Zoom{"Zoom25", 1}, Zoom{"Zoom100", kActualSizeStep}, Zoom{"Zoom400", 9}),
                         [](const auto& info) { return std::string(info.param.name); });

// View > Preferences: the outline colour chosen recolours the drawing area,
// goes into the profile, and a window made afterwards starts with it.
class WindowPreferencesTest : public MapWindowTest {};

TEST_F(WindowPreferencesTest, TheOutlineColourChosenIsShownAndKept) {
    StartWith({MakeRect(10, 10, 90, 70, "a")});
    QAction* item = window->findChild<QAction*>("preferencesAction");
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(window->Menu().viewMenu->actions().contains(item));
    QTimer::singleShot(0, window.get(), [] {
        auto* dialog = qobject_cast<PreferencesDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        QTimer::singleShot(0, dialog, [] {
            auto* colours = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(colours, nullptr);
            colours->setCurrentColor(QColor(255, 255, 0));
            colours->accept();
        });
        QTest::mouseClick(dialog->ColourButton(), Qt::LeftButton);
        dialog->accept();
    });
    item->trigger();
    const QRgb yellow = qRgb(255, 255, 0);
    const QRgb under = Box()->Picture().pixel(50, 10);
    EXPECT_EQ(Box()->GBuffer().pixel(50, 10) & 0xffffffu, (yellow | ~under) & 0xffffffu);
    EXPECT_TRUE(prompts->errors.empty());

    // The next window reads it from the profile.
    window.reset();
    window = std::make_unique<TestWindow>(std::make_unique<ScriptedPrompts>());
    EXPECT_EQ(window->Controls().canvas->OutlineColour(), QColor(255, 255, 0));
}

}  // namespace
}  // namespace quorvel::testsupport
