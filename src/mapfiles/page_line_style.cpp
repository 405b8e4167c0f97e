/*
 * Looks at the text around a position to find the line break and indentation that new lines there
 * should copy. Positions past the end count as the end.
 */
#include "mapfiles/page_line_style.h"

namespace quorvel {

namespace {

std::string_view BreakEndingAt(std::string_view page, std::size_t newline) {
    return newline > 0 && page[newline - 1] == '\r' ? "\r\n" : "\n";
}

}  // namespace

std::string_view LineBreakAround(std::string_view page, std::size_t position) {
    if (position > page.size()) position = page.size();
    // The search starts at `position` itself, so a newline standing there ends its own line.
    const std::size_t after = page.find('\n', position);
    if (after != std::string_view::npos) return BreakEndingAt(page, after);
    const std::size_t before = position == 0 ? std::string_view::npos : page.rfind('\n', position - 1);
    if (before != std::string_view::npos) return BreakEndingAt(page, before);
    return "\r\n";
}

std::string_view IndentOfLine(std::string_view page, std::size_t position) {
    if (position > page.size()) position = page.size();
    // Starts one before `position` for the same reason: in "a\n  b" position 4 finds the newline
    // at 1, the line begins at 2, and the indent is two spaces.
    const std::size_t newline = position == 0 ? std::string_view::npos : page.rfind('\n', position - 1);
    const std::size_t begin = newline == std::string_view::npos ? 0 : newline + 1;
    std::size_t end = begin;
    while (end < page.size() && (page[end] == ' ' || page[end] == '\t')) ++end;
    return page.substr(begin, end - begin);
}

}  // namespace quorvel
