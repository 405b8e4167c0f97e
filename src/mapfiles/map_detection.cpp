#include "mapfiles/map_detection.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <utility>

#include "storage/file_bytes.h"
#include "mapfiles/html_page.h"
#include "mapfiles/page_admission.h"
#include "mapfiles/page_encoding.h"
#include "mapfiles/page_limits.h"
#include "mapfiles/page_text.h"
#include "storage/page_file.h"
#include "mapfiles/map_words.h"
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

// The bytes that may hold a byte order mark.
std::string FirstBytes(FileBytes& file) {
    std::string first;
    unsigned char byte = 0;
    for (std::int64_t p = 0; p < 3 && file.At(p, byte); ++p) first += static_cast<char>(byte);
    return first;
}

bool IsShapeKeyword(std::string_view word) {
    for (const std::string_view shape : {"rect", "circle", "poly", "rectangle", "polygon"}) {
        if (IsKeyword(word, shape)) return true;
    }
    return false;
}

// Whether the first line that starts with a shape keyword goes on as an NCSA
// line does, with its URL ("rect a(1).htm 1,2 3,4"), not with a CERN point.
// A file without such a line keeps what its brackets say.
bool FirstShapeLineIsNcsa(const std::string& fileName) {
    FileBytes file(fileName);
    if (!file.IsOpen()) return false;
    for (LineStream lines(file); lines.More(); lines.Next()) {
        const std::string_view line = lines.Line();
        const std::size_t end = std::min(line.find_first_of(" \t\v\f\r"), line.size());
        if (!IsShapeKeyword(line.substr(0, end))) continue;
        const std::string_view rest = TrimBlanks(line.substr(end));
        return rest.empty() || rest[0] != '(';
    }
    return false;
}

}  // namespace

// One reading of the file serves every pattern: the answer is that of searching
// each tag from the start, then "(" and a ")" after it.
MapType DetectMapType(const std::string& fileName) {
    FileBytes file(fileName);
    if (!file.IsOpen()) return MapType::NCSA;
    // Server map files are read byte by byte as ASCII; a file in UTF-16 can
    // only be a page.
    if (const std::optional<PageEncoding> mark = ByteOrderMarkEncoding(FirstBytes(file)); mark && mark->kind->IsUtf16()) {
        return MapType::HTML;
    }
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
    if (!brackets.Complete()) return MapType::NCSA;
    // An NCSA URL may hold brackets too ("javascript:void(0)"): the lines decide.
    return FirstShapeLineIsNcsa(fileName) ? MapType::NCSA : MapType::CERN;
}

std::vector<std::string> ListHtmlMaps(const std::string& fileName) { return ReadPageMapList(fileName).names; }

std::string PageEncodingOfFile(const std::string& fileName) {
    std::string page;
    if (ReadWholePage(fileName, page)) return {};
    const SniffedEncoding sniffed = SniffPageEncoding(page);
    return sniffed.encoding ? std::string(sniffed.encoding->kind->name) : std::string();
}

PageMapList ReadPageMapList(const std::string& fileName) {
    PageMapList list;
    std::string page;
    if (const std::optional<std::string> problem = ReadWholePage(fileName, page)) {
        list.problem = fileName + ": " + *problem;
        return list;
    }
    std::string problem;
    const std::optional<PageText> text = PageText::Decode(page, problem);
    if (!text) {
        list.problem = fileName + ": " + problem;
        return list;
    }
    const HtmlPage html(text->Utf8());
    if (html.Refusal()) {
        list.problem = fileName + ": " + *html.Refusal();
        return list;
    }
    for (const PageMap& map : html.Maps()) {
        // A map without a name or id cannot be picked by any image.
        std::string name = map.ListedName();
        // Whole, however long, so that it picks the map again.
        if (!name.empty()) list.names.push_back(std::move(name));
    }
    return list;
}

std::optional<std::string> WhyPageIsRefused(const std::string& fileName) {
    std::string page;
    if (const std::optional<std::string> problem = ReadWholePage(fileName, page)) return fileName + ": " + *problem;
    std::string problem;
    const std::optional<PageText> text = PageText::Decode(page, problem);
    if (!text) return fileName + ": " + problem;
    const PageAdmission admission = AdmitPage(text->Utf8());
    if (admission.refusal) return fileName + ": " + *admission.refusal;
    return std::nullopt;
}

}  // namespace quorvel
