// What a save changes in a page: the edits that make a map of the page, or a
// map new to it, hold the map of the document, touching nothing else.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "editing/map_model.h"
#include "mapfiles/html_page.h"

namespace quorvel {

// The page's bytes [begin, end) give way to `text` (begin == end inserts).
struct PageEdit {
    std::size_t begin = 0;
    std::size_t end = 0;
    std::string text;
};

// The edits that turn the page's `map` (which must have its end tag) into the
// document's map, area by area:
// - an area of the page whose tag the document's HotSpot would be written as
//   (same shape, coordinates, URL, alt text and attributes) stays byte for byte
//   as the page has it, also when it moved;
// - a changed HotSpot takes the place of a page area that is no longer there,
//   written as HtmlAreaTag writes it;
// - a new one is written on a line of its own after the area before it, with
//   that area's indentation and line break;
// - an area of the page the document no longer has goes with its line;
// - the first default area gets the Default URL when that changed; a map
//   without one gets one after its areas only when the Default URL is set.
// The map's tags and everything in it that is not an area stay. Nothing when
// the parser placed the map's areas out of their order in the page (the page
// then cannot be changed area by area).
std::optional<std::vector<PageEdit>> MapUpdateEdits(std::string_view page, const HtmlPage& html, const PageMap& map,
                                                    const MapModel& doc);

// The edit that puts a map new to the page, `lines`, at the page's place for a
// new map (HtmlPage::NewMapPosition), starting on a line of its own: each line
// with the indentation of the line of the tag it follows and the line break
// the page uses there (CR LF in a page without line breaks). Nothing when the
// page has no such place (a frameset page).
std::optional<PageEdit> NewMapEdit(std::string_view page, const HtmlPage& html, const std::vector<std::string>& lines);

// The page after the edits (sorted, not overlapping), as pieces that point into
// the page and into the edits.
std::vector<std::string_view> EditedPagePieces(std::string_view page, const std::vector<PageEdit>& edits);

}  // namespace quorvel
