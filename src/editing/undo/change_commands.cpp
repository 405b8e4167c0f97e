/*
 * Turns a change already made to the map into the undo step that can reverse it. CommandForChange
 * takes the old state from the MapChange and reads the new state from the document, so it has to
 * run before anything else alters the entries concerned. Every step it builds is marked
 * Applied::Already, which keeps the first redo from making the change twice.
 */
#include "editing/undo/change_commands.h"

#include <QCoreApplication>

#include "editing/undo/map_commands.h"

namespace quorvel {

// There is no default case, so a compiler can warn when an EditAction lacks a name. A value
// outside the enum gives an empty string.
QString ActionName(EditAction action) {
    switch (action) {
        case EditAction::DrawRectangle: return QCoreApplication::translate("UndoSteps", "Draw Rectangle");
        case EditAction::DrawCircle: return QCoreApplication::translate("UndoSteps", "Draw Circle");
        case EditAction::DrawPolygon: return QCoreApplication::translate("UndoSteps", "Draw Polygon");
        case EditAction::Move: return QCoreApplication::translate("UndoSteps", "Move");
        case EditAction::Reshape: return QCoreApplication::translate("UndoSteps", "Reshape");
        case EditAction::AddPoints: return QCoreApplication::translate("UndoSteps", "Add Points");
        case EditAction::RemovePoint: return QCoreApplication::translate("UndoSteps", "Remove Point");
        case EditAction::RemovePolygon: return QCoreApplication::translate("UndoSteps", "Remove Polygon");
        case EditAction::TraceRegion: return QCoreApplication::translate("UndoSteps", "Trace Region");
        case EditAction::AddRegion: return QCoreApplication::translate("UndoSteps", "Add Region");
        case EditAction::Cut: return QCoreApplication::translate("UndoSteps", "Cut");
        case EditAction::Paste: return QCoreApplication::translate("UndoSteps", "Paste");
        case EditAction::Delete: return QCoreApplication::translate("UndoSteps", "Delete");
        case EditAction::BringToFront: return QCoreApplication::translate("UndoSteps", "Bring to Front");
        case EditAction::SendToBack: return QCoreApplication::translate("UndoSteps", "Send to Back");
    }
    return {};
}

std::unique_ptr<QUndoCommand> CommandForChange(MapModel& doc, const MapChange& change) {
    const QString text = ActionName(change.action);
    // A removal can leave its index past the end: with entry 4 of 0..4 deleted, LastHotSpot() is 3
    // and now is null. Only Added and Replaced dereference it, and both need the changed entry to
    // be in the table.
    const HotSpot* now = change.index <= doc.LastHotSpot() ? &doc.HotSpots[static_cast<std::size_t>(change.index)]
                                                            : nullptr;
    switch (change.kind) {
        case MapChange::Kind::Added:
            return std::make_unique<AddHotSpotCommand>(doc, change.index, *now, text, Applied::Already);
        case MapChange::Kind::Removed:
            return std::make_unique<RemoveHotSpotCommand>(doc, change.index, *change.before, text, Applied::Already);
        case MapChange::Kind::Replaced:
            return std::make_unique<ReplaceHotSpotCommand>(doc, change.index, *change.before, *now, text,
                                                           Applied::Already);
        case MapChange::Kind::Reordered:
            return std::make_unique<MoveInZOrderCommand>(doc, change.index, change.toIndex, text, Applied::Already);
        // Entries are read in the order of change.indices, so after[k] pairs with befores[k];
        // change.index names the current one of the selection.
        case MapChange::Kind::ReplacedSeveral: {
            std::vector<HotSpot> after;
            after.reserve(change.indices.size());
            for (int i : change.indices) after.push_back(doc.HotSpots.at(static_cast<std::size_t>(i)));
            return std::make_unique<ReplaceHotSpotsCommand>(doc, change.indices, change.befores, std::move(after),
                                                            change.index, text, Applied::Already);
        }
    }
    return nullptr;
}

}  // namespace quorvel
