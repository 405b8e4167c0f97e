// One map of a page as the model holds it: its HotSpots and its Default URL,
// with the area of the page each of them comes from.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "editing/map_model.h"
#include "mapfiles/html_page.h"

namespace quorvel {

struct PageMapReading {
    // In tree order; areas beyond the table's capacity are left out.
    std::vector<HotSpot> hotSpots;
    // For each HotSpot, its area: an index into the map's areas.
    std::vector<std::size_t> hotSpotAreas;
    // The first area of shape default, whose href is the Default URL (a browser
    // never gets past it to a later one).
    std::optional<std::size_t> defaultArea;
    std::string defaultURL;
    int droppedHotSpots = 0;
    int droppedValues = 0;
    int roundedValues = 0;
    int clampedValues = 0;
};

PageMapReading ReadPageMap(const HtmlPage& page, const PageMap& map);

}  // namespace quorvel
