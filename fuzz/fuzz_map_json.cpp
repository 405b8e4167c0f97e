// Reads arbitrary bytes as the map JSON that `write` takes on standard input.
// A refusal must be worded "line L, column C: ..."; a map accepted must be
// within the model's limits, with every text a valid map text, and written back
// with the JSON writer of `read` and read again it must give the same map, the
// writer's second text being its first.
//
// Input: the JSON text, exactly as standard input would hold it.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "cli/map_json.h"
#include "cli/map_texts.h"
#include "editing/map_model.h"
#include "fuzz_support.h"
#include "mapfiles/hotspot_rules.h"

namespace {

using namespace quorvel;

// Names must fit in a line; the values of an area's attributes (URLs, the
// Default URL, alt texts) may hold line breaks.
void CheckText(const std::string& text, const char* tooLong, const char* notMapText,
               LineBreaks lineBreaks = LineBreaks::Kept) {
    fuzzing::Check(LimitText(text) == text, tooLong);
    fuzzing::Check(!MapTextProblem(text, lineBreaks), notMapText);
}

void CheckLimits(const cli::JsonMap& map) {
    const MapModel& doc = map.doc;
    fuzzing::Check(doc.HotSpots.size() <= static_cast<std::size_t>(kMaxHotSpots), "too many HotSpots");
    fuzzing::Check(!doc.HasSelection(), "a HotSpot selected after reading");
    CheckText(doc.DefaultURL, "Default URL too long", "Default URL not a map text");
    CheckText(doc.MapName, "map name too long", "map name not a map text", LineBreaks::Refused);
    if (map.type) {
        fuzzing::Check(*map.type == MapType::NCSA || *map.type == MapType::CERN || *map.type == MapType::HTML,
                       "unknown map type");
    }
    for (const HotSpot& h : doc.HotSpots) {
        CheckText(h.URL, "URL too long", "URL not a map text");
        if (h.Alt) CheckText(*h.Alt, "alt text too long", "alt text not a map text");
        for (const AreaAttribute& a : h.Attributes) {
            fuzzing::Check(!AttributeNameProblem(a.Name), "an attribute name a tag cannot hold");
            CheckText(a.Value, "attribute value too long", "attribute value not a map text");
        }
        fuzzing::Check(h.Coords.size() >= 4, "entry without its four values");
        switch (h.Kind) {
            case HotSpotKind::Rectangle:
            case HotSpotKind::Circle:
                fuzzing::Check(h.Coords.size() == 4, "rectangle or circle without exactly 4 values");
                break;
            case HotSpotKind::Polygon:
                fuzzing::Check(h.LastCoord >= -1 && h.LastCoord + 1 <= kMaxPolygonValues, "too many polygon values");
                fuzzing::Check(static_cast<std::size_t>(h.LastCoord + 1) <= h.Coords.size(),
                               "polygon LastCoord beyond its values");
                break;
            default: fuzzing::Check(false, "unknown HotSpot kind");
        }
    }
}

void CheckRefusal(const std::string& error) {
    const std::string_view e(error);
    fuzzing::Check(e.substr(0, 5) == "line " && e.find(", column ") != std::string_view::npos &&
                       e.find(": ") != std::string_view::npos,
                   "refusal not worded \"line L, column C: ...\"");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const cli::MapFromJsonResult first = cli::MapFromJson(input);
    if (!first.map) {
        CheckRefusal(first.error);
        return 0;
    }
    fuzzing::Check(first.error.empty(), "an error given with an accepted map");
    CheckLimits(*first.map);

    // Without a "type" the map is written as NCSA, the type any reading of a map
    // file could give it.
    const MapType type = first.map->type.value_or(MapType::NCSA);
    const cli::MapJsonText written = cli::MapToJson(first.map->doc, type);
    fuzzing::Check(written.notUtf8.empty(), "a text accepted that is not valid UTF-8");

    const cli::MapFromJsonResult second = cli::MapFromJson(written.json);
    fuzzing::Check(second.map.has_value(), "the written JSON is refused on reading it again");
    const MapModel& a = first.map->doc;
    const MapModel& b = second.map->doc;
    fuzzing::Check(second.map->type == type, "type differs after the round trip");
    fuzzing::Check(b.MapName == a.MapName, "map name differs after the round trip");
    fuzzing::Check(b.DefaultURL == a.DefaultURL, "Default URL differs after the round trip");
    fuzzing::Check(b.HotSpots == a.HotSpots, "HotSpots differ after the round trip");
    fuzzing::Check(b.SelectedHotSpot == a.SelectedHotSpot, "selection differs after the round trip");
    fuzzing::Check(cli::MapToJson(b, type).json == written.json, "writing the map again gives other JSON");
    return 0;
}
