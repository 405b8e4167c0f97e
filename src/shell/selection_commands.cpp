/*
 * Connects the two menu items to the document's selection and turns rows chosen in a list into a
 * HotSpotSelection. Each handler calls settleTools_ before it touches the selection, and the
 * list's rows are checked only after that.
 */
#include "shell/selection_commands.h"

#include <QAction>

#include "editing/document/map_document.h"
#include "shell/main_menu.h"

namespace quorvel {

SelectionCommands::SelectionCommands(MapDocument& document, const MainMenuItems& menu,
                                     std::function<void()> settleTools, QObject* parent)
    : QObject(parent), document_(document), settleTools_(std::move(settleTools)) {
    connect(menu.selectAllAction, &QAction::triggered, this, &SelectionCommands::onSelectAll);
    connect(menu.deselectAction, &QAction::triggered, this, &SelectionCommands::onDeselect);
}

void SelectionCommands::onSelectAll() {
    if (!document_.Model().MapOpen) return;
    settleTools_();
    document_.SelectAll();
}

void SelectionCommands::onDeselect() {
    settleTools_();
    document_.Deselect();
}

void SelectionCommands::onRowsChosen(const std::vector<int>& rows, int current) {
    settleTools_();
    HotSpotSelection selection;
    std::vector<int> inTable;
    // Rows outside the table are dropped: with LastHotSpot() at 2, the rows 1 and 5 leave just 1.
    for (int row : rows)
        if (row >= 0 && row <= document_.Model().LastHotSpot()) inTable.push_back(row);
    selection.Assign(std::move(inTable), current);
    document_.SetSelection(selection);
}

}  // namespace quorvel
