/*
 * Looks for a text that would break the line structure of an NCSA or CERN file, trying the Default
 * URL first and then each HotSpot's URL in order, and names only the first one found.
 */
#include "cli/map_texts.h"

#include "editing/map_model.h"
#include "mapfiles/map_source.h"

namespace quorvel::cli {

std::optional<std::string> LineBreakProblem(const MapModel& doc, MapType type) {
    if (type == MapType::HTML) return std::nullopt;
    const std::string format = type == MapType::NCSA ? "an NCSA" : "a CERN";
    const auto problem = [&](const std::string& member) {
        return member + " holds a line break, which " + format + " map file cannot hold";
    };
    // The writer's own rule decides what a line break is.
    if (HasServerLineBreak(doc.DefaultURL)) return problem("defaultUrl");
    for (std::size_t i = 0; i < doc.HotSpots.size(); ++i) {
        if (HasServerLineBreak(doc.HotSpots[i].URL)) return problem("hotspots[" + std::to_string(i) + "].url");
    }
    return std::nullopt;
}

}  // namespace quorvel::cli
