// HotSpots as short texts, so that a test compares a whole map read in one
// expectation.
#pragma once

#include <string>
#include <vector>

#include "editing/map_model.h"

namespace quorvel::testing {

// "kind values [URL]": the values in use (0 to LastCoord for a polygon, 0 to 3
// otherwise) joined by commas.
inline std::string DescribeShape(const HotSpot& h) {
    std::string out(1, static_cast<char>(h.Kind));
    const int used = h.Kind == HotSpotKind::Polygon ? h.LastCoord + 1 : 4;
    out += ' ';
    for (int i = 0; i < used; ++i) out += (i ? "," : "") + std::to_string(h.Value(static_cast<std::size_t>(i)));
    return out + " [" + h.URL + "]";
}

// Each HotSpot of the map as `describe` gives it, in table order.
template <typename Describe>
std::vector<std::string> DescribeEach(const MapModel& doc, Describe describe) {
    std::vector<std::string> out;
    for (const HotSpot& h : doc.HotSpots) out.push_back(describe(h));
    return out;
}

}  // namespace quorvel::testing
