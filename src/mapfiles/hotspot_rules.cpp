/*
 * Checks a HotSpot's parts one rule at a time and answers with the first problem found, or nullopt
 * when there is none. HotSpotProblem runs the small checks in a fixed order and uses Named to put
 * the member before their phrase, which is why these phrases start with a verb: "the URL" and
 * "holds a NUL character, ..." join into one message. NulProblem stands apart from that chain: it
 * walks a whole model for NUL characters alone and builds its messages from translatable texts.
 * Nothing is kept between calls.
 */
#include "mapfiles/hotspot_rules.h"

#include "text/ui_text.h"

namespace quorvel {

namespace {

bool HasLineBreak(std::string_view text) { return text.find_first_of("\r\n") != std::string_view::npos; }

bool IsKnownKind(HotSpotKind kind) {
    return kind == HotSpotKind::Rectangle || kind == HotSpotKind::Circle || kind == HotSpotKind::Polygon;
}

// Passes "no problem" through unchanged, so a caller can wrap a check in Named and test the result
// once.
std::optional<std::string> Named(const std::string& what, const std::optional<std::string>& why) {
    if (!why) return std::nullopt;
    return what + " " + *why;
}

}  // namespace

std::optional<std::string> MapTextProblem(std::string_view text, LineBreaks lineBreaks) {
    if (lineBreaks == LineBreaks::Refused && HasLineBreak(text)) return std::string("holds a line break");
    if (text.find('\0') != std::string_view::npos) {
        return std::string("holds a NUL character, which no map file can hold");
    }
    // The model's own cut decides the length, as in the editor.
    if (LimitText(text).size() != text.size()) {
        return "is longer than " + std::to_string(kMaxTextBytes) + " bytes";
    }
    return std::nullopt;
}

std::optional<std::string> AttributeNameProblem(std::string_view name) {
    const std::optional<AttributeNameFault> fault = AttributeNameFaultOf(name);
    if (!fault) return std::nullopt;
    switch (*fault) {
        case AttributeNameFault::Empty: return std::string("is empty");
        case AttributeNameFault::NotLowerCase: return std::string("is not in lower case");
        case AttributeNameFault::EndsName: return std::string("holds a character that ends a name in a tag");
        case AttributeNameFault::PartOfHotSpot: return std::string("is part of the HotSpot itself");
        case AttributeNameFault::OwnAlt: return std::string("has its own member \"alt\"");
    }
    // Reached only by a fault value outside the cases above; such a name passes as having no
    // problem.
    return std::nullopt;
}

// Only a polygon has a variable count, and it has no lower bound here: 0 values pass. A rectangle
// with 3 or 5 values is refused, with the count found in the message.
std::optional<std::string> ValueCountProblem(HotSpotKind kind, std::size_t count) {
    if (kind != HotSpotKind::Polygon) {
        if (count == 4) return std::nullopt;
        return "a rectangle or circle has exactly 4 values, found " + std::to_string(count);
    }
    if (count <= static_cast<std::size_t>(kMaxPolygonValues)) return std::nullopt;
    return "more than " + std::to_string(kMaxPolygonValues) + " values; a polygon holds at most " +
           std::to_string(kMaxPolygonValues);
}

std::optional<std::string> HotSpotProblem(const HotSpot& h) {
    if (!IsKnownKind(h.Kind)) return std::string("its kind is not rect, circle or poly");
    // Whatever the kind: a last value in use outside the values would send
    // a later reader of the table past its end.
    if (h.LastCoord < -1 || h.LastCoord >= static_cast<long>(h.Coords.size())) {
        // With 4 values, -1 to 3 pass and 4 is refused. The size is made signed for the
        // comparison, since -1 compared as unsigned would count as past the end.
        return std::string("its last value in use lies past its values");
    }
    std::size_t inUse = h.Coords.size();
    // A polygon may hold more values than it uses: LastCoord 5 means 6 in use, -1 means none. The
    // check above keeps this sum from being negative or larger than Coords. The other kinds are
    // counted by all their values.
    if (h.Kind == HotSpotKind::Polygon) inUse = static_cast<std::size_t>(h.LastCoord + 1);
    if (auto why = ValueCountProblem(h.Kind, inUse)) return why;
    if (auto why = Named("the URL", MapTextProblem(h.URL, LineBreaks::Kept))) return why;
    if (h.Alt) {
        if (auto why = Named("the alt text", MapTextProblem(*h.Alt, LineBreaks::Kept))) return why;
    }
    for (const AreaAttribute& a : h.Attributes) {
        // The name is checked before the value, because the message about the value quotes it.
        if (auto why = Named("the attribute name \"" + a.Name + "\"", AttributeNameProblem(a.Name))) return why;
        if (auto why = Named("the attribute \"" + a.Name + "\"", MapTextProblem(a.Value, LineBreaks::Kept))) return why;
    }
    return std::nullopt;
}

// Stops at the first NUL, looking at the map name, the Default URL and then each HotSpot in order.
// HotSpots are numbered from 0 in the messages, and attribute names are not looked at.
std::optional<std::string> NulProblem(const MapModel& doc, std::string_view mapName) {
    // The editor shows these when it saves: one whole sentence for each place.
    const auto holdsNul = [](std::string_view text) { return text.find('\0') != std::string_view::npos; };
    if (holdsNul(mapName)) {
        return QUORVEL_TR("HotSpotRules", "the map name holds a NUL character, which no map file can hold");
    }
    if (holdsNul(doc.DefaultURL)) {
        return QUORVEL_TR("HotSpotRules", "the Default URL holds a NUL character, which no map file can hold");
    }
    for (std::size_t i = 0; i < doc.HotSpots.size(); ++i) {
        const HotSpot& h = doc.HotSpots[i];
        const std::string number = std::to_string(i);
        if (holdsNul(h.URL)) {
            return FilledText(
                QUORVEL_TR("HotSpotRules", "HotSpot %1's URL holds a NUL character, which no map file can hold"),
                {number});
        }
        if (h.Alt && holdsNul(*h.Alt)) {
            return FilledText(
                QUORVEL_TR("HotSpotRules", "HotSpot %1's alt text holds a NUL character, which no map file can hold"),
                {number});
        }
        for (const AreaAttribute& a : h.Attributes) {
            if (holdsNul(a.Value)) {
                return FilledText(QUORVEL_TR("HotSpotRules", "HotSpot %1's attribute \"%2\" holds a NUL character, "
                                                             "which no map file can hold"),
                                  {number, a.Name});
            }
        }
    }
    return std::nullopt;
}

}  // namespace quorvel
