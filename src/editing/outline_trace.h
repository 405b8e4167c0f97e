// The outer outline of a region: the pixels along its outside edge, in order
// round it (clockwise on the screen), found by following the edge from its
// top-left pixel, looking at the eight neighbours of each (Moore tracing).
//
// As a polygon with these pixels as vertices, the outline contains, by the
// hit rules of hit_testing.h (the outline itself inside, even-odd elsewhere),
// exactly the region's pixels and those of its holes: consecutive vertices are
// neighbours, so no edge passes another pixel, and a part one pixel thin (a
// neck, a line) is walked out and back along itself.
#pragma once

#include <vector>

#include "editing/pixel_view.h"
#include "editing/region_fill.h"

namespace quorvel {

// The outline of the region of `mask` (which must hold a single 8-connected
// region, as FillRegion and ConnectedPart make): one point for a region of one
// pixel, none for an empty mask. The first point is not repeated at the end.
std::vector<PixelPoint> TraceOuterOutline(const RegionMask& mask);

}  // namespace quorvel
