// Map Properties without its window: the map's name and Default URL as the
// dialog shows them, and what the values the user gave make of them.
#pragma once

#include <optional>
#include <string>

#include "editing/map_model.h"

namespace quorvel {

// The map's own properties: its name (MapModel::MapName, empty while it has
// none of its own) and its Default URL.
struct MapProperties {
    std::string mapName;
    std::string defaultUrl;
    bool operator==(const MapProperties&) const = default;
};

MapProperties PropertiesOf(const MapModel& doc);

struct MapForm {
    std::string name;  // as shown: MapNameOf, never empty
    std::string defaultUrl;
};

MapForm MapFormOf(const MapModel& doc);

struct MapFormOutcome {
    std::optional<MapProperties> properties;
    std::optional<std::string> problem;  // in the user's language
};

// The properties the form gives the map. A name left as the form showed it
// keeps the map without a name of its own (it goes on being named after its
// file); a new one must not be empty nor hold ASCII whitespace (which HTML
// refuses in a map name) or a NUL, which no map file can hold. Texts
// are kept to the model's length.
MapFormOutcome PropertiesFromForm(const MapModel& doc, const MapForm& form);

}  // namespace quorvel
