#include "editing/undo/change_commands.h"

#include "editing/undo/map_commands.h"

namespace quorvel {

QString ActionName(EditAction action) {
    switch (action) {
        case EditAction::DrawRectangle: return QStringLiteral("Draw Rectangle");
        case EditAction::DrawCircle: return QStringLiteral("Draw Circle");
        case EditAction::DrawPolygon: return QStringLiteral("Draw Polygon");
        case EditAction::Move: return QStringLiteral("Move");
        case EditAction::Reshape: return QStringLiteral("Reshape");
        case EditAction::AddPoints: return QStringLiteral("Add Points");
        case EditAction::RemovePoint: return QStringLiteral("Remove Point");
        case EditAction::RemovePolygon: return QStringLiteral("Remove Polygon");
        case EditAction::TraceRegion: return QStringLiteral("Trace Region");
        case EditAction::AddRegion: return QStringLiteral("Add Region");
        case EditAction::Cut: return QStringLiteral("Cut");
        case EditAction::Paste: return QStringLiteral("Paste");
        case EditAction::Delete: return QStringLiteral("Delete");
        case EditAction::BringToFront: return QStringLiteral("Bring to Front");
        case EditAction::SendToBack: return QStringLiteral("Send to Back");
    }
    return {};
}

std::unique_ptr<QUndoCommand> CommandForChange(MapDocument& doc, const MapChange& change) {
    const QString text = ActionName(change.action);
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
    }
    return nullptr;
}

}  // namespace quorvel
