/*
 * Undoes and redoes the map's name and Default URL as a pair: Store() writes both from one
 * MapProperties, and equal values make the step obsolete.
 */
#include "editing/undo/map_properties_command.h"

#include <QCoreApplication>

namespace quorvel {

SetMapPropertiesCommand::SetMapPropertiesCommand(MapModel& doc, MapProperties before, MapProperties after)
    : MapCommand(doc, QCoreApplication::translate("UndoSteps", "Map Properties"), Applied::No),
      before_(std::move(before)),
      after_(std::move(after)) {
    setObsolete(before_ == after_);
}

void SetMapPropertiesCommand::Store(const MapProperties& properties) {
    doc_.MapName = properties.mapName;
    doc_.DefaultURL = properties.defaultUrl;
}

}  // namespace quorvel
