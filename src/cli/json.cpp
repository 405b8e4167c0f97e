/*
 * Turns JSON text into a tree of JsonValue by recursive descent, and quotes strings for the way
 * back. ParseJson makes a Parser for a single run; its methods share one cursor, leave it just
 * past what they consumed, and return false once an error is recorded, which their callers pass
 * straight up. An error takes its place from the cursor's line and column, unless a method first
 * moves those back to an earlier start. A path of member names and array indexes grows and shrinks
 * with the descent, so that array limits can be matched and named.
 */
#include "cli/json.h"

#include <cstdio>
#include <string>
#include <cstdint>
#include <functional>
#include <utility>

#include "cli/utf8.h"

namespace quorvel::cli {

namespace {

// Nesting deeper than this is refused so that a hostile input cannot exhaust
// the stack; no map document comes anywhere near it.
constexpr int kMaxDepth = 64;

struct ParseError {
    std::string message;
    JsonPosition where;
};

// The names of one object's members, so that a name given twice is found in
// constant time, however many members come before it. An open-addressing
// table of each name's hash and its member's index: one flat block, so that
// checking a name costs about one memory access even in an object of
// millions of members (a table of nodes costs several, and grows slower than
// linearly once it leaves the processor's caches).
class MemberNames {
public:
    explicit MemberNames(const std::vector<JsonMember>& members) : members_(members) {}

    // Records `key` as the name of member `index` (the next to be added);
    // false when an earlier member has that name.
    bool Insert(const std::string& key, std::size_t index) {
        // Growing first keeps at most half of the slots in use, so the probe below always meets a
        // free slot and ends. It also gives an empty table its first 16 slots before Mask() is
        // used. The 9th name finds 2 * 9 > 16 and doubles the table to 32.
        if (2 * (count_ + 1) > slots_.size()) Grow();
        const auto hash = static_cast<std::uint32_t>(std::hash<std::string>{}(key));
        for (std::size_t i = hash & Mask();; i = (i + 1) & Mask()) {
            Slot& slot = slots_[i];
            if (slot.indexPlusOne == 0) {
                slot = {hash, static_cast<std::uint32_t>(index + 1)};
                ++count_;
                return true;
            }
            // The member's own key is read only when the 32 stored bits agree. Each index in the
            // table must already be in members_ by then: ParseObject appends a member before it
            // parses the next one, so only the newest name can be ahead of the vector.
            if (slot.hash == hash && members_[slot.indexPlusOne - 1].key == key) return false;
        }
    }

    // The most members an object may have here: far beyond any real text (it
    // would take more than 20 GB), and what an index of 32 bits holds.
    static constexpr std::size_t kMaxMembers = 0xFFFFFFFEu;

private:
    // Half of the name's hash and its member's index, in 8 bytes, so that the
    // table stays small.
    struct Slot {
        std::uint32_t hash = 0;
        std::uint32_t indexPlusOne = 0;  // 0: the slot is free
    };

    // The size is 16 doubled some number of times, so it stays a power of two and masking equals
    // the remainder: with 16 slots the mask is 15. The table must not be empty here.
    std::size_t Mask() const { return slots_.size() - 1; }

    void Grow() {
        std::vector<Slot> old = std::move(slots_);
        slots_.assign(old.empty() ? 16 : 2 * old.size(), Slot{});
        for (const Slot& slot : old) {
            if (slot.indexPlusOne == 0) continue;
            // The stored hash is enough to place an entry again. No names are compared, since the
            // entries are already known to differ.
            std::size_t i = slot.hash & Mask();
            while (slots_[i].indexPlusOne != 0) i = (i + 1) & Mask();
            slots_[i] = slot;
        }
    }

    // The member list of the object being parsed, not a copy: it grows while this table is in use.
    const std::vector<JsonMember>& members_;
    std::vector<Slot> slots_;
    std::size_t count_ = 0;
};

// One step of the way from the top value to the value being parsed: a
// member's name or an array's index.
struct PathStep {
    const std::string* key = nullptr;  // the member's; null for an array item
    std::size_t index = 0;
};

class Parser {
public:
    Parser(std::string_view text, const std::vector<JsonArrayLimit>& limits) : text_(text), limits_(limits) {}

    JsonParseResult Run() {
        SkipByteOrderMark();
        SkipWhitespace();
        JsonValue value;
        if (!ParseValue(value, 0)) return Failed();
        SkipWhitespace();
        if (!AtEnd()) {
            Fail("unexpected text after the end of the JSON value");
            return Failed();
        }
        return {std::move(value), {}, {}};
    }

private:
    std::string_view text_;
    const std::vector<JsonArrayLimit>& limits_;
    std::size_t pos_ = 0;
    // The line and column of the byte at pos_. Error paths may set it back without pos_, which
    // works only because parsing stops there.
    JsonPosition here_;
    ParseError error_;
    std::vector<PathStep> path_;

    // "hotspots[2].coords", for the messages of the limits.
    std::string PathText() const {
        std::string text;
        for (const PathStep& step : path_) {
            if (step.key) {
                text += (text.empty() ? "" : ".") + *step.key;
            } else {
                text += "[" + std::to_string(step.index) + "]";
            }
        }
        return text;
    }

    // The limit for the array being parsed: the value of the member named last.
    const JsonArrayLimit* LimitHere() const {
        // An array inside an array has an index as its last step, so it has no limit of its own:
        // in "coords":[[1,2]] the limit for "coords" counts the outer items only. An array at the
        // top has an empty path and no limit either.
        if (path_.empty() || !path_.back().key) return nullptr;
        for (const JsonArrayLimit& limit : limits_) {
            if (limit.member == *path_.back().key) return &limit;
        }
        return nullptr;
    }

    JsonParseResult Failed() const { return {std::nullopt, error_.message, error_.where}; }

    // Returns false so that a caller can record the error and leave in one statement.
    bool Fail(std::string message) {
        error_ = {std::move(message), here_};
        return false;
    }

    bool AtEnd() const { return pos_ >= text_.size(); }
    char Peek() const { return text_[pos_]; }

    // Moves over one byte, keeping the line and the column (counted in
    // characters: continuation bytes do not advance the column).
    void Advance() {
        // A two-byte character moves the column once, on its lead byte. A carriage return counts
        // as a column and does not start a line; in a CR LF pair the line feed then resets the
        // column.
        const auto byte = static_cast<unsigned char>(text_[pos_++]);
        if (byte == '\n') {
            ++here_.line;
            here_.column = 1;
        } else if ((byte & 0xC0u) != 0x80u) {
            ++here_.column;
        }
    }

    void SkipByteOrderMark() {
        if (text_.substr(0, 3) == "\xEF\xBB\xBF") pos_ = 3;
    }

    void SkipWhitespace() {
        while (!AtEnd() && (Peek() == ' ' || Peek() == '\t' || Peek() == '\n' || Peek() == '\r')) Advance();
    }

    bool ParseValue(JsonValue& out, int depth) {
        out.position = here_;
        if (AtEnd()) return Fail("the text ends where a value was expected");
        switch (Peek()) {
            case '{': return ParseObject(out, depth);
            case '[': return ParseArray(out, depth);
            case '"':
                out.kind = JsonValue::Kind::String;
                return ParseString(out.text);
            case 't': return ParseLiteral(out, "true", JsonValue::Kind::Boolean, true);
            case 'f': return ParseLiteral(out, "false", JsonValue::Kind::Boolean, false);
            case 'n': return ParseLiteral(out, "null", JsonValue::Kind::Null, false);
            default:
                if (Peek() == '-' || (Peek() >= '0' && Peek() <= '9')) return ParseNumber(out);
                return Fail("unexpected character " + Shown(Peek()) + " where a value was expected");
        }
    }

    // Printable ASCII is shown in quotes, anything else as its byte value, such as 0x09 for a tab.
    // This keeps stray control bytes and halves of UTF-8 characters out of the messages.
    static std::string Shown(char c) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7F) return std::string("'") + c + "'";
        char buffer[8];
        std::snprintf(buffer, sizeof buffer, "0x%02X", byte);
        return buffer;
    }

    bool ParseLiteral(JsonValue& out, std::string_view word, JsonValue::Kind kind, bool value) {
        // Only the word's own length is compared, and text cut short, such as "tru", does not
        // match. For "nullx" this succeeds, and the caller then refuses the x as unexpected.
        if (text_.substr(pos_, word.size()) != word) return Fail("unknown word; expected a value");
        for (std::size_t i = 0; i < word.size(); ++i) Advance();
        out.kind = kind;
        out.boolean = value;
        return true;
    }

    bool Expect(char c, const char* what) {
        if (AtEnd() || Peek() != c) return Fail(what);
        Advance();
        return true;
    }

    bool Deeper(int depth) {
        // The top value has depth 0, so 64 arrays or objects may stand inside one another and the
        // 65th is refused. Plain values never come here, so they may still stand in the innermost
        // one.
        if (depth >= kMaxDepth) return Fail("values are nested too deeply");
        return true;
    }

    bool ParseArray(JsonValue& out, int depth) {
        if (!Deeper(depth)) return false;
        out.kind = JsonValue::Kind::Array;
        const JsonArrayLimit* limit = LimitHere();
        Advance();  // '['
        SkipWhitespace();
        if (!AtEnd() && Peek() == ']') {
            Advance();
            return true;
        }
        for (;;) {
            // Tested before the next item is parsed: with a limit of 3, a fourth item is never
            // read. The error points at the opening bracket, and path_ still ends with the array's
            // own member name.
            if (limit && out.items.size() == limit->maxItems) {
                return FailAt(out.position, PathText() + ": " + limit->tooMany);
            }
            path_.push_back({nullptr, out.items.size()});
            JsonValue item;
            const bool parsed = ParseValue(item, depth + 1);
            path_.pop_back();
            if (!parsed) return false;
            out.items.push_back(std::move(item));
            SkipWhitespace();
            if (!AtEnd() && Peek() == ',') {
                Advance();
                SkipWhitespace();
                // A value must follow the comma: for [1,] the next turn calls ParseValue at the
                // bracket, which refuses it.
                continue;
            }
            return Expect(']', "expected ',' or ']' after an array element");
        }
    }

    bool ParseObject(JsonValue& out, int depth) {
        if (!Deeper(depth)) return false;
        out.kind = JsonValue::Kind::Object;
        Advance();  // '{'
        SkipWhitespace();
        if (!AtEnd() && Peek() == '}') {
            Advance();
            return true;
        }
        MemberNames names(out.members);
        for (;;) {
            if (out.members.size() >= MemberNames::kMaxMembers) return Fail("an object has too many members");
            JsonMember member;
            if (!ParseMember(member, names, out.members.size(), depth)) return false;
            out.members.push_back(std::move(member));
            SkipWhitespace();
            if (!AtEnd() && Peek() == ',') {
                Advance();
                SkipWhitespace();
                continue;
            }
            return Expect('}', "expected ',' or '}' after an object member");
        }
    }

    bool ParseMember(JsonMember& member, MemberNames& names, std::size_t index, int depth) {
        member.keyPosition = here_;
        if (AtEnd() || Peek() != '"') return Fail("expected a member name in double quotes");
        if (!ParseString(member.key)) return false;
        if (!names.Insert(member.key, index)) {
            here_ = member.keyPosition;
            return Fail("the member \"" + member.key + "\" is given twice");
        }
        SkipWhitespace();
        if (!Expect(':', "expected ':' after a member name")) return false;
        SkipWhitespace();
        // The step points at the key inside ParseObject's local member, so it must be popped
        // before that member is moved into the object.
        path_.push_back({&member.key, 0});
        const bool parsed = ParseValue(member.value, depth + 1);
        path_.pop_back();
        return parsed;
    }

    bool ParseString(std::string& out) {
        Advance();  // opening quote
        for (;;) {
            if (AtEnd()) return Fail("the text ends inside a string");
            const auto byte = static_cast<unsigned char>(Peek());
            if (byte == '"') {
                Advance();
                return true;
            }
            if (byte == '\\') {
                if (!ParseEscape(out)) return false;
            } else if (byte < 0x20) {
                return Fail("a control character (" + Shown(Peek()) + ") stands in a string; write it as an escape");
            } else if (!TakeUtf8Char(out)) {
                return false;
            }
        }
    }

    bool TakeUtf8Char(std::string& out) {
        const auto ch = DecodeUtf8(text_, pos_);
        if (!ch) return Fail("the text is not valid UTF-8");
        out.append(text_.substr(pos_, ch->length));
        for (std::size_t i = 0; i < ch->length; ++i) Advance();
        return true;
    }

    bool ParseEscape(std::string& out) {
        Advance();  // backslash
        if (AtEnd()) return Fail("the text ends inside a string");
        const char c = Peek();
        const char* simple = nullptr;
        switch (c) {
            case '"': simple = "\""; break;
            case '\\': simple = "\\"; break;
            case '/': simple = "/"; break;
            case 'b': simple = "\b"; break;
            case 'f': simple = "\f"; break;
            case 'n': simple = "\n"; break;
            case 'r': simple = "\r"; break;
            case 't': simple = "\t"; break;
            case 'u': return ParseUnicodeEscape(out);
            default: return Fail("unknown escape \\" + std::string(1, c) + " in a string");
        }
        out += simple;
        Advance();
        return true;
    }

    // Reads the four hex digits after "\u" (the 'u' is the current byte).
    bool ReadHex4(char32_t& value) {
        Advance();  // 'u'
        value = 0;
        for (int i = 0; i < 4; ++i) {
            if (AtEnd()) return Fail("the text ends inside a \\u escape");
            const char c = Peek();
            int digit = -1;
            if (c >= '0' && c <= '9') digit = c - '0';
            if (c >= 'a' && c <= 'f') digit = c - 'a' + 10;
            if (c >= 'A' && c <= 'F') digit = c - 'A' + 10;
            if (digit < 0) return Fail("a \\u escape needs four hexadecimal digits");
            value = value * 16 + static_cast<char32_t>(digit);
            Advance();
        }
        return true;
    }

    bool ParseUnicodeEscape(std::string& out) {
        // The cursor is on the 'u', so a surrogate error points there, just after the first
        // backslash, even when the second escape is the wrong one.
        const JsonPosition start = here_;
        char32_t unit = 0;
        if (!ReadHex4(unit)) return false;
        if (unit >= 0xDC00 && unit <= 0xDFFF) return FailAt(start, "a \\u escape holds a lone low surrogate");
        if (unit >= 0xD800 && unit <= 0xDBFF) {
            if (text_.substr(pos_, 2) != "\\u") return FailAt(start, "a \\u escape holds a lone high surrogate");
            Advance();  // backslash
            char32_t low = 0;
            if (!ReadHex4(low)) return false;
            if (low < 0xDC00 || low > 0xDFFF) return FailAt(start, "a \\u escape holds a lone high surrogate");
            unit = 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
        }
        AppendUtf8(out, unit);
        return true;
    }

    bool FailAt(const JsonPosition& where, std::string message) {
        here_ = where;
        return Fail(std::move(message));
    }

    bool Digits() {
        if (AtEnd() || Peek() < '0' || Peek() > '9') return false;
        while (!AtEnd() && Peek() >= '0' && Peek() <= '9') Advance();
        return true;
    }

    bool ParseNumber(JsonValue& out) {
        const std::size_t start = pos_;
        if (Peek() == '-') Advance();
        if (!AtEnd() && Peek() == '0') {
            Advance();
            if (!AtEnd() && Peek() >= '0' && Peek() <= '9') return Fail("a number has a leading zero");
        } else if (!Digits()) {
            // ParseValue calls this only at a '-' or a digit, so missing digits here mean that a
            // '-' came first.
            return Fail("a '-' must be followed by digits");
        }
        if (!AtEnd() && Peek() == '.') {
            Advance();
            if (!Digits()) return Fail("a decimal point must be followed by digits");
        }
        if (!AtEnd() && (Peek() == 'e' || Peek() == 'E')) {
            Advance();
            if (!AtEnd() && (Peek() == '+' || Peek() == '-')) Advance();
            if (!Digits()) return Fail("an exponent must have digits");
        }
        out.kind = JsonValue::Kind::Number;
        // No conversion takes place, so size and precision are not checked: 1e999 is accepted and
        // kept as text.
        out.text = std::string(text_.substr(start, pos_ - start));
        return true;
    }
};

void AppendEscaped(std::string& out, unsigned char byte) {
    switch (byte) {
        case '"': out += "\\\""; return;
        case '\\': out += "\\\\"; return;
        case '\b': out += "\\b"; return;
        case '\f': out += "\\f"; return;
        case '\n': out += "\\n"; return;
        case '\r': out += "\\r"; return;
        case '\t': out += "\\t"; return;
        default: break;
    }
    if (byte < 0x20) {
        char buffer[8];
        std::snprintf(buffer, sizeof buffer, "\\u%04X", byte);
        out += buffer;
    } else {
        out += static_cast<char>(byte);
    }
}

}  // namespace

// Searches the members in order, so its cost grows with their number. The result is null when the
// key is absent or the value is not an object, as its member list is then empty; otherwise it
// points into this value and lasts only while the members stay unchanged.
const JsonValue* JsonValue::Find(std::string_view key) const {
    for (const auto& member : members) {
        if (member.key == key) return &member.value;
    }
    return nullptr;
}

JsonParseResult ParseJson(std::string_view text, const std::vector<JsonArrayLimit>& limits) {
    return Parser(text, limits).Run();
}

std::string JsonQuote(std::string_view utf8) {
    std::string out = "\"";
    for (const char c : utf8) AppendEscaped(out, static_cast<unsigned char>(c));
    out += '"';
    return out;
}

std::string DescribePosition(const JsonPosition& where) {
    return "line " + std::to_string(where.line) + ", column " + std::to_string(where.column);
}

std::string_view KindName(JsonValue::Kind kind) {
    switch (kind) {
        case JsonValue::Kind::Null: return "null";
        case JsonValue::Kind::Boolean: return "a boolean";
        case JsonValue::Kind::Number: return "a number";
        case JsonValue::Kind::String: return "a string";
        case JsonValue::Kind::Array: return "an array";
        case JsonValue::Kind::Object: return "an object";
    }
    // Reached only by a value outside the enumeration, as each listed kind returns above.
    return "a value";
}

}  // namespace quorvel::cli
