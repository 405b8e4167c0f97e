// The one rule by which every drawing and editing tool snaps the points it
// places: to a vertex of another HotSpot near the point, else to an edge of
// one near it, else to the nearest grid point, as far as each kind of
// snapping is on. "Near" is the tools' own pick tolerance, which the drawing
// area's zoom keeps the same on the screen, so a point snaps to a HotSpot
// within the same few screen pixels at every zoom; the grid catches every
// point. The vertices and edges win over the grid because they only reach
// that far: a point that near a HotSpot is meant to meet it.
//
// Pure geometry in picture pixels; no window system.
#pragma once

#include <vector>

#include "editing/feedback_surface.h"
#include "editing/grid_settings.h"
#include "editing/hit_testing.h"
#include "editing/map_model.h"

namespace quorvel {

struct SnapRule {
    bool toGrid = false;
    int gridSize = GridSettings{}.size;
    bool toHotSpots = false;
    // How far a vertex or an edge reaches, in picture pixels: a vertex within
    // `reach` along each axis (as a press grabs one), an edge within `reach`.
    int reach = PickTolerance{}.vertex;
};

SnapRule SnapRuleOf(const GridSettings& settings, int reach);

enum class SnapTarget { None, Vertex, Edge, Grid };

struct Snapped {
    CanvasPoint point;
    SnapTarget target = SnapTarget::None;
    bool operator==(const Snapped&) const = default;
};

// Where `p` snaps to. The vertices are a polygon's, a rectangle's four corners
// and a circle's centre; the edges a polygon's sides (the closing one
// included), a rectangle's and a circle's rim. The nearest vertex wins, then
// the nearest edge (the point on it nearest to `p`, to the whole pixel), ties
// going to the HotSpot nearer the front. The HotSpot at `skipped` (a HotSpot
// being reshaped or moved: kNotFound for none) is not among the others.
// Nothing near and no grid: `p` itself, SnapTarget::None.
Snapped SnapPoint(CanvasPoint p, const std::vector<HotSpot>& hotSpots, const SnapRule& rule, int skipped = kNotFound);

// The grid point nearest to `p`: multiples of `size` from the picture's top
// left, a point halfway between two going to the larger.
CanvasPoint NearestGridPoint(CanvasPoint p, int size);

}  // namespace quorvel
