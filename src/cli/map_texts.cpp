#include "cli/map_texts.h"

#include "editing/map_model.h"

namespace quorvel::cli {

namespace {

bool HasLineBreak(std::string_view text) { return text.find_first_of("\r\n") != std::string_view::npos; }

}  // namespace

std::optional<std::string> LineBreakProblem(const MapDocument& doc, MapType type) {
    if (type == MapType::HTML) return std::nullopt;
    const std::string format = type == MapType::NCSA ? "an NCSA" : "a CERN";
    const auto problem = [&](const std::string& member) {
        return member + " holds a line break, which " + format + " map file cannot hold";
    };
    if (HasLineBreak(doc.DefaultURL)) return problem("defaultUrl");
    for (std::size_t i = 0; i < doc.HotSpots.size(); ++i) {
        if (HasLineBreak(doc.HotSpots[i].URL)) return problem("hotspots[" + std::to_string(i) + "].url");
    }
    return std::nullopt;
}

}  // namespace quorvel::cli
