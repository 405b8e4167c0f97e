// The tolerant search in a file on which the page insertion, the reader, the
// type detection and the map listing rest.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace quorvel {

// Byte positions of a match: the byte that matched the pattern's first character
// and the one that matched its last. -1 means none.
struct TextMatch {
    std::int64_t first = -1;
    std::int64_t last = -1;
    bool Found() const { return first >= 0 && last >= 0; }
    bool operator==(const TextMatch&) const = default;
};

// Finds the first place at or after `start` where the file, with its letters a
// to z upper-cased and the spaces after the first matched character skipped,
// spells `upperPattern` (given in upper case). A file that cannot be opened, a
// start beyond the end or below 0 find nothing. The file is opened for reading
// only and read in blocks.
TextMatch FindTextInFile(const std::string& fileName, std::string_view upperPattern, std::int64_t start);

// The same search in bytes already in memory; positions count from bytes[0].
TextMatch FindTextInBuffer(std::string_view bytes, std::string_view upperPattern, std::int64_t start);

}  // namespace quorvel
