/*
 * Keeps an ascending, duplicate-free list of indices in step with one current index. Single
 * changes find their place by binary search, which needs that order, and bulk changes restore it
 * in Assign. An emptied list goes with kNoSelection.
 */
#include "editing/hotspot_selection.h"

#include <algorithm>

namespace quorvel {

HotSpotSelection& HotSpotSelection::operator=(std::uint16_t index) {
    current_ = index;
    members_.clear();
    if (index != kNoSelection) members_.push_back(index);
    return *this;
}

bool HotSpotSelection::Contains(int index) const {
    return std::binary_search(members_.begin(), members_.end(), index);
}

void HotSpotSelection::Add(int index) {
    const auto at = std::lower_bound(members_.begin(), members_.end(), index);
    // An index already present is not inserted again; it only becomes current.
    if (at == members_.end() || *at != index) members_.insert(at, index);
    current_ = static_cast<std::uint16_t>(index);
}

void HotSpotSelection::Remove(int index) {
    const auto at = std::lower_bound(members_.begin(), members_.end(), index);
    if (at == members_.end() || *at != index) return;
    const auto next = members_.erase(at);
    if (current_ != index) return;
    // From {2, 5, 9} with 5 current, next points at 9 after the erase, so 2 becomes current.
    if (members_.empty()) current_ = kNoSelection;
    else if (next != members_.begin()) current_ = static_cast<std::uint16_t>(*(next - 1));
    else current_ = static_cast<std::uint16_t>(*next);
}

void HotSpotSelection::Toggle(int index) {
    if (Contains(index)) Remove(index);
    else Add(index);
}

void HotSpotSelection::Assign(std::vector<int> members, int current) {
    // Sorting comes first because std::unique drops only adjacent duplicates.
    std::sort(members.begin(), members.end());
    members.erase(std::unique(members.begin(), members.end()), members.end());
    members_ = std::move(members);
    // Contains searches members_, so the new list must already be in place.
    if (members_.empty()) current_ = kNoSelection;
    else if (current != kNoSelection && Contains(current)) current_ = static_cast<std::uint16_t>(current);
    else current_ = static_cast<std::uint16_t>(members_.front());
}

void HotSpotSelection::SelectAll(int count) {
    std::vector<int> all(static_cast<std::size_t>(std::max(count, 0)));
    for (int i = 0; i < count; ++i) all[static_cast<std::size_t>(i)] = i;
    // With count 3, current 1 stays, while 7 becomes kNoSelection and Assign falls back to 0.
    const int keep = current_ < count ? current_ : kNoSelection;
    Assign(std::move(all), keep);
}

}  // namespace quorvel
