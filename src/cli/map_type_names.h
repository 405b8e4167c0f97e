// The names of the map types on the command line and in the map JSON.
#pragma once

#include <optional>
#include <string_view>

#include "editing/map_model.h"

namespace quorvel::cli {

// "ncsa", "cern" or "html".
std::string_view MapTypeName(MapType type);

// The type of a name, exactly as MapTypeName gives it; empty for any other text.
std::optional<MapType> MapTypeFromName(std::string_view name);

}  // namespace quorvel::cli
