// A save into a page changes only what changed: areas removed with their
// line, added after the area before them in its manner, moved with their own
// bytes, the default area following the Default URL; the rest of the map and
// of the page stays.
#include "mapfiles/page_map_update.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "mapfiles/html_page.h"
#include "mapfiles/page_map_reading.h"

namespace quorvel {
namespace {

// The map `name` of the page as the reader gives it.
MapDocument ReadOf(const std::string& page, const std::string& name) {
    const HtmlPage html(page);
    const PageMap* map = html.FindMap(name);
    EXPECT_NE(map, nullptr) << name;
    MapDocument doc;
    if (map == nullptr) return doc;
    PageMapReading reading = ReadPageMap(html, *map);
    doc.HotSpots = reading.hotSpots;
    doc.DefaultURL = reading.defaultURL;
    return doc;
}

// The page after saving `doc` as its map `name`; nothing when refused.
std::optional<std::string> Saved(const std::string& page, const std::string& name, const MapDocument& doc) {
    const HtmlPage html(page);
    const PageMap* map = html.FindMap(name);
    if (map == nullptr) return std::nullopt;
    const auto edits = MapUpdateEdits(page, html, *map, doc);
    if (!edits) return std::nullopt;
    std::string out;
    for (const std::string_view piece : EditedPagePieces(page, *edits)) out += piece;
    return out;
}

HotSpot Rect(std::int16_t x, std::string url) {
    HotSpot h;
    h.Coords = {x, x, static_cast<std::int16_t>(x + 1), static_cast<std::int16_t>(x + 1)};
    h.URL = std::move(url);
    return h;
}

struct UpdateCase {
    const char* what;
    std::string page;
    std::function<void(MapDocument&)> edit;
    std::string expected;
};

void PrintTo(const UpdateCase& c, std::ostream* os) { *os << c.what; }

const std::string kThree =
    "<map name=\"m\">\r\n  <area coords=\"1,1,2,2\" href=\"a\">\r\n  <area coords=\"3,3,4,4\" href=\"b\">\r\n"
    "  <area coords=\"5,5,6,6\" href=\"c\">\r\n</map>";

const UpdateCase kUpdates[] = {
    {"a removed area goes with its line", kThree, [](MapDocument& d) { d.RemoveHotSpot(1); },
     "<map name=\"m\">\r\n  <area coords=\"1,1,2,2\" href=\"a\">\r\n  <area coords=\"5,5,6,6\" href=\"c\">\r\n</map>"},
    {"a new area follows the last one, indented as it is", kThree,
     [](MapDocument& d) { d.AppendHotSpot(Rect(7, "d")); },
     kThree.substr(0, kThree.size() - 6) +
         "  <area shape=\"rect\" coords=\"7,7,8,8\" href=\"d\">\r\n</map>"},
    {"a new area at the front goes before the first one", kThree,
     [](MapDocument& d) { d.InsertAtFront(Rect(7, "d")); },
     "<map name=\"m\">\r\n  <area shape=\"rect\" coords=\"7,7,8,8\" href=\"d\">\r\n" + kThree.substr(16)},
    {"a moved area keeps its own bytes", kThree, [](MapDocument& d) { d.MoveToFront(2); },
     "<map name=\"m\">\r\n  <area coords=\"5,5,6,6\" href=\"c\">\r\n  <area coords=\"1,1,2,2\" href=\"a\">\r\n"
     "  <area coords=\"3,3,4,4\" href=\"b\">\r\n</map>"},
    {"line feeds and tabs of the page are followed", "<map name=\"m\">\n\t<area coords=\"1,1,2,2\" href=\"a\">\n</map>",
     [](MapDocument& d) { d.AppendHotSpot(Rect(7, "d")); },
     "<map name=\"m\">\n\t<area coords=\"1,1,2,2\" href=\"a\">\n\t<area shape=\"rect\" coords=\"7,7,8,8\" href=\"d\">\n</map>"},
    {"areas on one line stay on one line", "<map name=\"m\"><area coords=\"1,1,2,2\" href=\"a\"></map>",
     [](MapDocument& d) { d.AppendHotSpot(Rect(7, "d")); },
     "<map name=\"m\"><area coords=\"1,1,2,2\" href=\"a\"><area shape=\"rect\" coords=\"7,7,8,8\" href=\"d\"></map>"},
    {"a map without areas gets its new ones on lines of their own", "<map name=\"m\"></map>",
     [](MapDocument& d) { d.AppendHotSpot(Rect(7, "d")); },
     "<map name=\"m\">\r\n<area shape=\"rect\" coords=\"7,7,8,8\" href=\"d\">\r\n</map>"},
    {"... before an end tag that starts a line, in the page's manner", "<map name=\"m\">\n  </map>",
     [](MapDocument& d) { d.AppendHotSpot(Rect(7, "d")); },
     "<map name=\"m\">\n  <area shape=\"rect\" coords=\"7,7,8,8\" href=\"d\">\n  </map>"},
    {"alt and attributes of a new area, escaped",
     "<map name=\"m\"></map>",
     [](MapDocument& d) {
         HotSpot h = Rect(7, "p?a=1&b=\"2\"");
         h.Alt = "Tom & \"Jerry\"";
         h.Attributes = {{"title", "T"}, {"data-x", "1\r\n2"}};
         d.AppendHotSpot(h);
     },
     "<map name=\"m\">\r\n<area shape=\"rect\" coords=\"7,7,8,8\" href=\"p?a=1&amp;b=&quot;2&quot;\" "
     "alt=\"Tom &amp; &quot;Jerry&quot;\" title=\"T\" data-x=\"1&#13;\n2\">\r\n</map>"},
    {"new areas of an XHTML map end with />", "<map name=\"m\">\n<area coords=\"1,1,2,2\" href=\"a\" />\n</map>",
     [](MapDocument& d) { d.AppendHotSpot(Rect(7, "d")); },
     "<map name=\"m\">\n<area coords=\"1,1,2,2\" href=\"a\" />\n<area shape=\"rect\" coords=\"7,7,8,8\" href=\"d\" />\n"
     "</map>"},
    {"a removed area takes its </area> along",
     "<map name=\"m\">\n<area coords=\"1,1,2,2\" href=\"a\"></area>\n<area coords=\"3,3,4,4\" href=\"b\"></AREA >x\n</map>",
     [](MapDocument& d) { d.ClearHotSpots(); }, "<map name=\"m\">\nx\n</map>"},
    {"everything in the map that is no area stays",
     "<map name=\"m\"><p><a href=\"t.htm\">text</a></p><!-- note --><area coords=\"1,1,2,2\" href=\"a\"> end</map>",
     [](MapDocument& d) { d.ClearHotSpots(); },
     "<map name=\"m\"><p><a href=\"t.htm\">text</a></p><!-- note --> end</map>"},
    {"a changed Default URL changes the default area and keeps its other attributes",
     "<map name=\"m\"><area shape=\"default\" href=\"old\" alt=\"Home\"></map>",
     [](MapDocument& d) { d.DefaultURL = "new&x"; },
     "<map name=\"m\"><area shape=\"default\" href=\"new&amp;x\" alt=\"Home\"></map>"},
    {"an emptied Default URL makes it nohref",
     "<map name=\"m\"><area shape=\"default\" href=\"old\" alt=\"Home\"></map>", [](MapDocument& d) { d.DefaultURL = ""; },
     "<map name=\"m\"><area shape=\"default\" nohref alt=\"Home\"></map>"},
    {"a Default URL for a map without default area adds one after the areas", kThree,
     [](MapDocument& d) { d.DefaultURL = "home.htm"; },
     kThree.substr(0, kThree.size() - 6) + "  <area shape=\"default\" href=\"home.htm\">\r\n</map>"},
    {"no Default URL adds no default area", "<map name=\"m\"></map>", [](MapDocument&) {}, "<map name=\"m\"></map>"},
    {"an area the model cannot hold apart stays as it is when unchanged",
     "<map name=\"m\"><area shape=\"rectangle\" coords=\"1.4;1 2px,2 ,, 9\" href=\"a\"></map>", [](MapDocument&) {},
     "<map name=\"m\"><area shape=\"rectangle\" coords=\"1.4;1 2px,2 ,, 9\" href=\"a\"></map>"},
    {"the other maps of the page stay",
     "<map name=\"x\"><area href=\"x\"></map><map name=\"m\"><area href=\"a\"></map><map name=\"m\"><area></map>",
     [](MapDocument& d) { d.SetURL(0, "b"); },
     "<map name=\"x\"><area href=\"x\"></map><map name=\"m\"><area shape=\"rect\" coords=\"0,0,0,0\" href=\"b\"></map>"
     "<map name=\"m\"><area></map>"},
};

class MapUpdate : public ::testing::TestWithParam<UpdateCase> {};

TEST_P(MapUpdate, ChangesOnlyWhatChanged) {
    const UpdateCase& c = GetParam();
    MapDocument doc = ReadOf(c.page, "m");
    c.edit(doc);
    EXPECT_EQ(Saved(c.page, "m", doc), c.expected);
    // Read back, the page holds the map that was saved, and a second save
    // leaves it as it is.
    const MapDocument again = ReadOf(c.expected, "m");
    EXPECT_EQ(again.HotSpots, doc.HotSpots);
    EXPECT_EQ(again.DefaultURL, doc.DefaultURL);
    EXPECT_EQ(Saved(c.expected, "m", again), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Saves, MapUpdate, ::testing::ValuesIn(kUpdates),
                         [](const ::testing::TestParamInfo<UpdateCase>& info) {
                             return "Case" + std::to_string(info.index);
                         });

// The parser moves an area met inside a table row out in front of the table:
// the DOM's order of the areas is then not the page's, and the page cannot be
// changed area by area. The save is refused rather than guessed.
TEST(MapUpdateRefusal, AreasOutOfTheirPageOrder) {
    const std::string page =
        "<map name=\"m\"><table><tr><td><area coords=\"1,1,2,2\" href=\"a\"></td>"
        "<area coords=\"3,3,4,4\" href=\"b\"></tr></table></map>";
    const MapDocument doc = ReadOf(page, "m");
    ASSERT_EQ(doc.HotSpots.size(), 2u);
    EXPECT_EQ(doc.URL(0), "b");  // as the browser orders them
    EXPECT_EQ(Saved(page, "m", doc), std::nullopt);
}

TEST(NewMapEdit, GoesAfterTheBodyTagOnALineOfItsOwn) {
    const std::string page = "<!DOCTYPE html>\n<html><body class=\"x\">  \n<p>x";
    const HtmlPage html(page);
    const PageEdit edit = NewMapEdit(page, html, {"<map name=\"m\">", "</map>"});
    EXPECT_EQ(edit.begin, page.find("<p>"));
    EXPECT_EQ(edit.end, edit.begin);
    EXPECT_EQ(edit.text, "<map name=\"m\">\n</map>\n");  // the line break of the body's line
}

// Without <html>, <head> or <body> tags: after the doctype and the comments
// that lead the page (a byte order mark is no content), but before a comment
// that is never closed, which would take the map in.
TEST(NewMapEdit, AfterTheDoctypeAndTheLeadingComments) {
    const std::string withBom = "\xEF\xBB\xBF<!DOCTYPE html><!-- a -->\n<p>x";
    EXPECT_EQ(HtmlPage(withBom).NewMapPosition(), withBom.find("\n<p>"));
    const std::string doctypeOnly = "<!DOCTYPE html>\n<p>x";
    EXPECT_EQ(HtmlPage(doctypeOnly).NewMapPosition(), doctypeOnly.find("<p>"));
    const std::string unclosed = "<!DOCTYPE html><!-- a --><!-- open\n<p>x";
    EXPECT_EQ(HtmlPage(unclosed).NewMapPosition(), unclosed.find("<!-- open"));
    EXPECT_EQ(HtmlPage("<p>x").NewMapPosition(), 0u);
}

// A <body> tag in the text of a <noscript> that is never closed is no tag to a
// browser showing the page: the map goes before that <noscript>.
TEST(NewMapEdit, NotIntoTheTextOfANoscript) {
    const std::string page = "<!DOCTYPE html><html><head><noscript><body>\n<p>x";
    EXPECT_EQ(HtmlPage(page).NewMapPosition(), page.find("<noscript>"));
    // A <body> before a <noscript> stays the place.
    const std::string before = "<!DOCTYPE html><html><body>\n<noscript><p>x</noscript>";
    EXPECT_EQ(HtmlPage(before).NewMapPosition(), before.find("<body>") + 6);
}

}  // namespace
}  // namespace quorvel
