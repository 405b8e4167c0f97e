/*
 * Finds out whether a map holds area texts that an NCSA or CERN file would lose, and words the
 * warning.
 */
#include "mapfiles/area_texts.h"

#include <algorithm>

namespace quorvel {

bool HasAreaTexts(const MapDocument& doc) {
    return std::any_of(doc.HotSpots.begin(), doc.HotSpots.end(),
                       [](const HotSpot& h) { return h.Alt.has_value() || !h.Attributes.empty(); });
}

std::string AreaTextsLostWarning(MapType type) {
    // Any type other than CERN gets the NCSA wording.
    const std::string format = type == MapType::CERN ? "A CERN" : "An NCSA";
    return format + " map file cannot keep the alt texts and the other attributes of the areas; "
                    "the file is written without them.";
}

}  // namespace quorvel
