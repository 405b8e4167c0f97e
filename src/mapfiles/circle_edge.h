// The point on a circle that a HotSpot stores for a circle read with a radius.
#pragma once

#include <cstdint>

#include "editing/map_model.h"

namespace quorvel {

// Sets the circle's stored point (values 2 and 3) for `radius` (0 or more)
// around its centre: right of the centre where that fits 16 bits, else left of
// it, else below, else above. Where no side has room for the whole radius, the
// point goes to the far end of the side with the most room, so the circle stays
// as large as a HotSpot can hold it (never wrapped round to a small one); false
// then, true when the whole radius is kept.
bool PlaceCircleEdge(HotSpot& circle, std::int64_t radius);

}  // namespace quorvel
