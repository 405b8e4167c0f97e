/*
 * Turns what the user does in the HotSpot list into calls on the document and on the functions the
 * host supplies. A single row selects and scrolls, several rows go straight to the selection
 * commands, and a drag comes back through the model's reorder callback. Both row handlers finish
 * any gesture under way before they look at the map.
 */
#include "shell/hotspot_list_commands.h"

#include <QScrollArea>
#include <algorithm>

#include "editing/hotspot_shapes.h"
#include "editing/map_canvas.h"
#include "editing/undo/map_commands.h"
#include "editing/document/map_document.h"
#include "shell/hotspot_list_dock.h"
#include "shell/hotspot_list_model.h"
#include "shell/selection_commands.h"

namespace quorvel {
namespace {

// Room left around a HotSpot scrolled into view, in pixels.
constexpr int kScrollMargin = 20;

// The picture pixels a HotSpot covers.
QRect HotSpotBounds(const HotSpot& h) {
    if (h.Kind == HotSpotKind::Circle) {
        const int r = DrawnCircleRadius(h);
        // Both corners count as inside: centre (50, 40) with radius 10 gives (40, 30) to (60, 50),
        // 21 pixels each way.
        return QRect(QPoint(h.Value(0) - r, h.Value(1) - r), QPoint(h.Value(0) + r, h.Value(1) + r));
    }
    std::vector<QPoint> points = h.Kind == HotSpotKind::Polygon
                                     ? PolygonVertexPoints(h)
                                     : std::vector<QPoint>{{h.Value(0), h.Value(1)}, {h.Value(2), h.Value(3)}};
    if (points.empty()) return {};
    QRect box(points.front(), points.front());
    // Uniting one-pixel boxes makes the order of the corners irrelevant: (30, 40) and (10, 20)
    // give the box from (10, 20) to (30, 40).
    for (const QPoint& p : points) box |= QRect(p, p);
    return box;
}

}  // namespace

HotSpotListCommands::HotSpotListCommands(QWidget* window, Host host)
    : QObject(window), host_(std::move(host)) {
    // The model comes first because the dock takes it. The constructor reads host_ from here on,
    // since host has been moved from.
    model_ = new HotSpotListModel(host_.document, this);
    model_->reorder = [this](int from, int to) { ReorderHotSpot(from, to); };
    dock_ = new HotSpotListDock(model_, &host_.document, window);
    connect(dock_, &HotSpotListDock::rowChosen, this, &HotSpotListCommands::onHotSpotRowChosen);
    connect(dock_, &HotSpotListDock::deleteRequested, this, [this] { host_.deleteSelection(); });
    connect(dock_, &HotSpotListDock::rowsChosen, host_.selection, &SelectionCommands::onRowsChosen);
}

void HotSpotListCommands::onHotSpotRowChosen(int row) {
    host_.finishGesture();
    if (row < 0 || row > host_.document.Model().LastHotSpot()) return;
    host_.document.Select(row);
    ScrollHotSpotIntoView(row);
}

// The HotSpot's box in the canvas's pixels at the zoom, with room around it.
void HotSpotListCommands::ScrollHotSpotIntoView(int row) {
    // The row is not checked here; the caller must have done so.
    const QRect box = HotSpotBounds(host_.document.Model().HotSpots[static_cast<std::size_t>(row)]);
    if (box.isNull()) return;
    const QRect shown(host_.canvas->ToCanvas(box.topLeft()), host_.canvas->ToCanvas(box.bottomRight()));
    const QPoint centre = shown.normalized().center();
    // ensureVisible takes a point and margins, so half the box goes into each margin: a box 100
    // wide asks for 50 + 20 = 70 pixels on either side of its centre.
    host_.scrollArea->ensureVisible(centre.x(), centre.y(), shown.normalized().width() / 2 + kScrollMargin,
                                    shown.normalized().height() / 2 + kScrollMargin);
}

// The one place a row's drag changes the map: one step of the history, the
// moved HotSpot selected at its new place.
void HotSpotListCommands::ReorderHotSpot(int from, int to) {
    host_.finishGesture();
    const int last = host_.document.Model().LastHotSpot();
    // A drop on the row's own place stops here, so it adds no step to the history.
    if (from < 0 || from > last || to < 0 || to > last || from == to) return;
    host_.applyStep(new MoveInZOrderCommand(host_.document.Model(), from, to,
                                            tr("Reorder")));
}

}  // namespace quorvel
