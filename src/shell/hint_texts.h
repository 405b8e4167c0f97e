// The texts of the hints window, one page per tool, line by line as the pages
// hold them. Plain data, no Qt.
#pragma once

#include <string_view>

namespace quorvel {

// Tools in the order of their numbers (ActiveTool): Move/Edit, Polygon,
// Rectangle, Circle, Add Points, Remove Points, Trace.
inline constexpr int kHintPageCount = 7;

// The page names: "Default" for Move/Edit, then "1" to "6".
std::string_view HintPageName(int page);

// The page's text in English, its lines ending in "\n" (the hints window
// translates it under the context "HintTexts"); empty for a page number
// outside 0..6.
const char* HintPageText(int page);

}  // namespace quorvel
