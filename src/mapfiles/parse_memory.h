// The memory the HTML parser needs for a page, and what the program may still
// take: the parser is not started on a page it cannot finish.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "mapfiles/page_prescan.h"

namespace quorvel {

// What the program may still take: the least of what its limits on address
// space (RLIMIT_AS) and data (RLIMIT_DATA) leave, the memory the system has
// available (with free swap), and what its control group allows beyond what
// it uses; nothing when none of these can be told.
std::optional<std::uint64_t> MemoryLeftToProgram();

// About what the parser takes for a page of `bytes` bytes with what the
// pre-scan counted: its nodes (elements, comments, runs of text) and
// attributes make up most of it, some 50 to 100 times a page dense with tags.
std::uint64_t ParserMemoryEstimate(std::size_t bytes, const PageScan& scan);

}  // namespace quorvel
