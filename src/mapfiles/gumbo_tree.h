// The HTML5 parser's tree of a page, and the small questions asked of it.
#pragma once

#include <gumbo.h>

#include <string_view>

namespace quorvel {

// The parser's output, released with the options it was made with.
class GumboTree {
public:
    explicit GumboTree(std::string_view bytes) : options_(kGumboDefaultOptions) {
        // Parse errors are of no use here; not recording them saves time and
        // memory on large pages.
        options_.max_errors = 0;
        output_ = gumbo_parse_with_options(&options_, bytes.data(), bytes.size());
    }
    ~GumboTree() { gumbo_destroy_output(&options_, output_); }
    GumboTree(const GumboTree&) = delete;
    GumboTree& operator=(const GumboTree&) = delete;

    const GumboOutput& Output() const { return *output_; }

private:
    GumboOptions options_;
    GumboOutput* output_ = nullptr;
};

inline bool IsHtmlElement(const GumboNode* node, GumboTag tag) {
    return node->type == GUMBO_NODE_ELEMENT && node->v.element.tag == tag &&
           node->v.element.tag_namespace == GUMBO_NAMESPACE_HTML;
}

inline std::string_view Piece(const GumboStringPiece& piece) {
    return piece.length == 0 ? std::string_view() : std::string_view(piece.data, piece.length);
}

inline const GumboNode* ChildNode(const GumboVector& children, unsigned i) {
    return static_cast<const GumboNode*>(children.data[i]);
}

}  // namespace quorvel
