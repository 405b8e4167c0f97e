/*
 * Looks for texts in a map's areas that a map file would lose, and words the warning about that
 * loss.
 */
#include "mapfiles/area_texts.h"

#include <algorithm>

#include "text/ui_text.h"

namespace quorvel {

bool HasAreaTexts(const MapModel& doc) {
    // The search stops at the first HotSpot with either one; a map without HotSpots gives false.
    return std::any_of(doc.HotSpots.begin(), doc.HotSpots.end(),
                       [](const HotSpot& h) { return h.Alt.has_value() || !h.Attributes.empty(); });
}

std::string AreaTextsLostWarning(MapType type) {
    // One sentence per format: languages word "a CERN map file" their own way.
    if (type == MapType::CERN) {
        return QUORVEL_TR("AreaTexts",
                          "A CERN map file cannot keep the alt texts and the other attributes of the areas; the file "
                          "is written without them.");
    }
    // Reached for every type but CERN, so callers pass only one of these two formats.
    return QUORVEL_TR("AreaTexts",
                      "An NCSA map file cannot keep the alt texts and the other attributes of the areas; the file is "
                      "written without them.");
}

}  // namespace quorvel
