// Listing the maps of a page and detecting a file's type, each in one reading
// of the file, must give what the plain searches in memory give.
//
// Input: the page.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "editing/map_model.h"
#include "fuzz_support.h"
#include "mapfiles/map_detection.h"
#include "mapfiles/text_search.h"

namespace {

using namespace quorvel;

std::vector<std::string> ListBySearches(std::string_view page) {
    std::vector<std::string> names;
    for (std::int64_t p = 0;;) {
        const TextMatch m = FindTextInBuffer(page, "<MAPNAME=\"", p);
        if (!m.Found()) break;
        p = m.last;
        const std::size_t from = static_cast<std::size_t>(p) + 1;
        const std::size_t quote = page.find('"', from);
        names.push_back(LimitText(page.substr(from, quote == std::string_view::npos ? quote : quote - from)));
        if (quote == std::string_view::npos) break;
    }
    return names;
}

MapType DetectBySearches(std::string_view bytes) {
    for (const char* tag : {"<HTML>", "<TOPIC>", "<H", "<IMG", "<MAP", "<BR>", "<P"}) {
        if (FindTextInBuffer(bytes, tag, 0).Found()) return MapType::HTML;
    }
    const TextMatch open = FindTextInBuffer(bytes, "(", 0);
    if (open.Found() && FindTextInBuffer(bytes, ")", open.first).Found()) return MapType::CERN;
    return MapType::NCSA;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view page(reinterpret_cast<const char*>(data), size);
    const std::string file = fuzzing::WriteInput("page.htm", page);
    const std::vector<std::string> names = ListHtmlMaps(file);
    fuzzing::Check(names == ListBySearches(page), "listing differs from the searches");
    for (const std::string& name : names) fuzzing::Check(LimitText(name) == name, "name longer than 255 characters");
    fuzzing::Check(DetectMapType(file) == DetectBySearches(page), "detection differs from the nine searches");
    return 0;
}
