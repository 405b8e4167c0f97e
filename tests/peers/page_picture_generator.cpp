// For each page named, the picture file Quorvel would open under its map
// "nav": the <img usemap="#nav"> src, taken from the page's folder or its
// <base href>. One line a page, in the order named: the file's full path, or
// an empty line when the page leads to no file here.
//
// Usage: page_picture_generator PAGE...
#include <cstdio>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "mapfiles/html_page.h"
#include "mapfiles/page_picture.h"

namespace quorvel::peers {
namespace {

std::optional<std::string> PictureOf(const std::string& pageFile) {
    std::ifstream in(pageFile, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const HtmlPage page(bytes);
    const std::optional<std::string> source = PictureSourceOfMap(page, "nav");
    if (!source) return std::nullopt;
    return PicturePathBesidePage(pageFile, *source, page.BaseHref());
}

}  // namespace
}  // namespace quorvel::peers

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const std::optional<std::string> path = quorvel::peers::PictureOf(argv[i]);
        std::printf("%s\n", path ? path->c_str() : "");
    }
    return 0;
}
