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
MapModel ReadOf(const std::string& page, const std::string& name) {
    const HtmlPage html(page);
    const PageMap* map = html.FindMap(name);
    EXPECT_NE(map, nullptr) << name;
    MapModel doc;
    if (map == nullptr) return doc;
    PageMapReading reading = ReadPageMap(html, *map);
    doc.HotSpots = reading.hotSpots;
    doc.DefaultURL = reading.defaultURL;
    return doc;
}

// The page after saving `doc` as its map `name`; nothing when refused.
std::optional<std::string> Saved(const std::string& page, const std::string& name, const MapModel& doc) {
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
    std::function<void(MapModel&)> edit;
    std::string expected;
};

void PrintTo(const UpdateCase& c, std::ostream* os) { *os << c.what; }

const std::string kThree =
    "<map name=\"m\">\r\n  <area coords=\"1,1,2,2\" href=\"a\">\r\n  <area coords=\"3,3,4,4\" href=\"b\">\r\n"
    "  <area coords=\"5,5,6,6\" href=\"c\">\r\n</map>";

const UpdateCase kUpdates[] = {
    {"a removed area goes with its line", kThree, [](MapModel& d) { d.RemoveHotSpot(1); },
     "<map name=\"m\">\r\n  <area coords=\"1,1,2,2\" href=\"a\">\r\n  <area coords=\"5,5,6,6\" href=\"c\">\r\n</map>"},
    {"a new area follows the last one, indented as it is", kThree,
     [](MapModel& d) { d.AppendHotSpot(Rect(7, "d")); },
     kThree.substr(0, kThree.size() - 6) +
         "  <area shape=\"rect\" coords=\"7,7,8,8\" href=\"d\">\r\n</map>"},
    {"a new area at the front goes before the first one", kThree,
     [](MapModel& d) { d.InsertAtFront(Rect(7, "d")); },
     "<map name=\"m\">\r\n  <area shape=\"rect\" coords=\"7,7,8,8\" href=\"d\">\r\n" + kThree.substr(16)},
    {"a moved area keeps its own bytes", kThree, [](MapModel& d) { d.MoveToFront(2); },
     "<map name=\"m\">\r\n  <area coords=\"5,5,6,6\" href=\"c\">\r\n  <area coords=\"1,1,2,2\" href=\"a\">\r\n"
     "  <area coords=\"3,3,4,4\" href=\"b\">\r\n</map>"},
    {"line feeds and tabs of the page are followed", "<map name=\"m\">\n\t<area coords=\"1,1,2,2\" href=\"a\">\n</map>",
     [](MapModel& d) { d.AppendHotSpot(Rect(7, "d")); },
     "<map name=\"m\">\n\t<area coords=\"1,1,2,2\" href=\"a\">\n\t<area shape=\"rect\" coords=\"7,7,8,8\" href=\"d\">\n</map>"},
    {"areas on one line stay on one line", "<map name=\"m\"><area coords=\"1,1,2,2\" href=\"a\"></map>",
     [](MapModel& d) { d.AppendHotSpot(Rect(7, "d")); },
     "<map name=\"m\"><area coords=\"1,1,2,2\" href=\"a\"><area shape=\"rect\" coords=\"7,7,8,8\" href=\"d\"></map>"},
    {"a map without areas gets its new ones on lines of their own", "<map name=\"m\"></map>",
     [](MapModel& d) { d.AppendHotSpot(Rect(7, "d")); },
     "<map name=\"m\">\r\n<area shape=\"rect\" coords=\"7,7,8,8\" href=\"d\">\r\n</map>"},
    {"... before an end tag that starts a line, in the page's manner", "<map name=\"m\">\n  </map>",
     [](MapModel& d) { d.AppendHotSpot(Rect(7, "d")); },
     "<map name=\"m\">\n  <area shape=\"rect\" coords=\"7,7,8,8\" href=\"d\">\n  </map>"},
    {"alt and attributes of a new area, escaped",
     "<map name=\"m\"></map>",
     [](MapModel& d) {
         HotSpot h = Rect(7, "p?a=1&b=\"2\"");
         h.Alt = "Tom & \"Jerry\"";
         h.Attributes = {{"title", "T"}, {"data-x", "1\r\n2"}};
         d.AppendHotSpot(h);
     },
     "<map name=\"m\">\r\n<area shape=\"rect\" coords=\"7,7,8,8\" href=\"p?a=1&amp;b=&quot;2&quot;\" "
     "alt=\"Tom &amp; &quot;Jerry&quot;\" title=\"T\" data-x=\"1&#13;\n2\">\r\n</map>"},
    {"new areas of an XHTML map end with />", "<map name=\"m\">\n<area coords=\"1,1,2,2\" href=\"a\" />\n</map>",
     [](MapModel& d) { d.AppendHotSpot(Rect(7, "d")); },
     "<map name=\"m\">\n<area coords=\"1,1,2,2\" href=\"a\" />\n<area shape=\"rect\" coords=\"7,7,8,8\" href=\"d\" />\n"
     "</map>"},
    {"a removed area takes its </area> along",
     "<map name=\"m\">\n<area coords=\"1,1,2,2\" href=\"a\"></area>\n<area coords=\"3,3,4,4\" href=\"b\"></AREA >x\n</map>",
     [](MapModel& d) { d.ClearHotSpots(); }, "<map name=\"m\">\nx\n</map>"},
    {"everything in the map that is no area stays",
     "<map name=\"m\"><p><a href=\"t.htm\">text</a></p><!-- note --><area coords=\"1,1,2,2\" href=\"a\"> end</map>",
     [](MapModel& d) { d.ClearHotSpots(); },
     "<map name=\"m\"><p><a href=\"t.htm\">text</a></p><!-- note --> end</map>"},
    {"a changed Default URL changes the default area and keeps its other attributes",
     "<map name=\"m\"><area shape=\"default\" href=\"old\" alt=\"Home\"></map>",
     [](MapModel& d) { d.DefaultURL = "new&x"; },
     "<map name=\"m\"><area shape=\"default\" href=\"new&amp;x\" alt=\"Home\"></map>"},
    {"an emptied Default URL makes it nohref",
     "<map name=\"m\"><area shape=\"default\" href=\"old\" alt=\"Home\"></map>", [](MapModel& d) { d.DefaultURL = ""; },
     "<map name=\"m\"><area shape=\"default\" nohref alt=\"Home\"></map>"},
    {"a Default URL for a map without default area adds one after the areas", kThree,
     [](MapModel& d) { d.DefaultURL = "home.htm"; },
     kThree.substr(0, kThree.size() - 6) + "  <area shape=\"default\" href=\"home.htm\">\r\n</map>"},
    {"no Default URL adds no default area", "<map name=\"m\"></map>", [](MapModel&) {}, "<map name=\"m\"></map>"},
    {"an area the model cannot hold apart stays as it is when unchanged",
     "<map name=\"m\"><area shape=\"rectangle\" coords=\"1.4;1 2px,2 ,, 9\" href=\"a\"></map>", [](MapModel&) {},
     "<map name=\"m\"><area shape=\"rectangle\" coords=\"1.4;1 2px,2 ,, 9\" href=\"a\"></map>"},
    {"areas browsers never hit (too few values, no radius, an odd value) stay as they are when unchanged",
     "<map name=\"m\"><area coords=\"10,10,30\" href=\"a\"><area shape=\"circle\" coords=\"50,50,-20\" href=\"b\">"
     "<area shape=\"poly\" coords=\"10,10,50,50\" href=\"c\"><area shape=\"poly\" coords=\"1,1,9,1,9,9,1\" href=\"d\">"
     "<area coords=\"a10,b10,c20,d20\" href=\"e\"><area coords=\"0,0,5,5\" href=\"f\"></map>",
     [](MapModel& d) { d.SetURL(5, "g"); },
     "<map name=\"m\"><area coords=\"10,10,30\" href=\"a\"><area shape=\"circle\" coords=\"50,50,-20\" href=\"b\">"
     "<area shape=\"poly\" coords=\"10,10,50,50\" href=\"c\"><area shape=\"poly\" coords=\"1,1,9,1,9,9,1\" href=\"d\">"
     "<area coords=\"a10,b10,c20,d20\" href=\"e\"><area shape=\"rect\" coords=\"0,0,5,5\" href=\"g\"></map>"},
    {"changed, they are written as areas browsers never hit either",
     "<map name=\"m\"><area coords=\"10,10,30\" href=\"a\"><area shape=\"circle\" coords=\"50,50,-20\" href=\"b\">"
     "<area shape=\"poly\" coords=\"1,1,9,1,9,9,1\" href=\"d\"></map>",
     [](MapModel& d) {
         for (int i = 0; i <= d.LastHotSpot(); ++i) d.SetURL(i, d.URL(i) + "2");
     },
     "<map name=\"m\"><area shape=\"rect\" coords=\"10,10,10,10\" href=\"a2\">"
     "<area shape=\"circle\" coords=\"50,50,0\" href=\"b2\"><area shape=\"polygon\" coords=\"1,1,9,1,9,9\" href=\"d2\"></map>"},
    {"the other maps of the page stay",
     "<map name=\"x\"><area href=\"x\"></map><map name=\"m\"><area href=\"a\"></map><map name=\"m\"><area></map>",
     [](MapModel& d) { d.SetURL(0, "b"); },
     "<map name=\"x\"><area href=\"x\"></map><map name=\"m\"><area shape=\"rect\" coords=\"0,0,0,0\" href=\"b\"></map>"
     "<map name=\"m\"><area></map>"},
};

class MapUpdate : public ::testing::TestWithParam<UpdateCase> {};

TEST_P(MapUpdate, ChangesOnlyWhatChanged) {
    const UpdateCase& c = GetParam();
    MapModel doc = ReadOf(c.page, "m");
    c.edit(doc);
    EXPECT_EQ(Saved(c.page, "m", doc), c.expected);
    // Read back, the page holds the map that was saved, and a second save
    // leaves it as it is.
    const MapModel again = ReadOf(c.expected, "m");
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
    const MapModel doc = ReadOf(page, "m");
    ASSERT_EQ(doc.HotSpots.size(), 2u);
    EXPECT_EQ(doc.URL(0), "b");  // as the browser orders them
    EXPECT_EQ(Saved(page, "m", doc), std::nullopt);
}

// A changed area keeps how it links: without href it stays no link (never
// href="", a link to the page itself), nohref stays, and a URL given to it
// makes it a link.
struct LinkCase {
    const char* what;
    std::string area;
    std::string url;  // given to the HotSpot before the save
    std::string expected;
};

void PrintTo(const LinkCase& c, std::ostream* os) { *os << c.what; }

class ChangedArea : public testing::TestWithParam<LinkCase> {};

TEST_P(ChangedArea, KeepsHowItLinks) {
    const LinkCase& c = GetParam();
    const std::string page = "<map name=\"m\">\n" + c.area + "\n</map>";
    MapModel doc = ReadOf(page, "m");
    ASSERT_EQ(doc.HotSpots.size(), 1u);
    doc.HotSpots[0].Coords = {5, 5, 6, 6};
    doc.SetURL(0, c.url);
    const std::optional<std::string> saved = Saved(page, "m", doc);
    ASSERT_TRUE(saved);
    EXPECT_EQ(*saved, "<map name=\"m\">\n" + c.expected + "\n</map>");
    // Read back, the area is the HotSpot saved, and a second save keeps it.
    EXPECT_EQ(ReadOf(*saved, "m").HotSpots, doc.HotSpots);
    EXPECT_EQ(Saved(*saved, "m", doc), saved);
}

INSTANTIATE_TEST_SUITE_P(
    Areas, ChangedArea,
    testing::Values(
        LinkCase{"no href", "<area shape=\"rect\" coords=\"1,1,2,2\" title=\"t\">", "",
                 "<area shape=\"rect\" coords=\"5,5,6,6\" title=\"t\">"},
        LinkCase{"nohref", "<area shape=\"rect\" coords=\"1,1,2,2\" nohref alt=\"sea\">", "",
                 "<area shape=\"rect\" coords=\"5,5,6,6\" nohref alt=\"sea\">"},
        LinkCase{"NOHREF=NOHREF", "<AREA COORDS=\"1,1,2,2\" NOHREF=\"NOHREF\">", "",
                 "<area shape=\"rect\" coords=\"5,5,6,6\" nohref>"},
        LinkCase{"empty href", "<area shape=\"rect\" coords=\"1,1,2,2\" href=\"\">", "",
                 "<area shape=\"rect\" coords=\"5,5,6,6\" href=\"\">"},
        LinkCase{"no href, given a URL", "<area shape=\"rect\" coords=\"1,1,2,2\">", "a.htm",
                 "<area shape=\"rect\" coords=\"5,5,6,6\" href=\"a.htm\">"}));

// A page's texts are kept whole however long: a moved area is written with
// its whole data: URL and script.
TEST(ChangedArea, KeepsItsLongTextsWhole) {
    const std::string data = "data:image/png;base64," + std::string(kMaxTextBytes + 100, 'A');
    const std::string script = "go('" + std::string(kMaxTextBytes, 'x') + "')";
    const std::string page = "<map name=\"m\">\n<area shape=\"rect\" coords=\"1,1,2,2\" href=\"" + data +
                             "\" onclick=\"" + script + "\">\n</map>";
    MapModel doc = ReadOf(page, "m");
    ASSERT_EQ(doc.HotSpots.size(), 1u);
    doc.HotSpots[0].Coords = {5, 5, 6, 6};
    const std::optional<std::string> saved = Saved(page, "m", doc);
    ASSERT_TRUE(saved);
    EXPECT_EQ(*saved, "<map name=\"m\">\n<area shape=\"rect\" coords=\"5,5,6,6\" href=\"" + data + "\" onclick=\"" +
                          script + "\">\n</map>");
}

TEST(NewMapEdit, GoesAfterTheBodyTagOnALineOfItsOwn) {
    const std::string page = "<!DOCTYPE html>\n<html><body class=\"x\">  \n<p>x";
    const HtmlPage html(page);
    const std::optional<PageEdit> edit = NewMapEdit(page, html, {"<map name=\"m\">", "</map>"});
    ASSERT_TRUE(edit);
    EXPECT_EQ(edit->begin, page.find("<p>"));
    EXPECT_EQ(edit->end, edit->begin);
    EXPECT_EQ(edit->text, "<map name=\"m\">\n</map>\n");  // the line break of the body's line
}

// Where the parser opens the body: after an explicit <body> tag; where it is
// implied, at the first content it puts there (the head keeps its <meta>,
// <title> and <script>); in a page without content, at the end (or before the
// "</html>" that opens the body), before whatever would take the map in;
// never before the doctype.
struct BodyStartCase {
    const char* what;
    std::string page;
    std::string before;  // the map goes just before it; empty: at the end
};

void PrintTo(const BodyStartCase& c, std::ostream* os) { *os << c.what; }

class NewMapPlace : public testing::TestWithParam<BodyStartCase> {};

TEST_P(NewMapPlace, IsWhereTheBodyStarts) {
    const BodyStartCase& c = GetParam();
    const std::size_t expected = c.before.empty() ? c.page.size() : c.page.find(c.before);
    ASSERT_NE(expected, std::string::npos);
    EXPECT_EQ(HtmlPage(c.page).NewMapPosition(), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Pages, NewMapPlace,
    testing::Values(
        BodyStartCase{"head tags left out",
                      "<!DOCTYPE html><meta http-equiv=\"Content-Security-Policy\" content=\"script-src 'none'\">"
                      "<title>t</title><p>x",
                      "<p>"},
        BodyStartCase{"head not closed", "<html><head><title>t</title>\n<p>x", "<p>"},
        BodyStartCase{"head content after </head>", "<html><head></head><meta name=\"a\"><title>t</title><p>x",
                      "<p>"},
        BodyStartCase{"stray text in the head",
                      "<html><head><meta charset=\"utf-8\"><title>t</title>\n&nbsp;<script src=\"a.js\"></script>"
                      "</head><body><p>x",
                      "&nbsp;"},
        BodyStartCase{"a later <body> tag", "<title>t</title>text<body class=\"a\">", "text"},
        BodyStartCase{"XML declaration before the doctype", "<?xml version=\"1.0\"?><!DOCTYPE html><p>x", "<p>"},
        BodyStartCase{"bogus comment before the doctype", "</ x ><!doctype html><title>t</title><p>x", "<p>"},
        BodyStartCase{"byte order mark and comments", "\xEF\xBB\xBF<!DOCTYPE html><!-- a -->\n<p>x", "<p>"},
        BodyStartCase{"no doctype", "<p>x", "<p>"},
        BodyStartCase{"no content, </html>", "<!DOCTYPE html><html><head><title>t</title></head></html>\n",
                      "</html>"},
        BodyStartCase{"no content at all", "<?xml version=\"1.0\"?><!DOCTYPE html>", ""},
        BodyStartCase{"only the head", "<!DOCTYPE html><title>t</title>\n", ""},
        BodyStartCase{"a comment open to the end", "<!DOCTYPE html><!-- a --><!-- open\n<p>x", "<!-- open"},
        BodyStartCase{"a title open to the end", "<!DOCTYPE html><meta charset=\"utf-8\"><title>t", "<title>"},
        BodyStartCase{"an <img> in a <noscript> of the head, text to a browser",
                      "<html><head><noscript><img src=\"p.gif\"></noscript><title>t</title></head><body><p>x",
                      "<p>x"},
        BodyStartCase{"a tag cut off by the end", "<!DOCTYPE html><title>t</title><meta charset=\"x", "<meta"}));

TEST(NewMapEdit, NoneInAFramesetPage) {
    const std::string page = "<!DOCTYPE html><html><head><title>t</title></head><frameset><frame src=\"a\"></frameset>";
    const HtmlPage html(page);
    EXPECT_EQ(html.NewMapPosition(), std::nullopt);
    EXPECT_FALSE(NewMapEdit(page, html, {"<map name=\"m\">", "</map>"}).has_value());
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
