/*
 * Checks a map for what browsers or Apache's map reader could not use, and returns the results as
 * a list of findings. CheckMap builds a Checker, which has the reach of the whole table computed
 * at once, then goes through the HotSpots by index, the Default URL and the page's map names,
 * appending to one shared list. For a single HotSpot the shape is judged first, because the result
 * decides whether its reach is looked at. HotSpot messages are phrases without a subject ("has an
 * empty URL"); the finding's index says which entry is meant.
 */
#include "editing/map_check.h"

#include <algorithm>
#include <map>
#include <set>
#include <utility>

#include "editing/hotspot_reach.h"
#include "text/ui_text.h"

namespace quorvel {

namespace {

// Apache's mod_imagemap reads at most this many points of a polygon.
constexpr int kApachePolygonPointLimit = 100;

// Held as long because a circle's centre plus its radius can pass the 16-bit range of the stored
// values.
struct Extent {
    long Left, Top, Right, Bottom;
};

// The shape as the map files describe it: a rectangle's corners, a circle's
// centre and written radius, a polygon's vertices.
Extent ShapeExtent(const HotSpot& h) {
    // Values 2 and 3 are a point on the circle, not a corner, so the box comes from the radius:
    // centre 50,50 and point 53,54 give radius 5 and a box from 45,45 to 55,55.
    if (h.Kind == HotSpotKind::Circle) {
        const long r = RoundHalfEven(CircleRadius(h));
        return {h.Value(0) - r, h.Value(1) - r, h.Value(0) + r, h.Value(1) + r};
    }
    // Two points are a rectangle's opposite corners. They may be stored in either order, since the
    // minimum and maximum below sort them.
    const int points = h.Kind == HotSpotKind::Polygon ? PolygonPointCount(h) : 2;
    Extent e{h.Value(0), h.Value(1), h.Value(0), h.Value(1)};
    for (int k = 1; k < points; ++k) {
        const long x = h.Value(static_cast<std::size_t>(2 * k));
        const long y = h.Value(static_cast<std::size_t>(2 * k) + 1);
        e = {std::min(e.Left, x), std::min(e.Top, y), std::max(e.Right, x), std::max(e.Bottom, y)};
    }
    return e;
}

// A repeated vertex counts once, so 0,0 10,0 10,10 0,0 has four points but three distinct ones.
// Three points on one straight line still count as three.
int DistinctPoints(const HotSpot& polygon) {
    std::set<std::pair<int, int>> points;
    for (int k = 0; k < PolygonPointCount(polygon); ++k) {
        const auto i = static_cast<std::size_t>(2 * k);
        points.emplace(polygon.Value(i), polygon.Value(i + 1));
    }
    return static_cast<int>(points.size());
}

// For a polygon only the complete pairs in use are looked at, as values after LastCoord mean
// nothing: with LastCoord 7 that is values 0 to 7.
bool HasNegativeValue(const HotSpot& h) {
    const std::size_t count = h.Kind == HotSpotKind::Polygon ? static_cast<std::size_t>(2 * PolygonPointCount(h)) : 4;
    for (std::size_t i = 0; i < count; ++i) {
        if (h.Value(i) < 0) return true;
    }
    return false;
}

// Worded without a subject so that it serves both as a HotSpot's message and as the %1 of the
// Default URL's message.
std::string LineTooLong(std::size_t bytes) {
    return FilledText(QUORVEL_TR("MapCheck", "is written as a line of %1 bytes; Apache reads map lines of at most %2 "
                                             "bytes (its 8 KiB line buffer) and stops reading the map at a longer one, "
                                             "so this entry and all after it, the Default URL included, are lost there"),
                      {std::to_string(bytes), std::to_string(kApacheMapLineBytes)});
}

std::string SizeText(PictureSize picture) {
    return std::to_string(picture.width) + " x " + std::to_string(picture.height);
}

// HotSpotKind is an open enumeration, so an entry may carry a code that is none of these three.
bool IsKnownKind(HotSpotKind kind) {
    return kind == HotSpotKind::Rectangle || kind == HotSpotKind::Circle || kind == HotSpotKind::Polygon;
}

// Good for one check. It keeps references to the map and the context, so both must outlive it.
class Checker {
public:
    // Reach is worked out for the whole table because whether an entry can be clicked depends on
    // those in front of it. CheckReach later reads the result by table index.
    Checker(const MapModel& doc, const MapCheckContext& context)
        : doc_(doc), context_(context), reach_(ComputeReach(doc, context.Picture)) {}

    // Callable only on an rvalue, because it moves the findings out and leaves the Checker spent.
    std::vector<MapFinding> Run() && {
        for (std::size_t i = 0; i < doc_.HotSpots.size(); ++i) CheckHotSpot(static_cast<int>(i));
        CheckDefaultUrl();
        CheckPageNames();
        return std::move(findings_);
    }

private:
    const MapModel& doc_;
    const MapCheckContext& context_;
    std::vector<HotSpotReach> reach_;
    std::vector<MapFinding> findings_;

    void Add(int index, FindingKind kind, std::string message) { findings_.push_back({index, kind, std::move(message)}); }

    void CheckHotSpot(int i) {
        const HotSpot& h = doc_.HotSpots[static_cast<std::size_t>(i)];
        if (!IsKnownKind(h.Kind)) return;  // no map file holds it
        // Asks for a URL, so this finding and the one for an empty URL never fall on the same
        // HotSpot.
        if (doc_.MapType == MapType::HTML && !h.URL.empty() && !h.Alt) {
            Add(i, FindingKind::NoAlt,
                QUORVEL_TR("MapCheck",
                           "has a URL and no alt text, which screen readers read out (alt=\"\" marks an "
                           "area they may skip)"));
        }
        if (h.URL.empty()) Add(i, FindingKind::EmptyUrl, QUORVEL_TR("MapCheck", "has an empty URL"));
        if (IsScriptUrl(h.URL))
            Add(i, FindingKind::UnsafeUrl, QUORVEL_TR("MapCheck", "has a URL that runs a script where it is followed"));
        const bool degenerate = CheckShape(i, h);
        if (!degenerate) CheckReach(i, h);
        // Done for a shape without area too: a polygon of 101 equal points is reported both for
        // too few distinct points and for the server's point limit.
        if (doc_.MapType != MapType::HTML) CheckServerLimits(i, h);
    }

    // True when the HotSpot has no area a browser could hit.
    bool CheckShape(int i, const HotSpot& h) {
        switch (h.Kind) {
            case HotSpotKind::Rectangle:
                if (h.Value(0) == h.Value(2) || h.Value(1) == h.Value(3)) {
                    // One finding is enough: a rectangle whose corners coincide is reported as
                    // having no width only.
                    Add(i, FindingKind::NoSize,
                        h.Value(0) == h.Value(2) ? QUORVEL_TR("MapCheck", "is a rectangle of no width")
                                                 : QUORVEL_TR("MapCheck", "is a rectangle of no height"));
                    return true;
                }
                return false;
            case HotSpotKind::Circle:
                // The stored values are whole numbers, so the distance is either 0 or at least 1,
                // and rounding never turns a real circle into one of radius 0.
                if (RoundHalfEven(CircleRadius(h)) == 0) {
                    Add(i, FindingKind::NoSize, QUORVEL_TR("MapCheck", "is a circle of radius 0"));
                    return true;
                }
                return false;
            case HotSpotKind::Polygon: {
                const int distinct = DistinctPoints(h);
                if (distinct < 3) {
                    // The singular wording is for exactly one point; 0 and 2 take the plural.
                    const std::string pattern =
                        distinct == 1 ? QUORVEL_TR("MapCheck", "is a polygon of %1 distinct point; it needs three")
                                      : QUORVEL_TR("MapCheck", "is a polygon of %1 distinct points; it needs three");
                    Add(i, FindingKind::TooFewPoints, FilledText(pattern, {std::to_string(distinct)}));
                    return true;
                }
                return false;
            }
        }
        // Reached only by a kind outside the switch, which CheckHotSpot has already turned away.
        return false;
    }

    void CheckReach(int i, const HotSpot& h) {
        const HotSpotReach& reach = reach_[static_cast<std::size_t>(i)];
        if (const auto picture = context_.Picture) {
            if (!reach.HasPixels) {
                Add(i, FindingKind::Outside,
                    FilledText(QUORVEL_TR("MapCheck", "lies wholly outside the picture (%1)"), {SizeText(*picture)}));
                // Stops here so that a HotSpot outside the picture is not also reported as partly
                // outside or never clickable.
                return;
            }
            const Extent e = ShapeExtent(h);
            // An edge equal to the width or height still counts as inside: for a picture 640 wide,
            // a right edge of 640 passes and 641 is reported.
            if (e.Left < 0 || e.Top < 0 || e.Right > picture->width || e.Bottom > picture->height) {
                Add(i, FindingKind::PartlyOutside,
                    FilledText(QUORVEL_TR("MapCheck", "lies partly outside the picture (%1)"), {SizeText(*picture)}));
            }
        }
        // Also asked when the picture's size is unknown, since other HotSpots can cover this one
        // all the same.
        if (reach.NeverClickable) {
            Add(i, FindingKind::NeverClickable,
                QUORVEL_TR("MapCheck", "can never be clicked: HotSpots in front of it cover every pixel of it"));
        }
    }

    void CheckServerLimits(int i, const HotSpot& h) {
        // Exactly 100 points pass; 101 are reported.
        if (h.Kind == HotSpotKind::Polygon && PolygonPointCount(h) > kApachePolygonPointLimit) {
            Add(i, FindingKind::ServerLimit,
                FilledText(
                    QUORVEL_TR("MapCheck", "is a polygon of %1 points; Apache's server maps read only the first %2"),
                    {std::to_string(PolygonPointCount(h)), std::to_string(kApachePolygonPointLimit)}));
        }
        if (HasNegativeValue(h)) {
            Add(i, FindingKind::ServerLimit,
                QUORVEL_TR("MapCheck", "holds a negative value, which Apache's server maps misread"));
        }
        const auto index = static_cast<std::size_t>(i);
        // The list may be empty, so the index is tested before it is used. A line of 8191 bytes
        // passes, one of 8192 is reported, and the 0 of an entry without a line passes as well.
        if (index < context_.ServerLineBytes.size() && context_.ServerLineBytes[index] > kApacheMapLineBytes) {
            Add(i, FindingKind::ServerLimit, LineTooLong(context_.ServerLineBytes[index]));
        }
    }

    void CheckDefaultUrl() {
        if (IsScriptUrl(doc_.DefaultURL)) {
            Add(kWholeMap, FindingKind::UnsafeUrl, QUORVEL_TR("MapCheck", "the Default URL runs a script where it is followed"));
        }
        const std::vector<std::size_t>& lines = context_.ServerLineBytes;
        // The last element is the Default URL's line only when the list has one element more than
        // the table. The size test also keeps back() from being called on an empty list.
        if (doc_.MapType != MapType::HTML && lines.size() == doc_.HotSpots.size() + 1 &&
            lines.back() > kApacheMapLineBytes) {
            Add(kWholeMap, FindingKind::ServerLimit,
                FilledText(QUORVEL_TR("MapCheck", "the Default URL %1"), {LineTooLong(lines.back())}));
        }
    }

    // Gives one finding for each repeated name, however often it occurs. Names are compared byte
    // for byte, so "Nav" and "nav" are different.
    void CheckPageNames() {
        std::map<std::string, int> counts;
        std::vector<std::string> order;
        for (const std::string& name : context_.PageMapNames) {
            // The count is 0 only at the first meeting, so `order` keeps each name once and in
            // page order, which the sorted map would lose: "b", "a", "b" gives b, a.
            if (counts[name]++ == 0) order.push_back(name);
        }
        for (const std::string& name : order) {
            const int count = counts[name];
            if (count < 2) continue;
            Add(kWholeMap, FindingKind::DuplicateMapName,
                FilledText(QUORVEL_TR("MapCheck", "the page holds %1 maps named \"%2\"; browsers use the first"),
                           {std::to_string(count), name}));
        }
    }
};

}  // namespace

std::string_view FindingKindName(FindingKind kind) {
    switch (kind) {
        case FindingKind::NoAlt: return "no-alt";
        case FindingKind::EmptyUrl: return "empty-url";
        case FindingKind::NoSize: return "no-size";
        case FindingKind::TooFewPoints: return "too-few-points";
        case FindingKind::Outside: return "outside";
        case FindingKind::PartlyOutside: return "partly-outside";
        case FindingKind::NeverClickable: return "never-clickable";
        case FindingKind::DuplicateMapName: return "duplicate-map-name";
        case FindingKind::ServerLimit: return "server-limit";
        case FindingKind::UnsafeUrl: return "unsafe-url";
    }
    // Serves a value outside the enumeration; the switch has no default, so compilers can warn
    // when a new kind is left out.
    return "unknown";
}

std::string_view HotSpotKindWord(HotSpotKind kind) {
    switch (kind) {
        case HotSpotKind::Rectangle: return "rect";
        case HotSpotKind::Circle: return "circle";
        case HotSpotKind::Polygon: return "poly";
    }
    return "unknown";
}

std::vector<MapFinding> CheckMap(const MapModel& doc, const MapCheckContext& context) {
    return Checker(doc, context).Run();
}

}  // namespace quorvel
