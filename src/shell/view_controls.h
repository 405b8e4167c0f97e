// The main window's controls for the view of the drawing area: the status
// bar's labels (the zoom, the picture pixel under the cursor, the selected
// HotSpot's geometry and the encoding of the map's page), and the Ctrl+wheel that zooms around the cursor.
#pragma once

#include <QObject>
#include <QPoint>
#include <functional>

class QLabel;
class QStatusBar;

namespace quorvel {

struct ViewStatusBar {
    QLabel* zoomLabel = nullptr;
    QLabel* cursorLabel = nullptr;
    QLabel* selectionLabel = nullptr;
    QLabel* encodingLabel = nullptr;  // the encoding of the page the map is in
};

ViewStatusBar BuildViewStatusBar(QStatusBar* bar);

// Watches the drawing area's viewport and the paint box in it for the wheel
// turned with Ctrl held: each notch (a high-resolution wheel's small turns
// added up) is a step in (away from the user) or out, at the point under the
// cursor. Other wheel turns scroll as usual.
class ZoomWheel : public QObject {
public:
    // `zoom` gets the steps, positive inwards, and the cursor's point in the
    // viewport.
    ZoomWheel(QWidget* viewport, QWidget* paintBox, std::function<void(int steps, QPoint at)> zoom);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* viewport_;
    std::function<void(int, QPoint)> zoom_;
    int turned_ = 0;  // eighths of a degree not yet a whole notch
};

}  // namespace quorvel
