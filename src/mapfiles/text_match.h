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

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "mapfiles/start_scan.h"
#include "mapfiles/text_search.h"

namespace quorvel::text_match {

// The pattern with what the scan for its first bytes needs.
struct Pattern {
    std::string_view text;
    StartFilter filter;
    // False when nothing can ever match: an empty pattern, a lower-case letter
    // anywhere (the upper-cased bytes never hold one), or a space after the first
    // character (spaces there are skipped, never compared).
    bool canMatch = false;

    explicit Pattern(std::string_view upperPattern) : text(upperPattern) {
        if (text.empty()) return;
        canMatch = true;
        for (std::size_t k = 0; k < text.size(); ++k) {
            const unsigned char c = static_cast<unsigned char>(text[k]);
            if ((c >= 'a' && c <= 'z') || (k > 0 && c == ' ')) canMatch = false;
        }
        filter.first = UpperCaseClass(static_cast<unsigned char>(text[0]));
        if (text.size() > 1) {
            filter.AddNext(UpperCaseClass(static_cast<unsigned char>(text[1])));
            filter.AddNext({0, ' '});
        }
    }
};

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
    const StartScanner scanner(pattern.filter);
    std::int64_t blockStart = start;
    for (;;) {
        const std::string_view block = source.BlockAt(blockStart);
        if (block.empty()) return {};
        std::size_t offset = 0;
        while ((offset = scanner.Find(block, offset)) != std::string_view::npos) {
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
