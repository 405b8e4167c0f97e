/*
 * Fills the form from a map and turns the user's answers back into properties, leaving the map
 * itself unchanged. Each answer is compared with what the map gives, and only a differing one is
 * taken over. The outcome holds either properties or a problem, never both.
 */
#include "editing/map_form.h"

#include "editing/map_naming.h"
#include "text/ui_text.h"

namespace quorvel {

namespace {

// Other Unicode spaces, such as the no-break space, pass.
bool HasAsciiWhitespace(std::string_view text) { return text.find_first_of(" \t\n\f\r") != std::string_view::npos; }

std::optional<std::string> NameProblem(const std::string& name) {
    if (name.empty()) return QUORVEL_TR("MapForm", "A map needs a name.");
    if (HasAsciiWhitespace(name)) return QUORVEL_TR("MapForm", "A map name cannot hold blanks.");
    if (name.find('\0') != std::string::npos) return QUORVEL_TR("MapForm", "A map name cannot hold a NUL character.");
    return std::nullopt;
}

}  // namespace

MapProperties PropertiesOf(const MapModel& doc) { return {doc.MapName, doc.DefaultURL}; }

MapForm MapFormOf(const MapModel& doc) { return {MapNameOf(doc), doc.DefaultURL}; }

MapFormOutcome PropertiesFromForm(const MapModel& doc, const MapForm& form) {
    MapProperties properties = PropertiesOf(doc);
    // Cut before it is checked, so a blank beyond the length limit raises no problem.
    const std::string name = LimitText(form.name);
    if (name != MapNameOf(doc)) {
        if (auto problem = NameProblem(name)) return {std::nullopt, problem};
        properties.mapName = name;
    }
    // A Default URL left as it was keeps its bytes whole, as a HotSpot's URL does.
    if (form.defaultUrl != doc.DefaultURL) properties.defaultUrl = LimitText(form.defaultUrl);
    return {properties, std::nullopt};
}

}  // namespace quorvel
