// The grid of the drawing area and the snapping of the tools' points, as the
// View menu sets them and the profile keeps them.
#pragma once

#include <algorithm>
#include <cstdint>

namespace quorvel {

enum class GridStyle : std::uint8_t { Lines, Dots };

// Grid sizes in picture pixels: a grid of 1 would be every pixel, which
// neither shows nor snaps anything.
inline constexpr int kMinGridSize = 2;
inline constexpr int kMaxGridSize = 1000;

struct GridSettings {
    bool shown = false;
    int size = 10;  // picture pixels from one grid line to the next
    GridStyle style = GridStyle::Lines;
    bool snapToGrid = false;
    bool snapToHotSpots = false;
    bool operator==(const GridSettings&) const = default;
};

inline GridSettings ClampedGridSettings(GridSettings settings) {
    settings.size = std::clamp(settings.size, kMinGridSize, kMaxGridSize);
    return settings;
}

}  // namespace quorvel
