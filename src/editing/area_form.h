// Area Properties without its window: what the dialog shows of a HotSpot
// (AreaForm), and the HotSpot that the values the user gave make, or what is
// wrong with them, in a sentence for the user.
//
// The coordinates are the texts of the dialog's fields: a rectangle's left,
// top, right and bottom; a circle's centre x, centre y and radius (as the
// page writes it); a polygon's x and y of each vertex in turn.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "editing/map_model.h"

namespace quorvel {

struct AreaForm {
    std::string url;
    std::optional<std::string> alt;  // none: the area has no alt attribute
    std::string title;               // empty: no title attribute (unless it had title="")
    std::string target;
    std::vector<std::string> coords;
    // Every other kept attribute, in the area's order.
    std::vector<AreaAttribute> attributes;

    bool operator==(const AreaForm&) const = default;
};

// The names of the attributes that have fields of their own.
inline constexpr const char* kTitleAttribute = "title";
inline constexpr const char* kTargetAttribute = "target";

// What the dialog shows for `hotSpot`.
AreaForm FormOf(const HotSpot& hotSpot);

// Where a problem lies, for the dialog to put the keyboard there: a
// coordinate (its index in AreaForm::coords; for a polygon with too few
// vertices, the number of coords), or the name or the value of attribute
// `index` of AreaForm::attributes.
enum class FormField { Coordinate, AttributeName, AttributeValue };

struct FormProblem {
    FormField field = FormField::Coordinate;
    int index = 0;
    std::string message;  // in the user's language
};

struct FormOutcome {
    std::optional<HotSpot> hotSpot;  // the HotSpot the form makes
    std::optional<FormProblem> problem;
};

// The HotSpot `original` becomes with the values of `form` (its kind stays).
// What the form leaves as FormOf(original) showed it stays exactly as it was:
// the stored order of a rectangle's corners, the point that gives a circle its
// radius, the attributes' order; so a form unchanged gives `original` back.
// Texts given anew are kept to the model's length (LimitText), as the
// editor's fields keep them; texts left as they were keep their bytes whole. Refused: a coordinate that is no whole number in -32768..32767, a
// rectangle whose left lies right of its right (or top below bottom), a
// negative radius, a polygon changed to fewer than 3 or more than
// kMaxPolygonPoints vertices, an attribute name that the page writer and
// quorvel-map refuse (AttributeNameFaultOf), title or target in the table of
// other attributes, one name twice, and a value holding a NUL, which no map
// file can hold.
FormOutcome HotSpotFromForm(const HotSpot& original, const AreaForm& form);

// One coordinate's text as a value: a whole number in -32768..32767, spaces
// around it allowed; none otherwise.
std::optional<std::int16_t> ParseCoordinate(const std::string& text);

}  // namespace quorvel
