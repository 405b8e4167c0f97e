// MapFromJson: a map document checked member by member.
#include <charconv>
#include <cstdint>
#include <initializer_list>
#include <limits>

#include "cli/json.h"
#include "cli/map_json.h"
#include "cli/map_texts.h"
#include "cli/map_type_names.h"

namespace quorvel::cli {

namespace {

// The first problem found, with the place and the member it concerns.
struct Problem {
    JsonPosition where;
    std::string path;
    std::string what;
};

class MapChecker {
public:
    std::optional<Problem> problem;

    bool Fail(const JsonValue& at, const std::string& path, std::string what) {
        problem = Problem{at.position, path, std::move(what)};
        return false;
    }

    bool Expect(const JsonValue& v, JsonValue::Kind kind, const std::string& path) {
        if (v.kind == kind) return true;
        return Fail(v, path, "expected " + std::string(KindName(kind)) + ", found " + std::string(KindName(v.kind)));
    }

    // Every member of `object` must be one of `known`.
    bool OnlyKnownMembers(const JsonValue& object, const std::string& path, std::initializer_list<std::string_view> known) {
        for (const auto& member : object.members) {
            bool listed = false;
            for (const auto name : known) listed = listed || member.key == name;
            if (!listed) {
                problem = Problem{member.keyPosition, path, "unknown member \"" + member.key + "\" (known: " + Join(known) + ")"};
                return false;
            }
        }
        return true;
    }

    // A text value.
    bool TextValue(const JsonValue& v, const std::string& path, LineBreaks lineBreaks, std::string& out) {
        if (!Expect(v, JsonValue::Kind::String, path)) return false;
        if (const auto why = MapTextProblem(v.text, lineBreaks)) return Fail(v, path, "the text " + *why);
        out = v.text;
        return true;
    }

    // An optional text member; absent gives the empty text.
    bool Text(const JsonValue& object, std::string_view key, const std::string& path, std::string& out,
              LineBreaks lineBreaks = LineBreaks::Kept) {
        const JsonValue* v = object.Find(key);
        return !v || TextValue(*v, path, lineBreaks, out);
    }

    // "url": null is an area without href, which stays so (no link); a
    // "nohref": true keeps that attribute.
    bool Link(const JsonValue& object, const std::string& path, HotSpot& entry) {
        if (const JsonValue* url = object.Find("url"); url && url->kind == JsonValue::Kind::Null) {
            entry.HrefLeftOut = true;
        } else if (!Text(object, "url", path + ".url", entry.URL)) {
            return false;
        }
        const JsonValue* nohref = object.Find("nohref");
        if (!nohref) return true;
        if (!Expect(*nohref, JsonValue::Kind::Boolean, path + ".nohref")) return false;
        entry.NoHref = nohref->boolean;
        return true;
    }

    // The alt text: absent stays absent, so that alt="" (a decorative area)
    // and no alt at all keep apart.
    bool Alt(const JsonValue& object, const std::string& path, std::optional<std::string>& out) {
        const JsonValue* v = object.Find("alt");
        if (!v) return true;
        out.emplace();
        return TextValue(*v, path, LineBreaks::Kept, *out);
    }

    // "attributes": an object of texts, kept in its order. A name must be one
    // the page can hold as it stands: what a browser's DOM would give (lower
    // case, none of the characters that end a name in a tag) and none of the
    // attributes that are the HotSpot itself or have their own member.
    bool Attributes(const JsonValue& object, const std::string& path, std::vector<AreaAttribute>& out) {
        const JsonValue* v = object.Find("attributes");
        if (!v) return true;
        if (!Expect(*v, JsonValue::Kind::Object, path)) return false;
        for (const auto& member : v->members) {
            const std::string memberPath = path + "." + member.key;
            if (const auto why = AttributeNameProblem(member.key)) {
                problem = Problem{member.keyPosition, path, "the attribute name \"" + member.key + "\" " + *why};
                return false;
            }
            AreaAttribute attribute{member.key, {}};
            if (!TextValue(member.value, memberPath, LineBreaks::Kept, attribute.Value)) return false;
            out.push_back(std::move(attribute));
        }
        return true;
    }

    bool Type(const JsonValue& root, std::optional<MapType>& out) {
        const JsonValue* v = root.Find("type");
        if (!v) return true;
        if (!Expect(*v, JsonValue::Kind::String, "type")) return false;
        out = MapTypeFromName(v->text);
        if (!out) return Fail(*v, "type", "\"" + v->text + "\" is not ncsa, cern or html");
        return true;
    }

    bool Coordinate(const JsonValue& v, const std::string& path, std::int16_t& out) {
        if (!Expect(v, JsonValue::Kind::Number, path)) return false;
        if (v.text.find_first_of(".eE") != std::string::npos) return Fail(v, path, v.text + " is not an integer");
        long long value = 0;
        const auto [end, ec] = std::from_chars(v.text.data(), v.text.data() + v.text.size(), value);
        const bool inRange = ec == std::errc() && end == v.text.data() + v.text.size() &&
                             value >= std::numeric_limits<std::int16_t>::min() &&
                             value <= std::numeric_limits<std::int16_t>::max();
        if (!inRange) return Fail(v, path, v.text + " is outside the coordinate range -32768 to 32767");
        out = static_cast<std::int16_t>(value);
        return true;
    }

    bool Coords(const JsonValue& v, HotSpotKind kind, const std::string& path, std::vector<std::int16_t>& out) {
        if (!Expect(v, JsonValue::Kind::Array, path)) return false;
        if (const auto why = ValueCountProblem(kind, v.items.size())) return Fail(v, path, *why);
        // The parse itself has refused more values than a polygon holds.
        out.resize(v.items.size());
        for (std::size_t i = 0; i < v.items.size(); ++i) {
            if (!Coordinate(v.items[i], path + "[" + std::to_string(i) + "]", out[i])) return false;
        }
        return true;
    }

    bool Kind(const JsonValue& v, const std::string& path, HotSpotKind& out) {
        if (!Expect(v, JsonValue::Kind::String, path)) return false;
        if (v.text == "rect") out = HotSpotKind::Rectangle;
        else if (v.text == "circle") out = HotSpotKind::Circle;
        else if (v.text == "poly") out = HotSpotKind::Polygon;
        else return Fail(v, path, "\"" + v.text + "\" is not rect, circle or poly");
        return true;
    }

    bool Required(const JsonValue& object, std::string_view key, const std::string& path, const JsonValue*& out) {
        out = object.Find(key);
        if (out) return true;
        return Fail(object, path, "the member \"" + std::string(key) + "\" is missing");
    }

    bool HotSpotEntry(const JsonValue& v, const std::string& path, MapModel& doc) {
        if (!Expect(v, JsonValue::Kind::Object, path)) return false;
        if (!OnlyKnownMembers(v, path, {"kind", "coords", "url", "nohref", "alt", "attributes"})) return false;
        const JsonValue* kindValue = nullptr;
        const JsonValue* coordsValue = nullptr;
        HotSpotKind kind{};
        std::vector<std::int16_t> values;
        HotSpot entry;
        if (!Required(v, "kind", path, kindValue) || !Kind(*kindValue, path + ".kind", kind)) return false;
        if (!Required(v, "coords", path, coordsValue) || !Coords(*coordsValue, kind, path + ".coords", values)) return false;
        if (!Link(v, path, entry) || !Alt(v, path + ".alt", entry.Alt) ||
            !Attributes(v, path + ".attributes", entry.Attributes)) {
            return false;
        }
        entry.Kind = kind;
        // LastCoord matters for polygons only; the model ignores it otherwise.
        entry.LastCoord = static_cast<std::int16_t>(kind == HotSpotKind::Polygon ? static_cast<int>(values.size()) - 1 : -1);
        entry.Coords = std::move(values);
        if (entry.Coords.size() < 4) entry.Coords.resize(4, 0);  // as the model's own entries
        doc.AppendHotSpot(std::move(entry));
        return true;
    }

    bool HotSpots(const JsonValue& root, MapModel& doc) {
        const JsonValue* list = nullptr;
        if (!Required(root, "hotspots", "the map", list) || !Expect(*list, JsonValue::Kind::Array, "hotspots")) return false;
        // The parse itself has refused more HotSpots than a map holds.
        for (std::size_t i = 0; i < list->items.size(); ++i) {
            if (!HotSpotEntry(list->items[i], "hotspots[" + std::to_string(i) + "]", doc)) return false;
        }
        doc.SelectedHotSpot = kNoSelection;
        return true;
    }

    bool Map(const JsonValue& root, JsonMap& out) {
        if (!Expect(root, JsonValue::Kind::Object, "the map")) return false;
        std::string encoding;
        return OnlyKnownMembers(root, "the map", {"type", "encoding", "mapName", "defaultUrl", "hotspots"}) &&
               Type(root, out.type) && Text(root, "encoding", "encoding", encoding, LineBreaks::Refused) &&
               Text(root, "mapName", "mapName", out.doc.MapName, LineBreaks::Refused) &&
               Text(root, "defaultUrl", "defaultUrl", out.doc.DefaultURL) && HotSpots(root, out.doc);
    }

private:
    static std::string Join(std::initializer_list<std::string_view> names) {
        std::string out;
        for (const auto name : names) out += (out.empty() ? "" : ", ") + std::string(name);
        return out;
    }
};

// The model's limits, checked while the text is parsed: a text with millions of
// HotSpots is refused at the first one too many, before it fills the memory.
const std::vector<JsonArrayLimit>& MapArrayLimits() {
    static const std::vector<JsonArrayLimit> limits{
        {"hotspots", static_cast<std::size_t>(kMaxHotSpots),
         "more than " + std::to_string(kMaxHotSpots) + " HotSpots; a map holds at most " + std::to_string(kMaxHotSpots)},
        {"coords", static_cast<std::size_t>(kMaxPolygonValues),
         "more than " + std::to_string(kMaxPolygonValues) + " values; a polygon holds at most " +
             std::to_string(kMaxPolygonValues)}};
    return limits;
}

}  // namespace

MapFromJsonResult MapFromJson(std::string_view text) {
    const JsonParseResult parsed = ParseJson(text, MapArrayLimits());
    if (!parsed.value) return {std::nullopt, DescribePosition(parsed.errorPosition) + ": " + parsed.error};
    MapChecker checker;
    JsonMap map;
    if (!checker.Map(*parsed.value, map)) {
        const Problem& p = *checker.problem;
        return {std::nullopt, DescribePosition(p.where) + ": " + p.path + ": " + p.what};
    }
    return {std::move(map), {}};
}

}  // namespace quorvel::cli
