/*
 * Computes and applies edits to several table entries at once, addressed by ascending index lists.
 * The restacking rules only work out a from/to pair; Restack applies it, and PlaceAfter looks up
 * where one entry went. RemoveEntries and InsertEntries change the table and the selection
 * together, and entries copied with EntriesAt before a removal can be inserted again at the same
 * indices. The merging loops advance one cursor through each list, so an index out of order or
 * repeated would stall the cursor and leave the rest unmatched.
 */
#include "editing/selection_edits.h"

#include <algorithm>

#include "editing/move_edit_tool.h"
#include "text/ui_text.h"

namespace quorvel {
namespace {

// Equal lists mean that no entry changes place, which also covers an empty selection.
std::optional<Restacking> Unless(std::vector<int> from, std::vector<int> to) {
    if (from == to) return std::nullopt;
    return Restacking{std::move(from), std::move(to)};
}

}  // namespace

// Members {2, 5} go to {0, 1}; members already at {0, 1} give nothing.
std::optional<Restacking> ToFront(const std::vector<int>& members) {
    std::vector<int> to(members.size());
    for (std::size_t k = 0; k < to.size(); ++k) to[k] = static_cast<int>(k);
    return Unless(members, std::move(to));
}

std::optional<Restacking> ToBack(const std::vector<int>& members, int count) {
    std::vector<int> to(members.size());
    // With 6 entries and members {1, 3}, first is 4 and the places are {4, 5}.
    const int first = count - static_cast<int>(members.size());
    for (std::size_t k = 0; k < to.size(); ++k) to[k] = first + static_cast<int>(k);
    return Unless(members, std::move(to));
}

// From the front on, each goes one place forward unless the place before it is
// taken by the one before it, which could not move (or is against the front).
std::optional<Restacking> OneForward(const std::vector<int>& members) {
    std::vector<int> to(members.size());
    int taken = -1;
    for (std::size_t k = 0; k < to.size(); ++k) {
        // Starting `taken` at -1 makes 0 the lowest place. Members {0, 1, 4} become {0, 1, 3}: the
        // first is held by the front, the second by the first, and the third moves.
        to[k] = std::max(members[k] - 1, taken + 1);
        taken = to[k];
    }
    return Unless(members, std::move(to));
}

std::optional<Restacking> OneBackward(const std::vector<int>& members, int count) {
    std::vector<int> to(members.size());
    int taken = count;
    // Runs from the back, since each limit depends on the member behind. With 5 entries, {1, 3, 4}
    // becomes {2, 3, 4}.
    for (std::size_t k = to.size(); k-- > 0;) {
        to[k] = std::min(members[k] + 1, taken - 1);
        taken = to[k];
    }
    return Unless(members, std::move(to));
}

// Splits the table into moved and other entries, then merges them by `to`. For A B C D E, from {1,
// 3} and to {0, 1} give B D A C E. Both lists must have the same length and lie within the table,
// or the merge would read past one of the two halves.
void Restack(std::vector<HotSpot>& table, const Restacking& move) {
    std::vector<HotSpot> moved;
    moved.reserve(move.from.size());
    std::vector<HotSpot> others;
    others.reserve(table.size() - move.from.size());
    std::size_t next = 0;
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (next < move.from.size() && move.from[next] == static_cast<int>(i)) {
            moved.push_back(std::move(table[i]));
            ++next;
        } else {
            others.push_back(std::move(table[i]));
        }
    }
    std::size_t m = 0, o = 0;
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (m < move.to.size() && move.to[m] == static_cast<int>(i))
            table[i] = std::move(moved[m++]);
        else
            table[i] = std::move(others[o++]);
    }
}

int PlaceAfter(const Restacking& move, int member) {
    // The binary search relies on `from` being ascending. A member not in it is not detected as
    // such: the search lands on the next larger one, and at() throws only past the end.
    const auto at = std::lower_bound(move.from.begin(), move.from.end(), member);
    return move.to.at(static_cast<std::size_t>(at - move.from.begin()));
}

std::vector<HotSpot> EntriesAt(const MapModel& doc, const std::vector<int>& indices) {
    std::vector<HotSpot> entries;
    entries.reserve(indices.size());
    for (const int i : indices) entries.push_back(doc.HotSpots.at(static_cast<std::size_t>(i)));
    return entries;
}

void RemoveEntries(MapModel& doc, const std::vector<int>& indices) {
    std::size_t next = 0;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < doc.HotSpots.size(); ++i) {
        if (next < indices.size() && indices[next] == static_cast<int>(i)) {
            ++next;
            continue;
        }
        // Closes the gaps in place: removing {1, 3} from five entries moves 2 to 1 and 4 to 2,
        // then the resize cuts the tail. The test avoids moving an entry onto itself.
        if (kept != i) doc.HotSpots[kept] = std::move(doc.HotSpots[i]);
        ++kept;
    }
    doc.HotSpots.resize(kept);
    // The old indices would now name other entries or none.
    doc.SelectedHotSpot = kNoSelection;
}

void InsertEntries(MapModel& doc, const std::vector<int>& indices, const std::vector<HotSpot>& entries,
                   int current) {
    std::vector<HotSpot> table;
    table.reserve(doc.HotSpots.size() + entries.size());
    std::size_t next = 0;
    std::size_t old = 0;
    const std::size_t total = doc.HotSpots.size() + entries.size();
    // Indices are places in the finished table, so the loop counts over the total: A C E with B D
    // at {1, 3} becomes A B C D E. Each index must be below the total and have its entry, or the
    // old entries run out early.
    for (std::size_t i = 0; i < total; ++i) {
        if (next < indices.size() && indices[next] == static_cast<int>(i))
            table.push_back(entries[next++]);
        else
            table.push_back(std::move(doc.HotSpots[old++]));
    }
    doc.HotSpots = std::move(table);
    doc.SelectedHotSpot.Assign(indices, current);
}

std::optional<std::string> PasteRefusal(const MapModel& doc, std::size_t pasted) {
    // Unsigned, so it relies on the table holding no more than kMaxHotSpots; beyond that the
    // difference would wrap to a huge room.
    const std::size_t room = static_cast<std::size_t>(kMaxHotSpots) - doc.HotSpots.size();
    if (pasted <= room) return std::nullopt;
    return FilledText(QUORVEL_TR("SelectionEdits", "The clipboard holds %1 HotSpots, but the map has room for only %2 "
                                                   "more (it holds at most %3). Nothing was pasted."),
                      {std::to_string(pasted), std::to_string(room), std::to_string(kMaxHotSpots)});
}

std::vector<HotSpot> ShiftedEntries(const MapModel& doc, const std::vector<int>& indices, int dx, int dy) {
    std::vector<HotSpot> entries;
    entries.reserve(indices.size());
    for (const int i : indices) entries.push_back(Shifted(doc.HotSpots.at(static_cast<std::size_t>(i)), dx, dy));
    return entries;
}

namespace {

// An empty string is a real shared value, distinct from nothing, which stands for both differing
// values and an empty selection.
template <typename Read>
std::optional<std::string> Shared(const MapModel& doc, const std::vector<int>& indices, Read read) {
    if (indices.empty()) return std::nullopt;
    const std::string first = read(doc.HotSpots.at(static_cast<std::size_t>(indices.front())));
    for (const int i : indices)
        if (read(doc.HotSpots.at(static_cast<std::size_t>(i))) != first) return std::nullopt;
    return first;
}

}  // namespace

std::optional<std::string> SharedUrl(const MapModel& doc, const std::vector<int>& indices) {
    return Shared(doc, indices, [](const HotSpot& h) { return h.URL; });
}

std::optional<std::string> SharedAltText(const MapModel& doc, const std::vector<int>& indices) {
    return Shared(doc, indices, [](const HotSpot& h) { return h.Alt.value_or(std::string()); });
}

std::optional<PixelBox> SelectionBox(const MapModel& doc, const std::vector<int>& indices) {
    std::optional<PixelBox> box;
    for (const int i : indices) {
        const std::optional<PixelBox> one = HitBounds(doc.HotSpots.at(static_cast<std::size_t>(i)));
        if (!one) continue;
        // The first box is taken whole, because merging into a default one would mix its initial
        // values into the minimum and maximum. HotSpots without pixels are passed over before
        // this.
        if (!box) {
            box = one;
            continue;
        }
        box->Left = std::min(box->Left, one->Left);
        box->Top = std::min(box->Top, one->Top);
        box->Right = std::max(box->Right, one->Right);
        box->Bottom = std::max(box->Bottom, one->Bottom);
    }
    return box;
}

}  // namespace quorvel
