// The matching rule of the tolerant search, written once for every byte source:
// a byte string in memory or a file read in blocks.
//
// The rule: the bytes, with a to z upper-cased and every other byte unchanged,
// spell the pattern; after the byte that matched the pattern's first character,
// spaces are skipped (they neither match nor break the match). A candidate that
// differs is given up and the scan goes on one byte after its first byte; when
// the bytes end inside a candidate, nothing is found at all.
//
// A Source offers BlockAt(from) (the bytes from `from` to the end of a block it
// holds in memory, empty at the end) and At(pos, byte) (any single byte; the
// view of the last BlockAt stays valid).
#pragma once

#include <cstdint>
#include <cstring>
#include <string_view>

#include "mapfiles/text_search.h"

namespace quorvel::text_match {

inline unsigned char UpperAscii(unsigned char b) { return (b >= 'a' && b <= 'z') ? static_cast<unsigned char>(b - 32) : b; }

// The pattern with what the scan for its first character needs.
struct Pattern {
    std::string_view text;
    // Bytes whose upper-case form is the first character: the character itself
    // and, for a letter A to Z, its lower-case form.
    unsigned char first = 0;
    unsigned char firstLower = 0;
    // False for an empty pattern and for one that begins with a lower-case
    // letter: the upper-cased bytes never hold a lower-case letter.
    bool canMatch = false;

    explicit Pattern(std::string_view upperPattern) : text(upperPattern) {
        if (text.empty()) return;
        first = static_cast<unsigned char>(text[0]);
        firstLower = (first >= 'A' && first <= 'Z') ? static_cast<unsigned char>(first + 32) : first;
        canMatch = !(first >= 'a' && first <= 'z');
    }
};

// Offset of the first byte at or after `from` in `block` that can start a match
// of `pattern`; npos when there is none.
inline std::size_t FindStart(std::string_view block, std::size_t from, const Pattern& pattern) {
    if (from >= block.size()) return std::string_view::npos;
    if (pattern.first == pattern.firstLower) {
        const void* hit = std::memchr(block.data() + from, pattern.first, block.size() - from);
        return hit ? static_cast<std::size_t>(static_cast<const char*>(hit) - block.data()) : std::string_view::npos;
    }
    // A letter: OR-ing in 0x20 maps exactly the two cases onto the lower case.
    for (std::size_t i = from; i < block.size(); ++i) {
        if ((static_cast<unsigned char>(block[i]) | 0x20) == pattern.firstLower) return i;
    }
    return std::string_view::npos;
}

enum class Outcome { Complete, Mismatch, EndOfBytes };

// Compares the rest of the pattern with the bytes after a first byte at `p`.
// On Complete, `last` is the position of the byte that matched the last character.
template <class Source>
Outcome MatchRestAt(Source& source, const Pattern& pattern, std::int64_t p, std::int64_t& last) {
    std::size_t k = 1;
    std::int64_t q = p;
    while (k < pattern.text.size()) {
        ++q;
        unsigned char b = 0;
        if (!source.At(q, b)) return Outcome::EndOfBytes;
        if (b == ' ') continue;
        if (UpperAscii(b) != static_cast<unsigned char>(pattern.text[k])) return Outcome::Mismatch;
        ++k;
    }
    last = q;
    return Outcome::Complete;
}

// The first match at or after `start`.
template <class Source>
TextMatch Search(Source& source, const Pattern& pattern, std::int64_t start) {
    if (start < 0 || !pattern.canMatch) return {};
    std::int64_t blockStart = start;
    for (;;) {
        const std::string_view block = source.BlockAt(blockStart);
        if (block.empty()) return {};
        std::size_t offset = 0;
        while ((offset = FindStart(block, offset, pattern)) != std::string_view::npos) {
            const std::int64_t p = blockStart + static_cast<std::int64_t>(offset);
            std::int64_t last = -1;
            switch (MatchRestAt(source, pattern, p, last)) {
                case Outcome::Complete: return {p, last};
                case Outcome::EndOfBytes: return {};
                case Outcome::Mismatch: ++offset; break;
            }
        }
        blockStart += static_cast<std::int64_t>(block.size());
    }
}

// A byte string in memory as a Source.
class BufferSource {
public:
    explicit BufferSource(std::string_view bytes) : bytes_(bytes) {}
    std::string_view BlockAt(std::int64_t from) const {
        if (from < 0 || static_cast<std::uint64_t>(from) >= bytes_.size()) return {};
        return bytes_.substr(static_cast<std::size_t>(from));
    }
    bool At(std::int64_t pos, unsigned char& byte) const {
        if (pos < 0 || static_cast<std::uint64_t>(pos) >= bytes_.size()) return false;
        byte = static_cast<unsigned char>(bytes_[static_cast<std::size_t>(pos)]);
        return true;
    }

private:
    std::string_view bytes_;
};

}  // namespace quorvel::text_match
