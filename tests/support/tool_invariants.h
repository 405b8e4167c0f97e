// What must hold of the map after every mouse event, whatever the tools did: a
// mixed map to work on, the count of HotSpots a gesture still holds, and the
// model's invariants. Shared by the monkey tests of the tools alone and of the
// real window. Qt-free.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "editing/editing_state.h"
#include "editing/map_model.h"
#include "editing/tool_test_support.h"

namespace quorvel::testing {

// Rectangles (one with swapped corners), circles, polygons (one crossing
// itself) and a rectangle behind them all, within 240 x 240; none selected.
inline void FillMixedMap(MapModel& doc) {
    doc.AppendHotSpot(MakeRect(10, 10, 90, 60, "r1"));
    doc.AppendHotSpot(MakeRect(120, 80, 60, 30, "r2"));  // swapped corners
    doc.AppendHotSpot(MakeCircle(150, 150, 170, 150, "c1"));
    doc.AppendHotSpot(MakeCircle(40, 200, 43, 204));
    doc.AppendHotSpot(MakePolygon({{20, 100}, {100, 100}, {60, 160}}, "p1"));
    doc.AppendHotSpot(MakePolygon({{150, 20}, {220, 20}, {220, 90}, {150, 90}, {185, 55}}, "p2"));
    doc.AppendHotSpot(MakePolygon({{100, 100}, {200, 200}, {200, 100}, {100, 200}}));  // self-crossing
    doc.AppendHotSpot(MakeRect(0, 0, 240, 240, "back"));
    doc.SelectedHotSpot = kNoSelection;
    doc.MapOpen = true;
}

// The HotSpots the map holds, counting one taken out by a gesture in progress.
inline int HotSpotsHeld(const MapModel& doc, const EditingState& st) {
    int n = doc.LastHotSpot() + 1;
    if (st.MovingWhole && st.Lifted) ++n;
    if (st.AddPointsEditOpen()) ++n;
    return n;
}

inline void ExpectModelInvariants(const MapModel& doc, const std::string& where) {
    ASSERT_LE(doc.LastHotSpot(), kMaxHotSpots - 1) << where;
    ASSERT_TRUE(doc.HasSelection() || doc.SelectedHotSpot == kNoSelection) << where;
    for (int i = 0; i <= doc.LastHotSpot(); ++i) {
        const HotSpot& h = doc.HotSpots[static_cast<std::size_t>(i)];
        ASSERT_GE(h.Coords.size(), 4u) << where << " HotSpot " << i;
        ASSERT_LE(h.URL.size(), kMaxTextBytes) << where << " HotSpot " << i;
        if (h.Kind != HotSpotKind::Polygon) continue;
        ASSERT_EQ(h.LastCoord % 2, 1) << where << " HotSpot " << i;
        ASSERT_LT(static_cast<std::size_t>(h.LastCoord), h.Coords.size()) << where << " HotSpot " << i;
        ASSERT_GE(PolygonPointCount(h), 3) << where << " HotSpot " << i;
        ASSERT_LE(PolygonPointCount(h), kMaxPolygonPoints) << where << " HotSpot " << i;
    }
}

}  // namespace quorvel::testing
