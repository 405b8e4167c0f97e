#include "mapfiles/html_page.h"

#include <gumbo.h>

#include <algorithm>
#include <memory>
#include <utility>

#include "mapfiles/gumbo_parse.h"
#include "mapfiles/page_admission.h"

namespace quorvel {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool IsHtmlElement(const GumboNode* node, GumboTag tag) {
    return node->type == GUMBO_NODE_ELEMENT && node->v.element.tag == tag &&
           node->v.element.tag_namespace == GUMBO_NAMESPACE_HTML;
}

std::string_view Piece(const GumboStringPiece& piece) {
    return piece.length == 0 ? std::string_view() : std::string_view(piece.data, piece.length);
}

bool StartsWithIgnoringCase(std::string_view text, std::string_view lowerPrefix) {
    if (text.size() < lowerPrefix.size()) return false;
    for (std::size_t i = 0; i < lowerPrefix.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != lowerPrefix[i]) return false;
    }
    return true;
}

// The tag itself within the parser's text of it, or nothing when that text is
// not the tag. An empty end tag "</>" is dropped by the tokenizer but counted
// by the parser into the text of the next tag; the tag proper starts after it
// with its "<" and name. (The parser also gives a map the text of the end
// tag that ended it whatever that tag was; only a "</map" closes a map.)
std::optional<std::string_view> TagProper(std::string_view text, std::string_view lowerStart) {
    while (text.starts_with("</>")) text.remove_prefix(3);
    if (!StartsWithIgnoringCase(text, lowerStart)) return std::nullopt;
    return text;
}

std::optional<std::string> AttributeValue(const GumboElement& element, const char* name) {
    const GumboAttribute* attribute = gumbo_get_attribute(&element.attributes, name);
    if (attribute == nullptr) return std::nullopt;
    return std::string(attribute->value);
}

std::vector<AreaAttribute> Attributes(const GumboElement& element) {
    std::vector<AreaAttribute> attributes;
    attributes.reserve(element.attributes.length);
    for (unsigned i = 0; i < element.attributes.length; ++i) {
        const auto* attribute = static_cast<const GumboAttribute*>(element.attributes.data[i]);
        attributes.push_back({attribute->name, attribute->value});
    }
    return attributes;
}

// Walks the parser's tree once, in tree order, and collects the maps and their
// areas with positions in the page's own bytes.
class TreeWalk {
public:
    TreeWalk(std::string_view page, std::vector<PageMap>& maps, std::vector<PageArea>& areas)
        : page_(page), maps_(maps), areas_(areas) {}

    void Run(const GumboNode* root) {
        struct Frame {
            const GumboNode* node;
            unsigned next;
            std::optional<std::size_t> map;  // the map this element opened
        };
        std::vector<Frame> stack;
        stack.push_back({root, 0, std::nullopt});
        while (!stack.empty()) {
            Frame& frame = stack.back();
            const GumboVector* children = Children(frame.node);
            if (children == nullptr || frame.next >= children->length) {
                if (frame.map) {
                    maps_[*frame.map].lastArea = areas_.size();
                    --openMaps_;
                }
                stack.pop_back();
                continue;
            }
            const auto* child = static_cast<const GumboNode*>(children->data[frame.next++]);
            if (child->type != GUMBO_NODE_ELEMENT) continue;  // text, comments, template contents
            if (IsHtmlElement(child, GUMBO_TAG_NOSCRIPT)) {
                NoteNoscript(child->v.element);
                continue;
            }
            const std::optional<std::size_t> opened = Visit(child->v.element, child);
            stack.push_back({child, 0, opened});
        }
    }

private:
    static const GumboVector* Children(const GumboNode* node) {
        if (node->type == GUMBO_NODE_DOCUMENT) return &node->v.document.children;
        if (node->type == GUMBO_NODE_ELEMENT) return &node->v.element.children;
        return nullptr;
    }

    std::size_t Position(std::string_view piece) const { return static_cast<std::size_t>(piece.data() - page_.data()); }

    // An element the parser read from a tag of the page (rather than one it
    // made up, such as an implied <body>).
    static bool HasTag(const GumboElement& element) { return element.original_tag.length > 0; }

    // With scripts on, as pages are shown, a browser takes the content of
    // <noscript> as text up to its end tag. The parser builds elements from
    // it (it reads as with scripts off) and may even move them out of the
    // <noscript>, so the stretch of text itself is what is left out.
    void NoteNoscript(const GumboElement& element) {
        if (!HasTag(element)) return;
        const std::size_t from = Position(Piece(element.original_tag)) + element.original_tag.length;
        rawText_.emplace_back(from, NoscriptEndTag(from));
        noscriptTags_.push_back(Position(Piece(element.original_tag)));
    }

    // The first "</noscript" at or after `from` that ends the text (followed by
    // a space, "/" or ">", or the end of the page); the end of the page when
    // there is none. The last answer is kept: <noscript> elements the parser
    // makes inside one another's text end at the same end tag.
    std::size_t NoscriptEndTag(std::size_t from) {
        if (from >= lastSearchFrom_ && from <= lastEndTag_) return lastEndTag_;
        std::size_t to = page_.size();
        for (std::size_t p = page_.find("</", from); p != std::string_view::npos; p = page_.find("</", p + 2)) {
            if (!StartsWithIgnoringCase(page_.substr(p + 2), "noscript")) continue;
            const std::size_t after = p + 2 + 8;
            if (after >= page_.size() || std::string_view(" \t\n\f\r/>").find(page_[after]) != std::string_view::npos) {
                to = p;
                break;
            }
        }
        lastSearchFrom_ = from;
        lastEndTag_ = to;
        return to;
    }

public:
    // A place for new text outside the <noscript> text: the start of the
    // <noscript> tag whose text holds `position`, else `position`.
    std::size_t OutsideRawText(std::size_t position) const {
        for (std::size_t i = rawText_.size(); i-- > 0;) {
            if (position >= rawText_[i].first && position < rawText_[i].second) {
                return OutsideRawText(std::min(position, noscriptTags_[i]));
            }
        }
        return position;
    }

private:
    bool InRawText(std::size_t position) const {
        return std::any_of(rawText_.begin(), rawText_.end(),
                           [position](const auto& span) { return position >= span.first && position < span.second; });
    }

    std::optional<std::size_t> Visit(const GumboElement& element, const GumboNode* node) {
        if (!HasTag(element)) return std::nullopt;
        if (IsHtmlElement(node, GUMBO_TAG_MAP)) {
            const std::optional<std::string_view> tag = TagProper(Piece(element.original_tag), "<map");
            if (!tag || InRawText(Position(*tag))) return std::nullopt;
            AddMap(element, *tag);
            ++openMaps_;
            return maps_.size() - 1;
        }
        if (IsHtmlElement(node, GUMBO_TAG_IMG)) {
            NoteMapImage(element);
            return std::nullopt;
        }
        if (openMaps_ > 0 && IsHtmlElement(node, GUMBO_TAG_AREA)) {
            const std::optional<std::string_view> tag = TagProper(Piece(element.original_tag), "<area");
            if (tag && !InRawText(Position(*tag))) {
                areas_.push_back({Position(*tag), Position(*tag) + tag->size(), Attributes(element)});
            }
        }
        return std::nullopt;
    }

    // An <img> that names a map; "<im" as the parser also makes one of <image>.
    void NoteMapImage(const GumboElement& element) {
        const std::optional<std::string_view> tag = TagProper(Piece(element.original_tag), "<im");
        if (!tag || InRawText(Position(*tag))) return;
        if (std::optional<std::string> useMap = AttributeValue(element, "usemap"))
            images_.push_back({std::move(*useMap), AttributeValue(element, "src")});
    }

public:
    std::vector<PageImage> TakeImages() { return std::move(images_); }

private:
    void AddMap(const GumboElement& element, std::string_view tag) {
        PageMap map;
        map.name = AttributeValue(element, "name");
        map.id = AttributeValue(element, "id");
        map.begin = Position(tag);
        map.startTagEnd = map.begin + tag.size();
        if (const auto endTag = TagProper(Piece(element.original_end_tag), "</map")) {
            map.endTagBegin = Position(*endTag);
            map.endTagEnd = *map.endTagBegin + endTag->size();
        }
        map.firstArea = map.lastArea = areas_.size();
        maps_.push_back(std::move(map));
    }

    std::string_view page_;
    std::vector<PageMap>& maps_;
    std::vector<PageArea>& areas_;
    std::vector<std::pair<std::size_t, std::size_t>> rawText_;
    std::vector<std::size_t> noscriptTags_;  // where the tag of each stretch of rawText_ starts
    std::vector<PageImage> images_;
    std::size_t lastSearchFrom_ = 1;
    std::size_t lastEndTag_ = 0;
    int openMaps_ = 0;
};

const GumboElement* ChildElement(const GumboElement& parent, GumboTag tag) {
    for (unsigned i = 0; i < parent.children.length; ++i) {
        const auto* child = static_cast<const GumboNode*>(parent.children.data[i]);
        if (IsHtmlElement(child, tag)) return &child->v.element;
    }
    return nullptr;
}

std::size_t TagEnd(std::string_view page, const GumboStringPiece& tag) {
    return static_cast<std::size_t>(tag.data - page.data()) + tag.length;
}

std::size_t FindNewMapPosition(std::string_view page, std::size_t shift, const GumboOutput& output) {
    const GumboElement& html = output.root->v.element;
    const GumboElement* body = ChildElement(html, GUMBO_TAG_BODY);
    if (body != nullptr && body->original_tag.length > 0) return TagEnd(page, body->original_tag);
    const GumboElement* head = ChildElement(html, GUMBO_TAG_HEAD);
    if (head != nullptr && head->original_end_tag.length > 0) return TagEnd(page, head->original_end_tag);
    if (html.original_tag.length > 0) return TagEnd(page, html.original_tag);
    // After the comments before the page's first content; before one that is
    // never closed (it runs to the end of the page and would take in the map).
    const GumboDocument& document = output.document->v.document;
    bool leadingComments = false;
    std::size_t afterComments = 0;
    for (unsigned i = 0; i < document.children.length; ++i) {
        const auto* child = static_cast<const GumboNode*>(document.children.data[i]);
        if (child->type != GUMBO_NODE_COMMENT) break;
        leadingComments = true;
        const std::string_view text = Piece(child->v.text.original_text);
        const std::size_t start = static_cast<std::size_t>(text.data() - page.data());
        const bool closed = text.ends_with("-->") || text.ends_with("--!>");
        afterComments = closed ? start + text.size() : start;
        if (!closed) break;
    }
    if (leadingComments) return afterComments;
    if (!document.has_doctype) return 0;
    // The implied <html> starts where the first content of the page stands,
    // past the doctype.
    return std::min(page.size(), shift + html.start_pos.offset);
}

}  // namespace

std::string PageMap::ListedName() const {
    if (name && !name->empty()) return *name;
    if (id) return *id;
    return {};
}

bool PageMap::Answers(std::string_view mapName) const {
    if (mapName.empty()) return false;
    return (name && *name == mapName) || (id && *id == mapName);
}

HtmlPage::HtmlPage(std::string_view bytes, const PageLimits& limits) {
    // A browser takes a leading byte order mark for the page's encoding, not
    // for its text; the parser would take it for text and lose the doctype.
    const std::size_t shift = bytes.substr(0, 3) == kByteOrderMark ? kByteOrderMark.size() : 0;
    const PageAdmission admission = AdmitPage(bytes.substr(shift), limits);
    if (admission.refusal) {
        refusal_ = admission.refusal;
        return;
    }
    const GumboParse tree(bytes.substr(shift), admission.memoryBudget);
    if (tree.Output() == nullptr) {
        refusal_ = OutOfParserMemory(tree.PeakBytes());
        return;
    }
    TreeWalk walk(bytes, maps_, areas_);
    walk.Run(tree.Output()->document);
    // A <body> tag inside the text of a <noscript> is no tag to a browser; the
    // map then goes before that <noscript>.
    newMapPosition_ = walk.OutsideRawText(FindNewMapPosition(bytes, shift, *tree.Output()));
    images_ = walk.TakeImages();
}

std::span<const PageArea> HtmlPage::AreasOf(const PageMap& map) const {
    return std::span<const PageArea>(areas_).subspan(map.firstArea, map.lastArea - map.firstArea);
}

const PageMap* HtmlPage::FindMap(std::string_view mapName) const {
    for (const PageMap& map : maps_) {
        if (map.Answers(mapName)) return &map;
    }
    return nullptr;
}

}  // namespace quorvel
