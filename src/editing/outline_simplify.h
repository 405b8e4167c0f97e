// Fewer points for a traced outline: a straight run of pixels becomes one
// edge, and with a tolerance the Douglas-Peucker rule drops every point whose
// removal moves the outline by at most that many pixels, so straight edges
// keep few points and curves as many as they need. The points kept are points
// of the outline, so they stay on whole pixels.
#pragma once

#include <cstddef>
#include <vector>

#include "editing/pixel_view.h"

namespace quorvel {

// The closed outline without the points that lie on the straight line through
// their neighbours, between them; the pixels the polygon contains stay the same.
std::vector<PixelPoint> DropStraightPoints(const std::vector<PixelPoint>& outline);

// The closed outline simplified to `tolerance` pixels (0: straight points
// only).
std::vector<PixelPoint> SimplifyOutline(const std::vector<PixelPoint>& outline, double tolerance);

// As SimplifyOutline, with the tolerance raised as far as needed for the
// result to have at most `maxPoints` points.
std::vector<PixelPoint> SimplifyOutlineWithin(const std::vector<PixelPoint>& outline, double tolerance,
                                              std::size_t maxPoints);

}  // namespace quorvel
