// The check of a map: what would make a HotSpot useless or harmful on a web
// page or a server, HotSpot by HotSpot, and what is wrong with the page's maps
// as a whole.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "editing/map_model.h"
#include "editing/script_url.h"
#include "editing/picture_size.h"

namespace quorvel {

enum class FindingKind {
    NoAlt,             // an HTML area with a URL and no alt text
    EmptyUrl,          // a HotSpot whose URL is empty
    NoSize,            // a rectangle of no width or height, a circle of radius 0
    TooFewPoints,      // a polygon of fewer than three distinct points
    Outside,           // no pixel of the picture lies in the HotSpot
    PartlyOutside,     // the HotSpot reaches past an edge of the picture
    NeverClickable,    // HotSpots in front of it cover every pixel of it
    DuplicateMapName,  // the page holds two maps of one name
    ServerLimit,       // what Apache's map reader cannot hold
    UnsafeUrl,         // a javascript: or vbscript: URL, which runs a script where it is followed
};

// Apache's mod_imagemap reads a map line into a buffer of 8 KiB: a line of
// more bytes, its line end included, ends its reading of the map there.
inline constexpr std::size_t kApacheMapLineBytes = 8191;

// The finding's word in the JSON output: "no-alt", "empty-url", ...
std::string_view FindingKindName(FindingKind kind);

inline constexpr int kWholeMap = -1;

struct MapFinding {
    int HotSpot = kWholeMap;  // index from 0, or kWholeMap for a finding about the page
    FindingKind Kind = FindingKind::EmptyUrl;
    std::string Message;      // a sentence about the HotSpot or the page

    bool operator==(const MapFinding&) const = default;
};

// What the check knows beside the map.
struct MapCheckContext {
    // The picture's size; without it nothing is said about the picture's edges,
    // and the clickable pixels are those of the whole plane.
    std::optional<PictureSize> Picture;
    // For a map of a page: the names of all the page's maps, in page order.
    std::vector<std::string> PageMapNames;
    // For an NCSA or CERN map: the bytes of each HotSpot's line as the writer
    // writes it, line end included, by table index (0 for a HotSpot without
    // a line), then those of the Default URL's line (0 without one). Empty:
    // nothing is said about the length of lines.
    std::vector<std::size_t> ServerLineBytes = {};
};

// The findings in table order, each HotSpot's in the order of FindingKind,
// then those about the page. The alt text is asked of HTML maps only (alt=""
// counts as given: a decorative area); the server limits of the NCSA and CERN
// maps only; unsafe URLs of every map. A HotSpot of no size or too few points gets no finding about the
// picture's edges or its reach: browsers never hit it anyway.
std::vector<MapFinding> CheckMap(const MapModel& doc, const MapCheckContext& context);

// How the findings name a HotSpot's kind: "rect", "circle", "poly".
std::string_view HotSpotKindWord(HotSpotKind kind);

}  // namespace quorvel
