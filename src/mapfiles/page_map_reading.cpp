/*
 * Sorts a page map's areas into HotSpots and one Default URL, recording the index of each area
 * used so that a later edit can find it again.
 */
#include "mapfiles/page_map_reading.h"

#include <utility>

#include "mapfiles/area_reading.h"

namespace quorvel {

PageMapReading ReadPageMap(const HtmlPage& page, const PageMap& map) {
    PageMapReading reading;
    const auto areas = page.AreasOf(map);
    for (std::size_t i = 0; i < areas.size(); ++i) {
        AreaReading area = ReadArea(areas[i].attributes);
        if (area.isDefault) {
            if (!reading.defaultArea) {
                reading.defaultArea = i;
                reading.defaultURL = std::move(area.url);
            }
            continue;
        }
        // Tested before the value counters are added, so a dropped area contributes nothing to
        // them.
        if (static_cast<int>(reading.hotSpots.size()) >= kMaxHotSpots) {
            ++reading.droppedHotSpots;
            continue;
        }
        reading.droppedValues += area.droppedValues;
        reading.roundedValues += area.roundedValues;
        reading.clampedValues += area.clampedValues;
        reading.hotSpots.push_back(std::move(area.hotSpot));
        // The index counts default areas too: rect, default, circle gives hotSpotAreas 0 and 2.
        reading.hotSpotAreas.push_back(i);
    }
    return reading;
}

}  // namespace quorvel
