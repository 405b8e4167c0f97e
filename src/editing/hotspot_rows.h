// The pixels a HotSpot contains, row by row: for each row, the runs of integer
// x a click can land on, by exactly the inside tests of hit_testing.h
// (rectangle edges inside, a circle's hit area one pixel wider than its
// radius, polygons even-odd with their outline inside).
//
// A run is worked out from the shape's edges, so the cost of a row grows with
// the edges that reach it, never with the width of the HotSpot.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "editing/map_model.h"

namespace quorvel {

// The integer x from First to Last, both included.
struct PixelRun {
    int First = 0;
    int Last = 0;
    bool operator==(const PixelRun&) const = default;
};

// A box of pixels, all four edges included.
struct PixelBox {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
};

// A box that holds every pixel the HotSpot contains; empty for a HotSpot that
// contains none (a polygon without vertices, an unknown kind).
std::optional<PixelBox> HitBounds(const HotSpot& hotSpot);

// Walks the rows of one HotSpot from top to bottom.
class HotSpotRows {
public:
    explicit HotSpotRows(const HotSpot& hotSpot);

    // The runs of row y, sorted, apart (never touching) and merged. Rows must
    // be asked in increasing order.
    void Row(int y, std::vector<PixelRun>& runs);

private:
    struct Edge {
        std::int64_t ax, ay, bx, by;
        std::int64_t MinY() const { return ay < by ? ay : by; }
        std::int64_t MaxY() const { return ay < by ? by : ay; }
    };

    void PolygonRow(int y, std::vector<PixelRun>& runs);

    const HotSpot& hotSpot_;
    std::vector<Edge> edges_;   // polygons: sorted by their top row
    std::size_t nextEdge_ = 0;  // the first edge not yet reached
    std::vector<Edge> active_;  // the edges whose rows include the current one
    std::vector<std::int64_t> crossings_;
};

// Sorts runs and merges those that overlap or touch.
void MergeRuns(std::vector<PixelRun>& runs);

}  // namespace quorvel
