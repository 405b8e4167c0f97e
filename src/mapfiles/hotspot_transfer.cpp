/*
 * Writes one HotSpot or a list of them as labelled lines of text, and reads that text back
 * strictly. Texts carry their length in front, so they can hold line breaks and blanks without
 * escaping. Both decoders move a Reader through the bytes in the very order the encoders write,
 * and give nothing at the first mismatch. A list holds each HotSpot's full single encoding as one
 * such text, so DecodeHotSpots hands every entry to DecodeHotSpot, which also applies
 * HotSpotProblem.
 */
#include "mapfiles/hotspot_transfer.h"

#include "mapfiles/hotspot_rules.h"

#include <charconv>
#include <cstdint>
#include <limits>

namespace quorvel {

namespace {

constexpr std::string_view kHeader = "quorvel-hotspot 1\n";
constexpr std::string_view kSeveralHeader = "quorvel-hotspots 1\n";

// The length counts bytes, not characters: "a b" becomes "3:a b" and an empty text "0:".
void PutText(std::string& out, std::string_view text) {
    out += std::to_string(text.size());
    out += ':';
    out += text;
}

// These letters are the values EncodeHotSpot gets by casting the kind to char; DecodeHotSpot tests
// them before it casts back.
bool IsKnownKind(char code) { return code == 'p' || code == 'r' || code == 'c'; }

// Reads the encoding front to back; any step that finds something else makes
// the whole reading fail.
class Reader {
public:
    explicit Reader(std::string_view bytes) : rest_(bytes) {}

    bool AtEnd() const { return rest_.empty(); }
    bool Peek(std::string_view literal) const { return rest_.substr(0, literal.size()) == literal; }
    // Consumes the literal only on a full match. A failed Take leaves the position alone, which
    // lets optional lines such as "alt " be tried and passed over.
    bool Take(std::string_view literal) {
        if (!Peek(literal)) return false;
        rest_.remove_prefix(literal.size());
        return true;
    }

    std::optional<char> Char() {
        if (rest_.empty()) return std::nullopt;
        const char c = rest_.front();
        rest_.remove_prefix(1);
        return c;
    }

    // The range is tested on the wide number before narrowing, so 40000 is refused instead of
    // wrapping to a negative value.
    std::optional<std::int16_t> Value() {
        const std::optional<long long> n = Number();
        if (!n || *n < std::numeric_limits<std::int16_t>::min() || *n > std::numeric_limits<std::int16_t>::max())
            return std::nullopt;
        return static_cast<std::int16_t>(*n);
    }

    std::optional<std::string> Text() {
        const std::optional<long long> length = Number();
        if (!length || *length < 0 || !Take(":")) return std::nullopt;
        const auto size = static_cast<unsigned long long>(*length);
        // Comparing with the bytes left comes before the copy, so a length larger than the input
        // fails without reserving memory for it.
        if (size > rest_.size()) return std::nullopt;
        std::string text(rest_.substr(0, static_cast<std::size_t>(size)));
        rest_.remove_prefix(static_cast<std::size_t>(size));
        return text;
    }

private:
    // A decimal number exactly as the writing makes them: an optional "-" and
    // digits, without leading zeros.
    std::optional<long long> Number() {
        const char* begin = rest_.data();
        const char* end = rest_.data() + rest_.size();
        long long value = 0;
        const auto [stop, error] = std::from_chars(begin, end, value);
        if (error != std::errc() || stop == begin) return std::nullopt;
        const std::string_view spelt(begin, static_cast<std::size_t>(stop - begin));
        // Writing the value out again and comparing refuses other spellings: "007" reads as 7 and
        // "-0" as 0, and neither matches its text. Each number thus has one accepted form.
        if (spelt != std::to_string(value)) return std::nullopt;
        rest_.remove_prefix(spelt.size());
        return value;
    }

    std::string_view rest_;
};

// Each value has exactly one blank before it. "coords 10 20\n" gives two values and "coords\n"
// none; a second blank fails, as from_chars skips no white space.
bool ReadValues(Reader& in, HotSpot& h) {
    if (!in.Take("coords")) return false;
    h.Coords.clear();
    while (in.Take(" ")) {
        const std::optional<std::int16_t> v = in.Value();
        if (!v) return false;
        h.Coords.push_back(*v);
    }
    return in.Take("\n");
}

// No attribute lines at all is a success. A line that starts differently ends the loop without
// failing here; the caller's AtEnd test then refuses it.
bool ReadAttributes(Reader& in, HotSpot& h) {
    while (in.Take("attribute ")) {
        std::optional<std::string> name = in.Text();
        if (!name || !in.Take(" ")) return false;
        std::optional<std::string> value = in.Text();
        if (!value || !in.Take("\n")) return false;
        h.Attributes.push_back(AreaAttribute{std::move(*name), std::move(*value)});
    }
    return true;
}

}  // namespace

// Writes all of Coords, also those past LastCoord, so a polygon's unused values survive the round
// trip. A HotSpot with values 1 2 3 4, LastCoord 3 and the URL "a.html" has the lines "last-coord
// 3", "coords 1 2 3 4" and "url 6:a.html" after its kind.
std::string EncodeHotSpot(const HotSpot& h) {
    std::string out(kHeader);
    out += "kind ";
    out += static_cast<char>(h.Kind);
    out += "\nlast-coord " + std::to_string(h.LastCoord) + "\ncoords";
    for (const std::int16_t v : h.Coords) out += " " + std::to_string(v);
    out += "\nurl ";
    PutText(out, h.URL);
    out += '\n';
    // A missing alt text writes no line, while an empty one writes "alt 0:"; the reader can tell
    // the two apart.
    if (h.Alt) {
        out += "alt ";
        PutText(out, *h.Alt);
        out += '\n';
    }
    for (const AreaAttribute& a : h.Attributes) {
        out += "attribute ";
        PutText(out, a.Name);
        out += ' ';
        PutText(out, a.Value);
        out += '\n';
    }
    return out;
}

std::optional<HotSpot> DecodeHotSpot(std::string_view bytes) {
    Reader in(bytes);
    HotSpot h;
    if (!in.Take(kHeader) || !in.Take("kind ")) return std::nullopt;
    const std::optional<char> kind = in.Char();
    if (!kind || !IsKnownKind(*kind) || !in.Take("\n")) return std::nullopt;
    h.Kind = static_cast<HotSpotKind>(*kind);

    if (!in.Take("last-coord ")) return std::nullopt;
    const std::optional<std::int16_t> lastCoord = in.Value();
    if (!lastCoord || !in.Take("\n")) return std::nullopt;
    h.LastCoord = *lastCoord;
    if (!ReadValues(in, h)) return std::nullopt;

    if (!in.Take("url ")) return std::nullopt;
    std::optional<std::string> url = in.Text();
    if (!url || !in.Take("\n")) return std::nullopt;
    h.URL = std::move(*url);

    if (in.Take("alt ")) {
        // Once "alt " is there a text must follow, so an empty optional here means malformed
        // input, not a missing alt text.
        h.Alt = in.Text();
        if (!h.Alt || !in.Take("\n")) return std::nullopt;
    }
    // Bytes left over refuse the whole HotSpot, which also catches lines out of order or given
    // twice, such as a second "alt ".
    if (!ReadAttributes(in, h) || !in.AtEnd()) return std::nullopt;
    // What the command line's JSON would not take, the clipboard does not either.
    if (HotSpotProblem(h)) return std::nullopt;
    return h;
}

std::string EncodeHotSpots(const std::vector<HotSpot>& hotSpots) {
    std::string out(kSeveralHeader);
    out += "count " + std::to_string(hotSpots.size()) + "\n";
    for (const HotSpot& h : hotSpots) {
        out += "hotspot ";
        PutText(out, EncodeHotSpot(h));
        out += '\n';
    }
    return out;
}

// All or nothing: one entry that cannot be read or breaks a rule refuses the list. The count must
// lie between 1 and kMaxHotSpots, and is tested before it sizes the vector.
std::optional<std::vector<HotSpot>> DecodeHotSpots(std::string_view bytes) {
    Reader in(bytes);
    if (!in.Take(kSeveralHeader) || !in.Take("count ")) return std::nullopt;
    const std::optional<std::int16_t> count = in.Value();
    if (!count || *count < 1 || *count > kMaxHotSpots || !in.Take("\n")) return std::nullopt;
    std::vector<HotSpot> hotSpots;
    hotSpots.reserve(static_cast<std::size_t>(*count));
    for (int k = 0; k < *count; ++k) {
        if (!in.Take("hotspot ")) return std::nullopt;
        const std::optional<std::string> one = in.Text();
        if (!one || !in.Take("\n")) return std::nullopt;
        std::optional<HotSpot> h = DecodeHotSpot(*one);
        if (!h) return std::nullopt;
        hotSpots.push_back(std::move(*h));
    }
    // More entries than the count announces are left unread by the loop and refused here; fewer
    // already fail inside it.
    if (!in.AtEnd()) return std::nullopt;
    return hotSpots;
}

}  // namespace quorvel
