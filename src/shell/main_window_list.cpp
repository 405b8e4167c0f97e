// The main window's HotSpot list: the panel beside the drawing area, kept in
// step with the map after each redraw and between messages; a row chosen
// there selects its HotSpot, a row dragged there reorders the z-order, and
// Delete there removes the selected HotSpot.
#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QScrollArea>
#include <algorithm>

#include "editing/hotspot_shapes.h"
#include "editing/map_canvas.h"
#include "editing/undo/map_commands.h"
#include "shell/check_findings_dock.h"
#include "shell/command_rules.h"
#include "shell/hotspot_list_dock.h"
#include "shell/hotspot_list_model.h"
#include "shell/edit_menu_commands.h"
#include "shell/main_window.h"
#include "shell/selection_commands.h"

namespace quorvel {
namespace {

// The width the list opens with beside the drawing area.
constexpr int kListWidth = 220;
// Room left around a HotSpot scrolled into view, in pixels.
constexpr int kScrollMargin = 20;

// The picture pixels a HotSpot covers.
QRect HotSpotBounds(const HotSpot& h) {
    if (h.Kind == HotSpotKind::Circle) {
        const int r = DrawnCircleRadius(h);
        return QRect(QPoint(h.Value(0) - r, h.Value(1) - r), QPoint(h.Value(0) + r, h.Value(1) + r));
    }
    std::vector<QPoint> points = h.Kind == HotSpotKind::Polygon
                                     ? PolygonVertexPoints(h)
                                     : std::vector<QPoint>{{h.Value(0), h.Value(1)}, {h.Value(2), h.Value(3)}};
    if (points.empty()) return {};
    QRect box(points.front(), points.front());
    for (const QPoint& p : points) box |= QRect(p, p);
    return box;
}

}  // namespace

void MainWindow::CreateHotSpotList() {
    hotSpotListModel_ = new HotSpotListModel(document_, this);
    hotSpotListModel_->reorder = [this](int from, int to) { ReorderHotSpot(from, to); };
    hotSpotListDock_ = new HotSpotListDock(hotSpotListModel_, &document_, this);
    addDockWidget(Qt::RightDockWidgetArea, hotSpotListDock_);
    resizeDocks({hotSpotListDock_}, {kListWidth}, Qt::Horizontal);
    connect(hotSpotListDock_, &HotSpotListDock::rowChosen, this, &MainWindow::onHotSpotRowChosen);
    connect(hotSpotListDock_, &HotSpotListDock::deleteRequested, this, &MainWindow::onDeleteFromList);
    connect(hotSpotListDock_, &HotSpotListDock::rowsChosen, selectionCommands_, &SelectionCommands::onRowsChosen);
}

void MainWindow::ConnectViewMenu() {
    connect(menu_.viewMenu, &QMenu::aboutToShow, this, [this] {
        menu_.hotSpotListAction->setChecked(!hotSpotListDock_->isHidden());
        menu_.checkFindingsAction->setChecked(!checkFindingsDock_->isHidden());
    });
    connect(menu_.hotSpotListAction, &QAction::triggered, this,
            [this](bool checked) { hotSpotListDock_->setVisible(checked); });
    connect(menu_.checkFindingsAction, &QAction::triggered, this,
            [this](bool checked) { checkFindingsDock_->setVisible(checked); });
}

void MainWindow::SyncHotSpotList() { hotSpotListDock_->ShowDocument(); }

// As a click on the HotSpot selects it, but the keyboard stays in the list so
// that the user can go on through it with the arrow keys.
void MainWindow::onHotSpotRowChosen(int row) {
    FinishPendingToolEdit();
    if (row < 0 || row > doc_.LastHotSpot()) return;
    document_.Select(row);
    ScrollHotSpotIntoView(row);
}

// The HotSpot's box in the canvas's pixels at the zoom, with room around it.
void MainWindow::ScrollHotSpotIntoView(int row) {
    const QRect box = HotSpotBounds(doc_.HotSpots[static_cast<std::size_t>(row)]);
    if (box.isNull()) return;
    const QRect shown(controls_.canvas->ToCanvas(box.topLeft()), controls_.canvas->ToCanvas(box.bottomRight()));
    const QPoint centre = shown.normalized().center();
    controls_.drawingScrollArea->ensureVisible(centre.x(), centre.y(), shown.normalized().width() / 2 + kScrollMargin,
                                               shown.normalized().height() / 2 + kScrollMargin);
}

void MainWindow::onDeleteFromList() {
    if (EditMenuRule(doc_, edit_->Clipboard()).del) edit_->onDelete();
}

// The one place a row's drag changes the map: one step of the history, the
// moved HotSpot selected at its new place.
void MainWindow::ReorderHotSpot(int from, int to) {
    FinishPendingToolEdit();
    const int last = doc_.LastHotSpot();
    if (from < 0 || from > last || to < 0 || to > last || from == to) return;
    ApplyStep(new MoveInZOrderCommand(doc_, from, to, tr("Reorder")));
}

}  // namespace quorvel
