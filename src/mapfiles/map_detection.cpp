#include "mapfiles/map_detection.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

#include "mapfiles/file_bytes.h"
#include "mapfiles/text_match.h"

namespace quorvel {

namespace {

using text_match::Pattern;

// Any of these tags makes a file an HTML page.
const std::array<Pattern, 7>& TagPatterns() {
    static const std::array<Pattern, 7> patterns = {Pattern("<HTML>"), Pattern("<TOPIC>"), Pattern("<H"),
                                                     Pattern("<IMG"),  Pattern("<MAP"),    Pattern("<BR>"),
                                                     Pattern("<P")};
    return patterns;
}

// All the tags begin with "<", so one scan serves them all: a "<" followed by a
// space or by the second letter of one of them.
text_match::StartFilter TagStartFilter() {
    text_match::StartFilter filter;
    filter.first = text_match::UpperCaseClass('<');
    filter.AddNext({0, ' '});
    for (const char second : std::string_view("HTIMBP")) filter.AddNext(text_match::UpperCaseClass(second));
    return filter;
}

// Whether one of the tags is matched by the bytes from the "<" at `p`. Only the
// tags whose second character is the first byte after the spaces can match.
bool TagStartsAt(FileBytes& file, std::int64_t p) {
    unsigned char b = ' ';
    std::int64_t q = p;
    while (b == ' ') {
        if (!file.At(++q, b)) return false;  // the bytes end inside every candidate
    }
    const unsigned char second = text_match::UpperAscii(b);
    for (const Pattern& tag : TagPatterns()) {
        if (static_cast<unsigned char>(tag.text[1]) != second) continue;
        std::int64_t last = -1;
        if (text_match::MatchRestAt(file, tag, p, last) == text_match::Outcome::Complete) return true;
    }
    return false;
}

// Follows, byte by byte, whether a ")" stands after the first "(": first it
// waits for "(", then for ")", then for nothing.
class BracketPair {
public:
    // The byte waited for; '<' once both are found.
    unsigned char Awaited() const { return awaited_; }
    void Saw(unsigned char byte) {
        if (byte != awaited_) return;
        awaited_ = byte == '(' ? ')' : '<';
    }
    bool Complete() const { return awaited_ == '<'; }

private:
    unsigned char awaited_ = '(';
};

text_match::StartFilter ScanFilter(const BracketPair& brackets) {
    text_match::StartFilter filter = TagStartFilter();
    filter.hasLone = !brackets.Complete();
    filter.lone = brackets.Awaited();
    return filter;
}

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
    BracketPair brackets;
    // The scan stops at a possible tag and at the bracket awaited; it changes
    // only when a bracket is found.
    auto scanner = std::make_unique<text_match::StartScanner>(ScanFilter(brackets));
    for (std::int64_t pos = 0;;) {
        const std::string_view block = file.BlockAt(pos);
        if (block.empty()) break;
        for (std::size_t off = 0; (off = scanner->Find(block, off)) != std::string_view::npos; ++off) {
            const auto byte = static_cast<unsigned char>(block[off]);
            if (byte != '<') {
                brackets.Saw(byte);
                scanner = std::make_unique<text_match::StartScanner>(ScanFilter(brackets));
            } else if (TagStartsAt(file, pos + static_cast<std::int64_t>(off))) {
                return MapType::HTML;
            }
        }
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
