// The main window with a map open on a 240 x 240 picture, and the mouse on its
// paint box, for the tests that draw and select through the real widgets.
#pragma once

#include <QToolButton>
#include <string>
#include <vector>

#include "editing/editing_state.h"
#include "editing/map_canvas.h"
#include "editing/tool_test_support.h"
#include "main_window_fixture.h"

namespace quorvel::testsupport {

// The mouse on the paint box. QTest sends a move with the buttons it holds
// pressed; a move with no button held goes through the platform's cursor, so
// it reaches the paint box only by its mouse tracking. QTest takes the point
// (0, 0) for the widget's centre, so no gesture here uses it.
struct CanvasMouse {
    QWidget* box;

    void Press(QPoint p, Qt::MouseButton button = Qt::LeftButton) const { QTest::mousePress(box, button, {}, p); }
    void Release(QPoint p, Qt::MouseButton button = Qt::LeftButton) const { QTest::mouseRelease(box, button, {}, p); }
    void MoveTo(QPoint p) const { QTest::mouseMove(box, p); }
    void Click(QPoint p, Qt::MouseButton button = Qt::LeftButton) const {
        Press(p, button);
        Release(p, button);
    }
    void RightClick(QPoint p) const { Click(p, Qt::RightButton); }
    // As the platform delivers it: press, release, double click, release.
    void DoubleClick(QPoint p) const {
        Click(p);
        QTest::mouseDClick(box, Qt::LeftButton, {}, p);
        Release(p);
    }
    // Press, two moves on the way, release where the last move ended.
    void Drag(QPoint from, QPoint to) const {
        MoveTo(from);
        Press(from);
        MoveTo((from + to) / 2);
        MoveTo(to);
        Release(to);
    }
};

// A HotSpot as the map means it: kind, the values in use and the URL (values
// beyond a polygon's last one are left out).
inline std::string Describe(const HotSpot& h) {
    std::string text(1, static_cast<char>(h.Kind));
    const int last = h.Kind == HotSpotKind::Polygon ? h.LastCoord : 3;
    for (int i = 0; i <= last; ++i) text += (i % 2 ? "," : " ") + std::to_string(h.Value(static_cast<std::size_t>(i)));
    return text + " " + h.URL;
}

inline std::vector<std::string> Shapes(const std::vector<HotSpot>& table) {
    std::vector<std::string> shapes;
    for (const HotSpot& h : table) shapes.push_back(Describe(h));
    return shapes;
}

class MapWindowTest : public MainWindowTest {
protected:
    // A 240 x 240 picture under a new map holding `hotSpots`, none selected,
    // no unsaved changes.
    void StartWith(const std::vector<HotSpot>& hotSpots) {
        StartWithMap(QSize(240, 240));
        // With hints on, each tool chosen would bring the hints window to the
        // front and take the keyboard from the URL fields.
        window->Help().ShowHints = false;
        for (const HotSpot& h : hotSpots) ASSERT_TRUE(Doc().AppendHotSpot(h));
        Doc().SelectedHotSpot = kNoSelection;
        Doc().MapModified = false;
        window->RebuildBuffer();
        RunIdlePeriod();
    }

    // The tool's button on the palette.
    void Choose(Tool tool) { QTest::mouseClick(C().toolButtons().at(static_cast<std::size_t>(tool)), Qt::LeftButton); }

    MapCanvas* Box() { return C().canvas; }
    CanvasMouse Mouse() { return CanvasMouse{C().canvas}; }
    int Selected() { return Doc().HasSelection() ? Doc().SelectedHotSpot : -1; }
};

}  // namespace quorvel::testsupport
