// Random maps for the agreement tests: every shape the editor can hold and the
// awkward cases of each (swapped rectangle corners, tiny and large circles,
// convex, self-crossing and touching polygons), overlapping each other, with
// and without a Default URL. The same seed always gives the same map.
#pragma once

#include <cstdint>
#include <string>

#include "editing/map_model.h"

namespace quorvel::peers {

struct PictureSize {
    int width = 0;
    int height = 0;
};

// Polygons keep fewer points than this: common servers read only the first 100.
inline constexpr int kServerPolygonPointLimit = 100;

// A splitmix64 stream: unlike the standard distributions it gives the same
// numbers with every standard library, so a seed names one map everywhere.
class SeededRandom {
public:
    explicit SeededRandom(std::uint64_t seed) : state_(seed) {}
    std::uint64_t Next();
    // A whole number in [lo, hi].
    int Between(int lo, int hi);
    // True in `percent` cases out of 100.
    bool Chance(int percent);
    // A real number in [0, 1).
    double Unit();

private:
    std::uint64_t state_;
};

// The HotSpot's URL names the map and the HotSpot's place in it, so that the
// page a consumer sends the user to tells which HotSpot it chose.
std::string HotSpotUrl(std::uint32_t seed, int index);
std::string DefaultUrlOf(std::uint32_t seed);

// A map over a picture of the given size. All coordinates are 0 or more (the
// servers' map parsers read digits only); shapes may reach past the picture's
// right and bottom edges. Even seeds have a Default URL, odd seeds none.
MapModel MakeRandomMap(std::uint32_t seed, PictureSize size);

}  // namespace quorvel::peers
