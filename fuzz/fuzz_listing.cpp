// Listing the maps of a page gives the maps the parser finds in the same bytes
// in memory, each standing where its tags stand; detecting a file's type in one
// reading of the file gives what the plain searches in memory give.
//
// Input: the page.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "editing/map_model.h"
#include "fuzz_support.h"
#include "mapfiles/html_page.h"
#include "mapfiles/map_detection.h"
#include "mapfiles/page_text.h"
#include "mapfiles/map_words.h"
#include "mapfiles/text_search.h"

namespace {

using namespace quorvel;

// Folds only the ASCII letters A to Z of `text`, so `lower` must already be in lower case: "<MAP
// name" matches "<map". A text shorter than `lower` never matches, and what follows the prefix is
// not looked at.
bool StartsWithIgnoringCase(std::string_view text, std::string_view lower) {
    if (text.size() < lower.size()) return false;
    for (std::size_t i = 0; i < lower.size(); ++i) {
        const char c = text[i] >= 'A' && text[i] <= 'Z' ? static_cast<char>(text[i] - 'A' + 'a') : text[i];
        if (c != lower[i]) return false;
    }
    return true;
}

// Every map and area the parser gives stands where its tag stands in the page.
void CheckPositions(std::string_view page, const HtmlPage& html) {
    for (const PageMap& map : html.Maps()) {
        // The bounds come first because the checks after them index the page: `substr` throws for
        // a start beyond the end, and `startTagEnd - 1` needs a tag of at least one byte.
        fuzzing::Check(map.begin < map.startTagEnd && map.startTagEnd <= page.size(), "map tag outside the page");
        fuzzing::Check(StartsWithIgnoringCase(page.substr(map.begin), "<map"), "map tag is no <map");
        fuzzing::Check(page[map.startTagEnd - 1] == '>', "map tag does not end with >");
        // A map may have no end tag. Where it has one, it may begin exactly where the start tag
        // ends, as in a map with nothing inside.
        if (map.endTagBegin) {
            fuzzing::Check(map.startTagEnd <= *map.endTagBegin && *map.endTagBegin < map.endTagEnd &&
                               map.endTagEnd <= page.size(),
                           "end tag outside the map");
            fuzzing::Check(StartsWithIgnoringCase(page.substr(*map.endTagBegin), "</map"), "end tag is no </map");
        }
        for (const PageArea& area : html.AreasOf(map)) {
            fuzzing::Check(area.begin < area.end && area.end <= page.size(), "area tag outside the page");
            fuzzing::Check(StartsWithIgnoringCase(page.substr(area.begin), "<area"), "area tag is no <area");
        }
        // Several maps may share a name, so the lookup only has to find some map, not this one.
        const std::string name = map.ListedName();
        if (!name.empty()) fuzzing::Check(html.FindMap(name) != nullptr, "a listed map cannot be found");
    }
    // A position equal to the page's size is allowed: the new map then goes at the very end.
    fuzzing::Check(html.NewMapPosition() <= page.size(), "new map beyond the page");
}

// In a page whose encoding writes ASCII as ASCII, each tag of the text leads
// back to the same tag in the page's bytes; in UTF-16, to its "<" in two bytes.
void CheckBytePositions(std::string_view page, const PageText& text, const HtmlPage& html) {
    const bool wide = text.Encoding().kind->IsUtf16();
    const bool asciiCompatible = !wide && text.Encoding().kind->name != "ISO-2022-JP";
    for (const PageMap& map : html.Maps()) {
        const std::size_t begin = text.BytePosition(map.begin);
        const std::size_t end = text.BytePosition(map.startTagEnd);
        fuzzing::Check(begin < end && end <= page.size(), "map tag outside the page's bytes");
        if (asciiCompatible) fuzzing::Check(StartsWithIgnoringCase(page.substr(begin), "<map"), "bytes of no <map");
        if (wide) fuzzing::Check((begin - text.Encoding().byteOrderMark) % 2 == 0, "a tag between two UTF-16 units");
        for (const PageArea& area : html.AreasOf(map)) {
            const std::size_t from = text.BytePosition(area.begin);
            fuzzing::Check(from < text.BytePosition(area.end) && text.BytePosition(area.end) <= page.size(),
                           "area tag outside the page's bytes");
            if (asciiCompatible) fuzzing::Check(page[from] == '<', "area bytes of no tag");
        }
    }
    fuzzing::Check(text.BytePosition(text.Utf8().size()) == page.size(), "the text's end is not the page's");
}


// Whether the first line (of the lines cut in memory) whose first field is a
// shape keyword goes on with no CERN point.
bool FirstShapeLineIsNcsa(std::string_view bytes) {
    for (const std::string& line : CutLines(bytes)) {
        std::size_t end = 0;
        while (end < line.size() && !IsBlank(static_cast<unsigned char>(line[end]))) ++end;
        const std::string_view keyword = std::string_view(line).substr(0, end);
        bool shape = false;
        for (const char* k : {"rect", "circle", "poly", "rectangle", "polygon"}) shape = shape || IsKeyword(keyword, k);
        if (!shape) continue;
        const std::string_view rest = TrimBlanks(std::string_view(line).substr(end));
        return rest.empty() || rest[0] != '(';
    }
    return false;
}

// A file in UTF-16 is a page; the rest goes by the nine searches, where
// brackets make a file CERN unless its first shape line is an NCSA line.
MapType DetectBySearches(std::string_view bytes) {
    if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF")) return MapType::HTML;
    for (const char* tag : {"<HTML>", "<TOPIC>", "<H", "<IMG", "<MAP", "<BR>", "<P"}) {
        if (FindTextInBuffer(bytes, tag, 0).Found()) return MapType::HTML;
    }
    const TextMatch open = FindTextInBuffer(bytes, "(", 0);
    if (open.Found() && FindTextInBuffer(bytes, ")", open.first).Found()) {
        return FirstShapeLineIsNcsa(bytes) ? MapType::NCSA : MapType::CERN;
    }
    return MapType::NCSA;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view page(reinterpret_cast<const char*>(data), size);
    const std::string file = fuzzing::WriteInput("page.htm", page);
    const std::vector<std::string> names = ListHtmlMaps(file);
    // The maps are those of the page's text as a browser decodes it; a page
    // Quorvel refuses lists none.
    std::string problem;
    const std::optional<PageText> text = PageText::Decode(page, problem);
    fuzzing::Check(DetectMapType(file) == DetectBySearches(page), "detection differs from the nine searches");
    if (!text) {
        fuzzing::Check(names.empty(), "a refused page lists maps");
        return 0;
    }
    const HtmlPage html(text->Utf8());
    CheckPositions(text->Utf8(), html);
    CheckBytePositions(page, *text, html);
    std::vector<std::string> inMemory;
    for (const PageMap& map : html.Maps()) {
        if (!map.ListedName().empty()) inMemory.push_back(map.ListedName());
    }
    fuzzing::Check(names == inMemory, "listing differs from the page parsed in memory");
    for (const std::string& name : names) fuzzing::Check(LimitText(name) == name, "name longer than 64 KiB");
    return 0;
}
