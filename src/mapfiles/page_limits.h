// What a page read as HTML may be: limits far above every real page, which
// keep the parser's time in step with the page's size and its memory within
// what the program can have. docs/quorvel-map.md names them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace quorvel {

// The largest page read (64 MB).
inline constexpr std::size_t kMaxPageBytes = std::size_t{64} << 20;
// Elements open inside one another at once. Real pages nest fewer than 100
// deep; the parser's time per tag grows with the depth.
inline constexpr std::size_t kMaxPageNesting = 1024;
// Attributes written in one tag, repeated ones included. The parser compares
// each with those before it.
inline constexpr std::size_t kMaxTagAttributes = 256;
// Tags, comments and doctypes in the page; and as many elements built from it
// (the parser builds a formatting element such as <b> anew where it was closed
// by the end of another).
inline constexpr std::size_t kMaxPageTokens = std::size_t{8} << 20;

struct PageLimits {
    std::size_t bytes = kMaxPageBytes;
    std::size_t nesting = kMaxPageNesting;
    std::size_t attributes = kMaxTagAttributes;
    std::size_t tokens = kMaxPageTokens;
    // The memory the parser may take; what the program may still take
    // (MemoryLeftToProgram) when not given.
    std::optional<std::uint64_t> memory;
};

// A whole number of MB, rounded up (so a page just over a limit never reads
// as the limit itself).
std::string MegabytesText(std::uint64_t bytes);

// Why a page of `bytes` bytes is not read as HTML ("the page is 80 MB, more
// than the 64 MB ..."), or nothing.
std::optional<std::string> PageSizeRefusal(std::uint64_t bytes, const PageLimits& limits = {});

// A page read whole (ReadWholeFile), refused by its size before any of it is
// read when it is beyond the size limit.
std::optional<std::string> ReadWholePage(const std::string& fileName, std::string& content);

}  // namespace quorvel
