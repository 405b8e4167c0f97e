// The kept attributes of an area looked up by name: title and target, which
// the HotSpot list and Area Properties show, are among them.
#pragma once

#include <string_view>

#include "editing/map_model.h"

namespace quorvel {

// The first attribute of that name, as a browser takes the first of two; none
// when the area has no such attribute.
const AreaAttribute* FindAttribute(const HotSpot& hotSpot, std::string_view name);

}  // namespace quorvel
