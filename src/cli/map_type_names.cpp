/*
 * Maps each map type to its name and back.
 */
#include "cli/map_type_names.h"

namespace quorvel::cli {

std::string_view MapTypeName(MapType type) {
    switch (type) {
        case MapType::NCSA: return "ncsa";
        case MapType::CERN: return "cern";
        case MapType::HTML: return "html";
    }
    return "unknown";
}

std::optional<MapType> MapTypeFromName(std::string_view name) {
    // Comparing with MapTypeName keeps the spellings in one place; a new type must join this list
    // too, or its name is not recognised.
    for (const MapType type : {MapType::NCSA, MapType::CERN, MapType::HTML}) {
        if (name == MapTypeName(type)) return type;
    }
    return std::nullopt;
}

}  // namespace quorvel::cli
