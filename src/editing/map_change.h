// A finished change to the HotSpot table, as the tools and the Edit commands
// report it after making it: which entry changed and how, and what it was
// before. The window turns each report into one step of its undo history, so a
// report carries the entry it changed and never a copy of the whole table.
#pragma once

#include <optional>
#include <vector>

#include "editing/map_model.h"

namespace quorvel {

// What the user did, which names the step in the Undo and Redo items.
enum class EditAction {
    DrawRectangle,
    DrawCircle,
    DrawPolygon,
    Move,
    Reshape,
    AddPoints,
    RemovePoint,
    RemovePolygon,
    Cut,
    Paste,
    Delete,
    BringToFront,
    SendToBack,
    TraceRegion,
    AddRegion,
};

struct MapChange {
    enum class Kind {
        Added,     // entry `index` is new
        Removed,   // the entry `before` was taken out at `index`
        Replaced,  // entry `index` was `before`
        Reordered, // the entry at `index` went to `toIndex`, the others closing up
        ReplacedSeveral,  // the entries `indices` (ascending) were `befores`; `index` the current one
    };
    Kind kind = Kind::Added;
    EditAction action = EditAction::DrawRectangle;
    int index = 0;
    int toIndex = 0;
    std::optional<HotSpot> before;
    std::vector<int> indices;
    std::vector<HotSpot> befores;

    static MapChange Added(EditAction action, int index) { return {Kind::Added, action, index, index, std::nullopt, {}, {}}; }
    static MapChange Removed(EditAction action, int index, HotSpot before) {
        return {Kind::Removed, action, index, index, std::move(before), {}, {}};
    }
    static MapChange Replaced(EditAction action, int index, HotSpot before) {
        return {Kind::Replaced, action, index, index, std::move(before), {}, {}};
    }
    static MapChange Reordered(EditAction action, int from, int to) {
        return {Kind::Reordered, action, from, to, std::nullopt, {}, {}};
    }
    // A gesture on a selection of several (a move): `current` stays the current one.
    static MapChange ReplacedSeveral(EditAction action, std::vector<int> indices, std::vector<HotSpot> befores,
                                     int current) {
        return {Kind::ReplacedSeveral, action, current, current, std::nullopt, std::move(indices), std::move(befores)};
    }
};

}  // namespace quorvel
