// The Edit commands on a selection of several HotSpots, as plain rules on the
// table: where each selected entry goes in the stacking order (index 0 is the
// front), taking several out and putting them back at their places, and
// moving several at once. The undo steps (editing/undo/set_commands.h) are
// made of these, and so each step and its undo are the same rule both ways.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "editing/hotspot_rows.h"
#include "editing/map_model.h"

namespace quorvel {

// A restacking: the entries at `from` (ascending) go to `to` (ascending, as
// many), keeping their order among themselves; the other entries fill the
// places left, in their own order.
struct Restacking {
    std::vector<int> from;
    std::vector<int> to;

    bool operator==(const Restacking&) const = default;
};

// The places of `members` (ascending, within 0..count-1) after each command;
// nothing when no entry would move.
std::optional<Restacking> ToFront(const std::vector<int>& members);
std::optional<Restacking> ToBack(const std::vector<int>& members, int count);
// One place nearer the front (back) each, passing over the one unselected
// entry before (behind) it; a selected entry already against the front (back)
// or against another that cannot move stays.
std::optional<Restacking> OneForward(const std::vector<int>& members);
std::optional<Restacking> OneBackward(const std::vector<int>& members, int count);

// The table after a restacking; `Restack(table, {to, from})` undoes it.
void Restack(std::vector<HotSpot>& table, const Restacking& move);

// Where the moved entry that stood at `member` (one of `from`) stands after it.
int PlaceAfter(const Restacking& move, int member);

// The entries at `indices` (ascending), whole, in that order.
std::vector<HotSpot> EntriesAt(const MapModel& doc, const std::vector<int>& indices);

// Takes out the entries at `indices` (ascending); the selection is emptied.
void RemoveEntries(MapModel& doc, const std::vector<int>& indices);
// Puts `entries` back so that they stand at `indices` (ascending) afterwards;
// they are selected, `current` (one of `indices`) the current one. The caller
// has checked that the table has room.
void InsertEntries(MapModel& doc, const std::vector<int>& indices, const std::vector<HotSpot>& entries,
                   int current);

// Several HotSpots pasted go to the front in their order, at 0..n-1. When the
// table has no room for all of them, the reason, and nothing may change.
std::optional<std::string> PasteRefusal(const MapModel& doc, std::size_t pasted);

// The entries of the selection moved by (dx, dy), as the Move/Edit tool moves one.
std::vector<HotSpot> ShiftedEntries(const MapModel& doc, const std::vector<int>& indices, int dx, int dy);

// The URL (alt text) all of `indices` share; nothing when they differ. An
// absent alt text and an empty one both show as empty and count the same here.
std::optional<std::string> SharedUrl(const MapModel& doc, const std::vector<int>& indices);
std::optional<std::string> SharedAltText(const MapModel& doc, const std::vector<int>& indices);

// The box around every pixel the HotSpots at `indices` contain: what Scale Map
// scales a selection about (its top left corner) and to (its size); nothing
// when they contain no pixel.
std::optional<PixelBox> SelectionBox(const MapModel& doc, const std::vector<int>& indices);

}  // namespace quorvel
