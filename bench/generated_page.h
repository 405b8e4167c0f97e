// The large page the map file benchmarks work on: about 8 MB of text and tags
// with 200 maps spread evenly through it (map1 ... map200, ten areas each).
#pragma once

#include <cstddef>
#include <string>

namespace quorvel::bench {

inline constexpr std::size_t kPageBytes = 8u << 20;
inline constexpr int kPageMaps = 200;

inline std::string GeneratedPage() {
    const std::string paragraph =
        "<p class=\"text\">Lorem ipsum dolor sit amet, <a href=\"more.htm\">consectetur</a> adipiscing elit, "
        "sed do <b>eiusmod</b> tempor incididunt ut labore et dolore magna aliqua.</p>\r\n";
    std::string page = "<!DOCTYPE html>\r\n<html>\r\n<head><title>Big page</title></head>\r\n<body>\r\n";
    const std::size_t perMap = kPageBytes / kPageMaps;
    for (int m = 1; m <= kPageMaps; ++m) {
        const std::string name = "map" + std::to_string(m);
        while (page.size() + paragraph.size() < static_cast<std::size_t>(m) * perMap) page += paragraph;
        page += "<img src=\"pic" + std::to_string(m) + ".gif\" usemap=\"#" + name + "\">\r\n";
        page += "<map name=\"" + name + "\">\r\n";
        for (int a = 0; a < 10; ++a) {
            page += "<area shape=\"rect\" coords=\"" + std::to_string(a * 10) + ",0," + std::to_string(a * 10 + 9) +
                    ",20\" href=\"p" + std::to_string(a) + ".htm\">\r\n";
        }
        page += "<area shape=\"default\" nohref>\r\n</map>\r\n";
    }
    return page + "</body>\r\n</html>\r\n";
}

}  // namespace quorvel::bench
