// HotSpotListDock, the HotSpot list beside the drawing area: a panel the user
// can hide, move or float, showing the rows of a HotSpotListModel. Choosing a
// row selects its HotSpot, dragging a row reorders the z-order, and the
// Delete key removes the selected HotSpot; the window does the work.
#pragma once

#include <QDockWidget>

#include <vector>

class QListView;

namespace quorvel {

class HotSpotListModel;
class MapDocument;

class HotSpotListDock : public QDockWidget {
    Q_OBJECT
public:
    // The rows of `model`, the selected row the `document`'s current HotSpot.
    HotSpotListDock(HotSpotListModel* model, const MapDocument* document, QWidget* parent = nullptr);

    QListView* View() const { return view_; }
    // Brings the rows in step with the map and shows `selectedRow` (-1: none)
    // as the selected row, in view. Nothing of it is reported as the user's
    // choice (a view moves its selection by itself when the row it was on
    // goes).
    void ShowMap(int selectedRow);
    // As ShowMap, with the document's selection; it runs at every change the
    // document announces.
    void ShowDocument();

signals:
    // The user chose the row (clicked it, or moved to it with the keys).
    void rowChosen(int row);
    // The user chose several rows (Shift or Ctrl with a click or the keys);
    // `current` is the row the keyboard is on.
    void rowsChosen(const std::vector<int>& rows, int current);
    // The user pressed Delete in the list.
    void deleteRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void onSelectionChanged();
    int SelectedRow() const;
    void ShowSelectedRow(int row);
    void ShowSelectedRows(const std::vector<int>& rows, int current);

    HotSpotListModel* model_;
    const MapDocument* document_;
    QListView* view_;
    bool showingSelection_ = false;
    // The press of the click now ending chose its row already.
    bool reportedByClick_ = false;
};

}  // namespace quorvel
