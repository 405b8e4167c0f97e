/*
 * Words and applies the size limit for pages, so that a page checked in memory and one about to be
 * read from disk get the same refusal.
 */
#include "mapfiles/page_limits.h"

#include "storage/page_file.h"
#include "text/ui_text.h"

namespace quorvel {

std::string MegabytesText(std::uint64_t bytes) {
    constexpr std::uint64_t kMegabyte = std::uint64_t{1} << 20;
    // Rounds up by adding one byte less than a megabyte: 64 MB and one byte gives "65 MB", and 0
    // stays "0 MB".
    return std::to_string((bytes + kMegabyte - 1) / kMegabyte) + " MB";
}

std::optional<std::string> PageSizeRefusal(std::uint64_t bytes, const PageLimits& limits) {
    if (bytes <= limits.bytes) return std::nullopt;
    return FilledText(QUORVEL_TR("PageLimits", "the page is %1, more than the %2 that a page read as HTML may have"),
                      {MegabytesText(bytes), MegabytesText(limits.bytes)});
}

std::optional<std::string> ReadWholePage(const std::string& fileName, std::string& content) {
    return ReadWholeFile(fileName, content, [](std::uint64_t bytes) { return PageSizeRefusal(bytes); });
}

}  // namespace quorvel
