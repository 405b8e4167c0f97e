// What an undoable step may change of a map: the HotSpot table and the Default
// URL. The undo tests compare it before and after steps, undos and redos.
// Qt-free.
#pragma once

#include <string>
#include <vector>

#include "editing/map_model.h"

namespace quorvel::testing {

struct MapState {
    std::vector<HotSpot> hotSpots;
    std::string defaultUrl;
    bool operator==(const MapState&) const = default;
};

inline MapState StateOf(const MapModel& doc) { return {doc.HotSpots, doc.DefaultURL}; }

}  // namespace quorvel::testing
