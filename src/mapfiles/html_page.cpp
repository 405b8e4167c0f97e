#include "mapfiles/html_page.h"

#include <algorithm>
#include <utility>

#include "mapfiles/body_start.h"
#include "mapfiles/gumbo_parse.h"
#include "mapfiles/gumbo_tree.h"
#include "mapfiles/page_admission.h"
#include "mapfiles/parser_controls.h"

namespace quorvel {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool StartsWithIgnoringCase(std::string_view text, std::string_view lowerPrefix) {
    if (text.size() < lowerPrefix.size()) return false;
    for (std::size_t i = 0; i < lowerPrefix.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != lowerPrefix[i]) return false;
    }
    return true;
}

std::string LowerAscii(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return lower;
}

// Whether an end tag of `lowerName` starts at `p` ("</name" followed by a
// blank, "/" or ">", or by the end of the text).
bool IsEndTagOf(std::string_view text, std::size_t p, std::string_view lowerName) {
    if (text.substr(p, 2) != "</" || !StartsWithIgnoringCase(text.substr(p + 2), lowerName)) return false;
    const std::size_t after = p + 2 + lowerName.size();
    return after >= text.size() || std::string_view(" \t\n\f\r/>").find(text[after]) != std::string_view::npos;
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

// Walks the parser's tree once, in tree order, and collects the maps and their
// areas with positions in the page's own bytes.
class TreeWalk {
public:
    // `page` is the text the parser read (with a byte order mark it was not
    // given), `controls` the page's characters it would not have kept.
    TreeWalk(std::string_view page, const ParserControls& controls, std::vector<PageMap>& maps,
             std::vector<PageArea>& areas)
        : page_(page), controls_(controls), maps_(maps), areas_(areas) {
        for (std::size_t p = page.find("</"); p != std::string_view::npos; p = page.find("</", p + 2)) {
            if (IsEndTagOf(page, p, "map")) mapEndTags_.push_back(p);
        }
    }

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

    // A text of the tree with the page's characters the parser replaced.
    std::string PageText(const char* parsed, const GumboStringPiece& source,
                         ParserControls::References references = ParserControls::References::Decoded) const {
        return controls_.Restored(parsed, Position(Piece(source)), source.length, references);
    }

    std::optional<std::string> AttributeValue(const GumboElement& element, const char* name) const {
        const GumboAttribute* attribute = gumbo_get_attribute(&element.attributes, name);
        if (attribute == nullptr) return std::nullopt;
        return PageText(attribute->value, attribute->original_value);
    }

    std::vector<AreaAttribute> Attributes(const GumboElement& element) const {
        std::vector<AreaAttribute> attributes;
        attributes.reserve(element.attributes.length);
        for (unsigned i = 0; i < element.attributes.length; ++i) {
            const auto* attribute = static_cast<const GumboAttribute*>(element.attributes.data[i]);
            attributes.push_back({PageText(attribute->name, attribute->original_name, ParserControls::References::Literal),
                                  PageText(attribute->value, attribute->original_value)});
        }
        return attributes;
    }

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
            if (IsEndTagOf(page_, p, "noscript")) {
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
            // (A <noscript> never closed takes in the end of the page too.)
            const bool toTheEnd = rawText_[i].second == page_.size() && position == page_.size();
            if (position >= rawText_[i].first && (position < rawText_[i].second || toTheEnd)) {
                return OutsideRawText(std::min(position, noscriptTags_[i]));
            }
        }
        return position;
    }

    // The text with the text of every <noscript> blanked out (its line breaks
    // kept): read so, the parser builds the tree of the page as a browser
    // showing it with scripts on does (a <noscript><img></noscript> in the
    // head then leaves the head as it is).
    std::string WithoutNoscriptText() const {
        std::string text(page_);
        for (const auto& [from, to] : rawText_) {
            for (std::size_t p = from; p < to; ++p) {
                if (text[p] != '\n' && text[p] != '\r') text[p] = ' ';
            }
        }
        return text;
    }

    bool InRawText(std::size_t position) const {
        return std::any_of(rawText_.begin(), rawText_.end(),
                           [position](const auto& span) { return position >= span.first && position < span.second; });
    }

private:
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
        if (IsHtmlElement(node, GUMBO_TAG_BASE)) {
            NoteBase(element);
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
            images_.push_back({std::move(*useMap), AttributeValue(element, "src"), AttributeValue(element, "width"),
                               AttributeValue(element, "height")});
    }

    // A "</map>" after the start tag of a map the parser did not close with
    // one: it ignored that end tag, which stands inside an element opened in
    // the map (<map><div></map></div>). Where it stands and in what.
    void NoteIgnoredEndTag(PageMap& map, const GumboElement& element) const {
        const auto after = std::lower_bound(mapEndTags_.begin(), mapEndTags_.end(), map.startTagEnd);
        if (after == mapEndTags_.end()) return;
        for (unsigned i = 0; i < element.children.length; ++i) {
            const GumboNode* child = ChildNode(element.children, i);
            if (child->type != GUMBO_NODE_ELEMENT || !HasTag(child->v.element)) continue;
            const GumboElement& inner = child->v.element;
            const std::size_t begin = Position(Piece(inner.original_tag));
            const std::size_t end = inner.original_end_tag.length > 0
                                        ? Position(Piece(inner.original_end_tag))
                                        : static_cast<std::size_t>(page_.size());
            if (begin < *after && *after < end) {
                map.ignoredEndTag = *after;
                GumboStringPiece name = inner.original_tag;
                gumbo_tag_from_original_text(&name);
                map.ignoredEndTagInside = LowerAscii(Piece(name));
                return;
            }
        }
    }

    // The first <base> with an href sets the page's base URL, wherever it
    // stands; later ones count for nothing.
    void NoteBase(const GumboElement& element) {
        if (baseHref_) return;
        const std::optional<std::string_view> tag = TagProper(Piece(element.original_tag), "<base");
        if (!tag || InRawText(Position(*tag))) return;
        baseHref_ = AttributeValue(element, "href");
    }

public:
    std::vector<PageImage> TakeImages() { return std::move(images_); }
    std::optional<std::string> TakeBaseHref() { return std::move(baseHref_); }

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
        } else {
            NoteIgnoredEndTag(map, element);
        }
        map.firstArea = map.lastArea = areas_.size();
        maps_.push_back(std::move(map));
    }

    std::string_view page_;
    const ParserControls& controls_;
    std::vector<std::size_t> mapEndTags_;  // where each "</map" of the page's text stands
    std::vector<PageMap>& maps_;
    std::vector<PageArea>& areas_;
    std::vector<std::pair<std::size_t, std::size_t>> rawText_;
    std::vector<std::size_t> noscriptTags_;  // where the tag of each stretch of rawText_ starts
    std::vector<PageImage> images_;
    std::optional<std::string> baseHref_;
    std::size_t lastSearchFrom_ = 1;
    std::size_t lastEndTag_ = 0;
    int openMaps_ = 0;
};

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
    const ParserControls controls(bytes);
    const std::string_view text = controls.ParserText();
    const GumboParse tree(text.substr(shift), admission.memoryBudget);
    if (tree.Output() == nullptr) {
        refusal_ = OutOfParserMemory(tree.PeakBytes());
        return;
    }
    TreeWalk walk(text, controls, maps_, areas_);
    walk.Run(tree.Output()->document);
    std::optional<std::size_t> bodyStart = BodyStart(text.substr(shift), *tree.Output());
    // The parser reads a <noscript> as a page shown without scripts does: a
    // <noscript><img> in the head starts its body there, though a browser
    // takes that <img> for text and keeps the rest of the head. The body's
    // start is then that of the page without the text of its <noscript>s.
    if (bodyStart && walk.InRawText(shift + *bodyStart)) {
        const std::string plain = walk.WithoutNoscriptText();
        const GumboParse plainTree(std::string_view(plain).substr(shift), admission.memoryBudget);
        if (plainTree.Output() == nullptr) {
            maps_.clear();
            areas_.clear();
            refusal_ = OutOfParserMemory(plainTree.PeakBytes());
            return;
        }
        bodyStart = BodyStart(std::string_view(plain).substr(shift), *plainTree.Output());
    }
    // Still inside the text of a <noscript> (one open to the end of the page),
    // the map goes before that <noscript>.
    if (bodyStart) newMapPosition_ = walk.OutsideRawText(shift + *bodyStart);
    images_ = walk.TakeImages();
    baseHref_ = walk.TakeBaseHref();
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
