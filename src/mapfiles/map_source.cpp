/*
 * Turns a map model into the text of its three written forms: NCSA lines, CERN lines and HTML
 * tags. Small helpers first settle the coordinates and URL of one HotSpot, then one function per
 * format joins them into a line, and the list functions run that over the HotSpots in model order
 * and add the default entry after them. HotSpots of an unknown kind are passed over by the list
 * functions, through the same test that the checks and the byte count use. The checks on URLs
 * stand apart from the writing: they report a problem as text, and the line functions here don't
 * call them.
 */
#include "mapfiles/map_source.h"

#include "editing/map_naming.h"

#include <algorithm>
#include <cstddef>
#include <optional>

#include "mapfiles/html_escape.h"
#include "editing/map_naming.h"
#include "mapfiles/map_words.h"
#include "mapfiles/picture_url.h"
#include "mapfiles/picture_reference.h"
#include "storage/atomic_file.h"
#include "text/ui_text.h"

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
    // LastCoord is an index, so the count is one higher: 5 means six values, and -1 means none.
    // With LastCoord 5 but only four values held, the result is 4.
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
    // Points lie flat in the values, x before y: point 1 is values 2 and 3.
    return Join(Num(h.Value(2 * k)), ",", Num(h.Value(2 * k + 1)));
}

// The bytes a URL field cannot hold as they are, and the comma of a URL that
// would read as a point.
bool IsServerBlank(char c) { return c == ' ' || c == '\t' || c == '\v' || c == '\f'; }
// A zero byte counts as a line break too, so it is both encoded by ServerMapUrl and reported by
// ServerMapRefusal.
bool IsServerBreak(char c) { return c == '\n' || c == '\r' || c == '\0'; }

const char* HotSpotWord(HotSpotKind kind) {
    switch (kind) {
        case HotSpotKind::Polygon: return "poly";
        case HotSpotKind::Rectangle: return "rect";
        case HotSpotKind::Circle: return "circle";
    }
    return "?";
}


// The URL comes before the points here, and a circle is written as its two stored points, not as a
// centre and radius. Every shape's line ends in a blank, so KeepApart finds nothing to add to it.
std::string NcsaLine(const HotSpot& h) {
    std::string line;
    const std::string url = NcsaUrlField(h.URL);
    switch (h.Kind) {
        case HotSpotKind::Polygon:
            line = Join("poly ", url, " ");
            for (std::size_t k = 0; k < PolygonPairCount(h); ++k) line += Join(Pair(h, k), " ");
            break;
        case HotSpotKind::Rectangle:
            line = Join("rect ", url, " ", Pair(h, 0), " ", Pair(h, 1), " ");
            break;
        case HotSpotKind::Circle:
            line = Join("circle ", url, " ", Pair(h, 0), " ", Pair(h, 1), " ");
            break;
    }
    return line;
}

// A URL that starts with a point would read as one more point of a CERN
// polygon: its "(" is written "%28".
std::string CernPolygonUrlField(const std::string& url) {
    std::size_t p = 0;
    // Dropping the first character relies on a point starting with "(": "(1,2)" becomes "%281,2)".
    return CernPointAt(url, p) ? "%28" + url.substr(1) : url;
}

// The URL comes last, after the shape's numbers, which is why a polygon's URL needs its own guard:
// a reader still collecting points would take it for another one. A circle is its first point and
// a rounded radius.
std::string CernLine(const HotSpot& h) {
    std::string line;
    const std::string url = ServerMapUrl(h.URL);
    switch (h.Kind) {
        case HotSpotKind::Polygon:
            line = "poly ";
            for (std::size_t k = 0; k < PolygonPairCount(h); ++k) line += Join("(", Pair(h, k), ") ");
            line += CernPolygonUrlField(url);
            break;
        case HotSpotKind::Rectangle:
            line = Join("rect (", Pair(h, 0), ") (", Pair(h, 1), ") ", url);
            break;
        case HotSpotKind::Circle:
            line = Join("circle (", Pair(h, 0), ") ", Num(Radius(h)), " ", url);
            break;
    }
    return line;
}

std::string HtmlCoords(const HotSpot& h) {
    std::string coords;
    switch (h.Kind) {
        case HotSpotKind::Polygon:
            // Goes by single values, not by pairs as the server lines do, so an odd trailing value
            // is written here: five values give five numbers.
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

// A polygon is "polygon" in HTML but "poly" in the server formats. The empty result for an unknown
// kind isn't reached through the list functions, which filter with IsWritable first.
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

// A line that ends in a backslash gets a blank after it: Apache would join the
// next line to it.
void KeepApart(std::string& line) {
    if (!line.empty() && line.back() == '\\') line += ' ';
}

// Empty when the map has no default URL; ServerLineBytes turns that into a size of 0.
std::string DefaultLine(const MapModel& doc) {
    return doc.DefaultURL.empty() ? std::string() : Join("default ", ServerMapUrl(doc.DefaultURL));
}

// The shared frame of both server formats: lineOf writes one HotSpot, and everything else is the
// same for NCSA and CERN.
template <typename LineOf>
std::vector<std::string> ServerSideLines(const MapModel& doc, LineOf lineOf) {
    std::vector<std::string> lines;
    lines.reserve(doc.HotSpots.size() + 1);
    for (const HotSpot& h : doc.HotSpots) {
        if (IsWritable(h)) lines.push_back(lineOf(h));
    }
    if (!doc.DefaultURL.empty()) lines.push_back(DefaultLine(doc));
    // Runs last so that it covers the default line as well, whose URL may also end in a backslash.
    for (std::string& line : lines) KeepApart(line);
    return lines;
}

}  // namespace

// The result has one entry for each HotSpot, in model order, then one for the default line.
// HotSpots that aren't written keep their place with a 0, so entry i always belongs to
// HotSpots[i]. For HTML the list is empty.
std::vector<std::size_t> ServerLineBytes(const MapModel& doc, MapType type) {
    if (type == MapType::HTML) return {};
    // Takes the line by value because KeepApart may lengthen it; the count must include that blank
    // to match what ServerSideLines produces. "default /a" has ten characters and counts as 12.
    const auto bytes = [](std::string line) {
        if (line.empty()) return std::size_t{0};
        KeepApart(line);
        return line.size() + 2;
    };
    std::vector<std::size_t> sizes;
    sizes.reserve(doc.HotSpots.size() + 1);
    for (const HotSpot& h : doc.HotSpots) {
        if (!IsWritable(h)) {
            sizes.push_back(0);
        } else {
            sizes.push_back(bytes(type == MapType::NCSA ? NcsaLine(h) : CernLine(h)));
        }
    }
    sizes.push_back(bytes(DefaultLine(doc)));
    return sizes;
}

// Only blanks and break characters are encoded. A "%" passes through as it is, so a URL that
// already holds "%20" isn't encoded a second time.
std::string ServerMapUrl(std::string_view url) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string field;
    field.reserve(url.size());
    for (const char c : url) {
        if (IsServerBlank(c) || IsServerBreak(c)) {
            const auto byte = static_cast<unsigned char>(c);
            field += '%';
            // The high half of the byte, then the low half: a vertical tab is 11, giving 0 and B,
            // so "%0B".
            field += kHex[byte >> 4];
            field += kHex[byte & 15];
        } else {
            field += c;
        }
    }
    return field;
}

// In an NCSA line a URL such as "10,20" could be taken for a point, so its first comma is encoded:
// "10%2C20". The test runs on the encoded text, as that is what the line will hold.
std::string NcsaUrlField(std::string_view url) {
    std::string field = ServerMapUrl(url);
    if (!IsPointField(field)) return field;
    const std::size_t comma = field.find(',');
    // Relies on IsPointField accepting only text with a comma; without one, replace would throw
    // std::out_of_range.
    return field.replace(comma, 1, "%2C");
}

bool HasServerLineBreak(std::string_view text) {
    return std::any_of(text.begin(), text.end(), IsServerBreak);
}

// Gives the first problem only, HotSpots before the Default URL, and nothing when the map can be
// written. HotSpots that wouldn't be written are ignored.
std::optional<std::string> ServerMapRefusal(const MapModel& doc, MapType type) {
    if (type == MapType::HTML) return std::nullopt;
    // One whole sentence for each format and each URL, for the translations.
    const bool ncsa = type == MapType::NCSA;
    for (std::size_t i = 0; i < doc.HotSpots.size(); ++i) {
        const HotSpot& h = doc.HotSpots[i];
        if (IsWritable(h) && HasServerLineBreak(h.URL)) {
            const std::string pattern =
                ncsa ? QUORVEL_TR("MapSource",
                                  "the URL of HotSpot %1 (%2) holds a line break, which an NCSA map file cannot hold: "
                                  "the server would read the rest as further lines of the map")
                     : QUORVEL_TR("MapSource",
                                  "the URL of HotSpot %1 (%2) holds a line break, which a CERN map file cannot hold: "
                                  "the server would read the rest as further lines of the map");
            // HotSpots are counted from 1 in messages, from 0 in the model.
            return FilledText(pattern, {Num(static_cast<long>(i) + 1), HotSpotWord(h.Kind)});
        }
    }
    if (!HasServerLineBreak(doc.DefaultURL)) return std::nullopt;
    return ncsa ? QUORVEL_TR("MapSource",
                             "the Default URL holds a line break, which an NCSA map file cannot hold: the server would "
                             "read the rest as further lines of the map")
                : QUORVEL_TR("MapSource",
                             "the Default URL holds a line break, which a CERN map file cannot hold: the server would "
                             "read the rest as further lines of the map");
}

std::optional<std::string> EncodedBlanksWarning(const MapModel& doc, MapType type) {
    if (type == MapType::HTML) return std::nullopt;
    const auto hasBlank = [](std::string_view url) { return std::any_of(url.begin(), url.end(), IsServerBlank); };
    std::vector<std::string> named;
    for (std::size_t i = 0; i < doc.HotSpots.size(); ++i) {
        if (IsWritable(doc.HotSpots[i]) && hasBlank(doc.HotSpots[i].URL)) named.push_back(Num(static_cast<long>(i) + 1));
    }
    if (hasBlank(doc.DefaultURL)) named.push_back(QUORVEL_TR("MapSource", "the Default URL"));
    if (named.empty()) return std::nullopt;
    std::string list;
    // Names at most five places: seven HotSpots give "1, 2, 3, 4, 5, ...". The Default URL is
    // added last, so it is hidden behind the dots when five or more HotSpots come before it.
    for (std::size_t k = 0; k < named.size() && k < 5; ++k) list += (k ? ", " : "") + named[k];
    if (named.size() > 5) list += ", ...";
    // The "%20" of the text stays as it is: the template takes one value only.
    const std::string pattern =
        type == MapType::NCSA
            ? QUORVEL_TR("MapSource",
                         "Blanks inside URLs (HotSpots %1) are written as %20, %09, %0B or %0C in an NCSA map file, "
                         "which is the same URL to a web server: a blank would end the URL there.")
            : QUORVEL_TR("MapSource",
                         "Blanks inside URLs (HotSpots %1) are written as %20, %09, %0B or %0C in a CERN map file, "
                         "which is the same URL to a web server: a blank would end the URL there.");
    return FilledText(pattern, {list});
}

// Guards against a Kind value outside the enum's three shapes, for which the line functions have
// no case and would return an empty or shapeless result.
bool IsWritable(const HotSpot& h) {
    return h.Kind == HotSpotKind::Polygon || h.Kind == HotSpotKind::Rectangle || h.Kind == HotSpotKind::Circle;
}

std::vector<std::string> NcsaLines(const MapModel& doc) { return ServerSideLines(doc, NcsaLine); }

std::vector<std::string> CernLines(const MapModel& doc) { return ServerSideLines(doc, CernLine); }

std::string HtmlAreaTag(const HotSpot& h, bool selfClosing) {
    std::string tag = Join("<area shape=\"", HtmlShape(h.Kind), "\" coords=\"", HtmlCoords(h), "\"");
    // An empty URL is still written as href="" unless HrefLeftOut is set; a URL that isn't empty
    // is written whatever that flag says.
    if (!h.URL.empty() || !h.HrefLeftOut) tag += Join(" href=\"", EscapeAttributeValue(h.URL), "\"");
    if (h.NoHref) tag += " nohref";
    // Alt is optional: one that is present but empty is written as alt="", and an absent one
    // leaves the attribute out.
    if (h.Alt) tag += Join(" alt=\"", EscapeAttributeValue(*h.Alt), "\"");
    AppendAttributes(tag, h.Attributes);
    tag += selfClosing ? " />" : ">";
    return tag;
}

// Without a default URL the area is still written, with nohref in place of href.
std::string HtmlDefaultAreaTag(std::string_view defaultURL, const std::vector<AreaAttribute>& attributes,
                               bool selfClosing) {
    std::string tag = defaultURL.empty()
                          ? std::string("<area shape=\"default\" nohref")
                          : Join("<area shape=\"default\" href=\"", EscapeAttributeValue(defaultURL), "\"");
    AppendAttributes(tag, attributes);
    tag += selfClosing ? " />" : ">";
    return tag;
}

std::vector<std::string> HtmlLines(const MapModel& doc, std::string_view imageName, std::string_view mapName,
                                   bool withImgLine, std::string_view savedFile) {
    std::vector<std::string> lines;
    // Four more than the HotSpots: the img line, the opening map tag, the default area and the
    // closing tag.
    lines.reserve(doc.HotSpots.size() + 4);
    // A map without a name would be written as usemap="#", which no browser follows.
    const std::string name = EscapeAttributeValue(WrittenMapName(mapName));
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

// Only the area tags, without the map tags or the default area around them.
std::string HtmlAreaLines(const std::vector<HotSpot>& hotSpots) {
    std::vector<std::string> lines;
    lines.reserve(hotSpots.size());
    for (const HotSpot& h : hotSpots)
        if (IsWritable(h)) lines.push_back(HtmlAreaTag(h));
    return LinesText(lines);
}

// Cuts after the last slash, backslash or colon: "C:\pics\a.gif" and "C:a.gif" both give "a.gif".
// A name that ends in one of these gives an empty string.
std::string PictureFileName(std::string_view imageName) {
    const auto cut = imageName.find_last_of("/\\:");
    return std::string(cut == std::string_view::npos ? imageName : imageName.substr(cut + 1));
}

}  // namespace quorvel
