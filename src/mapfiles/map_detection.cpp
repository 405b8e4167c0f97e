#include "mapfiles/map_detection.h"

#include <array>
#include <cstdint>
#include <string_view>

#include "mapfiles/file_bytes.h"
#include "mapfiles/text_match.h"

namespace quorvel {

namespace {

using text_match::FindStart;
using text_match::Pattern;

// Any of these tags makes a file an HTML page. All begin with "<", so one scan
// for "<" serves them all.
const std::array<Pattern, 7>& TagPatterns() {
    static const std::array<Pattern, 7> patterns = {Pattern("<HTML>"), Pattern("<TOPIC>"), Pattern("<H"),
                                                     Pattern("<IMG"),  Pattern("<MAP"),    Pattern("<BR>"),
                                                     Pattern("<P")};
    return patterns;
}

// Whether one of the tags is matched by the bytes from the "<" at `p`.
bool TagStartsAt(FileBytes& file, std::int64_t p) {
    for (const Pattern& tag : TagPatterns()) {
        std::int64_t last = -1;
        if (text_match::MatchRestAt(file, tag, p, last) == text_match::Outcome::Complete) return true;
    }
    return false;
}

// Tracks, block by block, whether a ")" stands after the first "(".
class BracketPair {
public:
    void Scan(std::string_view block, std::int64_t blockStart) {
        static const Pattern open("(");
        static const Pattern close(")");
        if (closed_) return;
        std::size_t from = 0;
        if (firstOpen_ < 0) {
            from = FindStart(block, 0, open);
            if (from == std::string_view::npos) return;
            firstOpen_ = blockStart + static_cast<std::int64_t>(from);
        }
        closed_ = FindStart(block, from, close) != std::string_view::npos;
    }
    bool Complete() const { return closed_; }

private:
    std::int64_t firstOpen_ = -1;
    bool closed_ = false;
};

// The bytes of a map name from `from` up to the next double quote, at most as
// many as the name keeps. False when the end of the file came first.
bool ReadName(FileBytes& file, std::int64_t from, std::string& name) {
    constexpr std::size_t kMaxNameBytes = 4 * kMaxTextChars;  // a character has at most 4 bytes
    for (std::int64_t pos = from;;) {
        const std::string_view block = file.BlockAt(pos);
        if (block.empty()) return false;
        const std::size_t quote = block.find('"');
        const std::string_view part = block.substr(0, quote);
        if (name.size() < kMaxNameBytes) name.append(part.substr(0, kMaxNameBytes - name.size()));
        if (quote != std::string_view::npos) return true;
        pos += static_cast<std::int64_t>(block.size());
    }
}

}  // namespace

// One reading of the file serves every pattern: the answer is that of searching
// each tag from the start, then "(" and a ")" after it.
MapType DetectMapType(const std::string& fileName) {
    FileBytes file(fileName);
    if (!file.IsOpen()) return MapType::NCSA;
    const Pattern& lessThan = TagPatterns().front();
    BracketPair brackets;
    for (std::int64_t pos = 0;;) {
        const std::string_view block = file.BlockAt(pos);
        if (block.empty()) break;
        for (std::size_t off = 0; (off = FindStart(block, off, lessThan)) != std::string_view::npos; ++off) {
            if (TagStartsAt(file, pos + static_cast<std::int64_t>(off))) return MapType::HTML;
        }
        brackets.Scan(block, pos);
        pos += static_cast<std::int64_t>(block.size());
    }
    return brackets.Complete() ? MapType::CERN : MapType::NCSA;
}

std::vector<std::string> ListHtmlMaps(const std::string& fileName) {
    std::vector<std::string> names;
    FileBytes file(fileName);
    if (!file.IsOpen()) return names;
    static const Pattern startTag("<MAPNAME=\"");
    for (std::int64_t p = 0;;) {
        const TextMatch match = text_match::Search(file, startTag, p);
        if (!match.Found()) break;
        // The next search starts at the name's opening quote.
        p = match.last;
        std::string name;
        const bool closed = ReadName(file, p + 1, name);
        names.push_back(LimitText(name));
        if (!closed) break;
    }
    return names;
}

}  // namespace quorvel
