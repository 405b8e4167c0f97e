// The editor's own answer for a point of the picture, which every consumer of
// the written map must give too, and whether the point is a known exception.
#pragma once

#include <string>

#include "editing/map_model.h"

namespace quorvel::peers {

// What a consumer answers where no HotSpot is hit and there is no Default URL.
inline constexpr const char* kNoAnswer = "none";

struct PointExpectation {
    std::string answer;  // the URL of the HotSpot hit first, else the Default URL, else kNoAnswer
    std::string kind;    // what gives the answer: a HotSpot kind, "default" or "none"
    bool onOutline = false;  // the point lies on the outline of the rectangle or polygon hit
    int covering = 0;        // how many HotSpots contain the point: from 2 on, the order decides
    // Empty where the consumer must agree; otherwise the kind of the HotSpot
    // that makes the point a known exception for that consumer.
    std::string serverException;
    std::string clientException;
};

std::string KindName(HotSpotKind kind);

// The editor's front-first hit test at (x, y) and, per consumer, the first
// HotSpot (searching from the front like the hit test) whose known-exception
// zone holds the point before a HotSpot that surely contains it.
PointExpectation ExpectAt(const MapModel& doc, int x, int y);

}  // namespace quorvel::peers
