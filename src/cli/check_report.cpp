/*
 * Renders the findings of a map check for a person at a terminal or as JSON for a program. Both
 * forms walk the list once in its order, and text from the map is cleaned or quoted before it is
 * added.
 */
#include "cli/check_report.h"

#include "cli/json.h"
#include "cli/terminal_text.h"
#include "cli/utf8.h"

namespace quorvel::cli {

std::string FindingsText(const MapModel& doc, const std::vector<MapFinding>& findings) {
    std::string text;
    for (const MapFinding& f : findings) {
        if (f.HotSpot == kWholeMap) {
            text += "page: ";
        } else {
            // The findings must belong to this doc: at() throws std::out_of_range for an index
            // past its HotSpots.
            const HotSpot& h = doc.HotSpots.at(static_cast<std::size_t>(f.HotSpot));
            text += "hotspot " + std::to_string(f.HotSpot) + " " + std::string(HotSpotKindWord(h.Kind)) + " \"" +
                    TerminalText(h.URL) + "\": ";
        }
        // A text from the map never starts a line of its own or reaches the
        // terminal as a command.
        text += TerminalText(f.Message) + "\n";
    }
    return text;
}

std::string FindingsJson(const std::vector<MapFinding>& findings) {
    std::string json = "{\"findings\":[";
    for (std::size_t i = 0; i < findings.size(); ++i) {
        const MapFinding& f = findings[i];
        // ValidUtf8 needs this argument, but its result is not used here.
        bool changed = false;
        if (i > 0) json += ',';
        json += "{\"hotspot\":" + (f.HotSpot == kWholeMap ? std::string("null") : std::to_string(f.HotSpot)) +
                ",\"kind\":" + JsonQuote(FindingKindName(f.Kind)) +
                ",\"message\":" + JsonQuote(ValidUtf8(f.Message, changed)) + "}";
    }
    return json + "]}\n";
}

}  // namespace quorvel::cli
