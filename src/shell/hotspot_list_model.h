// HotSpotListModel, the rows of the HotSpot list: one row per HotSpot of the
// map in z-order, front first, each with its kind's icon, its URL, its title
// and its alt text. The rows are computed from the map when a view asks for them; the model
// keeps no copy of the table.
//
// The model follows the document: at each change it announces, Sync() brings
// the views in step with the map. It compares only the rows a view has asked
// for since (the rows on the screen), so a map of any size costs it next to
// nothing.
#pragma once

#include <QAbstractListModel>
#include <QIcon>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>

#include "editing/document/map_document.h"
#include "editing/map_model.h"

namespace quorvel {

class HotSpotListModel : public QAbstractListModel {
    Q_OBJECT
public:
    explicit HotSpotListModel(const MapDocument& document, QObject* parent = nullptr);

    // Moves the HotSpot at `from` so that it ends at `to` in the z-order, as
    // one change of the map. Set by the window; a drag of a row runs it.
    std::function<void(int from, int to)> reorder;

    // Brings the rows in step with the map.
    void Sync();
    // Sync is moving rows: a view's selection that moves with them is none of
    // the user's doing.
    bool Syncing() const { return syncing_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    Qt::DropActions supportedDropActions() const override;
    Qt::DropActions supportedDragActions() const override;
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QModelIndexList& indexes) const override;
    bool canDropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                         const QModelIndex& parent) const override;
    bool dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                      const QModelIndex& parent) override;
    // A row moved within the list: `destinationChild` is the row it goes
    // before, counted before the move.
    bool moveRows(const QModelIndex& sourceParent, int sourceRow, int count, const QModelIndex& destinationParent,
                  int destinationChild) override;

    // The text a row shows for a HotSpot: its URL, then its title (when it has
    // one that is not empty), then its alt text, apart by dashes.
    static QString RowText(const HotSpot& hotSpot);
    // What a screen reader says of a row: the kind, the URL, the title, the alt text.
    static QString AccessibleRowText(const HotSpot& hotSpot);
    // The row's tool tip: the kind, then each text with its name.
    static QString ToolTipText(const HotSpot& hotSpot);

private:
    // What a row showed when a view last asked for it.
    struct ShownRow {
        HotSpotKind kind;
        std::string url;
        std::optional<std::string> alt;
        std::string title;
    };
    bool MoveRowBefore(int from, int before);
    const HotSpot* At(int row) const;

    const MapModel& doc_;
    int rows_ = 0;  // the row count the views know
    bool syncing_ = false;
    mutable std::unordered_map<int, ShownRow> shown_;
    QIcon polygonIcon_;
    QIcon rectangleIcon_;
    QIcon circleIcon_;
};

}  // namespace quorvel
