// The step of the history for a change that a tool or an Edit command has
// reported (see editing/map_change.h), and the names the Undo and Redo items
// give the steps.
#pragma once

#include <QString>
#include <QUndoCommand>

#include <memory>

#include "editing/map_change.h"
#include "editing/map_model.h"

namespace quorvel {

// "Draw Rectangle", "Move", "Cut", ...
QString ActionName(EditAction action);

// The step for a change made already; the map is as the change left it.
std::unique_ptr<QUndoCommand> CommandForChange(MapModel& doc, const MapChange& change);

}  // namespace quorvel
