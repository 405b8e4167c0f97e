#include "shell/hotspot_list_model.h"

#include <QCoreApplication>
#include <QMimeData>
#include <QScopedValueRollback>
#include <vector>

#include "editing/area_attributes.h"
#include "shell/glyphs.h"

namespace quorvel {
namespace {

// A dragged row carries its number; rows are dropped only within the list.
const QString kRowMimeType = QStringLiteral("application/x-quorvel-hotspot-row");

// Past this many rows asked for, the record of what was shown is started
// afresh (a view shows a few dozen rows at a time).
constexpr std::size_t kMaxShownRows = 1024;

// A title worth showing: an empty one says nothing.
const std::string* ShownTitle(const HotSpot& hotSpot) {
    const AreaAttribute* title = FindAttribute(hotSpot, "title");
    return title && !title->Value.empty() ? &title->Value : nullptr;
}

QString KindName(HotSpotKind kind) {
    switch (kind) {
        case HotSpotKind::Polygon: return QCoreApplication::translate("quorvel::HotSpotListModel", "Polygon");
        case HotSpotKind::Rectangle: return QCoreApplication::translate("quorvel::HotSpotListModel", "Rectangle");
        case HotSpotKind::Circle: return QCoreApplication::translate("quorvel::HotSpotListModel", "Circle");
    }
    return QCoreApplication::translate("quorvel::HotSpotListModel", "HotSpot");
}

// The title as a row shows it, for telling whether a row has changed.
std::string TitleOf(const HotSpot& hotSpot) {
    const std::string* title = ShownTitle(hotSpot);
    return title ? *title : std::string();
}

}  // namespace

HotSpotListModel::HotSpotListModel(const MapDocument& document, QObject* parent)
    : QAbstractListModel(parent),
      doc_(document.Model()),
      polygonIcon_(GlyphIcon(Glyph::Polygon)),
      rectangleIcon_(GlyphIcon(Glyph::Rectangle)),
      circleIcon_(GlyphIcon(Glyph::Circle)) {
    rows_ = static_cast<int>(doc_.HotSpots.size());
    connect(&document, &MapDocument::hotSpotsChanged, this, &HotSpotListModel::Sync);
}

const HotSpot* HotSpotListModel::At(int row) const {
    if (row < 0 || row >= static_cast<int>(doc_.HotSpots.size())) return nullptr;
    return &doc_.HotSpots[static_cast<std::size_t>(row)];
}

// The title comes between the URL and the alt text: where areas share a URL
// (a page's many "#"), the title is what tells them apart.
QString HotSpotListModel::RowText(const HotSpot& hotSpot) {
    const QString dash = QStringLiteral("  \u2014  ");
    QString text = QString::fromStdString(hotSpot.URL);
    if (const std::string* title = ShownTitle(hotSpot)) text += dash + QString::fromStdString(*title);
    if (hotSpot.Alt) text += dash + QString::fromStdString(*hotSpot.Alt);
    return text;
}

QString HotSpotListModel::AccessibleRowText(const HotSpot& hotSpot) {
    QString text = tr("%1, URL %2").arg(KindName(hotSpot.Kind), QString::fromStdString(hotSpot.URL));
    if (const std::string* title = ShownTitle(hotSpot)) text += tr(", title %1").arg(QString::fromStdString(*title));
    if (hotSpot.Alt) text += tr(", alt text %1").arg(QString::fromStdString(*hotSpot.Alt));
    return text;
}

// The tool tip names each part of the row, which the row itself only
// separates.
QString HotSpotListModel::ToolTipText(const HotSpot& hotSpot) {
    QString text = KindName(hotSpot.Kind) + '\n' + tr("URL: %1").arg(QString::fromStdString(hotSpot.URL));
    if (const std::string* title = ShownTitle(hotSpot)) text += '\n' + tr("Title: %1").arg(QString::fromStdString(*title));
    if (hotSpot.Alt) text += '\n' + tr("Alt text: %1").arg(QString::fromStdString(*hotSpot.Alt));
    return text;
}

// The row count changes at the end (the views keep their scroll position);
// a change of the count moves the rows after any removed or added one, so
// then every row counts as changed.
void HotSpotListModel::Sync() {
    QScopedValueRollback<bool> syncing(syncing_, true);
    const int rows = static_cast<int>(doc_.HotSpots.size());
    if (rows != rows_) {
        if (rows > rows_) {
            beginInsertRows({}, rows_, rows - 1);
            rows_ = rows;
            endInsertRows();
        } else {
            beginRemoveRows({}, rows, rows_ - 1);
            rows_ = rows;
            endRemoveRows();
        }
        shown_.clear();
        if (rows > 0) emit dataChanged(index(0), index(rows - 1));
        return;
    }
    if (shown_.size() > kMaxShownRows) {
        shown_.clear();
        if (rows > 0) emit dataChanged(index(0), index(rows - 1));
        return;
    }
    // The changed rows are told only after the look through the record: a
    // view that asks for a row at once would add to it.
    std::vector<int> changed;
    for (auto it = shown_.begin(); it != shown_.end();) {
        const HotSpot* h = At(it->first);
        const ShownRow& was = it->second;
        if (h && h->Kind == was.kind && h->URL == was.url && h->Alt == was.alt && TitleOf(*h) == was.title) {
            ++it;
            continue;
        }
        changed.push_back(it->first);
        it = shown_.erase(it);
    }
    for (const int row : changed) emit dataChanged(index(row), index(row));
}

int HotSpotListModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : rows_; }

QVariant HotSpotListModel::data(const QModelIndex& index, int role) const {
    // Between a change of the map and the next Sync() the views may ask for a
    // row the table no longer holds.
    const HotSpot* h = index.isValid() ? At(index.row()) : nullptr;
    if (!h) return {};
    switch (role) {
        case Qt::DisplayRole:
            // The first answer since the row was last compared stands: a
            // change made before an answer given in between must still be
            // told to the views that were answered before it.
            shown_.try_emplace(index.row(), ShownRow{h->Kind, h->URL, h->Alt, TitleOf(*h)});
            return RowText(*h);
        case Qt::DecorationRole:
            switch (h->Kind) {
                case HotSpotKind::Polygon: return polygonIcon_;
                case HotSpotKind::Rectangle: return rectangleIcon_;
                case HotSpotKind::Circle: return circleIcon_;
            }
            return {};
        case Qt::ToolTipRole:
            return ToolTipText(*h);
        case Qt::AccessibleTextRole:
            // What a screen reader says of the row: the kind the icon shows,
            // then the texts. Registered as shown, as the display text is.
            shown_.try_emplace(index.row(), ShownRow{h->Kind, h->URL, h->Alt, TitleOf(*h)});
            return AccessibleRowText(*h);
        default:
            return {};
    }
}

Qt::ItemFlags HotSpotListModel::flags(const QModelIndex& index) const {
    // Dropping on a row means before it; between rows the view drops on none.
    if (!index.isValid()) return Qt::ItemIsDropEnabled;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled | Qt::ItemNeverHasChildren;
}

Qt::DropActions HotSpotListModel::supportedDropActions() const { return Qt::MoveAction; }

Qt::DropActions HotSpotListModel::supportedDragActions() const { return Qt::MoveAction; }

QStringList HotSpotListModel::mimeTypes() const { return {kRowMimeType}; }

QMimeData* HotSpotListModel::mimeData(const QModelIndexList& indexes) const {
    if (indexes.size() != 1 || !indexes.front().isValid()) return nullptr;
    auto* data = new QMimeData;
    data->setData(kRowMimeType, QByteArray::number(indexes.front().row()));
    return data;
}

bool HotSpotListModel::canDropMimeData(const QMimeData* data, Qt::DropAction action, int, int,
                                       const QModelIndex&) const {
    return data && action == Qt::MoveAction && data->hasFormat(kRowMimeType);
}

// A drop on a row puts the dragged row before it; a drop below the last row
// (row -1 and no parent) puts it at the back.
bool HotSpotListModel::dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int,
                                    const QModelIndex& parent) {
    if (!canDropMimeData(data, action, row, 0, parent)) return false;
    bool ok = false;
    const int from = data->data(kRowMimeType).toInt(&ok);
    if (!ok) return false;
    int before = row;
    if (before < 0) before = parent.isValid() ? parent.row() : rows_;
    // The row has moved in place: the model removes no rows after a drag.
    return MoveRowBefore(from, before);
}

bool HotSpotListModel::moveRows(const QModelIndex& sourceParent, int sourceRow, int count,
                                const QModelIndex& destinationParent, int destinationChild) {
    if (sourceParent.isValid() || destinationParent.isValid() || count != 1) return false;
    return MoveRowBefore(sourceRow, destinationChild);
}

// The window's reorder changes the map and runs Sync(), which tells the views.
bool HotSpotListModel::MoveRowBefore(int from, int before) {
    if (!reorder || from < 0 || from >= rows_ || before < 0 || before > rows_) return false;
    const int to = before > from ? before - 1 : before;
    if (to != from) reorder(from, to);
    return true;
}

}  // namespace quorvel
