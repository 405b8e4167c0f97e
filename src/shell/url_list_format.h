// The format of urls.lst: plain text, one URL per line, every line ended by CR LF
// when written. Pure logic on bytes, no Qt.
//
// Reading: a line ends at CR LF, at a CR alone or at an LF alone; a Ctrl-Z byte
// (26) ends the text; each line becomes one entry, empty lines included; a line
// longer than 64 KiB keeps as many whole characters as fit (LimitText) and the
// rest of that line is dropped; line ends at the very end add no empty entry.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorvel {

using UrlList = std::vector<std::string>;

// What a URL list may hold: far more than anyone picks from in a dialog, and
// little enough that a planted file of line breaks cannot exhaust the memory
// (every line is an entry of its own).
inline constexpr std::size_t kMaxUrlListBytes = 16 * 1024 * 1024;
inline constexpr std::size_t kMaxUrlListLines = 100000;

// Why `text` is more than a URL list may hold (too many lines), or nothing.
std::optional<std::string> UrlListLineProblem(std::string_view text);

UrlList ParseUrlList(std::string_view text);

// Every entry followed by CR LF; an empty list gives an empty text.
std::string SerializeUrlList(const UrlList& entries);

}  // namespace quorvel
