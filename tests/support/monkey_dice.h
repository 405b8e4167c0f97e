// The random choices of the monkey tests of the tools: whole numbers, chances,
// and points on the mixed map where gestures find something to take hold of.
// Qt-free.
#pragma once

#include <cstdint>
#include <random>
#include <utility>

#include "editing/map_model.h"

namespace quorvel::testing {

class MonkeyDice {
public:
    explicit MonkeyDice(std::uint32_t seed) : rng_(seed) {}

    int Pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
    bool Chance(int percent) { return Pick(0, 99) < percent; }

    // Often next to a stored point of a HotSpot, so that handles and vertices
    // are hit; else anywhere on the mixed map or a little beside it.
    std::pair<int, int> PointOnMap(const MapModel& doc) {
        if (Chance(30) && doc.LastHotSpot() >= 0) {
            const HotSpot& h = doc.HotSpots[static_cast<std::size_t>(Pick(0, doc.LastHotSpot()))];
            const int pairs = h.Kind == HotSpotKind::Polygon ? PolygonPointCount(h) : 2;
            const auto k = static_cast<std::size_t>(2 * Pick(0, pairs - 1));
            return {h.Value(k) + Pick(-3, 3), h.Value(k + 1) + Pick(-3, 3)};
        }
        return {Pick(-30, 270), Pick(-30, 270)};
    }

private:
    std::mt19937 rng_;
};

}  // namespace quorvel::testing
