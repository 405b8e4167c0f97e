// Which HotSpots a rubber band of the Move/Edit tool selects: those it touches
// (any point of the HotSpot's area or outline lies in the band), or with Alt
// only those it encloses (the whole HotSpot lies in the band).
//
// Pure geometry on the map model, in 64-bit integers; both edges of the band
// count as inside, as a rectangle HotSpot's do.
#pragma once

#include <vector>

#include "editing/map_model.h"

namespace quorvel {

// The band between two opposite corners given in either order, both included.
struct BandRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    static BandRect Between(int x1, int y1, int x2, int y2);
    bool Contains(int x, int y) const { return x >= left && x <= right && y >= top && y <= bottom; }
};

enum class BandRule { Touching, Enclosing };

bool BandTouches(const BandRect& band, const HotSpot& hotSpot);
bool BandEncloses(const BandRect& band, const HotSpot& hotSpot);

// The indices (ascending) of the HotSpots of the table that the band selects.
std::vector<int> HotSpotsInBand(const MapModel& doc, const BandRect& band, BandRule rule);

}  // namespace quorvel
