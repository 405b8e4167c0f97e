// Which HotSpots a click can reach: the pixels each contains (within the
// picture, when its size is known) and whether HotSpots before it in the table
// already contain every one of them, so that it can never be clicked.
//
// Exact on the pixel grid by the inside tests of hit_testing.h, and worked out
// row by row: each HotSpot's runs are compared with the union of the runs of
// the HotSpots in front of it, which grows as the table is walked from index 0.
#pragma once

#include <optional>
#include <vector>

#include "editing/map_model.h"
#include "editing/picture_size.h"

namespace quorvel {

struct HotSpotReach {
    // The HotSpot contains at least one pixel: of the picture when its size
    // is given, of the whole plane otherwise.
    bool HasPixels = false;
    // It has pixels and every one of them lies in a HotSpot of lower index.
    bool NeverClickable = false;
};

// One entry per HotSpot, in table order.
std::vector<HotSpotReach> ComputeReach(const MapModel& doc, std::optional<PictureSize> picture);

}  // namespace quorvel
