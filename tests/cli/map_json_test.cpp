// The map as JSON: what `read` prints and what `write` accepts.
#include <gtest/gtest.h>

#include <string>

#include "cli/map_json.h"
#include "cli/test_labels.h"

namespace quorvel::cli {
namespace {

// Checks the conversion between a MapModel and its JSON text in both directions. MapToJson yields
// the text together with a list of members whose bytes were not UTF-8, while MapFromJson yields
// either a map or an error message, and the tests compare texts and messages in full. Models are
// built through AppendHotSpot, printed, and in the round-trip tests read back and compared with
// what went in. Input that must be refused runs through one parameterized test, and the size
// limits are probed with generated texts. Each test builds its own model or text, so they can run
// in any order.
MapModel WorkedExample() {
    MapModel doc;
    doc.MapName = "nav";
    doc.DefaultURL = "index.htm";
    const std::string a = "a.htm", b = "b.htm", c = "c.htm";
    doc.AppendHotSpot(HotSpotKind::Rectangle, {10, 20, 110, 80}, -1, &a);
    doc.AppendHotSpot(HotSpotKind::Circle, {200, 150, 205, 150}, -1, &b);
    // The third argument is the index of the last value in use, not a count: six values occupy
    // indexes 0 to 5, hence 5. The rectangle and the circle pass -1 instead.
    doc.AppendHotSpot(HotSpotKind::Polygon, {5, 5, 60, 5, 30, 40}, 5, &c);
    return doc;
}

// The pieces join into a single line without spaces. Because the comparison is on the whole
// string, the order of the members and the absence of spaces are part of what is expected, and a
// change to either in the printer must be made here too.
constexpr const char* kWorkedExampleJson =
    R"({"type":"html","mapName":"nav","defaultUrl":"index.htm","hotspots":[)"
    R"({"kind":"rect","coords":[10,20,110,80],"url":"a.htm"},)"
    R"({"kind":"circle","coords":[200,150,205,150],"url":"b.htm"},)"
    R"({"kind":"poly","coords":[5,5,60,5,30,40],"url":"c.htm"}]})";

TEST(CliMapJsonTest, PrintsTheMapAsOneLineInTableOrder) {
    const MapJsonText out = MapToJson(WorkedExample(), MapType::HTML);
    EXPECT_EQ(out.json, kWorkedExampleJson);
    EXPECT_TRUE(out.notUtf8.empty());
}

// For a polygon the stored last index decides how much is printed, whatever the length of the
// vector. With seven values and a last index of 4, the output is 1,2,3,4,123 and the two trailing
// nines are dropped.
TEST(CliMapJsonTest, PolygonsShowValuesUpToLastCoordOnly) {
    MapModel doc;
    // Seven values held, five in use: an odd count, as a reader can leave it.
    doc.AppendHotSpot(HotSpotKind::Polygon, {1, 2, 3, 4, 123, 9, 9}, 4);
    // A last index of -1 means that no value is in use, so the polygon prints an empty array and
    // the member "coords" is still there.
    doc.AppendHotSpot(HotSpotKind::Polygon, {}, -1);
    // A rectangle prints its four values although its last index is given as -1, so that index
    // does not cut it short. The values include both ends of the signed 16-bit range.
    doc.AppendHotSpot(HotSpotKind::Rectangle, {-5, 32767, -32768, 0}, -1);
    EXPECT_EQ(MapToJson(doc, MapType::CERN).json,
              R"({"type":"cern","mapName":"","defaultUrl":"","hotspots":[)"
              R"({"kind":"poly","coords":[1,2,3,4,123],"url":""},)"
              R"({"kind":"poly","coords":[],"url":""},)"
              R"({"kind":"rect","coords":[-5,32767,-32768,0],"url":""}]})");
}

TEST(CliMapJsonTest, EscapesTextsAndReportsBytesThatAreNotUtf8) {
    MapModel doc;
    doc.MapName = "m\"1\\";
    doc.DefaultURL = "caf\xE9.htm";  // Latin-1, as an old page may hold it
    // Holds two valid two-byte UTF-8 sequences and one control character. A hex escape in C++
    // swallows every hex digit after it, so these work only because 't', '\' and '.' follow; a
    // letter from a to f there would need the literal to be split.
    const std::string url = "\xC3\xA9t\xC3\xA9\x01.htm";
    doc.AppendHotSpot(HotSpotKind::Rectangle, {0, 0, 1, 1}, -1, &url);
    const MapJsonText out = MapToJson(doc, MapType::NCSA);
    EXPECT_EQ(out.json, "{\"type\":\"ncsa\",\"mapName\":\"m\\\"1\\\\\",\"defaultUrl\":\"caf\xEF\xBF\xBD.htm\","
                        "\"hotspots\":[{\"kind\":\"rect\",\"coords\":[0,0,1,1],\"url\":\"\xC3\xA9t\xC3\xA9\\u0001.htm\"}]}");
    // The report uses the JSON member name, and only for the text that had to be altered; the URL
    // with its valid non-ASCII characters is not listed.
    EXPECT_EQ(out.notUtf8, std::vector<std::string>{"defaultUrl"});
}

TEST(CliMapJsonTest, ReadsBackWhatItPrints) {
    const MapFromJsonResult r = MapFromJson(kWorkedExampleJson);
    // This has to be an ASSERT: the lines after it dereference r.map, which is empty after a
    // refusal. The streamed error then tells why the text was refused.
    ASSERT_TRUE(r.map) << r.error;
    const MapModel& doc = r.map->doc;
    EXPECT_EQ(r.map->type, MapType::HTML);
    EXPECT_EQ(doc.MapName, "nav");
    EXPECT_EQ(doc.DefaultURL, "index.htm");
    ASSERT_EQ(doc.HotSpots.size(), 3u);
    EXPECT_FALSE(doc.HasSelection());
    EXPECT_EQ(doc.HotSpots[1].Kind, HotSpotKind::Circle);
    EXPECT_EQ(doc.HotSpots[1].URL, "b.htm");
    EXPECT_EQ(doc.HotSpots[2].Kind, HotSpotKind::Polygon);
    // The JSON carries no last index, so the reader derives it from the length of the array: six
    // values give 5.
    EXPECT_EQ(doc.HotSpots[2].LastCoord, 5);
    // Printing the map that was read must give the same bytes again, which also covers the members
    // not checked one by one above.
    EXPECT_EQ(MapToJson(doc, MapType::HTML).json, kWorkedExampleJson);
}

// What a page's area carries beyond the HotSpot travels through the JSON both
// ways: the alt text (absent, empty and given kept apart) and the other
// attributes in their order, texts with line breaks included.
TEST(CliMapJsonTest, AltTextsAndAttributesGoThroughBothWays) {
    MapModel doc;
    HotSpot plain;
    plain.Coords = {0, 0, 1, 1};
    plain.URL = "a.htm";
    HotSpot decorative = plain;
    // An Alt that is set but empty differs from one never set: this one prints "alt":"", while the
    // plain HotSpot prints no "alt" member at all.
    decorative.Alt = "";
    HotSpot rich = plain;
    rich.Alt = "Europe\nand more";
    // The names are deliberately not in alphabetical order, so storing them in a sorted container
    // on either way would make the comparison fail. The quote in the last value also exercises
    // escaping.
    rich.Attributes = {{"title", "Go"}, {"target", "_blank"}, {"data-x", "a&b\"c"}};
    for (const HotSpot& h : {plain, decorative, rich}) doc.AppendHotSpot(h);

    const std::string json = MapToJson(doc, MapType::HTML).json;
    EXPECT_EQ(json,
              "{\"type\":\"html\",\"mapName\":\"\",\"defaultUrl\":\"\",\"hotspots\":["
              "{\"kind\":\"rect\",\"coords\":[0,0,1,1],\"url\":\"a.htm\"},"
              "{\"kind\":\"rect\",\"coords\":[0,0,1,1],\"url\":\"a.htm\",\"alt\":\"\"},"
              "{\"kind\":\"rect\",\"coords\":[0,0,1,1],\"url\":\"a.htm\",\"alt\":\"Europe\\nand more\","
              "\"attributes\":{\"title\":\"Go\",\"target\":\"_blank\",\"data-x\":\"a&b\\\"c\"}}]}");

    const MapFromJsonResult r = MapFromJson(json);
    ASSERT_TRUE(r.map) << r.error;
    EXPECT_EQ(r.map->doc.HotSpots, doc.HotSpots);
}

// An area without href is no link: "url" null, written back without href;
// nohref is kept; an empty URL stays href="".
TEST(CliMapJsonTest, HowAnAreaLinksGoesThroughBothWays) {
    MapModel doc;
    HotSpot emptyHref;
    emptyHref.Coords = {0, 0, 1, 1};
    HotSpot noHref = emptyHref;
    noHref.HrefLeftOut = true;
    // Copied from noHref, so HrefLeftOut stays set beside NoHref. That pair prints as "url":null
    // followed by "nohref":true, whereas HrefLeftOut alone prints only the null.
    HotSpot oldForm = noHref;
    oldForm.NoHref = true;
    for (const HotSpot& h : {emptyHref, noHref, oldForm}) doc.AppendHotSpot(h);

    const std::string json = MapToJson(doc, MapType::HTML).json;
    EXPECT_EQ(json,
              "{\"type\":\"html\",\"mapName\":\"\",\"defaultUrl\":\"\",\"hotspots\":["
              "{\"kind\":\"rect\",\"coords\":[0,0,1,1],\"url\":\"\"},"
              "{\"kind\":\"rect\",\"coords\":[0,0,1,1],\"url\":null},"
              "{\"kind\":\"rect\",\"coords\":[0,0,1,1],\"url\":null,\"nohref\":true}]}");

    const MapFromJsonResult r = MapFromJson(json);
    ASSERT_TRUE(r.map) << r.error;
    // Comparing whole HotSpots checks that the reader turns null back into the flag and does not
    // merge it with the empty URL of the first HotSpot.
    EXPECT_EQ(r.map->doc.HotSpots, doc.HotSpots);
}

TEST(CliMapJsonTest, UrlsAndTheDefaultUrlMayHoldLineBreaks) {
    // In the raw string, \r\n and \n are JSON escapes spelled with backslashes, which the reader
    // has to decode; the ordinary literals in the checks below hold the real control characters. A
    // "mapName" with a line break is refused, as one of the refusal cases shows.
    const MapFromJsonResult r =
        MapFromJson(R"({"defaultUrl":"a\r\nb","hotspots":[{"kind":"rect","coords":[0,0,1,1],"url":"x\ny"}]})");
    ASSERT_TRUE(r.map) << r.error;
    EXPECT_EQ(r.map->doc.DefaultURL, "a\r\nb");
    EXPECT_EQ(r.map->doc.HotSpots.at(0).URL, "x\ny");
}

TEST(CliMapJsonTest, OptionalMembersDefaultToEmpty) {
    // Three values are an odd count, yet a polygon accepts them; the last index becomes 2. Only
    // rectangles and circles need an exact number of values.
    const MapFromJsonResult r = MapFromJson(R"({"hotspots":[{"kind":"poly","coords":[1,2,3]}]})");
    ASSERT_TRUE(r.map) << r.error;
    // Without a "type" member the result has no type, rather than a default one, so a caller can
    // tell that the text named none.
    EXPECT_FALSE(r.map->type);
    EXPECT_EQ(r.map->doc.MapName, "");
    EXPECT_EQ(r.map->doc.DefaultURL, "");
    ASSERT_EQ(r.map->doc.HotSpots.size(), 1u);
    EXPECT_EQ(r.map->doc.HotSpots[0].LastCoord, 2);
    EXPECT_EQ(r.map->doc.HotSpots[0].URL, "");
    EXPECT_FALSE(r.map->doc.HotSpots[0].Alt);
    EXPECT_TRUE(r.map->doc.HotSpots[0].Attributes.empty());
}

struct BadMap {
    std::string json;
    std::string error;  // the whole message: place, member, fault
};

// GoogleTest finds this overload by argument-dependent lookup when it prints a parameter, so it
// must stay in the same namespace as BadMap.
void PrintTo(const BadMap& b, std::ostream* os) { *os << testing::Label(b.json); }

class CliMapJsonRefusalTest : public ::testing::TestWithParam<BadMap> {};

// A refusal gives no map, not even a partial one, and the message must match to the last
// character. Rewording a message or changing the reported column therefore breaks the cases below.
TEST_P(CliMapJsonRefusalTest, NamesThePlaceTheMemberAndTheFault) {
    const MapFromJsonResult r = MapFromJson(GetParam().json);
    EXPECT_FALSE(r.map);
    EXPECT_EQ(r.error, GetParam().error);
}

// The text before `coords` is 37 characters long, so the array opens at column 38 and its first
// value stands at column 39. In [1,2,3,32768] the fourth value is then at column 45, as the cases
// below expect.
std::string Rect(const std::string& coords) {
    return R"({"hotspots":[{"kind":"rect","coords":)" + coords + "}]}";
}

INSTANTIATE_TEST_SUITE_P(
    Cli, CliMapJsonRefusalTest,
    ::testing::Values(
        BadMap{"[]", "line 1, column 1: the map: expected an object, found an array"},
        BadMap{"{}", "line 1, column 1: the map: the member \"hotspots\" is missing"},
        BadMap{R"({"hotspots":[],"defaultURL":"x"})",
               "line 1, column 16: the map: unknown member \"defaultURL\" (known: type, encoding, mapName, defaultUrl, hotspots)"},
        BadMap{R"({"type":"NCSA","hotspots":[]})", "line 1, column 9: type: \"NCSA\" is not ncsa, cern or html"},
        BadMap{R"({"hotspots":{}})", "line 1, column 13: hotspots: expected an array, found an object"},
        BadMap{R"({"mapName":7,"hotspots":[]})", "line 1, column 12: mapName: expected a string, found a number"},
        BadMap{R"({"mapName":"a\nb","hotspots":[]})", "line 1, column 12: mapName: the text holds a line break"},
        BadMap{"{\"defaultUrl\":\"" + std::string(65537, 'x') + "\",\"hotspots\":[]}",
               "line 1, column 15: defaultUrl: the text is longer than 65536 bytes"},
        BadMap{R"({"hotspots":[{"coords":[1,2,3,4]}]})", "line 1, column 14: hotspots[0]: the member \"kind\" is missing"},
        BadMap{R"({"hotspots":[{"kind":"rectangle","coords":[1,2,3,4]}]})",
               "line 1, column 22: hotspots[0].kind: \"rectangle\" is not rect, circle or poly"},
        BadMap{R"({"hotspots":[{"kind":"rect"}]})", "line 1, column 14: hotspots[0]: the member \"coords\" is missing"},
        BadMap{R"({"hotspots":[{"kind":"rect","coords":[1,2,3,4],"href":"a"}]})",
               "line 1, column 48: hotspots[0]: unknown member \"href\" (known: kind, coords, url, nohref, alt, attributes)"},
        BadMap{R"({"hotspots":[{"kind":"rect","coords":[1,2,3,4],"alt":7}]})",
               "line 1, column 54: hotspots[0].alt: expected a string, found a number"},
        BadMap{R"({"hotspots":[{"kind":"rect","coords":[1,2,3,4],"attributes":["title"]}]})",
               "line 1, column 61: hotspots[0].attributes: expected an object, found an array"},
        BadMap{R"({"hotspots":[{"kind":"rect","coords":[1,2,3,4],"attributes":{"title":1}}]})",
               "line 1, column 70: hotspots[0].attributes.title: expected a string, found a number"},
        BadMap{R"({"hotspots":[{"kind":"rect","coords":[1,2,3,4],"attributes":{"Title":"x"}}]})",
               "line 1, column 62: hotspots[0].attributes: the attribute name \"Title\" is not in lower case"},
        BadMap{R"({"hotspots":[{"kind":"rect","coords":[1,2,3,4],"attributes":{"on click":"x"}}]})",
               "line 1, column 62: hotspots[0].attributes: the attribute name \"on click\" holds a character that ends a name in a tag"},
        BadMap{R"({"hotspots":[{"kind":"rect","coords":[1,2,3,4],"attributes":{"a\"b":"x"}}]})",
               "line 1, column 62: hotspots[0].attributes: the attribute name \"a\"b\" holds a character that ends a name in a tag"},
        BadMap{R"({"hotspots":[{"kind":"rect","coords":[1,2,3,4],"attributes":{"":"x"}}]})",
               "line 1, column 62: hotspots[0].attributes: the attribute name \"\" is empty"},
        BadMap{R"({"hotspots":[{"kind":"rect","coords":[1,2,3,4],"attributes":{"href":"x"}}]})",
               "line 1, column 62: hotspots[0].attributes: the attribute name \"href\" is part of the HotSpot itself"},
        BadMap{R"({"hotspots":[{"kind":"rect","coords":[1,2,3,4],"attributes":{"nohref":""}}]})",
               "line 1, column 62: hotspots[0].attributes: the attribute name \"nohref\" is part of the HotSpot itself"},
        BadMap{R"({"hotspots":[{"kind":"rect","coords":[1,2,3,4],"attributes":{"alt":"x"}}]})",
               "line 1, column 62: hotspots[0].attributes: the attribute name \"alt\" has its own member \"alt\""},
        BadMap{Rect("[1,2,3]"), "line 1, column 38: hotspots[0].coords: a rectangle or circle has exactly 4 values, found 3"},
        BadMap{Rect("[1,2,3,32768]"),
               "line 1, column 45: hotspots[0].coords[3]: 32768 is outside the coordinate range -32768 to 32767"},
        BadMap{Rect("[1,2,-32769,4]"),
               "line 1, column 43: hotspots[0].coords[2]: -32769 is outside the coordinate range -32768 to 32767"},
        BadMap{Rect("[1,2,3,99999999999999999999999]"),
               "line 1, column 45: hotspots[0].coords[3]: 99999999999999999999999 is outside the coordinate range -32768 to 32767"},
        BadMap{Rect("[1,2.0,3,4]"), "line 1, column 41: hotspots[0].coords[1]: 2.0 is not an integer"},
        BadMap{Rect("[1,2,3,4e1]"), "line 1, column 45: hotspots[0].coords[3]: 4e1 is not an integer"},
        BadMap{Rect("[1,\"2\",3,4]"), "line 1, column 41: hotspots[0].coords[1]: expected a number, found a string"},
        // No map file can hold a NUL: a page reads U+FFFD, a server map's
        // line ends there.
        BadMap{R"({"hotspots":[{"kind":"rect","coords":[1,2,3,4],"url":"a\u0000b"}]})",
               "line 1, column 54: hotspots[0].url: the text holds a NUL character, which no map file can hold"},
        BadMap{R"({"defaultUrl":"\u0000","hotspots":[]})",
               "line 1, column 15: defaultUrl: the text holds a NUL character, which no map file can hold"},
        BadMap{R"({"mapName":"n\u0000","hotspots":[]})",
               "line 1, column 12: mapName: the text holds a NUL character, which no map file can hold"},
        BadMap{R"({"hotspots":[{"kind":"rect","coords":[1,2,3,4],"alt":"\u0000"}]})",
               "line 1, column 54: hotspots[0].alt: the text holds a NUL character, which no map file can hold"},
        BadMap{R"({"hotspots":[{"kind":"rect","coords":[1,2,3,4],"attributes":{"title":"\u0000"}}]})",
               "line 1, column 70: hotspots[0].attributes.title: the text holds a NUL character, which no map file can hold"},
        BadMap{R"({"hotspots":[{"kind":"rect","coords":[1,2,3,4],"url":false}]})",
               "line 1, column 54: hotspots[0].url: expected a string, found a boolean"},
        BadMap{R"({"hotspots":[{"kind":"rect","coords":[1,2,3,4],"nohref":"yes"}]})",
               "line 1, column 57: hotspots[0].nohref: expected a boolean, found a string"},
        BadMap{"{\"hotspots\":[}", "line 1, column 14: unexpected character '}' where a value was expected"}));

TEST(CliMapJsonTest, RefusesMoreHotSpotsOrPolygonValuesThanTheModelHolds) {
    std::string many = R"({"hotspots":[)";
    // The loop includes its upper bound, so it writes kMaxHotSpots + 1 entries, one more than
    // allowed. The conditional leaves out the comma before the first entry.
    for (int i = 0; i <= kMaxHotSpots; ++i) many += std::string(i ? "," : "") + R"({"kind":"rect","coords":[0,0,1,1]})";
    many += "]}";
    const MapFromJsonResult r = MapFromJson(many);
    EXPECT_FALSE(r.map);
    // The column is that of the opening bracket of the array, not of the entry that exceeds the
    // limit.
    EXPECT_EQ(r.error, "line 1, column 13: hotspots: more than 32767 HotSpots; a map holds at most 32767");

    // Refused at the first HotSpot too many, before the rest is read.
    const MapFromJsonResult early = MapFromJson(many.substr(0, many.size() - 2) + ", and the text goes on badly");
    // The changed text has lost its closing "]}" and ends in stray words, so a reader that parsed
    // it all before counting would report a syntax error instead of this message.
    EXPECT_EQ(early.error, r.error);

    std::string values;
    // Again one value over the limit: kMaxPolygonValues + 1 ones, separated by commas.
    for (int i = 0; i <= kMaxPolygonValues; ++i) values += std::string(i ? "," : "") + "1";
    const MapFromJsonResult p = MapFromJson(R"({"hotspots":[{"kind":"poly","coords":[)" + values + "]}]}");
    EXPECT_FALSE(p.map);
    EXPECT_EQ(p.error, "line 1, column 38: hotspots[0].coords: more than 32766 values; a polygon holds at most 32766");

    // Cuts the final ",1", which takes away exactly one value and leaves the list well formed.
    values.resize(values.size() - 2);  // exactly the limit
    const MapFromJsonResult ok = MapFromJson(R"({"hotspots":[{"kind":"poly","coords":[)" + values + "]}]}");
    ASSERT_TRUE(ok.map) << ok.error;
    // At the limit the last index is one below the count: 32766 values give 32765.
    EXPECT_EQ(ok.map->doc.HotSpots.at(0).LastCoord, kMaxPolygonValues - 1);
}

}  // namespace
}  // namespace quorvel::cli

namespace quorvel::cli {
namespace {

// The limit counts bytes, not characters: 32768 characters of two bytes each make exactly 65536
// bytes and are accepted, while the refusal cases show that 65537 bytes are too many.
TEST(CliMapJsonTest, TakesTextsUpTo64KiB) {
    std::string url;
    for (int i = 0; i < 32768; ++i) url += "\xC3\xA9";  // 65536 bytes
    const MapFromJsonResult r = MapFromJson(R"({"hotspots":[{"kind":"rect","coords":[0,0,1,1],"url":")" + url + "\"}]}");
    ASSERT_TRUE(r.map) << r.error;
    EXPECT_EQ(r.map->doc.HotSpots.at(0).URL, url);
}

}  // namespace
}  // namespace quorvel::cli
