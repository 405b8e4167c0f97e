/*
 * Checks how the HotSpot table of a MapModel behaves when entries are added, removed, moved or cut
 * down, and the free functions for radius, rounding, text length and point count. The table tests
 * mostly build a document with Table, run one operation on it and compare the resulting order
 * through Urls, so a URL serves as the identity of an entry. The selection is checked along with
 * the order, since these operations also set or clear it. Reordering and radius run a single test
 * body over a list of cases.
 */
#include "editing/map_model.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quorvel {
namespace {

// The casts narrow without a check, so callers must pass values from -32768 to 32767. LastCoord
// keeps its default.
HotSpot Rect(int x1, int y1, int x2, int y2, std::string url) {
    HotSpot h;
    h.Kind = HotSpotKind::Rectangle;
    h.Coords = {static_cast<std::int16_t>(x1), static_cast<std::int16_t>(y1), static_cast<std::int16_t>(x2),
                static_cast<std::int16_t>(y2)};
    h.URL = std::move(url);
    return h;
}

// A table whose entries are told apart by their URLs.
MapModel Table(const std::vector<std::string>& urls) {
    MapModel doc;
    int n = 0;
    for (const auto& u : urls) {
        // Entry n gets the corners n, n and n + 10, n + 10, so entries differ in their values as
        // well as their URLs. EXPECT is used because an ASSERT macro returns without a value and
        // would not compile in a function that returns a MapModel.
        EXPECT_TRUE(doc.AppendHotSpot(Rect(n, n, n + 10, n + 10, u)));
        ++n;
    }
    return doc;
}

std::vector<std::string> Urls(const MapModel& doc) {
    std::vector<std::string> out;
    for (const auto& h : doc.HotSpots) out.push_back(h.URL);
    return out;
}

TEST(MapModel, StartsEmptyWithNothingSelectedAndFlagsClear) {
    MapModel doc;
    // LastHotSpot is an index and not a count, hence -1 for an empty table.
    EXPECT_EQ(doc.LastHotSpot(), -1);
    EXPECT_EQ(doc.SelectedHotSpot, kNoSelection);
    EXPECT_FALSE(doc.HasSelection());
    EXPECT_FALSE(doc.ImageLoaded || doc.MapOpen || doc.MapModified || doc.MapUntitled);
    EXPECT_TRUE(doc.DefaultURL.empty() && doc.MapFileName.empty() && doc.MapName.empty());
}

TEST(MapModel, SelectionCountsOnlyUpToLastHotSpot) {
    MapModel doc = Table({"a", "b"});
    // With two entries LastHotSpot is 1, so this is the highest index that still counts as a
    // selection.
    doc.SelectedHotSpot = 1;
    EXPECT_TRUE(doc.HasSelection());
    doc.SelectedHotSpot = 2;  // a stale index above the table means nothing selected
    EXPECT_FALSE(doc.HasSelection());
}

TEST(MapModel, AppendSelectsTheNewEntryAndKeepsAGivenUrlOnly) {
    MapModel doc;
    // Without the optional URL pointer the new entry has an empty URL.
    ASSERT_TRUE(doc.AppendHotSpot(HotSpotKind::Circle, {1, 2, 3, 4}, -1));
    EXPECT_EQ(doc.SelectedHotSpot, 0);
    EXPECT_EQ(doc.URL(0), "");
    const std::string url = "x.htm";
    // The 5 is the index of the last used value, not a count: three points take the values 0 to 5.
    ASSERT_TRUE(doc.AppendHotSpot(HotSpotKind::Polygon, {1, 2, 3, 4, 5, 6}, 5, &url));
    EXPECT_EQ(doc.SelectedHotSpot, 1);
    EXPECT_EQ(doc.URL(1), "x.htm");
    EXPECT_EQ(doc.HotSpots[1].LastCoord, 5);
}

TEST(MapModel, RemoveOnlyHotSpotLeavesEmptyTable) {
    MapModel doc = Table({"a"});
    doc.RemoveHotSpot(0);
    EXPECT_EQ(doc.LastHotSpot(), -1);
    EXPECT_FALSE(doc.HasSelection());
}

TEST(MapModel, RemoveMiddleClosesUpWithUrls) {
    MapModel doc = Table({"a", "b", "c", "d", "e"});
    // This must be a copy: the removal shifts later entries down, and a reference to slot 3 would
    // no longer name "d", which ends up in slot 2.
    const HotSpot fourth = doc.HotSpots[3];
    doc.RemoveHotSpot(2);
    EXPECT_EQ(Urls(doc), (std::vector<std::string>{"a", "b", "d", "e"}));
    EXPECT_EQ(doc.HotSpots[2], fourth);
    EXPECT_EQ(doc.SelectedHotSpot, kNoSelection);
}

// One operation on the table A, B, C, with the URL order and the selected index it must leave. As
// op is a plain function pointer, only lambdas without captures fit.
struct ReorderCase {
    const char* name;
    void (*op)(MapModel&);
    std::vector<std::string> expected;
    int selected;
};

class Reorder : public ::testing::TestWithParam<ReorderCase> {};

TEST_P(Reorder, RotatesWholeEntriesAndSelects) {
    const ReorderCase& c = GetParam();
    MapModel doc = Table({"A", "B", "C"});
    const MapModel before = doc;
    c.op(doc);
    EXPECT_EQ(Urls(doc), c.expected);
    EXPECT_EQ(doc.SelectedHotSpot, c.selected);
    // Each entry moved whole: its values travelled with its URL.
    for (const auto& h : doc.HotSpots)
        for (const auto& b : before.HotSpots)
            if (b.URL == h.URL) {
                // An entry put in by the case itself has the URL "N", which the starting table
                // lacks, so it matches nothing and is not compared.
                EXPECT_EQ(h, b);
            }
}

// Target indices are positions in the finished table: MoveHotSpot(0, 2) takes out A, leaving B, C,
// and puts it at 2, giving B, C, A. InsertHotSpot accepts an index equal to the number of entries,
// 3 here, and then appends. Moves that leave the order alone are listed because they must still
// set the selection.
INSTANTIATE_TEST_SUITE_P(
    Primitives, Reorder,
    ::testing::Values(
        ReorderCase{"MoveLastToLastOnlySelects", [](MapModel& d) { d.MoveLastTo(2); }, {"A", "B", "C"}, 2},
        ReorderCase{"MoveLastToFront", [](MapModel& d) { d.MoveLastTo(0); }, {"C", "A", "B"}, 0},
        ReorderCase{"MoveLastToMiddle", [](MapModel& d) { d.MoveLastTo(1); }, {"A", "C", "B"}, 1},
        ReorderCase{"MoveToFrontOfLast", [](MapModel& d) { d.MoveToFront(2); }, {"C", "A", "B"}, 0},
        ReorderCase{"MoveToFrontOfFront", [](MapModel& d) { d.MoveToFront(0); }, {"A", "B", "C"}, 0},
        ReorderCase{"MoveToBackOfFront", [](MapModel& d) { d.MoveToBack(0); }, {"B", "C", "A"}, 2},
        ReorderCase{"MoveToBackOfBack", [](MapModel& d) { d.MoveToBack(2); }, {"A", "B", "C"}, 2},
        ReorderCase{"InsertAtFront",
                    [](MapModel& d) { d.InsertAtFront(Rect(0, 0, 1, 1, "N")); },
                    {"N", "A", "B", "C"},
                    0},
        ReorderCase{"MoveHotSpotDown", [](MapModel& d) { d.MoveHotSpot(0, 2); }, {"B", "C", "A"}, 2},
        ReorderCase{"MoveHotSpotUp", [](MapModel& d) { d.MoveHotSpot(2, 1); }, {"A", "C", "B"}, 1},
        ReorderCase{"MoveHotSpotInPlace", [](MapModel& d) { d.MoveHotSpot(1, 1); }, {"A", "B", "C"}, 1},
        ReorderCase{"InsertInTheMiddle", [](MapModel& d) { d.InsertHotSpot(1, Rect(0, 0, 1, 1, "N")); },
                    {"A", "N", "B", "C"}, 1},
        ReorderCase{"InsertAtTheEnd", [](MapModel& d) { d.InsertHotSpot(3, Rect(0, 0, 1, 1, "N")); },
                    {"A", "B", "C", "N"}, 3},
        ReorderCase{"ReplaceSelects", [](MapModel& d) { d.ReplaceHotSpot(2, Rect(0, 0, 1, 1, "N")); },
                    {"A", "B", "N"}, 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MapModel, InsertAtFrontOfEmptyTable) {
    MapModel doc;
    ASSERT_TRUE(doc.InsertAtFront(Rect(1, 2, 3, 4, "p")));
    EXPECT_EQ(doc.LastHotSpot(), 0);
    EXPECT_EQ(doc.SelectedHotSpot, 0);
    EXPECT_EQ(doc.URL(0), "p");
}

TEST(MapModel, RectangleCornersAreKeptAsStored) {
    MapModel doc;
    // The first corner lies right of and below the second (50 > 10, 40 > 20); storing must not
    // swap them into order.
    doc.AppendHotSpot(HotSpotKind::Rectangle, {50, 40, 10, 20}, -1);
    EXPECT_EQ(doc.HotSpots[0].Coords, (std::vector<std::int16_t>{50, 40, 10, 20}));
}

TEST(MapModel, RemoveVertexKeepsOtherPairsInOrder) {
    MapModel doc;
    doc.AppendHotSpot(HotSpotKind::Polygon, {0, 0, 10, 0, 10, 10, 0, 10}, 7);
    // The second argument counts vertices, not values: vertex 2 is the pair at values 4 and 5,
    // (10, 10). The pair behind it moves down by two and LastCoord drops from 7 to 5.
    doc.RemoveVertex(0, 2);
    const HotSpot& h = doc.HotSpots[0];
    EXPECT_EQ(h.LastCoord, 5);
    // Only the values up to LastCoord are compared; whether Coords itself shrinks is left open.
    EXPECT_EQ(std::vector<std::int16_t>(h.Coords.begin(), h.Coords.begin() + 6),
              (std::vector<std::int16_t>{0, 0, 10, 10, 0, 10}));
}

TEST(MapModel, RemoveVertexOnAnEntryShorterThanItsLastCoord) {
    MapModel doc;
    HotSpot h;
    h.Kind = HotSpotKind::Polygon;
    h.Coords = {1, 2, 3, 4};
    h.LastCoord = 7;  // names values the entry does not hold; they read as 0
    doc.AppendHotSpot(h);
    // LastCoord 7 means four points, read as (1,2) (3,4) (0,0) (0,0). Without the first, three
    // remain, so the result has to hold six values although the entry came with four.
    doc.RemoveVertex(0, 0);
    const HotSpot& r = doc.HotSpots[0];
    EXPECT_EQ(r.LastCoord, 5);
    EXPECT_EQ(std::vector<std::int16_t>(r.Coords.begin(), r.Coords.begin() + 6),
              (std::vector<std::int16_t>{3, 4, 0, 0, 0, 0}));
}

TEST(MapModel, ClearHotSpotsEmptiesTableAndSelection) {
    MapModel doc = Table({"a", "b"});
    doc.ClearHotSpots();
    EXPECT_EQ(doc.LastHotSpot(), -1);
    EXPECT_EQ(doc.SelectedHotSpot, kNoSelection);
}

TEST(MapModel, AddingBeyondCapacityIsRefusedAndChangesNothing) {
    MapModel doc;
    // Filling the vector directly reaches the limit without going through the calls under test.
    doc.HotSpots.resize(kMaxHotSpots);
    // A mark that differs from every index the refused calls aim at, so a selection changed by one
    // of them would show.
    doc.SelectedHotSpot = 7;
    EXPECT_FALSE(doc.AppendHotSpot(Rect(0, 0, 1, 1, "x")));
    EXPECT_FALSE(doc.InsertAtFront(Rect(0, 0, 1, 1, "x")));
    EXPECT_FALSE(doc.InsertHotSpot(3, Rect(0, 0, 1, 1, "x")));
    EXPECT_EQ(doc.LastHotSpot(), kMaxHotSpots - 1);
    EXPECT_EQ(doc.SelectedHotSpot, 7);
    // Every count of the table fits a signed 16-bit value.
    EXPECT_LE(kMaxHotSpots, 32767);
    // LastCoord is an index, so its largest value is one below the number of values.
    EXPECT_LE(kMaxPolygonValues - 1, 32767);
}

TEST(MapModel, UrlsKeepTheirWholeLengthUpTo64KiB) {
    MapModel doc = Table({""});
    doc.SetURL(0, std::string(300, 'u'));
    EXPECT_EQ(doc.URL(0).size(), 300u);
    // One byte too many, in one-byte characters, so exactly the last byte is dropped.
    doc.SetURL(0, std::string(kMaxTextBytes + 1, 'u'));
    EXPECT_EQ(doc.URL(0), std::string(kMaxTextBytes, 'u'));
}

// The centre, a point on the rim and the distance expected between them.
struct RadiusCase {
    int cx, cy, px, py;
    double radius;
};

class Radius : public ::testing::TestWithParam<RadiusCase> {};

TEST_P(Radius, IsTheDistanceWithoutWrapAround) {
    const auto& c = GetParam();
    HotSpot h;
    h.Kind = HotSpotKind::Circle;
    h.Coords = {static_cast<std::int16_t>(c.cx), static_cast<std::int16_t>(c.cy), static_cast<std::int16_t>(c.px),
                static_cast<std::int16_t>(c.py)};
    EXPECT_DOUBLE_EQ(CircleRadius(h), c.radius);
}

// In the last case the x difference is 65535, which does not fit 16 bits, and its square,
// 4294836225, does not fit a signed 32-bit integer. The radius therefore has to be worked out in a
// wider type.
INSTANTIATE_TEST_SUITE_P(Model, Radius,
                         ::testing::Values(RadiusCase{0, 0, 300, 400, 500.0}, RadiusCase{0, 0, 3, 4, 5.0},
                                           RadiusCase{100, 100, 103, 104, 5.0}, RadiusCase{5, 5, 5, 5, 0.0},
                                           RadiusCase{-32768, 0, 32767, 0, 65535.0}));

TEST(RoundHalfEven, HalvesGoToTheEvenNeighbour) {
    // Halves are exact in binary, so these are true ties: 2.5 lies between 2 and 3 and goes to 2,
    // while 3.5 goes to 4. The values 2.4999 and 2.5001 show that only a tie looks at evenness.
    const std::vector<std::pair<double, long>> cases = {
        {2.5, 2}, {3.5, 4}, {0.5, 0}, {1.5, 2}, {-0.5, 0}, {-1.5, -2}, {-2.5, -2},
        {2.4999, 2}, {2.5001, 3}, {7.0, 7}, {-3.2, -3}, {-3.7, -4}};
    for (const auto& [x, r] : cases) EXPECT_EQ(RoundHalfEven(x), r) << x;
}

TEST(LimitText, KeepsWholeCharactersWithinTheLimitOfBytes) {
    const std::string e_acute = "\xC3\xA9";  // one character, two bytes
    // The single byte in front puts every two-byte character at an odd offset, so the even limit
    // falls inside one. Without it the cut would land between characters.
    std::string s = "a";
    for (std::size_t i = 0; i < kMaxTextBytes; ++i) s += e_acute;
    // 64 KiB hold "a" and 32767 whole characters; the next one would be cut.
    EXPECT_EQ(LimitText(s).size(), kMaxTextBytes - 1);
    // 301 bytes are "a" and 150 whole characters, below the limit, and come back unchanged.
    EXPECT_EQ(LimitText(s.substr(0, 301)), s.substr(0, 301));
    EXPECT_EQ(LimitText("abc", 2), "ab");
    // Two bytes would hold "a" and half of the next character, so that character goes entirely.
    EXPECT_EQ(LimitText("a\xC3\xA9", 2), "a");
    // Invalid UTF-8 (Latin-1 bytes) counts byte by byte.
    EXPECT_EQ(LimitText(std::string(kMaxTextBytes + 5, '\xE9')).size(), kMaxTextBytes);
    // A sequence cut short by the end of the text is never completed or split.
    EXPECT_EQ(LimitText("a\xE2\x82", 2), "a\xE2");
}

TEST(PolygonPointCount, UsesCompletePairsOnly) {
    HotSpot h;
    h.Kind = HotSpotKind::Polygon;
    h.Coords = {1, 2, 3, 4, 5};
    h.LastCoord = 4;
    // Values 0 to 4 are five, which make two pairs; the fifth has no partner and is ignored.
    EXPECT_EQ(PolygonPointCount(h), 2);
    // LastCoord decides, not the size of Coords: -1 gives no points although five values are
    // stored.
    h.LastCoord = -1;
    EXPECT_EQ(PolygonPointCount(h), 0);
}

}  // namespace
}  // namespace quorvel
