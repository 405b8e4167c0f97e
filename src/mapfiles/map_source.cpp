#include "mapfiles/map_source.h"

#include <algorithm>
#include <cstddef>

#include "mapfiles/html_escape.h"
#include "mapfiles/picture_reference.h"

namespace quorvel {

namespace {

std::string Num(long v) { return std::to_string(v); }

// The parts joined in order. (Appending, rather than chains of "literal" +
// string, also keeps a known false warning of GCC 12 at -O3 away.)
template <typename... Parts>
std::string Join(const Parts&... parts) {
    std::string text;
    (text.append(std::string_view(parts)), ...);
    return text;
}

// The values of a polygon that count: indices 0 to LastCoord, but never past
// what the entry actually holds.
std::size_t PolygonValueCount(const HotSpot& h) {
    const long wanted = static_cast<long>(h.LastCoord) + 1;
    if (wanted <= 0) return 0;
    return std::min(static_cast<std::size_t>(wanted), h.Coords.size());
}

// A polygon's complete x,y pairs; an odd trailing value has no partner and is
// left out, so no line ever shows a value that was never set.
std::size_t PolygonPairCount(const HotSpot& h) { return PolygonValueCount(h) / 2; }

long Radius(const HotSpot& h) { return RoundHalfEven(CircleRadius(h)); }

// "x,y" of point k.
std::string Pair(const HotSpot& h, std::size_t k) {
    return Join(Num(h.Value(2 * k)), ",", Num(h.Value(2 * k + 1)));
}

std::string NcsaLine(const HotSpot& h) {
    std::string line;
    switch (h.Kind) {
        case HotSpotKind::Polygon:
            line = Join("poly ", h.URL, " ");
            for (std::size_t k = 0; k < PolygonPairCount(h); ++k) line += Join(Pair(h, k), " ");
            break;
        case HotSpotKind::Rectangle:
            line = Join("rect ", h.URL, " ", Pair(h, 0), " ", Pair(h, 1), " ");
            break;
        case HotSpotKind::Circle:
            line = Join("circle ", h.URL, " ", Pair(h, 0), " ", Pair(h, 1), " ");
            break;
    }
    return line;
}

std::string CernLine(const HotSpot& h) {
    std::string line;
    switch (h.Kind) {
        case HotSpotKind::Polygon:
            line = "poly ";
            for (std::size_t k = 0; k < PolygonPairCount(h); ++k) line += Join("(", Pair(h, k), ") ");
            line += h.URL;
            break;
        case HotSpotKind::Rectangle:
            line = Join("rect (", Pair(h, 0), ") (", Pair(h, 1), ") ", h.URL);
            break;
        case HotSpotKind::Circle:
            line = Join("circle (", Pair(h, 0), ") ", Num(Radius(h)), " ", h.URL);
            break;
    }
    return line;
}

std::string HtmlCoords(const HotSpot& h) {
    std::string coords;
    switch (h.Kind) {
        case HotSpotKind::Polygon:
            for (std::size_t i = 0; i < PolygonValueCount(h); ++i) {
                if (i > 0) coords += ",";
                coords += Num(h.Value(i));
            }
            break;
        case HotSpotKind::Rectangle:
            coords = Join(Pair(h, 0), ",", Pair(h, 1));
            break;
        case HotSpotKind::Circle:
            coords = Join(Pair(h, 0), ",", Num(Radius(h)));
            break;
    }
    return coords;
}

const char* HtmlShape(HotSpotKind kind) {
    switch (kind) {
        case HotSpotKind::Polygon: return "polygon";
        case HotSpotKind::Rectangle: return "rect";
        case HotSpotKind::Circle: return "circle";
    }
    return "";
}

// The kept attributes, each as ` name="value"`; a name that cannot stand in a
// tag (possible only for one made outside a page) is left out rather than
// let break the tag.
void AppendAttributes(std::string& tag, const std::vector<AreaAttribute>& attributes) {
    for (const AreaAttribute& attribute : attributes) {
        if (!IsWritableAttributeName(attribute.Name)) continue;
        tag += Join(" ", attribute.Name, "=\"", EscapeAttributeValue(attribute.Value), "\"");
    }
}

template <typename LineOf>
std::vector<std::string> ServerSideLines(const MapDocument& doc, LineOf lineOf) {
    std::vector<std::string> lines;
    lines.reserve(doc.HotSpots.size() + 1);
    for (const HotSpot& h : doc.HotSpots) {
        if (IsWritable(h)) lines.push_back(lineOf(h));
    }
    if (!doc.DefaultURL.empty()) lines.push_back(Join("default ", doc.DefaultURL));
    return lines;
}

}  // namespace

bool IsWritable(const HotSpot& h) {
    return h.Kind == HotSpotKind::Polygon || h.Kind == HotSpotKind::Rectangle || h.Kind == HotSpotKind::Circle;
}

std::vector<std::string> NcsaLines(const MapDocument& doc) { return ServerSideLines(doc, NcsaLine); }

std::vector<std::string> CernLines(const MapDocument& doc) { return ServerSideLines(doc, CernLine); }

std::string HtmlAreaTag(const HotSpot& h, bool selfClosing) {
    std::string tag = Join("<area shape=\"", HtmlShape(h.Kind), "\" coords=\"", HtmlCoords(h), "\" href=\"",
                           EscapeAttributeValue(h.URL), "\"");
    if (h.Alt) tag += Join(" alt=\"", EscapeAttributeValue(*h.Alt), "\"");
    AppendAttributes(tag, h.Attributes);
    tag += selfClosing ? " />" : ">";
    return tag;
}

std::string HtmlDefaultAreaTag(std::string_view defaultURL, const std::vector<AreaAttribute>& attributes,
                               bool selfClosing) {
    std::string tag = defaultURL.empty()
                          ? std::string("<area shape=\"default\" nohref")
                          : Join("<area shape=\"default\" href=\"", EscapeAttributeValue(defaultURL), "\"");
    AppendAttributes(tag, attributes);
    tag += selfClosing ? " />" : ">";
    return tag;
}

std::vector<std::string> HtmlLines(const MapDocument& doc, std::string_view imageName, std::string_view mapName,
                                   bool withImgLine, std::string_view savedFile) {
    std::vector<std::string> lines;
    lines.reserve(doc.HotSpots.size() + 4);
    const std::string name = EscapeAttributeValue(mapName);
    if (withImgLine) {
        lines.push_back(
            Join("<img src=\"", EscapeAttributeValue(ReferToPicture(imageName, savedFile).url), "\" usemap=\"#", name, "\">"));
    }
    lines.push_back(Join("<map name=\"", name, "\">"));
    for (const HotSpot& h : doc.HotSpots) {
        if (IsWritable(h)) lines.push_back(HtmlAreaTag(h));
    }
    lines.push_back(HtmlDefaultAreaTag(doc.DefaultURL));
    lines.push_back("</map>");
    return lines;
}

std::string HtmlAreaLine(const HotSpot& h) { return IsWritable(h) ? HtmlAreaTag(h) : std::string(); }

std::string PictureFileName(std::string_view imageName) {
    const auto cut = imageName.find_last_of("/\\:");
    return std::string(cut == std::string_view::npos ? imageName : imageName.substr(cut + 1));
}

}  // namespace quorvel
