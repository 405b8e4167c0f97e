// Where a map goes when it is put into an existing page.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "mapfiles/text_search.h"

namespace quorvel {

// The stretch of the page that the map's text takes the place of. Outside
// [begin, end) every byte of the page is kept.
struct MapPlacement {
    std::int64_t begin = 0;
    std::int64_t end = 0;           // equal to begin for a new map: nothing is removed
    bool replaces = false;          // a map of that name stands in the page
    bool lineBreakBefore = false;   // a new map after <HTML> starts on a line of its own

    bool operator==(const MapPlacement&) const = default;
};

// The page search the placement rests on: the tolerant search of FindTextInFile,
// over the page's file or over its bytes held in memory.
using PageSearch = std::function<TextMatch(std::string_view upperPattern, std::int64_t start)>;

// The start tag searched for: <MAPNAME=" then the name with a to z upper-cased,
// then the closing quote.
std::string MapStartPattern(std::string_view mapName);

// Finds where the map named `mapName` goes: over the first map of that name,
// from its start tag to just after the "</map>" that follows; otherwise just
// after <HTML>; otherwise at the start of the page. Empty when the start tag is
// found but no "</map>" follows it.
std::optional<MapPlacement> PlaceMap(const PageSearch& search, std::string_view mapName);

}  // namespace quorvel
