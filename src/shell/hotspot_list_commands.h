// HotSpotListCommands, the HotSpot list beside the drawing area: a row chosen
// there selects its HotSpot and scrolls it into view, rows chosen with Shift
// or Ctrl select several, a row dragged there reorders the z-order (one step),
// and Delete there removes the selection. The list follows the document by
// itself; this unit turns the user's choices into changes of the map.
#pragma once

#include <QObject>

#include <functional>

class QScrollArea;
class QUndoCommand;

namespace quorvel {

class HotSpotListDock;
class HotSpotListModel;
class MapCanvas;
class MapDocument;
class SelectionCommands;

class HotSpotListCommands : public QObject {
    Q_OBJECT
public:
    struct Host {
        MapDocument& document;
        MapCanvas* canvas;
        QScrollArea* scrollArea;
        SelectionCommands* selection;
        std::function<void()> finishGesture;           // puts back what a gesture holds
        std::function<void(QUndoCommand*)> applyStep;  // made, pushed and shown
        std::function<void()> deleteSelection;         // the Edit menu's Delete, where it is allowed
    };
    // The dock is made here, a child of `window`, which places it.
    HotSpotListCommands(QWidget* window, Host host);

    HotSpotListModel* Model() const { return model_; }
    HotSpotListDock* Dock() const { return dock_; }
    // As a click on the HotSpot selects it, but the keyboard stays in the list
    // so that the user can go on through it with the arrow keys.
    void onHotSpotRowChosen(int row);
    // Moves the HotSpot at `from` to `to` in the z-order, selected there: one
    // change of the map.
    void ReorderHotSpot(int from, int to);

private:
    void ScrollHotSpotIntoView(int row);

    Host host_;
    HotSpotListModel* model_;
    HotSpotListDock* dock_;
};

}  // namespace quorvel
