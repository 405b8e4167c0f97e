#include "mapfiles/body_start.h"

#include <algorithm>
#include <string>

#include "mapfiles/gumbo_tree.h"

namespace quorvel {

namespace {

const GumboNode* BodyOf(const GumboOutput& output) {
    const GumboVector& children = output.root->v.element.children;
    for (unsigned i = 0; i < children.length; ++i) {
        if (IsHtmlElement(ChildNode(children, i), GUMBO_TAG_BODY)) return ChildNode(children, i);
    }
    return nullptr;
}

std::size_t Offset(std::string_view text, std::string_view piece) {
    return static_cast<std::size_t>(piece.data() - text.data());
}

// Where a node of the page stands in the text: [begin, end).
struct Stretch {
    std::size_t begin = 0;
    std::size_t end = 0;
};

std::optional<Stretch> StretchOf(std::string_view text, const GumboNode* node) {
    if (node->type == GUMBO_NODE_ELEMENT || node->type == GUMBO_NODE_TEMPLATE) {
        const GumboElement& element = node->v.element;
        if (element.original_tag.length == 0) return std::nullopt;  // made by the parser
        const std::size_t begin = Offset(text, Piece(element.original_tag));
        const GumboStringPiece& last =
            element.original_end_tag.length > 0 ? element.original_end_tag : element.original_tag;
        return Stretch{begin, Offset(text, Piece(last)) + last.length};
    }
    if (node->type == GUMBO_NODE_DOCUMENT || node->v.text.original_text.length == 0) return std::nullopt;
    const std::size_t begin = Offset(text, Piece(node->v.text.original_text));
    return Stretch{begin, begin + node->v.text.original_text.length};
}

// The last node of a page without content in the page's order, among the
// nodes of the document, of <html> and of <head> (the body is empty).
std::optional<Stretch> LastNode(std::string_view text, const GumboOutput& output) {
    std::optional<Stretch> last;
    const auto consider = [&](const GumboNode* node) {
        const auto stretch = StretchOf(text, node);
        if (stretch && (!last || stretch->begin > last->begin)) last = stretch;
    };
    const GumboVector& document = output.document->v.document.children;
    for (unsigned i = 0; i < document.length; ++i) consider(ChildNode(document, i));
    const GumboVector& html = output.root->v.element.children;
    for (unsigned i = 0; i < html.length; ++i) {
        const GumboNode* child = ChildNode(html, i);
        consider(child);
        if (!IsHtmlElement(child, GUMBO_TAG_HEAD)) continue;
        const GumboVector& head = child->v.element.children;
        for (unsigned k = 0; k < head.length; ++k) consider(ChildNode(head, k));
    }
    return last;
}

// A position past the start of the doctype (the first thing of the page but
// blanks and comments), so that nothing goes before it; 0 without one.
std::size_t AfterDoctypeStart(std::string_view text, const GumboOutput& output) {
    if (!output.document->v.document.has_doctype) return 0;
    const GumboVector& children = output.document->v.document.children;
    std::size_t p = 0;
    unsigned next = 0;
    while (p < text.size()) {
        if (std::string_view(" \t\n\f\r").find(text[p]) != std::string_view::npos) {
            ++p;
            continue;
        }
        const GumboNode* comment = next < children.length ? ChildNode(children, next) : nullptr;
        const auto stretch = comment != nullptr && comment->type == GUMBO_NODE_COMMENT ? StretchOf(text, comment)
                                                                                      : std::nullopt;
        if (!stretch || stretch->begin != p) break;
        p = stretch->end;
        ++next;
    }
    return p + 1;
}

// Whether content put at `at` would start the body there: not taken into a
// comment, a title, a tag or anything else left open at the end of the page.
bool OpensBodyAt(std::string_view text, std::size_t at) {
    constexpr std::string_view kProbe = "<img>";
    std::string probed;
    probed.reserve(text.size() + kProbe.size());
    probed.append(text.substr(0, at)).append(kProbe).append(text.substr(at));
    const GumboTree tree(probed);
    const GumboNode* body = BodyOf(tree.Output());
    if (body == nullptr || body->v.element.children.length == 0) return false;
    const GumboNode* first = ChildNode(body->v.element.children, 0);
    return IsHtmlElement(first, GUMBO_TAG_IMG) && first->v.element.original_tag.data == probed.data() + at;
}

std::size_t AtTheEnd(std::string_view text, const GumboOutput& output) {
    const std::size_t end = text.size();
    if (OpensBodyAt(text, end)) return end;
    const std::optional<Stretch> last = LastNode(text, output);
    if (!last || last->begin < AfterDoctypeStart(text, output)) return end;
    // After the last node when what stands past it takes the probe (a tag
    // cut off by the end of the page), else before it (a comment or a title
    // that runs to the end).
    if (last->end < end && OpensBodyAt(text, last->end)) return last->end;
    return last->begin;
}

}  // namespace

std::optional<std::size_t> BodyStart(std::string_view text, const GumboOutput& output) {
    const GumboNode* body = BodyOf(output);
    if (body == nullptr) return std::nullopt;
    const GumboElement& element = body->v.element;
    if ((body->parse_flags & GUMBO_INSERTION_IMPLIED) == 0 && element.original_tag.length > 0) {
        return Offset(text, Piece(element.original_tag)) + element.original_tag.length;
    }
    const std::size_t opened = std::min<std::size_t>(element.start_pos.offset, text.size());
    // The token that opened the body: its first content, or the "</html>"
    // or "</body>" of a page without content. Only the end of the page may
    // stand inside something left open.
    if (opened < text.size()) return opened;
    return AtTheEnd(text, output);
}

}  // namespace quorvel
