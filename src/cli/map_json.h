// A map as JSON, the form in which `read` prints a map and `write` takes one:
//
//   {"type":"html","mapName":"nav","defaultUrl":"index.htm",
//    "hotspots":[{"kind":"rect","coords":[10,20,110,80],"url":"a.htm"}, ...]}
//
// "kind" is rect, circle or poly; "coords" are the values in use as the model
// stores them (four for rectangles and circles, values 0 to LastCoord for
// polygons), HotSpots in table order. A HotSpot read from a page may also have
// "alt" (its alt text; absent when the area has none, "" for alt="") and
// "attributes" (the other attributes of its tag, as an object in their order,
// absent when there are none):
//
//    {"kind":"rect","coords":[1,2,3,4],"url":"a.htm","alt":"Europe",
//     "attributes":{"title":"Go","target":"_blank"}}
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "editing/map_model.h"

namespace quorvel::cli {

struct MapJsonText {
    std::string json;  // one line, no line end
    // The members whose bytes were not valid UTF-8 (such as "hotspots[2].url");
    // their bad bytes are shown as U+FFFD, since JSON text must be UTF-8.
    std::vector<std::string> notUtf8;
};

// `type` is the format the map was read from; `encoding`, for a page, the
// page's encoding as browsers name it, given as "encoding" after "type":
//   {"type":"html","encoding":"windows-1252","mapName":"nav",...}
MapJsonText MapToJson(const MapModel& doc, MapType type, std::string_view encoding = {});
// One HotSpot as an element of "hotspots" (its members named "hotspots[0].url"
// and so on in `notUtf8`).
MapJsonText HotSpotToJson(const HotSpot& hotSpot);

struct JsonMap {
    MapModel doc;                // HotSpots, DefaultURL, MapName; nothing selected
    std::optional<MapType> type;    // the "type" member, when given
};

struct MapFromJsonResult {
    std::optional<JsonMap> map;  // empty on error
    std::string error;           // "line L, column C: what is wrong"
};

// Takes a map document. "hotspots" is required; "type", "encoding" (a text,
// taken only as a note: a page is written in its own encoding), "mapName" and
// "defaultUrl" may be left out, and so may a HotSpot's "url", "alt" and
// "attributes"; every value is checked and any member not listed above is
// refused, so that a misspelt name never goes unnoticed. Texts may hold line
// breaks (an HTML attribute value keeps them); the map name may not.
MapFromJsonResult MapFromJson(std::string_view text);

}  // namespace quorvel::cli
