// The client-side maps of an HTML page as a browser's DOM holds them, found by
// an HTML5 parser (gumbo), with the byte positions of their tags in the page.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "editing/map_model.h"
#include "mapfiles/page_limits.h"

namespace quorvel {

// One <area> element: where its tag stands in the page and its attributes.
struct PageArea {
    std::size_t begin = 0;  // the "<" of the tag
    std::size_t end = 0;    // just after the tag's ">"
    // Every attribute of the tag in its order: names lower-cased, values with
    // their character references decoded, a repeated attribute left out.
    std::vector<AreaAttribute> attributes;
};

// One <map> element, the areas inside it at any depth in tree order.
struct PageMap {
    std::optional<std::string> name;
    std::optional<std::string> id;
    std::size_t begin = 0;        // the "<" of the start tag
    std::size_t startTagEnd = 0;  // just after the start tag's ">"
    // The "</map>" that closes it; absent when the parser closed the map
    // without one (the end of the page, or the end tag of an enclosing element).
    std::optional<std::size_t> endTagBegin;
    std::size_t endTagEnd = 0;
    // Without that end tag: the first "</map>" after the start tag when the
    // parser ignored it, standing inside an element opened in the map that it
    // does not close (<map><div></map></div>), and that element's tag name.
    std::optional<std::size_t> ignoredEndTag;
    std::string ignoredEndTagInside;
    std::size_t firstArea = 0;  // the map's areas: HtmlPage::Areas()[firstArea, lastArea)
    std::size_t lastArea = 0;

    // The name under which the page's map list shows it: its name, or its id
    // when it has no name; empty when it has neither.
    std::string ListedName() const;
    // Whether `usemap="#mapName"` would pick it (name or id, case-sensitive).
    bool Answers(std::string_view mapName) const;
};

// One <img> element that names a map: its usemap, src, width and height as
// the DOM holds them.
struct PageImage {
    std::string useMap;
    std::optional<std::string> source;
    std::optional<std::string> width;
    std::optional<std::string> height;
};

class HtmlPage {
public:
    // Parses the page. The positions refer to `bytes`; nothing of it is kept.
    // Names and values keep the control characters and noncharacters that
    // browsers keep (ParserControls). A page beyond the limits is not parsed
    // (AdmitPage), nor one whose parse runs out of memory: it holds no maps,
    // and Refusal() says why.
    explicit HtmlPage(std::string_view bytes, const PageLimits& limits = {});

    const std::optional<std::string>& Refusal() const { return refusal_; }

    // Every map of the DOM in tree order. Maps and areas inside comments,
    // scripts, styles, <template> and <noscript> are not in the DOM of a page
    // shown with scripts on, so they are not here either.
    const std::vector<PageMap>& Maps() const { return maps_; }
    std::span<const PageArea> AreasOf(const PageMap& map) const;
    // The first map that `usemap="#mapName"` would pick, or null.
    const PageMap* FindMap(std::string_view mapName) const;
    // The <img> elements with a usemap, in tree order.
    const std::vector<PageImage>& MapImages() const { return images_; }
    // The href of the first <base> that has one, as the DOM holds it: the
    // page's relative URLs are resolved against it.
    const std::optional<std::string>& BaseHref() const { return baseHref_; }
    // Where a map new to the page goes: where the parser starts the body
    // (BodyStart), so that the head keeps what it holds and no doctype is
    // passed; before a <noscript> whose text would take it in. Nothing for a
    // frameset page, which has no body to hold a map.
    std::optional<std::size_t> NewMapPosition() const { return newMapPosition_; }

private:
    std::vector<PageMap> maps_;
    std::vector<PageArea> areas_;
    std::vector<PageImage> images_;
    std::optional<std::string> baseHref_;
    std::optional<std::size_t> newMapPosition_;
    std::optional<std::string> refusal_;
};

}  // namespace quorvel
