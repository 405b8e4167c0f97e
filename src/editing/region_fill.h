// The region of a click: the 4-connected pixels whose colour lies within a
// tolerance of the clicked pixel's, as a mask over the picture. Filled run by
// run (a scanline fill), so that each pixel's colour is compared about once
// and the cost follows the region, not the picture.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "editing/hotspot_rows.h"
#include "editing/pixel_view.h"

namespace quorvel {

// One byte per pixel of the picture, row by row: 1 inside, 0 outside.
struct RegionMask {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> cells;
    std::size_t count = 0;  // pixels inside
    PixelBox bounds;        // their box; meaningless while count is 0

    bool Inside(int x, int y) const {
        return x >= 0 && y >= 0 && x < width && y < height &&
               cells[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)] != 0;
    }
};

// Colours match when red, green and blue each differ by at most `tolerance`
// (0 to 255); alpha is not compared.
bool ColoursMatch(std::uint32_t a, std::uint32_t b, int tolerance);

// The 4-connected region of pixels matching the colour of (x, y). Empty (count
// 0) for a point outside the picture.
RegionMask FillRegion(const PixelView& picture, PixelPoint seed, int tolerance);

// The 8-connected part of `mask` that holds `seed`, in a mask of its own;
// empty when the seed lies outside the mask.
RegionMask ConnectedPart(const RegionMask& mask, PixelPoint seed);

}  // namespace quorvel
