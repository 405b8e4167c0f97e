// Texts from a map (URLs, names, messages that quote them) as the command line
// prints them for a terminal: one line each, and nothing a terminal would act
// on. JSON output has its own escaping; this is for the text output alone.
#pragma once

#include <string>
#include <string_view>

namespace quorvel::cli {

// The text with every control character written as an escape: "\n", "\r",
// "\t", the other C0 controls and DEL as "\xHH", the C1 controls (U+0080 to
// U+009F, which some terminals obey as well) as "\u00HH", and a byte that is
// not part of well-formed UTF-8 as "\xHH". A backslash is doubled, so that an
// escape and the same characters typed in the text stay apart. Any other
// text, UTF-8 beyond ASCII included, is printed as it is.
std::string TerminalText(std::string_view text);

}  // namespace quorvel::cli
