#include "expected_answers.h"

#include "editing/hit_testing.h"
#include "known_exceptions.h"

namespace quorvel::peers {

std::string KindName(HotSpotKind kind) {
    switch (kind) {
        case HotSpotKind::Rectangle:
            return "rectangle";
        case HotSpotKind::Circle:
            return "circle";
        case HotSpotKind::Polygon:
            return "polygon";
    }
    return "unknown";
}

namespace {

// A consumer's answer at the point is in doubt when, searching from the front,
// a HotSpot whose exception zone holds the point comes before (or is) the one
// that contains it: that HotSpot might be taken or passed over.
std::string ExceptionFor(const MapModel& doc, Consumer consumer, int x, int y) {
    for (const HotSpot& h : doc.HotSpots) {
        if (IsKnownException(h, consumer, x, y)) return KindName(h.Kind);
        if (HotSpotContains(h, x, y)) return {};
    }
    return {};
}

}  // namespace

PointExpectation ExpectAt(const MapModel& doc, int x, int y) {
    PointExpectation e;
    const int hit = FindHotSpotAt(doc, x, y);
    if (hit != kNotFound) {
        const HotSpot& h = doc.HotSpots[static_cast<std::size_t>(hit)];
        e.answer = h.URL;
        e.kind = KindName(h.Kind);
        e.onOutline = OnOutline(h, x, y);
    } else if (!doc.DefaultURL.empty()) {
        e.answer = doc.DefaultURL;
        e.kind = "default";
    } else {
        e.answer = kNoAnswer;
        e.kind = "none";
    }
    for (const HotSpot& h : doc.HotSpots) e.covering += HotSpotContains(h, x, y) ? 1 : 0;
    e.serverException = ExceptionFor(doc, Consumer::ServerMap, x, y);
    e.clientException = ExceptionFor(doc, Consumer::ClientMap, x, y);
    return e;
}

}  // namespace quorvel::peers
