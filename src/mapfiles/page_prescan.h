// One linear pass over a page before the HTML parser sees it, refusing what
// would make the parser's time grow with the square of the page (elements
// nested very deep, a tag with very many attributes) or run past what it can
// count (very many tags), and counting what the parser's memory follows.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "mapfiles/page_limits.h"

namespace quorvel {

struct PageScan {
    // Why the page is not to be parsed, or nothing.
    std::optional<std::string> refusal;
    std::size_t tokens = 0;      // tags, comments and doctypes
    std::size_t elements = 0;    // elements built, rebuilt formatting elements included
    std::size_t attributes = 0;  // attributes of all the tags
    std::size_t nodes = 0;       // elements, void ones included, comments, doctypes and runs of text
    std::size_t deepest = 0;     // the most elements open at once
};

// Reads the page's tags as the HTML tokenizer does (comments, doctypes, the
// text of <script>, <style>, <textarea>, <title> and their kind taken as text)
// and follows which elements stand open as the tree builder opens and closes
// them: an end tag closes up to the element it names where that one is in
// scope; <p>, <li>, <dd>, <dt>, <option>, <tr>, <td>, <th>, <a>, ... close an
// open one of their kind as browsers do; void elements (<br>, <img>, <area>,
// ...) and self-closed ones inside <svg> and <math> open nothing; formatting
// elements (<b>, <font>, ...) closed by another's end tag open again before the
// text and tags that follow. Stops at the first limit passed.
PageScan ScanPage(std::string_view page, const PageLimits& limits = {});

}  // namespace quorvel
