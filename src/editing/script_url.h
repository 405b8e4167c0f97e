// URLs that run a script when followed, rather than load a page.
#pragma once

#include <string_view>

namespace quorvel {

// Whether a browser reads `url` as a javascript: (or vbscript:) URL: its
// scheme compared without letter case, after the blanks and controls a URL
// parser drops at the start and the tabs and line breaks it drops anywhere
// (" java\tscript:" is one).
bool IsScriptUrl(std::string_view url);

}  // namespace quorvel
