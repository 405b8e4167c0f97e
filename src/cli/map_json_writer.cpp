// MapToJson: the map as one line of JSON.
#include <algorithm>
#include <cstddef>

#include "cli/json.h"
#include "cli/map_json.h"
#include "cli/map_type_names.h"
#include "cli/utf8.h"

namespace quorvel::cli {

namespace {

class JsonBuilder {
public:
    std::string text;
    std::vector<std::string> notUtf8;

    // A text member; `path` names it in the report of invalid bytes.
    void Text(std::string_view value, const std::string& path) {
        bool changed = false;
        text += JsonQuote(ValidUtf8(value, changed));
        if (changed) notUtf8.push_back(path);
    }
};

std::string_view KindName(const HotSpot& h, std::string& other) {
    switch (h.Kind) {
        case HotSpotKind::Rectangle: return "rect";
        case HotSpotKind::Circle: return "circle";
        case HotSpotKind::Polygon: return "poly";
    }
    // The model's kind codes are open; a code outside the three (which no reader
    // produces) is shown as itself rather than hidden.
    other = std::string(1, static_cast<char>(h.Kind));
    return other;
}

// The values in use: four for rectangles and circles, 0 to LastCoord for
// polygons (never more than the entry holds).
std::size_t ValuesInUse(const HotSpot& h) {
    if (h.Kind != HotSpotKind::Polygon) return 4;
    const long wanted = static_cast<long>(h.LastCoord) + 1;
    return wanted <= 0 ? 0 : std::min(static_cast<std::size_t>(wanted), h.Coords.size());
}

std::string CoordsArray(const HotSpot& h) {
    std::string out = "[";
    const std::size_t count = ValuesInUse(h);
    for (std::size_t i = 0; i < count; ++i) {
        if (i > 0) out += ',';
        out += std::to_string(h.Value(i));
    }
    return out + "]";
}

// "attributes": the tag's other attributes as an object, in their order.
void AddAttributes(JsonBuilder& b, const HotSpot& h, const std::string& path) {
    b.text += ",\"attributes\":{";
    for (std::size_t i = 0; i < h.Attributes.size(); ++i) {
        const AreaAttribute& attribute = h.Attributes[i];
        if (i > 0) b.text += ',';
        b.Text(attribute.Name, path + ".attributes name " + std::to_string(i));
        b.text += ':';
        b.Text(attribute.Value, path + ".attributes." + attribute.Name);
    }
    b.text += "}";
}

void AddHotSpot(JsonBuilder& b, const HotSpot& h, std::size_t index) {
    const std::string path = "hotspots[" + std::to_string(index) + "]";
    std::string otherKind;
    b.text += "{\"kind\":" + JsonQuote(KindName(h, otherKind)) + ",\"coords\":" + CoordsArray(h) + ",\"url\":";
    // An area without href, which is no link, has no URL: null.
    if (h.URL.empty() && h.HrefLeftOut) {
        b.text += "null";
    } else {
        b.Text(h.URL, path + ".url");
    }
    if (h.NoHref) b.text += ",\"nohref\":true";
    // Both are left out when the area has none, so that a map without them
    // reads as it always has.
    if (h.Alt) {
        b.text += ",\"alt\":";
        b.Text(*h.Alt, path + ".alt");
    }
    if (!h.Attributes.empty()) AddAttributes(b, h, path);
    b.text += "}";
}

}  // namespace

MapJsonText MapToJson(const MapModel& doc, MapType type, std::string_view encoding) {
    JsonBuilder b;
    b.text = "{\"type\":" + JsonQuote(MapTypeName(type));
    if (!encoding.empty()) b.text += ",\"encoding\":" + JsonQuote(encoding);
    b.text += ",\"mapName\":";
    b.Text(doc.MapName, "mapName");
    b.text += ",\"defaultUrl\":";
    b.Text(doc.DefaultURL, "defaultUrl");
    b.text += ",\"hotspots\":[";
    for (std::size_t i = 0; i < doc.HotSpots.size(); ++i) {
        if (i > 0) b.text += ',';
        AddHotSpot(b, doc.HotSpots[i], i);
    }
    b.text += "]}";
    return {std::move(b.text), std::move(b.notUtf8)};
}

MapJsonText HotSpotToJson(const HotSpot& hotSpot) {
    JsonBuilder b;
    AddHotSpot(b, hotSpot, 0);
    return {std::move(b.text), std::move(b.notUtf8)};
}

}  // namespace quorvel::cli
