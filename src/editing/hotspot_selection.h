// The selected HotSpots: a set of table indices with a current one, the
// HotSpot whose URL and Alt Text the fields show and whose handles the
// Move/Edit tool drags.
//
// Giving it a single index makes it the set of that one HotSpot alone (or the
// empty set for kNoSelection), which is what every click, every primitive of
// the model and every single-HotSpot command does; read as an index it is the
// current one. Only the commands that select several on purpose (Shift and
// Ctrl+click, the rubber band, Select All, a step on several HotSpots) build a
// larger set.
#pragma once

#include <cstdint>
#include <vector>

namespace quorvel {

// "Nothing selected". Any value above the last index in use means no selection.
inline constexpr std::uint16_t kNoSelection = 65535;

class HotSpotSelection {
public:
    HotSpotSelection() = default;
    HotSpotSelection& operator=(std::uint16_t index);
    operator std::uint16_t() const { return current_; }  // NOLINT: the current one

    std::uint16_t Current() const { return current_; }
    // The members in table order (ascending).
    const std::vector<int>& Members() const { return members_; }
    int Count() const { return static_cast<int>(members_.size()); }
    bool Contains(int index) const;

    // The HotSpot joins the set and becomes the current one.
    void Add(int index);
    // The HotSpot leaves the set; when it was the current one, the member
    // nearest below it (else above it) becomes current.
    void Remove(int index);
    // Shift and Ctrl+click: in or out.
    void Toggle(int index);
    // The set is `members` (any order, duplicates ignored), `current` among
    // them unless it is kNoSelection, in which case the first member is current.
    void Assign(std::vector<int> members, int current = kNoSelection);
    // The indices 0..count-1, the current one kept where it was one of them.
    void SelectAll(int count);
    void Clear() { *this = kNoSelection; }

    bool operator==(const HotSpotSelection&) const = default;

private:
    std::uint16_t current_ = kNoSelection;
    std::vector<int> members_;
};

}  // namespace quorvel
