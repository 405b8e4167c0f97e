// The Trace tool through the real widgets: its button, menu item and key, the
// options in the status bar, the preview under the pointer, a click per
// region as one undo step each, Shift+click that joins a region to the
// selected polygon, and the map saved after an undo.
#include <QDir>
#include <QDoubleSpinBox>
#include <QPainter>
#include <QSpinBox>
#include <QTest>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editing/map_canvas.h"
// GCC 12 sees the optional picture name of the fixture's scripted Open Image
// answer as maybe uninitialized once this file's start-up is inlined into it;
// it is always initialized (the answers are copied from a list).
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include "map_window_fixture.h"
#pragma GCC diagnostic pop
#include "platform/trace_setting.h"
#include "shell/save_map_dialog.h"
#include "shell/trace_options_bar.h"
#include "support/map_file_steps.h"
#include "support/modal_script.h"

namespace quorvel::testsupport {
namespace {

using testing::ExpectScriptDone;
using testing::ModalScript;
using testing::ReadBytes;
using testing::SaveAs;

class WindowTraceTest : public MapWindowTest {
protected:
    // Three regions on white: a red and a green rectangle side by side, and a
    // blue one apart.
    void StartWithRegions() {
        QImage image(240, 200, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter p(&image);
        p.fillRect(QRect(QPoint(20, 20), QPoint(99, 79)), QColor(200, 30, 40));
        p.fillRect(QRect(QPoint(100, 20), QPoint(159, 79)), QColor(30, 160, 60));
        p.fillRect(QRect(QPoint(40, 120), QPoint(199, 179)), QColor(30, 60, 200));
        p.end();
        const QString path = pictures.filePath("regions.bmp");
        ASSERT_TRUE(image.save(path, "BMP"));
        Start(path);
        ASSERT_TRUE(Doc().MapOpen);
        window->Help().ShowHints = false;
        Choose(Tool::Trace);
    }
    CanvasMouse Mouse() { return CanvasMouse{Box()}; }
    QString Path(const QString& name) const { return QDir(workFolder.path()).filePath(name); }
};

TEST_F(WindowTraceTest, TheButtonMenuItemAndKeyChooseItAndItsOptionsShowMeanwhile) {
    StartWithRegions();
    EXPECT_EQ(window->TraceOptions()->Settings(), TraceSettings{});  // the defaults, unrounded
    EXPECT_EQ(window->Tools().GetTraceSettings(), TraceSettings{});
    EXPECT_EQ(window->ActiveTool(), static_cast<int>(Tool::Trace));
    EXPECT_TRUE(M().traceAction->isChecked());
    EXPECT_EQ(C().traceToolButton->toolTip(), "Trace Region");
    EXPECT_TRUE(window->TraceOptions()->isVisible());
    Choose(Tool::MoveEdit);
    EXPECT_FALSE(window->TraceOptions()->isVisible());
    EXPECT_EQ(M().traceAction->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_T));
    M().traceAction->trigger();
    EXPECT_EQ(window->ActiveTool(), static_cast<int>(Tool::Trace));
    EXPECT_TRUE(C().traceToolButton->isChecked());
}

TEST_F(WindowTraceTest, TheRegionUnderThePointerIsPreviewedAndTheClickWipesThePreview) {
    StartWithRegions();
    const QImage bare = Box()->ShownImage();
    Mouse().MoveTo({50, 50});
    const QImage previewed = Box()->ShownImage();
    EXPECT_FALSE(previewed == bare) << "no outline under the pointer";
    EXPECT_TRUE(previewed.pixel(20, 50) != bare.pixel(20, 50)) << "the outline is not on the region's edge";
    EXPECT_TRUE(previewed.pixel(60, 50) == bare.pixel(60, 50));
    Mouse().MoveTo({60, 60});  // the same region: the same preview
    EXPECT_TRUE(Box()->ShownImage() == previewed);
    Mouse().Click({60, 60});
    ASSERT_EQ(Doc().HotSpots.size(), 1u);
    const QImage shown = Box()->ShownImage();
    window->RebuildBuffer();
    EXPECT_TRUE(shown == Box()->ShownImage()) << "a preview stroke is left on the paint box";
}

// Two regions traced, the second undone, the map saved: it holds the first.
TEST_F(WindowTraceTest, TwoRegionsTracedOneUndoneAndTheSavedMapHoldsTheOther) {
    StartWithRegions();
    Mouse().Click({50, 50});
    QTest::keyClicks(C().hotSpotUrlField, "red.htm");
    Mouse().Click({100, 150});
    ASSERT_EQ(Doc().HotSpots.size(), 2u);
    EXPECT_EQ(Describe(Doc().HotSpots[0]), "p 20,20 99,20 99,79 20,79 red.htm");
    EXPECT_EQ(Describe(Doc().HotSpots[1]), "p 40,120 199,120 199,179 40,179 ");
    EXPECT_EQ(M().undoAction->text(), "&Undo Trace Region");
    ClickMenuItem(M().editMenu, M().undoAction);
    ASSERT_EQ(Doc().HotSpots.size(), 1u);
    ModalScript saving;
    SaveAs(saving, "traced.map", SaveMapDialog::kNcsa);
    ClickMenuItem(M().fileMenu, M().saveMapAsAction);
    ExpectScriptDone(saving);
    EXPECT_EQ(ReadBytes(Path("traced.map")), "poly red.htm 20,20 99,20 99,79 20,79 \r\n");
}

TEST_F(WindowTraceTest, ShiftClickJoinsTheRegionToTheSelectedPolygonInOneUndoStep) {
    StartWithRegions();
    Mouse().Click({50, 50});
    QTest::mouseClick(Box(), Qt::LeftButton, Qt::ShiftModifier, {120, 50});
    ASSERT_EQ(Doc().HotSpots.size(), 1u);
    EXPECT_EQ(Describe(Doc().HotSpots[0]), "p 20,20 159,20 159,79 20,79 ");
    EXPECT_EQ(M().undoAction->text(), "&Undo Add Region");
    ClickMenuItem(M().editMenu, M().undoAction);
    EXPECT_EQ(Describe(Doc().HotSpots[0]), "p 20,20 99,20 99,79 20,79 ");
}

// The tolerance decides how far the region reaches: with 255 every colour
// belongs, so the click takes the whole picture.
TEST_F(WindowTraceTest, TheOptionsReachTheToolAndAreKeptInTheProfile) {
    StartWithRegions();
    window->TraceOptions()->ToleranceBox()->setValue(255);
    window->TraceOptions()->SimplifyBox()->setValue(2.5);
    Mouse().Click({50, 50});
    ASSERT_EQ(Doc().HotSpots.size(), 1u);
    EXPECT_EQ(Describe(Doc().HotSpots[0]), "p 0,0 239,0 239,199 0,199 ");
    Doc().MapModified = false;
    window->close();
    const TraceSettingRead kept = ReadTraceSetting();
    EXPECT_TRUE(kept.error.isEmpty()) << kept.error.toStdString();
    EXPECT_EQ(kept.settings, (TraceSettings{255, 2.5}));
}

}  // namespace
}  // namespace quorvel::testsupport
