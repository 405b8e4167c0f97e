/*
 * Turns a HotSpot into the texts of an editable form, and a filled-in form back into a HotSpot.
 * Both directions use ShownValues, so that coordinates left as shown are recognised and the stored
 * ones stay untouched. On the way back the coordinates are parsed and, if changed, checked; then
 * the attributes are checked, and only after that are the texts taken over. The first problem
 * found ends the work and names its field. The changes go into a copy, so the original HotSpot is
 * never altered.
 */
#include "editing/area_form.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <limits>
#include <variant>

#include "editing/area_attributes.h"
#include "editing/attribute_names.h"
#include "text/ui_text.h"

namespace quorvel {

namespace {

// The message in ShapeProblem spells this 3 out, so the two must change together.
constexpr int kMinPolygonVertices = 3;

std::string Num(long value) { return std::to_string(value); }

// What the user reads a coordinate field as.
std::string CoordinateName(HotSpotKind kind, std::size_t index) {
    switch (kind) {
        case HotSpotKind::Rectangle: {
            const char* names[] = {QUORVEL_TRANSLATE_NOOP("AreaForm", "Left"), QUORVEL_TRANSLATE_NOOP("AreaForm", "Top"),
                                   QUORVEL_TRANSLATE_NOOP("AreaForm", "Right"), QUORVEL_TRANSLATE_NOOP("AreaForm", "Bottom")};
            // An index past the last label takes the last one: fields are parsed, and named in
            // messages, before FieldCountProblem has checked how many there are.
            return TranslatedText("AreaForm", names[std::min<std::size_t>(index, 3)]);
        }
        case HotSpotKind::Circle: {
            const char* names[] = {QUORVEL_TRANSLATE_NOOP("AreaForm", "Centre X"), QUORVEL_TRANSLATE_NOOP("AreaForm", "Centre Y"),
                                   QUORVEL_TRANSLATE_NOOP("AreaForm", "Radius")};
            return TranslatedText("AreaForm", names[std::min<std::size_t>(index, 2)]);
        }
        case HotSpotKind::Polygon:
            break;
    }
    // Vertices are counted from 1: index 5 gives 5 / 2 + 1 = 3 and is odd, so it reads "y of
    // vertex 3".
    const std::string vertex = Num(static_cast<long>(index / 2) + 1);
    return FilledText(index % 2 == 0 ? QUORVEL_TR("AreaForm", "x of vertex %1") : QUORVEL_TR("AreaForm", "y of vertex %1"),
                      {vertex});
}

FormProblem CoordinateProblem(int index, std::string message) {
    return {FormField::Coordinate, index, std::move(message)};
}

// A circle is stored as its centre and a point on it, so the radius has to be worked out and
// rounded to a whole number for its field.
long ShownRadius(const HotSpot& h) { return RoundHalfEven(CircleRadius(h)); }

// What the form shows may differ from what is stored: a rectangle stored as 30,40,10,20 shows as
// 10,20,30,40, and a circle shows its radius instead of its point. HotSpotFromForm compares with
// this same list, so a change here also changes what counts as edited.
std::vector<long> ShownValues(const HotSpot& h) {
    switch (h.Kind) {
        case HotSpotKind::Rectangle:
            return {std::min(h.Value(0), h.Value(2)), std::min(h.Value(1), h.Value(3)),
                    std::max(h.Value(0), h.Value(2)), std::max(h.Value(1), h.Value(3))};
        case HotSpotKind::Circle:
            return {h.Value(0), h.Value(1), ShownRadius(h)};
        case HotSpotKind::Polygon:
            break;
    }
    std::vector<long> values;
    // Counted in whole points, so the fields come in pairs of x and y.
    const int count = 2 * PolygonPointCount(h);
    for (int i = 0; i < count; ++i) values.push_back(h.Value(static_cast<std::size_t>(i)));
    return values;
}

// The values of the coordinate fields, or the first that is no coordinate.
std::variant<std::vector<std::int16_t>, FormProblem> ParsedCoordinates(const HotSpot& original,
                                                                        const AreaForm& form) {
    std::vector<std::int16_t> values;
    for (std::size_t i = 0; i < form.coords.size(); ++i) {
        const std::optional<std::int16_t> value = ParseCoordinate(form.coords[i]);
        if (!value) {
            return CoordinateProblem(
                static_cast<int>(i),
                FilledText(QUORVEL_TR("AreaForm", "%1 must be a whole number from -32768 to 32767, not \"%2\"."),
                           {CoordinateName(original.Kind, i), form.coords[i]}));
        }
        values.push_back(*value);
    }
    return values;
}

// A form of fields that do not fit the kind (four for a rectangle, three for
// a circle, x and y pairs for a polygon).
std::optional<FormProblem> FieldCountProblem(HotSpotKind kind, std::size_t count) {
    if (kind == HotSpotKind::Polygon) {
        if (count % 2 == 0) return std::nullopt;
        // An odd count leaves the last x without its y: of 7 fields, the problem goes to field 6.
        return CoordinateProblem(static_cast<int>(count) - 1, QUORVEL_TR("AreaForm", "Each vertex needs an x and a y."));
    }
    const std::size_t fields = kind == HotSpotKind::Rectangle ? 4 : 3;
    if (count == fields) return std::nullopt;
    return CoordinateProblem(0, QUORVEL_TR("AreaForm", "The coordinates do not fit the shape."));
}

// Indexes `v` unchecked, so FieldCountProblem must have passed first. Equal edges and a radius of
// 0 are accepted; only crossed edges and a negative radius are refused.
std::optional<FormProblem> ShapeProblem(const HotSpot& original, const std::vector<std::int16_t>& v) {
    switch (original.Kind) {
        case HotSpotKind::Rectangle:
            if (v[0] > v[2]) {
                return CoordinateProblem(0, QUORVEL_TR("AreaForm", "The left edge lies right of the right edge."));
            }
            if (v[1] > v[3]) {
                return CoordinateProblem(1, QUORVEL_TR("AreaForm", "The top edge lies below the bottom edge."));
            }
            return std::nullopt;
        case HotSpotKind::Circle:
            if (v[2] < 0) return CoordinateProblem(2, QUORVEL_TR("AreaForm", "The radius cannot be negative."));
            return std::nullopt;
        case HotSpotKind::Polygon:
            break;
    }
    const auto vertices = static_cast<long>(v.size() / 2);
    if (vertices < kMinPolygonVertices) {
        // The index is one past the last field, where the next vertex would go: two vertices fill
        // fields 0 to 3 and give 4.
        return CoordinateProblem(static_cast<int>(v.size()),
                                 QUORVEL_TR("AreaForm", "A polygon needs at least 3 vertices."));
    }
    if (vertices > kMaxPolygonPoints) {
        return CoordinateProblem(static_cast<int>(v.size()),
                                 FilledText(QUORVEL_TR("AreaForm", "A polygon holds at most %1 vertices."),
                                            {Num(kMaxPolygonPoints)}));
    }
    return std::nullopt;
}

// The values of `h` set from the form's; unchanged fields keep what is stored.
void StoreCoordinates(HotSpot& h, const std::vector<std::int16_t>& v) {
    switch (h.Kind) {
        case HotSpotKind::Rectangle:
            h.Coords = {v[0], v[1], v[2], v[3]};
            return;
        case HotSpotKind::Circle: {
            // The point on the circle goes to the right of the centre, or to
            // its left where the right would not fit a value.
            const long right = static_cast<long>(v[0]) + v[2];
            // With centre 32760 and radius 20, the right would be 32780, so the point goes to
            // 32740. The left fits whenever the right does not, because the centre is then above 0
            // and the radius is at most 32767. The sums are made in long, so they cannot wrap
            // before the test.
            const long x = right <= std::numeric_limits<std::int16_t>::max() ? right : static_cast<long>(v[0]) - v[2];
            h.Coords = {v[0], v[1], static_cast<std::int16_t>(x), v[1]};
            return;
        }
        case HotSpotKind::Polygon:
            h.Coords = v;
            // LastCoord is the index of the last value, not a count: three vertices give 5.
            // ShapeProblem has already turned away an empty list, which would give -1.
            h.LastCoord = static_cast<std::int16_t>(v.size() - 1);
            return;
    }
}

// The name is settled before the value, so a row with both at fault reports its name.
std::optional<FormProblem> AttributeProblem(const AreaForm& form, std::size_t i) {
    const AreaAttribute& a = form.attributes[i];
    const int index = static_cast<int>(i);
    const auto nameProblem = [&](const char* pattern) {
        return FormProblem{FormField::AttributeName, index, FilledText(TranslatedText("AreaForm", pattern), {a.Name})};
    };
    if (const std::optional<AttributeNameFault> fault = AttributeNameFaultOf(a.Name)) {
        switch (*fault) {
            case AttributeNameFault::Empty:
                return nameProblem(QUORVEL_TRANSLATE_NOOP("AreaForm", "An attribute needs a name."));
            case AttributeNameFault::NotLowerCase:
                return nameProblem(QUORVEL_TRANSLATE_NOOP("AreaForm", "The attribute name \"%1\" must be in lower case."));
            case AttributeNameFault::EndsName:
                return nameProblem(QUORVEL_TRANSLATE_NOOP(
                    "AreaForm", "The attribute name \"%1\" holds a blank or one of \" ' < > / =, which end a name in a tag."));
            case AttributeNameFault::PartOfHotSpot:
                return nameProblem(QUORVEL_TRANSLATE_NOOP(
                    "AreaForm", "The attribute \"%1\" is the HotSpot itself: its shape, coordinates and URL are set above."));
            case AttributeNameFault::OwnAlt:
                return nameProblem(QUORVEL_TRANSLATE_NOOP("AreaForm", "The alt text has its own field."));
        }
    }
    if (a.Name == kTitleAttribute || a.Name == kTargetAttribute) {
        return nameProblem(QUORVEL_TRANSLATE_NOOP("AreaForm", "The attribute \"%1\" has its own field."));
    }
    // Compared with the earlier rows only, so of two equal names the second is the one reported.
    for (std::size_t k = 0; k < i; ++k) {
        if (form.attributes[k].Name == a.Name) {
            return nameProblem(QUORVEL_TRANSLATE_NOOP("AreaForm", "The attribute \"%1\" is named twice."));
        }
    }
    if (a.Value.find('\0') != std::string::npos) {
        return FormProblem{FormField::AttributeValue, index,
                           FilledText(QUORVEL_TR("AreaForm", "The value of the attribute \"%1\" holds a NUL "
                                                             "character, which no map file can hold."),
                                      {a.Name})};
    }
    return std::nullopt;
}

// A text the form left as it was keeps its bytes whole (a URL read from a
// page may be longer than what a user may type); one given anew is kept to
// the model's length.
std::string Given(const std::string& text, const std::string* before) {
    // The texts are compared, not the act of editing: retyping the stored text also counts as
    // leaving it. A null `before` means nothing was stored, so the text is limited.
    return before && *before == text ? text : LimitText(text);
}

bool IsOwnAttribute(const AreaAttribute& a) { return a.Name == kTitleAttribute || a.Name == kTargetAttribute; }

// Attribute `name` (title or target) set to `value` in `attributes` (the
// table's, with the own attribute before it already put back): after as many
// of the others as stood before it, so that it keeps its place among them. An
// empty value takes it out, unless it stood there empty and stays so.
void SetOwnAttribute(std::vector<AreaAttribute>& attributes, const HotSpot& original, const char* name,
                     const std::string& value) {
    const auto at = std::find_if(original.Attributes.begin(), original.Attributes.end(),
                                 [name](const AreaAttribute& a) { return a.Name == name; });
    if (at == original.Attributes.end()) {
        // An attribute the area did not have goes to the end, and an empty field adds nothing.
        if (!value.empty()) attributes.push_back({name, value});
        return;
    }
    if (value.empty() && !at->Value.empty()) return;
    // Counts the attributes that stood before this one and can still precede it. With class,
    // title, id, target stored and class, id in the table, title gets place 1 and target then gets
    // 3; if title was emptied, it is not counted and target gets 2.
    std::size_t place = 0;
    for (auto before = original.Attributes.begin(); before != at; ++before) {
        const bool keptOwn = IsOwnAttribute(*before) &&
                             std::any_of(attributes.begin(), attributes.end(),
                                         [&](const AreaAttribute& a) { return a.Name == before->Name; });
        if (!IsOwnAttribute(*before) || keptOwn) ++place;
    }
    // Rows taken out of the table can leave fewer attributes than `place` counts; the attribute
    // then goes to the end.
    attributes.insert(attributes.begin() + static_cast<std::ptrdiff_t>(std::min(place, attributes.size())),
                      {name, value});
}

// The table's attributes with title and target put back where they stood,
// the earlier of the two first, so that the area's order holds.
std::vector<AreaAttribute> MergedAttributes(const HotSpot& original, const AreaForm& form) {
    std::vector<AreaAttribute> attributes;
    for (const AreaAttribute& a : form.attributes) {
        // Matched by name, not by row, so a renamed attribute counts as new and its value is
        // limited in length.
        const AreaAttribute* before = FindAttribute(original, a.Name);
        attributes.push_back({a.Name, Given(a.Value, before ? &before->Value : nullptr)});
    }
    const AreaAttribute* title = FindAttribute(original, kTitleAttribute);
    const AreaAttribute* target = FindAttribute(original, kTargetAttribute);
    const std::string newTitle = Given(form.title, title ? &title->Value : nullptr);
    const std::string newTarget = Given(form.target, target ? &target->Value : nullptr);
    // Both pointers lead into the same list, so comparing them compares the places. The earlier
    // one must be set first, because SetOwnAttribute counts it for the later one only if it is
    // already there. When neither was stored, title comes before target.
    const bool titleFirst = !target || (title && title < target);
    if (titleFirst) SetOwnAttribute(attributes, original, kTitleAttribute, newTitle);
    SetOwnAttribute(attributes, original, kTargetAttribute, newTarget);
    if (!titleFirst) SetOwnAttribute(attributes, original, kTitleAttribute, newTitle);
    return attributes;
}

}  // namespace

// Accepts blanks around the number but nothing else: " 12 " gives 12 and "-5" gives -5, while "",
// "+12", "12.5" and "12px" are refused.
std::optional<std::int16_t> ParseCoordinate(const std::string& text) {
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && text[begin] == ' ') ++begin;
    while (end > begin && text[end - 1] == ' ') --end;
    if (begin == end) return std::nullopt;
    long value = 0;
    const char* first = text.data() + begin;
    const char* last = text.data() + end;
    const auto [stop, error] = std::from_chars(first, last, value);
    // The conversion stops at the first character that is no digit, so "12px" would pass as 12
    // without the test of `stop`.
    if (error != std::errc() || stop != last) return std::nullopt;
    // Tested while still a long, since the narrowing cast would turn 40000 into another number.
    if (value < std::numeric_limits<std::int16_t>::min() || value > std::numeric_limits<std::int16_t>::max()) {
        return std::nullopt;
    }
    return static_cast<std::int16_t>(value);
}

// A missing title or target leaves its field empty, while a missing alt text stays distinct from
// an empty one.
AreaForm FormOf(const HotSpot& h) {
    AreaForm form;
    form.url = h.URL;
    form.alt = h.Alt;
    if (const AreaAttribute* title = FindAttribute(h, kTitleAttribute)) form.title = title->Value;
    if (const AreaAttribute* target = FindAttribute(h, kTargetAttribute)) form.target = target->Value;
    for (const long value : ShownValues(h)) form.coords.push_back(Num(value));
    const AreaAttribute* title = FindAttribute(h, kTitleAttribute);
    const AreaAttribute* target = FindAttribute(h, kTargetAttribute);
    for (const AreaAttribute& a : h.Attributes) {
        if (&a != title && &a != target) form.attributes.push_back(a);
    }
    return form;
}

FormOutcome HotSpotFromForm(const HotSpot& original, const AreaForm& form) {
    auto parsed = ParsedCoordinates(original, form);
    if (auto* problem = std::get_if<FormProblem>(&parsed)) return {std::nullopt, *problem};
    const auto& values = std::get<std::vector<std::int16_t>>(parsed);
    // Starting from a copy carries over what the form does not show, such as the kind and NoHref.
    HotSpot result = original;
    const std::vector<long> shown = ShownValues(original);
    // Differing lengths count as a change too. Skipping the store for equal values keeps a
    // rectangle's stored corner order and a circle's exact point, which writing back the rounded
    // radius could move. It also lets an area whose stored shape would fail the checks have its
    // texts edited.
    if (!std::equal(values.begin(), values.end(), shown.begin(), shown.end())) {
        // The count comes first because ShapeProblem relies on it.
        if (auto problem = FieldCountProblem(original.Kind, values.size())) return {std::nullopt, *problem};
        if (auto problem = ShapeProblem(original, values)) return {std::nullopt, *problem};
        StoreCoordinates(result, values);
    }
    // Every row is checked before the merge, which needs a table without title and target:
    // SetOwnAttribute adds these itself and would otherwise put them in twice.
    for (std::size_t i = 0; i < form.attributes.size(); ++i) {
        if (auto problem = AttributeProblem(form, i)) return {std::nullopt, *problem};
    }
    result.URL = Given(form.url, &original.URL);
    // An alt text that is present but empty is kept as such; only an absent one clears it.
    if (form.alt) result.Alt = Given(*form.alt, original.Alt ? &*original.Alt : nullptr);
    else result.Alt.reset();
    result.Attributes = MergedAttributes(original, form);
    return {result, std::nullopt};
}

}  // namespace quorvel
