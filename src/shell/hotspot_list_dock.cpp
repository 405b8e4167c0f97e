#include "shell/hotspot_list_dock.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QListView>

#include "editing/document/map_document.h"
#include "shell/hotspot_list_model.h"

namespace quorvel {

HotSpotListDock::HotSpotListDock(HotSpotListModel* model, const MapDocument* document, QWidget* parent)
    : QDockWidget(tr("HotSpot List"), parent), model_(model), document_(document), view_(new QListView(this)) {
    setObjectName("hotSpotListDock");
    view_->setObjectName("hotSpotList");
    // Every row is one line of the same height, so a view of tens of
    // thousands of rows lays out and scrolls without measuring them.
    view_->setUniformItemSizes(true);
    view_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // A drag within the list moves its row through the model's moveRows; a
    // drop from elsewhere carrying a row goes through its dropMimeData.
    view_->setDragDropMode(QAbstractItemView::DragDrop);
    view_->setDefaultDropAction(Qt::MoveAction);
    view_->setDropIndicatorShown(true);
    view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view_->setTextElideMode(Qt::ElideRight);
    view_->setModel(model);
    view_->installEventFilter(this);
    setWidget(view_);
    connect(view_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &HotSpotListDock::onSelectionChanged);
    // A click on the row already selected chooses it again, which brings its
    // HotSpot back into view.
    connect(view_, &QListView::clicked, this, [this](const QModelIndex& index) {
        const bool reported = reportedByClick_;
        reportedByClick_ = false;
        if (!reported && index.isValid()) emit rowChosen(index.row());
    });
    // A drag that moved rows leaves the view's own selection on the old row;
    // the document's next announcement shows the map's selection again.
    connect(document_, &MapDocument::announced, this, &HotSpotListDock::ShowDocument);
}

void HotSpotListDock::ShowDocument() {
    const MapModel& map = document_->Model();
    if (map.SelectedHotSpot.Count() <= 1) {
        ShowMap(map.HasSelection() ? map.SelectedHotSpot.Current() : -1);
        return;
    }
    showingSelection_ = true;
    model_->Sync();
    ShowSelectedRows(map.SelectedHotSpot.Members(), map.SelectedHotSpot.Current());
    showingSelection_ = false;
}

// Runs of neighbouring rows go in as one range each: Select All of a large map
// is one range.
void HotSpotListDock::ShowSelectedRows(const std::vector<int>& rows, int current) {
    QItemSelection wanted;
    const int count = view_->model()->rowCount();
    for (std::size_t k = 0; k < rows.size();) {
        std::size_t end = k;
        while (end + 1 < rows.size() && rows[end + 1] == rows[end] + 1) ++end;
        if (rows[end] < count)
            wanted.select(view_->model()->index(rows[k], 0), view_->model()->index(rows[end], 0));
        k = end + 1;
    }
    QItemSelectionModel* selection = view_->selectionModel();
    if (selection->selection() == wanted && selection->currentIndex().row() == current) return;
    selection->select(wanted, QItemSelectionModel::ClearAndSelect);
    selection->setCurrentIndex(view_->model()->index(current, 0), QItemSelectionModel::NoUpdate);
}

int HotSpotListDock::SelectedRow() const {
    const QModelIndexList rows = view_->selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.front().row();
}

void HotSpotListDock::ShowMap(int selectedRow) {
    showingSelection_ = true;
    model_->Sync();
    ShowSelectedRow(selectedRow);
    showingSelection_ = false;
}

void HotSpotListDock::ShowSelectedRow(int row) {
    const bool single = view_->selectionModel()->selectedRows().size() <= 1;
    if (single && row == SelectedRow() && (row < 0 || view_->currentIndex().row() == row)) return;
    QItemSelectionModel* selection = view_->selectionModel();
    if (row < 0) {
        selection->clear();
    } else {
        const QModelIndex index = view_->model()->index(row, 0);
        selection->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
        view_->scrollTo(index);
    }
}

void HotSpotListDock::onSelectionChanged() {
    if (showingSelection_ || model_->Syncing()) return;
    const QModelIndexList chosen = view_->selectionModel()->selectedRows();
    if (chosen.size() > 1) {
        std::vector<int> rows;
        rows.reserve(static_cast<std::size_t>(chosen.size()));
        for (const QModelIndex& index : chosen) rows.push_back(index.row());
        reportedByClick_ = QGuiApplication::mouseButtons() != Qt::NoButton;
        emit rowsChosen(rows, view_->currentIndex().row());
        return;
    }
    const int row = SelectedRow();
    if (row < 0) return;
    reportedByClick_ = QGuiApplication::mouseButtons() != Qt::NoButton;
    emit rowChosen(row);
}

bool HotSpotListDock::eventFilter(QObject* watched, QEvent* event) {
    if (watched == view_ && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Delete && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            emit deleteRequested();
            return true;
        }
    }
    return QDockWidget::eventFilter(watched, event);
}

}  // namespace quorvel
