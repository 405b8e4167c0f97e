// The map check: one map per problem, and a clean map that yields nothing.
#include "editing/map_check.h"

#include <gtest/gtest.h>

#include "support/example_map.h"

namespace quorvel {

// Googletest finds this by argument-dependent lookup, so it has to stand in the namespace of
// MapFinding and outside the unnamed one below. A failed comparison then prints the HotSpot index,
// the kind and the message.
void PrintTo(const MapFinding& f, std::ostream* os) {
    *os << "{" << f.HotSpot << ", " << FindingKindName(f.Kind) << ", \"" << f.Message << "\"}";
}

namespace {

// The default URL and the alt text keep the no-alt and empty-URL checks quiet, so a case has to
// spoil only the one property it is about. The corners are stored as given, without sorting, and
// values outside the int16 range would be narrowed.
HotSpot Rect(int x0, int y0, int x1, int y1, std::string url = "a.htm") {
    HotSpot h;
    h.Kind = HotSpotKind::Rectangle;
    h.Coords = {static_cast<std::int16_t>(x0), static_cast<std::int16_t>(y0), static_cast<std::int16_t>(x1),
                static_cast<std::int16_t>(y1)};
    h.URL = std::move(url);
    h.Alt = "A";
    return h;
}

// Takes the centre and then a point on the rim: Circle(50, 190, 50, 201) has radius 11 and so
// reaches y = 201, one past the height of kPicture.
HotSpot Circle(int cx, int cy, int px, int py) {
    HotSpot h = Rect(cx, cy, px, py);
    h.Kind = HotSpotKind::Circle;
    return h;
}

// Starts from Rect only for its URL and alt text; the four zero coordinates are replaced by the
// list, which holds x and y in turn.
HotSpot Poly(std::vector<std::int16_t> values) {
    HotSpot h = Rect(0, 0, 0, 0);
    h.Kind = HotSpotKind::Polygon;
    // The index of the last value, not a count: three points give 5, and an empty list gives -1
    // because size() - 1 wraps round and is then narrowed. It must be read before the list is
    // moved away below.
    h.LastCoord = static_cast<std::int16_t>(values.size() - 1);
    h.Coords = std::move(values);
    return h;
}

// The name "nav" is the one the duplicate-name cases repeat in the list of the page's map names.
MapModel Map(MapType type, std::vector<HotSpot> hotSpots) {
    MapModel doc;
    doc.MapType = type;
    doc.MapName = "nav";
    doc.HotSpots = std::move(hotSpots);
    return doc;
}

// One row of the table: a map, what is known about its surroundings, and the complete list of
// findings in the order they must come.
struct CheckCase {
    const char* what;
    MapModel doc;
    MapCheckContext context;
    std::vector<MapFinding> expected;
};

// The size recurs in the expected "(320 x 200)" messages, so changing it means changing those
// texts and the coordinates chosen around its edges.
const PictureSize kPicture{320, 200};

std::vector<CheckCase> Cases() {
    HotSpot noAlt = Rect(10, 10, 50, 50);
    // Without a value the alt text counts as missing, while the empty string given to the next
    // HotSpot counts as present. Only the first is reported.
    noAlt.Alt.reset();
    HotSpot decorative = Rect(10, 10, 50, 50);
    decorative.Alt = "";
    // Lacks both URL and alt text, yet only the URL is reported, since alt text is asked only of
    // an area that leads somewhere.
    HotSpot noAltNoUrl = Rect(10, 10, 50, 50, "");
    noAltNoUrl.Alt.reset();
    std::vector<std::int16_t> manyPoints;
    // A zigzag of 101 distinct points, (0,0), (1,50), (2,0) and so on up to (100,0). It lies
    // inside the picture, so the number of points is all that can be reported.
    for (int k = 0; k < 101; ++k) {
        manyPoints.push_back(static_cast<std::int16_t>(k));
        manyPoints.push_back(static_cast<std::int16_t>(k % 2 == 0 ? 0 : 50));
    }
    // Some rows turn on a single pixel. Circle(50, -12, 50, -2) has radius 10 and ends at y = -2;
    // one pixel more reaches -1, still above row 0. Rectangles over x 0 to 20 and 21 to 40 leave
    // no column of 5 to 35 free, whereas starting the second at 22 frees column 21. Rect(300, 150,
    // 400, 300) is covered only as far as the picture goes, so without a picture size it stays
    // clickable. "Nav" differs from "nav" in case and is not counted with it.
    return {
        {"an HTML area with a URL and no alt", Map(MapType::HTML, {noAlt}), {kPicture, {}},
         {{0, FindingKind::NoAlt,
           "has a URL and no alt text, which screen readers read out (alt=\"\" marks an area they may skip)"}}},
        {"alt=\"\" counts as given", Map(MapType::HTML, {decorative}), {kPicture, {}}, {}},
        {"no alt asked of a server map", Map(MapType::NCSA, {noAlt}), {kPicture, {}}, {}},
        {"an empty URL: no alt asked", Map(MapType::HTML, {noAltNoUrl}), {kPicture, {}},
         {{0, FindingKind::EmptyUrl, "has an empty URL"}}},
        {"a rectangle of no width", Map(MapType::NCSA, {Rect(10, 10, 10, 50)}), {kPicture, {}},
         {{0, FindingKind::NoSize, "is a rectangle of no width"}}},
        {"a rectangle of no height", Map(MapType::NCSA, {Rect(10, 10, 30, 10)}), {kPicture, {}},
         {{0, FindingKind::NoSize, "is a rectangle of no height"}}},
        {"a circle of radius 0", Map(MapType::NCSA, {Circle(10, 10, 10, 10)}), {kPicture, {}},
         {{0, FindingKind::NoSize, "is a circle of radius 0"}}},
        {"a polygon of two distinct points", Map(MapType::NCSA, {Poly({10, 10, 50, 50, 10, 10})}), {kPicture, {}},
         {{0, FindingKind::TooFewPoints, "is a polygon of 2 distinct points; it needs three"}}},
        {"a polygon without points", Map(MapType::NCSA, {Poly({})}), {kPicture, {}},
         {{0, FindingKind::TooFewPoints, "is a polygon of 0 distinct points; it needs three"}}},
        {"wholly outside, right of the picture", Map(MapType::NCSA, {Rect(320, 10, 400, 50)}), {kPicture, {}},
         {{0, FindingKind::Outside, "lies wholly outside the picture (320 x 200)"}}},
        {"a circle just off the top: its hit area is one pixel wider", Map(MapType::HTML, {Circle(50, -12, 50, -2)}),
         {kPicture, {}}, {{0, FindingKind::Outside, "lies wholly outside the picture (320 x 200)"}}},
        {"partly outside, above and left", Map(MapType::HTML, {Rect(-5, 10, 40, 50)}), {kPicture, {}},
         {{0, FindingKind::PartlyOutside, "lies partly outside the picture (320 x 200)"}}},
        {"a circle reaching past the bottom", Map(MapType::HTML, {Circle(50, 190, 50, 201)}), {kPicture, {}},
         {{0, FindingKind::PartlyOutside, "lies partly outside the picture (320 x 200)"}}},
        {"the whole picture, 0,0 to its size, is inside", Map(MapType::HTML, {Rect(0, 0, 320, 200)}), {kPicture, {}},
         {}},
        {"without the picture nothing is said of its edges", Map(MapType::CERN, {Rect(400, 400, 500, 500)}), {}, {}},
        {"hidden behind two HotSpots in front of it",
         Map(MapType::HTML, {Rect(0, 0, 20, 40), Rect(21, 0, 40, 40), Rect(5, 5, 35, 35)}), {kPicture, {}},
         {{2, FindingKind::NeverClickable,
           "can never be clicked: HotSpots in front of it cover every pixel of it"}}},
        {"one pixel left free keeps it clickable",
         Map(MapType::HTML, {Rect(0, 0, 20, 40), Rect(22, 0, 40, 40), Rect(5, 5, 35, 35)}), {kPicture, {}}, {}},
        {"hidden only where the picture ends: still never clickable",
         Map(MapType::HTML, {Rect(0, 0, 320, 200), Rect(300, 150, 400, 300)}), {kPicture, {}},
         {{1, FindingKind::PartlyOutside, "lies partly outside the picture (320 x 200)"},
          {1, FindingKind::NeverClickable, "can never be clicked: HotSpots in front of it cover every pixel of it"}}},
        {"without the picture the part outside it counts",
         Map(MapType::HTML, {Rect(0, 0, 320, 200), Rect(300, 150, 400, 300)}), {}, {}},
        {"two maps of one name in the page", Map(MapType::HTML, {Rect(10, 10, 50, 50)}),
         {kPicture, {"nav", "top", "Nav", "nav", "top", "nav"}},
         {{kWholeMap, FindingKind::DuplicateMapName, "the page holds 3 maps named \"nav\"; browsers use the first"},
          {kWholeMap, FindingKind::DuplicateMapName, "the page holds 2 maps named \"top\"; browsers use the first"}}},
        {"a server polygon of 101 points", Map(MapType::NCSA, {Poly(manyPoints)}), {kPicture, {}},
         {{0, FindingKind::ServerLimit, "is a polygon of 101 points; Apache's server maps read only the first 100"}}},
        {"an HTML map takes a polygon of any number of points", Map(MapType::HTML, {Poly(manyPoints)}), {kPicture, {}}, {}},
        {"a negative value in a CERN map", Map(MapType::CERN, {Rect(-1, 0, 40, 40)}), {std::nullopt, {}},
         {{0, FindingKind::ServerLimit, "holds a negative value, which Apache's server maps misread"}}},
    };
}

TEST(MapCheckTest, EachProblemOnItsOwn) {
    for (const CheckCase& c : Cases()) {
        // The whole list is compared, so a row fails on an extra finding or a changed order as
        // well as on a missing one.
        const auto found = CheckMap(c.doc, c.context);
        EXPECT_EQ(found, c.expected) << c.what;
    }
}

// Apache's server maps read at most 100 points of a polygon: exactly 100 pass,
// 101 are reported, in both server formats. Only the server-limit findings
// are looked at, so that other checks of such a polygon do not count here.
TEST(MapCheckTest, ThePolygonLimitOfServerMapsAtItsEdge) {
    struct EdgeCase {
        const char* format;
        MapType type;
        int points;
        bool reported;
    };
    // The HTML row has 101 points too and must stay unreported, which ties the limit to the server
    // formats.
    const EdgeCase cases[] = {
        {"NCSA", MapType::NCSA, 99, false},  {"NCSA", MapType::NCSA, 100, false}, {"NCSA", MapType::NCSA, 101, true},
        {"CERN", MapType::CERN, 100, false}, {"CERN", MapType::CERN, 101, true},  {"HTML", MapType::HTML, 101, false},
    };
    for (const EdgeCase& c : cases) {
        std::vector<std::int16_t> values;
        for (int k = 0; k < c.points; ++k) {
            values.push_back(static_cast<std::int16_t>(k));
            values.push_back(static_cast<std::int16_t>(k % 2 == 0 ? 0 : 50));
        }
        std::vector<MapFinding> limits;
        for (const MapFinding& f : CheckMap(Map(c.type, {Poly(values)}), {kPicture, {}})) {
            if (f.Kind == FindingKind::ServerLimit) limits.push_back(f);
        }
        // Stays empty for the rows that must not be reported, so one comparison serves both
        // outcomes.
        std::vector<MapFinding> expected;
        if (c.reported) {
            expected.push_back({0, FindingKind::ServerLimit,
                                "is a polygon of " + std::to_string(c.points) +
                                    " points; Apache's server maps read only the first 100"});
        }
        EXPECT_EQ(limits, expected) << c.format << ", " << c.points << " points";
    }
}

TEST(MapCheckTest, ACleanMapHasNoFinding) {
    MapModel doc = testing::ExampleMap();
    doc.MapType = MapType::HTML;
    // An HTML area with a URL needs alt text, so each HotSpot gets some before the map can count
    // as clean.
    for (HotSpot& h : doc.HotSpots) h.Alt = "x";
    // "nav" stands once in the page's list, and a single use is no duplicate.
    EXPECT_TRUE(CheckMap(doc, {kPicture, {"other", "nav"}}).empty());
}

TEST(MapCheckTest, FindingsFollowTheTableAndThenThePage) {
    // Lies wholly behind the 0 to 100 rectangle and has no URL, so it yields two findings of its
    // own; the repeated page name adds the third, which belongs to the whole map and comes last.
    HotSpot hidden = Rect(10, 10, 20, 20, "");
    hidden.Alt.reset();
    MapModel doc = Map(MapType::HTML, {Rect(0, 0, 100, 100), hidden});
    const auto found = CheckMap(doc, {kPicture, {"nav", "nav"}});
    // Stops the test on a wrong count, before the indexing below could run past the end.
    ASSERT_EQ(found.size(), 3u);
    EXPECT_EQ(found[0].Kind, FindingKind::EmptyUrl);
    EXPECT_EQ(found[1].Kind, FindingKind::NeverClickable);
    EXPECT_EQ(found[2].HotSpot, kWholeMap);
}

// The words are compared literally, so rewording one fails here; a newly added kind needs its own
// line.
TEST(MapCheckTest, KindNamesAreTheJsonWords) {
    EXPECT_EQ(FindingKindName(FindingKind::NoAlt), "no-alt");
    EXPECT_EQ(FindingKindName(FindingKind::EmptyUrl), "empty-url");
    EXPECT_EQ(FindingKindName(FindingKind::NoSize), "no-size");
    EXPECT_EQ(FindingKindName(FindingKind::TooFewPoints), "too-few-points");
    EXPECT_EQ(FindingKindName(FindingKind::Outside), "outside");
    EXPECT_EQ(FindingKindName(FindingKind::PartlyOutside), "partly-outside");
    EXPECT_EQ(FindingKindName(FindingKind::NeverClickable), "never-clickable");
    EXPECT_EQ(FindingKindName(FindingKind::DuplicateMapName), "duplicate-map-name");
    EXPECT_EQ(FindingKindName(FindingKind::ServerLimit), "server-limit");
    EXPECT_EQ(FindingKindName(FindingKind::UnsafeUrl), "unsafe-url");
}

// A URL is a script where a browser that follows it would run one: the
// scheme in any case, after the leading controls and spaces browsers drop,
// with the tabs and line breaks they take out.
TEST(MapCheckTest, ScriptUrlsAsBrowsersTakeThem) {
    const struct {
        std::string url;
        bool script;
    } cases[] = {
        {"javascript:void(0)", true},   {"JavaScript:alert(1)", true},    {" \x01\x1f javascript:x", true},
        {"java\tscr\nipt:x", true},     {"VBScript:msgbox", true},         {"\x7fjavascript:x", false},
        {"javascripts:x", false},        {"javascript", false},            {"http://x/javascript:y", false},
        {"./javascript:x", false},       {"", false},                      {"vbscript", false},
    };
    for (const auto& c : cases) EXPECT_EQ(IsScriptUrl(c.url), c.script) << c.url;
}

TEST(MapCheckTest, ScriptUrlsAreUnsafeInEveryFormat) {
    for (const MapType type : {MapType::NCSA, MapType::CERN, MapType::HTML}) {
        // The second HotSpot keeps the ordinary URL and must yield nothing.
        MapModel doc = Map(type, {Rect(10, 10, 50, 50, "javascript:void(0)"), Rect(60, 10, 90, 50)});
        // The leading space and the capitals show that the Default URL goes through the same
        // tolerant matching as a HotSpot's.
        doc.DefaultURL = " VBSCRIPT:run";
        const std::vector<MapFinding> found = CheckMap(doc, {kPicture, {}});
        const std::vector<MapFinding> expected = {
            {0, FindingKind::UnsafeUrl, "has a URL that runs a script where it is followed"},
            {kWholeMap, FindingKind::UnsafeUrl, "the Default URL runs a script where it is followed"}};
        EXPECT_EQ(found, expected) << static_cast<char>(type);
    }
}

// Apache reads a map line of at most 8191 bytes, its line end included.
TEST(MapCheckTest, ServerMapLinesLongerThanApachesBufferAreReported) {
    // Shared by both expected findings; the one for the Default URL puts its own subject in front.
    const std::string longLine = "is written as a line of 8192 bytes; Apache reads map lines of at most 8191 bytes "
                                 "(its 8 KiB line buffer) and stops reading the map at a longer one, so this entry and "
                                 "all after it, the Default URL included, are lost there";
    for (const MapType type : {MapType::NCSA, MapType::CERN}) {
        MapModel doc = Map(type, {Rect(10, 10, 50, 50), Rect(60, 10, 90, 50), Rect(10, 60, 50, 90)});
        doc.DefaultURL = "d.htm";
        MapCheckContext context{kPicture, {}};
        // One length per HotSpot in table order, then one for the Default URL. 8191 just fits;
        // 8192 is reported for HotSpot 1 and for the last entry, as a finding on the whole map.
        // HotSpot 2, with 20 bytes, gets no finding even though it follows a line that is too
        // long.
        context.ServerLineBytes = {8191, 8192, 20, 8192};
        const std::vector<MapFinding> expected = {{1, FindingKind::ServerLimit, longLine},
                                                  {kWholeMap, FindingKind::ServerLimit, "the Default URL " + longLine}};
        EXPECT_EQ(CheckMap(doc, context), expected);
    }
    // The limit is a matter of server maps, so an HTML map yields nothing even with lengths of
    // 9000.
    MapModel page = Map(MapType::HTML, {Rect(10, 10, 50, 50)});
    MapCheckContext context{kPicture, {}};
    context.ServerLineBytes = {9000, 9000};
    EXPECT_EQ(CheckMap(page, context), std::vector<MapFinding>{});
}

}  // namespace
}  // namespace quorvel
