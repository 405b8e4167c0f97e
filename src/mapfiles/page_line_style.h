// The manner of a page's lines at a place: which line break it uses there and
// how the line is indented, for new lines that look like their neighbours.
#pragma once

#include <cstddef>
#include <string_view>

namespace quorvel {

// The line break ("\n" or "\r\n") that ends the line holding `position`, else
// the last one before it; CR LF for a page without line breaks.
std::string_view LineBreakAround(std::string_view page, std::size_t position);

// The spaces and tabs that begin the line holding `position`.
std::string_view IndentOfLine(std::string_view page, std::size_t position);

}  // namespace quorvel
