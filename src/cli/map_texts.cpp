#include "cli/map_texts.h"

#include "editing/map_model.h"
#include "mapfiles/map_source.h"

namespace quorvel::cli {

namespace {

bool HasLineBreak(std::string_view text) { return text.find_first_of("\r\n") != std::string_view::npos; }

}  // namespace

std::optional<std::string> MapTextProblem(std::string_view text, LineBreaks lineBreaks) {
    if (lineBreaks == LineBreaks::Refused && HasLineBreak(text)) return std::string("holds a line break");
    // The model's own cut decides the length, as in the editor.
    if (LimitText(text).size() != text.size()) {
        return "is longer than " + std::to_string(kMaxTextBytes) + " bytes";
    }
    return std::nullopt;
}

std::optional<std::string> AttributeNameProblem(std::string_view name) {
    if (name.empty()) return std::string("is empty");
    for (const char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 'A' && byte <= 'Z') return std::string("is not in lower case");
        if (byte <= 0x20 || byte == 0x7F || std::string_view("\"'<>/=").find(c) != std::string_view::npos) {
            return std::string("holds a character that ends a name in a tag");
        }
    }
    for (const std::string_view own : {"shape", "coords", "href", "nohref"}) {
        if (name == own) return std::string("is part of the HotSpot itself");
    }
    if (name == "alt") return std::string("has its own member \"alt\"");
    return std::nullopt;
}

std::optional<std::string> LineBreakProblem(const MapDocument& doc, MapType type) {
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
