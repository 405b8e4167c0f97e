// Where the body of a page starts as the parser builds it: the place for a
// map new to the page, so that everything of the head stays in the head.
#pragma once

#include <gumbo.h>

#include <cstddef>
#include <optional>
#include <string_view>

namespace quorvel {

// `text` is what the parser read and `output` its tree; the position is in
// `text`. Just after an explicit <body> start tag; where the body is implied,
// at the first content the parser put into it (the text, <p>, <img>, ... that
// ended the head, so <meta>, <title> and <script> before it stay in the
// head); in a page without content, where the end of the page (or the
// "</html>" or "</body>" that opened the body) stands, before anything left
// open there that would take in what follows. Nothing for a frameset page,
// which has no body.
std::optional<std::size_t> BodyStart(std::string_view text, const GumboOutput& output);

}  // namespace quorvel
