// Edit > Select All and Deselect, and the HotSpot list's choice of several
// rows: each puts a new selection into the document, which every view then
// shows. A gesture still open (an Add Points edit) is settled first, as
// before any command that reads the whole table.
#pragma once

#include <QObject>

#include <functional>
#include <vector>

namespace quorvel {

class MapDocument;
struct MainMenuItems;

class SelectionCommands : public QObject {
    Q_OBJECT
public:
    SelectionCommands(MapDocument& document, const MainMenuItems& menu, std::function<void()> settleTools,
                      QObject* parent);

    void onSelectAll();
    void onDeselect();
    // Rows chosen in a list: the set of them, `current` the current one.
    void onRowsChosen(const std::vector<int>& rows, int current);

private:
    MapDocument& document_;
    std::function<void()> settleTools_;
};

}  // namespace quorvel
