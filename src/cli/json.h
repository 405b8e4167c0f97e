// A small strict JSON reader and the quoting of JSON strings.
//
// Strict means RFC 8259 and nothing more: UTF-8 text, no comments, no trailing
// commas, no single quotes, no NaN. An object that names a key twice is refused
// too, because which of the two values counts would be a guess.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorvel::cli {

// Where a value starts: line and column (in characters), both from 1.
struct JsonPosition {
    int line = 1;
    int column = 1;
};

struct JsonMember;

struct JsonValue {
    enum class Kind { Null, Boolean, Number, String, Array, Object };

    Kind kind = Kind::Null;
    JsonPosition position;
    bool boolean = false;
    // String: the decoded text (UTF-8). Number: the literal exactly as written,
    // so that the caller decides what range and form it accepts.
    std::string text;
    std::vector<JsonValue> items;     // Array
    std::vector<JsonMember> members;  // Object, in document order

    const JsonValue* Find(std::string_view key) const;
};

struct JsonMember {
    std::string key;
    JsonPosition keyPosition;
    JsonValue value;
};

struct JsonParseResult {
    std::optional<JsonValue> value;  // empty on error
    std::string error;               // what is wrong, without the position
    JsonPosition errorPosition;
};

// A bound on the arrays that are the value of a member of this name, wherever
// it stands. It is checked while the text is parsed, so that an array past it
// is refused before it is held in memory; the error reads
// "<path>: <tooMany>", as in "hotspots: more than 3 HotSpots; ...".
struct JsonArrayLimit {
    std::string member;
    std::size_t maxItems = 0;
    std::string tooMany;
};

// Parses one JSON text. A leading UTF-8 byte order mark is allowed. Time and
// memory grow in proportion to the text.
JsonParseResult ParseJson(std::string_view text, const std::vector<JsonArrayLimit>& limits = {});

// The JSON string literal of a UTF-8 text, quotes included. Only the quote, the
// backslash and the control characters are escaped; the text must be valid UTF-8.
std::string JsonQuote(std::string_view utf8);

// "line L, column C", for messages.
std::string DescribePosition(const JsonPosition& where);

// A readable name for a kind of value ("a string", "an array", ...).
std::string_view KindName(JsonValue::Kind kind);

}  // namespace quorvel::cli
