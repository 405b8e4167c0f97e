#include "editing/browser_hit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editing/hit_testing.h"
#include "editing/tool_test_support.h"

namespace quorvel {
namespace {

using testing::MakeCircle;
using testing::MakePolygon;
using testing::MakeRect;

struct ContainsCase {
    std::string name;
    HotSpot hotSpot;
    int x;
    int y;
    bool inBrowser;
};

void PrintTo(const ContainsCase& c, std::ostream* os) { *os << c.name; }

// Two triangles side by side meeting at (5, 5), where the outline crosses
// itself: the point counts by the edges that do not pass through it, and the
// left triangle's outer edge makes it inside.
HotSpot BowTie() { return MakePolygon({{0, 0}, {10, 10}, {10, 0}, {0, 10}}); }

// The same turned on its side, one triangle above the other: no edge but the
// two crossing ones reaches the row of (5, 5), so it is outside.
HotSpot HourGlass() { return MakePolygon({{0, 0}, {10, 0}, {0, 10}, {10, 10}}); }

// A five-pointed star in one stroke: its middle is enclosed twice, inside by
// the non-zero rule and outside by the even-odd rule that polygons follow.
HotSpot Pentagram() { return MakePolygon({{50, 0}, {79, 90}, {2, 35}, {98, 35}, {21, 90}}); }

HotSpot TriangleWithStrayValue() {
    HotSpot h = MakePolygon({{0, 0}, {10, 0}, {0, 10}});
    h.Coords.push_back(99);
    h.LastCoord = 6;
    return h;
}

std::vector<ContainsCase> ContainsCases() {
    const HotSpot rect = MakeRect(10, 10, 20, 20);
    const HotSpot reversed = MakeRect(20, 20, 10, 10);
    const HotSpot thin = MakeRect(10, 5, 10, 20);
    const HotSpot level = MakeRect(5, 10, 20, 10);
    const HotSpot square = MakePolygon({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    const HotSpot circle = MakeCircle(50, 50, 60, 50);  // radius 10
    return {
        {"rect_inside", rect, 15, 15, true},
        {"rect_left_edge", rect, 10, 15, true},
        {"rect_right_edge", rect, 20, 15, true},
        {"rect_top_edge", rect, 15, 10, true},
        {"rect_bottom_edge", rect, 15, 20, true},
        {"rect_top_left_corner", rect, 10, 10, true},
        {"rect_bottom_right_corner", rect, 20, 20, true},
        {"rect_top_right_corner", rect, 20, 10, true},
        {"rect_bottom_left_corner", rect, 10, 20, true},
        {"rect_right_of_it", rect, 21, 15, false},
        {"rect_above_it", rect, 15, 9, false},
        {"reversed_rect_right_edge", reversed, 20, 15, true},
        {"reversed_rect_top_left_corner", reversed, 10, 10, true},
        {"reversed_rect_bottom_edge", reversed, 15, 20, true},
        // A rectangle of no width: its outline runs down and back up again,
        // and only its two end corners are taken.
        {"thin_rect_first_end", thin, 10, 5, true},
        {"thin_rect_last_end", thin, 10, 20, true},
        {"thin_rect_middle", thin, 10, 12, false},
        {"level_rect_middle", level, 12, 10, false},
        {"level_rect_end", level, 20, 10, true},
        {"one_point_rect", MakeRect(7, 7, 7, 7), 7, 7, false},
        {"circle_centre", circle, 50, 50, true},
        {"circle_rim_right", circle, 60, 50, true},
        {"circle_rim_top", circle, 50, 40, true},
        {"circle_rim_on_a_slant", circle, 56, 58, true},  // 6^2 + 8^2 = 10^2
        {"circle_just_outside", circle, 57, 58, false},
        {"circle_one_beyond_the_rim", circle, 61, 50, false},
        {"circle_radius_zero", MakeCircle(50, 50, 50, 50), 50, 50, false},
        // sqrt(2) rounds to a radius of 1, as the page's coords say.
        {"circle_radius_rounded_in", MakeCircle(0, 0, 1, 1), 1, 0, true},
        {"circle_radius_rounded_out", MakeCircle(0, 0, 1, 1), 1, 1, false},
        {"square_inside", square, 5, 5, true},
        {"square_vertex", square, 10, 10, true},
        {"square_first_vertex", square, 0, 0, true},
        {"square_right_edge", square, 10, 5, true},
        {"square_bottom_edge", square, 5, 10, true},
        {"square_right_of_it", square, 11, 5, false},
        {"slanted_edge", MakePolygon({{0, 0}, {10, 0}, {0, 10}}), 5, 5, true},
        {"bow_tie_wing", BowTie(), 2, 5, true},
        {"bow_tie_crossing", BowTie(), 5, 5, true},
        {"hour_glass_crossing", HourGlass(), 5, 5, false},
        {"hour_glass_upper_half", HourGlass(), 5, 2, true},
        {"hour_glass_beside_the_crossing", HourGlass(), 3, 5, false},
        {"pentagram_point", Pentagram(), 50, 10, true},
        {"pentagram_middle", Pentagram(), 50, 50, false},
        {"two_point_polygon", MakePolygon({{0, 0}, {10, 10}}), 5, 5, false},
        {"two_point_polygon_vertex", MakePolygon({{0, 0}, {10, 10}}), 0, 0, false},
        {"polygon_without_points", MakePolygon({}), 0, 0, false},
        {"stray_value_ignored", TriangleWithStrayValue(), 1, 1, true},
        {"stray_value_ignored_outside", TriangleWithStrayValue(), 9, 9, false},
    };
}

class BrowserContainsTest : public ::testing::TestWithParam<ContainsCase> {};

TEST_P(BrowserContainsTest, AsTheBrowserTakesThePoint) {
    const ContainsCase& c = GetParam();
    EXPECT_EQ(BrowserAreaContains(c.hotSpot, c.x, c.y), c.inBrowser);
}

INSTANTIATE_TEST_SUITE_P(Shapes, BrowserContainsTest, ::testing::ValuesIn(ContainsCases()),
                         [](const auto& info) { return info.param.name; });

// The editor's picking takes more on purpose, so that every HotSpot can be
// grabbed: the points where the two rules part.
TEST(BrowserHitTest, TheEditorsPickingTakesMoreThanTheBrowser) {
    const struct {
        HotSpot hotSpot;
        int x;
        int y;
    } parted[] = {
        {MakeCircle(50, 50, 60, 50), 61, 50},
        {MakeRect(10, 5, 10, 20), 10, 12},
        {MakeRect(7, 7, 7, 7), 7, 7},
        {HourGlass(), 5, 5},
        {MakePolygon({{0, 0}, {10, 10}}), 5, 5},
    };
    for (const auto& p : parted) {
        EXPECT_TRUE(HotSpotContains(p.hotSpot, p.x, p.y));
        EXPECT_FALSE(BrowserAreaContains(p.hotSpot, p.x, p.y));
    }
}

HotSpot WithoutHref(HotSpot h) {
    h.URL.clear();
    h.HrefLeftOut = true;
    return h;
}

HotSpot WithNoHref(HotSpot h) {
    h.NoHref = true;
    return h;
}

struct TargetCase {
    std::string name;
    std::vector<HotSpot> areas;
    std::string defaultUrl;
    int x;
    int y;
    BrowserTarget expected;
};

void PrintTo(const TargetCase& c, std::ostream* os) { *os << c.name; }

using K = BrowserTarget::Kind;

std::vector<TargetCase> TargetCases() {
    const HotSpot big = MakeRect(0, 0, 50, 50, "big.html");
    const HotSpot ring = MakeCircle(40, 40, 60, 40, "ring.html");  // radius 20
    return {
        {"first_in_document_order", {big, ring}, "", 45, 45, {K::Link, 0, "big.html"}},
        {"first_in_document_order_other_way", {ring, big}, "", 45, 45, {K::Link, 0, "ring.html"}},
        {"only_the_back_one_holds_it", {big, ring}, "", 58, 45, {K::Link, 1, "ring.html"}},
        // The editor's circle would take (61, 40); the browser passes on.
        {"beyond_the_circle_to_the_back", {ring, MakeRect(0, 0, 80, 80, "under.html")}, "", 61, 40,
         {K::Link, 1, "under.html"}},
        {"without_href_hides_what_is_behind", {WithoutHref(MakeRect(0, 0, 20, 20)), big}, "", 10, 10,
         {K::NoLink, 0, ""}},
        {"without_href_hides_nothing_beside_it", {WithoutHref(MakeRect(0, 0, 20, 20)), big}, "", 30, 30,
         {K::Link, 1, "big.html"}},
        {"nohref_is_followed_all_the_same", {WithNoHref(big)}, "", 10, 10, {K::Link, 0, "big.html"}},
        {"without_href_with_nohref", {WithNoHref(WithoutHref(big))}, "", 10, 10, {K::NoLink, 0, ""}},
        // The editor's own HotSpot without a URL has href="": the page itself.
        {"empty_url_is_the_page_itself", {MakeRect(0, 0, 20, 20)}, "", 10, 10, {K::Link, 0, ""}},
        {"empty_circle_hides_nothing", {MakeCircle(10, 10, 10, 10, "dot.html"), big}, "", 10, 10,
         {K::Link, 1, "big.html"}},
        {"thin_rect_hides_nothing", {MakeRect(10, 0, 10, 40, "line.html"), big}, "", 10, 20,
         {K::Link, 1, "big.html"}},
        {"two_point_polygon_hides_nothing", {MakePolygon({{0, 0}, {40, 40}}, "seg.html"), big}, "", 20, 20,
         {K::Link, 1, "big.html"}},
        {"default_url_where_no_area_is", {big}, "home.html", 70, 70, {K::DefaultLink, kNotFound, "home.html"}},
        {"default_url_behind_every_area", {big}, "home.html", 10, 10, {K::Link, 0, "big.html"}},
        {"nothing_without_default_url", {big}, "", 70, 70, {K::Nothing, kNotFound, ""}},
        {"no_areas_at_all", {}, "", 0, 0, {K::Nothing, kNotFound, ""}},
    };
}

class BrowserTargetTest : public ::testing::TestWithParam<TargetCase> {};

TEST_P(BrowserTargetTest, WhereTheClickGoes) {
    const TargetCase& c = GetParam();
    MapModel doc;
    for (const HotSpot& h : c.areas) ASSERT_TRUE(doc.AppendHotSpot(h));
    doc.DefaultURL = c.defaultUrl;
    const BrowserTarget target = BrowserTargetAt(doc, c.x, c.y);
    EXPECT_EQ(target.kind, c.expected.kind);
    EXPECT_EQ(target.hotSpot, c.expected.hotSpot);
    EXPECT_EQ(target.url, c.expected.url);
    EXPECT_EQ(FindBrowserAreaAt(doc, c.x, c.y), c.expected.hotSpot);
}

INSTANTIATE_TEST_SUITE_P(Maps, BrowserTargetTest, ::testing::ValuesIn(TargetCases()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace quorvel
