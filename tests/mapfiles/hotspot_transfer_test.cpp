// The bytes a HotSpot travels in between editor windows: every HotSpot comes
// back whole, the writing is pinned by one example, and what is not such an
// encoding (from another program, another version, cut short) gives nothing.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "mapfiles/hotspot_transfer.h"

namespace quorvel {
namespace {

// Sets the four fields that the cases vary. Alt and Attributes stay as a new HotSpot has them, so
// a case that needs them fills them in afterwards.
HotSpot Shape(HotSpotKind kind, std::vector<std::int16_t> values, std::int16_t lastCoord, std::string url) {
    HotSpot h;
    h.Kind = kind;
    h.Coords = std::move(values);
    h.LastCoord = lastCoord;
    h.URL = std::move(url);
    return h;
}

// One row of the round trip suite. The name becomes part of a test's name, so it must be unique
// and hold only letters, digits and underscores.
struct RoundTripCase {
    const char* name;
    HotSpot hotSpot;
};

void PrintTo(const RoundTripCase& c, std::ostream* os) { *os << c.name; }

std::vector<RoundTripCase> RoundTripCases() {
    HotSpot withTexts = Shape(HotSpotKind::Rectangle, {10, 20, 110, 80}, -1, "a.htm");
    withTexts.Alt = "Home page";
    withTexts.Attributes = {{"title", "Go home"}, {"target", "_blank"}, {"data-x", ""}};
    HotSpot emptyAlt = Shape(HotSpotKind::Circle, {200, 150, 203, 154}, -1, "");
    // An Alt that is set but empty differs from no Alt at all; the comparison of the optionals
    // tells them apart, so the writing must too.
    emptyAlt.Alt = "";
    // The two ends of the 16 bit range, and a URL with a byte that is no valid UTF-8, line ends,
    // quotes and a piece that looks like the end of a length. Only reading by byte count gets
    // through this.
    HotSpot oddBytes = Shape(HotSpotKind::Rectangle, {-32768, 32767, 0, -1}, -1, "caf\xe9 \n\r\"<&>:12 x");
    oddBytes.Alt = std::string("line\nbreak\x01soh\x1b", 15);
    oddBytes.Attributes = {{"onclick", "a(1);\nb(':')"}, {"class", "attribute 5:x\n"}};
    // LastCoord is the index of the last value in use, and -1 stands for none: the polygon with
    // LastCoord 5 uses values 0 to 5, three points, and its 77 and 88 lie beyond. The rectangles
    // and circles carry -1 with four values.
    return {
        {"Rectangle", Shape(HotSpotKind::Rectangle, {10, 20, 110, 80}, -1, "a.htm")},
        {"CircleWithAnEmptyAlt", emptyAlt},
        // Values past LastCoord travel too: the whole entry is the HotSpot.
        {"PolygonWithUnusedValues", Shape(HotSpotKind::Polygon, {5, 5, 60, 5, 30, 40, 77, 88}, 5, "p.htm")},
        {"PolygonWithoutPoints", Shape(HotSpotKind::Polygon, {}, -1, "")},
        {"AltAndAttributesInOrder", withTexts},
        {"AnyBytesInTheTexts", oddBytes},
        {"LongestUrl", Shape(HotSpotKind::Rectangle, {0, 0, 1, 1}, -1, std::string(255, 'u'))},
    };
}

class HotSpotRoundTripTest : public ::testing::TestWithParam<RoundTripCase> {};

TEST_P(HotSpotRoundTripTest, ComesBackWhole) {
    const HotSpot& h = GetParam().hotSpot;
    const std::optional<HotSpot> back = DecodeHotSpot(EncodeHotSpot(h));
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, h);
}

INSTANTIATE_TEST_SUITE_P(HotSpots, HotSpotRoundTripTest, ::testing::ValuesIn(RoundTripCases()),
                         [](const ::testing::TestParamInfo<RoundTripCase>& info) { return std::string(info.param.name); });

// Another editor of this version reads exactly this.
TEST(HotSpotTransferTest, TheWritingOfOneHotSpot) {
    HotSpot h = Shape(HotSpotKind::Polygon, {5, -5, 60, 5, 30, 40}, 5, "a b.htm");
    h.Alt = "A";
    h.Attributes = {{"title", "x:y"}};
    // A text is written as its byte count, a colon and the bytes: a b.htm counts 7, so its blank
    // needs no quoting, and x:y counts 3, so the colon inside belongs to the value.
    EXPECT_EQ(EncodeHotSpot(h),
              "quorvel-hotspot 1\n"
              "kind p\n"
              "last-coord 5\n"
              "coords 5 -5 60 5 30 40\n"
              "url 7:a b.htm\n"
              "alt 1:A\n"
              "attribute 5:title 3:x:y\n");
}

// Texts up to the limit come whole; one byte more is refused, as the command
// line's JSON refuses it, rather than cut.
TEST(HotSpotTransferTest, TextsUpToTheLimitComeWholeAndLongerOnesAreRefused) {
    // Builds a whole encoding around a URL of the given size, with a count that matches the bytes.
    // So the refusal one byte above the limit comes from the limit and not from a wrong count.
    const auto withUrl = [](std::size_t size) {
        return "quorvel-hotspot 1\nkind r\nlast-coord -1\ncoords 0 0 1 1\nurl " + std::to_string(size) + ":" +
               std::string(size, 'u') + "\n";
    };
    const std::optional<HotSpot> h = DecodeHotSpot(withUrl(kMaxTextBytes));
    ASSERT_TRUE(h.has_value());
    EXPECT_EQ(h->URL, std::string(kMaxTextBytes, 'u'));
    EXPECT_FALSE(DecodeHotSpot(withUrl(kMaxTextBytes + 1)).has_value());
}

struct RefusedCase {
    const char* name;
    std::string bytes;
};

void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.name; }

// Ends before the coords line so that rows can spoil the coords alone. kGood builds on it and must
// stay below it, as constants of one file are set up in the order they stand.
const std::string kHead = "quorvel-hotspot 1\nkind r\nlast-coord -1\n";
const std::string kGood = kHead + "coords 1 2 3 4\nurl 5:a.htm\n";

std::vector<RefusedCase> RefusedCases() {
    // Four values have the indexes 0 to 3, so a last-coord of 4 is the first one too high, and -2
    // lies below the -1 for none. CutShort lacks just the final line end. The NUL is added as a
    // string of one byte, since a plain literal would end at it. The 65537 is kMaxTextBytes + 1
    // written out and must change with it, or those rows are refused for a wrong count instead of
    // for the limit.
    return {
        {"Empty", ""},
        {"PlainText", "<area shape=\"rect\" coords=\"1,2,3,4\" href=\"a.htm\">"},
        {"AnotherVersion", "quorvel-hotspot 2\nkind r\nlast-coord -1\ncoords 1 2 3 4\nurl 5:a.htm\n"},
        {"UnknownKind", "quorvel-hotspot 1\nkind x\nlast-coord -1\ncoords 1 2 3 4\nurl 5:a.htm\n"},
        {"ValueBeyond16Bits", kHead + "coords 1 2 3 32768\nurl 5:a.htm\n"},
        {"ValueNotANumber", kHead + "coords 1 2 3 four\nurl 5:a.htm\n"},
        {"ValueWithLeadingZero", kHead + "coords 1 2 3 04\nurl 5:a.htm\n"},
        {"ValueWithPlus", kHead + "coords 1 2 3 +4\nurl 5:a.htm\n"},
        {"LastCoordPastTheValues", "quorvel-hotspot 1\nkind p\nlast-coord 4\ncoords 1 2 3 4\nurl 0:\n"},
        {"LastCoordBelowNone", "quorvel-hotspot 1\nkind p\nlast-coord -2\ncoords 1 2 3 4\nurl 0:\n"},
        {"RectangleLastCoordBelowNone", "quorvel-hotspot 1\nkind r\nlast-coord -2\ncoords 10 20 110 80\nurl 5:a.htm\n"},
        {"CircleLastCoordPastTheValues", "quorvel-hotspot 1\nkind c\nlast-coord 4\ncoords 1 2 3 4\nurl 5:a.htm\n"},
        {"TextLongerThanTheRest", kHead + "coords 1 2 3 4\nurl 50:a.htm\n"},
        {"TextLengthNegative", kHead + "coords 1 2 3 4\nurl -1:a.htm\n"},
        {"TextLengthHuge", kHead + "coords 1 2 3 4\nurl 99999999999999999999:a\n"},
        {"CutShort", kGood.substr(0, kGood.size() - 1)},
        {"SomethingLeftOver", kGood + "x"},
        {"AltTwice", kGood + "alt 1:a\nalt 1:b\n"},
        {"AltAfterAttributes", kGood + "attribute 5:title 1:t\nalt 1:a\n"},
        {"AttributeThatIsTheHref", kGood + "attribute 4:HREF 5:b.htm\n"},
        {"AttributeThatIsTheAlt", kGood + "attribute 3:alt 1:a\n"},
        {"AttributeWithoutName", kGood + "attribute 0: 1:a\n"},
        {"AttributeWithoutValue", kGood + "attribute 5:title\n"},
        {"AttributeInUpperCase", kGood + "attribute 5:Title 1:t\n"},
        {"AttributeNameEndingInATag", kGood + "attribute 4:a>b 1:t\n"},
        {"RectangleWithoutValues", kHead + "coords\nurl 5:a.htm\n"},
        {"CircleOfThreeValues", "quorvel-hotspot 1\nkind c\nlast-coord -1\ncoords 1 2 3\nurl 5:a.htm\n"},
        {"RectangleOfFiveValues", kHead + "coords 1 2 3 4 5\nurl 5:a.htm\n"},
        {"NulInTheUrl", kHead + "coords 1 2 3 4\nurl 3:a" + std::string(1, '\0') + "b\n"},
        {"NulInTheAlt", kGood + "alt 1:" + std::string(1, '\0') + "\n"},
        {"AltBeyondTheLimit", kGood + "alt 65537:" + std::string(kMaxTextBytes + 1, 'a') + "\n"},
        {"AttributeBeyondTheLimit", kGood + "attribute 5:title 65537:" + std::string(kMaxTextBytes + 1, 't') + "\n"},
    };
}

class HotSpotRefusedTest : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(HotSpotRefusedTest, GivesNothing) { EXPECT_FALSE(DecodeHotSpot(GetParam().bytes).has_value()); }

INSTANTIATE_TEST_SUITE_P(Bytes, HotSpotRefusedTest, ::testing::ValuesIn(RefusedCases()),
                         [](const ::testing::TestParamInfo<RefusedCase>& info) { return std::string(info.param.name); });

// The counterpart of the refused rows: kGood with an alt and an attribute added does decode.
// Without it, a decoder that refuses everything would pass the whole suite above.
TEST(HotSpotTransferTest, TheGoodBytesOfTheRefusedCasesAreAHotSpot) {
    const std::optional<HotSpot> h = DecodeHotSpot(kGood + "alt 1:a\nattribute 5:title 1:t\n");
    ASSERT_TRUE(h.has_value());
    EXPECT_EQ(h->Alt, std::optional<std::string>("a"));
    EXPECT_EQ(h->Attributes, (std::vector<AreaAttribute>{{"title", "t"}}));
}

// Several HotSpots: each comes back whole, in its order.
TEST(HotSpotsTransferTest, SeveralComeBackWholeInTheirOrder) {
    std::vector<HotSpot> all;
    for (const RoundTripCase& c : RoundTripCases()) all.push_back(c.hotSpot);
    const std::optional<std::vector<HotSpot>> back = DecodeHotSpots(EncodeHotSpots(all));
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, all);
}

TEST(HotSpotsTransferTest, TheWritingOfSeveral) {
    const HotSpot a = Shape(HotSpotKind::Rectangle, {1, 2, 3, 4}, -1, "a");
    const HotSpot b = Shape(HotSpotKind::Circle, {5, 6, 7, 8}, -1, "");
    const std::string one = EncodeHotSpot(a);
    const std::string two = EncodeHotSpot(b);
    // The sizes are computed from the single encodings, so this pins only the wrapping. The line
    // end after each HotSpot's bytes is not part of its count.
    EXPECT_EQ(EncodeHotSpots({a, b}), "quorvel-hotspots 1\ncount 2\nhotspot " + std::to_string(one.size()) + ":" +
                                          one + "\nhotspot " + std::to_string(two.size()) + ":" + two + "\n");
}

std::vector<RefusedCase> RefusedSeveralCases() {
    const std::string one = EncodeHotSpot(Shape(HotSpotKind::Rectangle, {1, 2, 3, 4}, -1, "a"));
    const std::string item = "hotspot " + std::to_string(one.size()) + ":" + one + "\n";
    const std::string head = "quorvel-hotspots 1\n";
    std::string bad = one;
    // Swaps six bytes for six, so the byte count stays right and only the kind inside is wrong.
    // One bad HotSpot refuses the whole list, the good one before it included.
    bad.replace(bad.find("kind r"), 6, "kind x");
    // A single HotSpot's bytes are refused because their first line says quorvel-hotspot, not
    // quorvel-hotspots. A count of 0 is refused as well, instead of giving an empty list. In
    // CutShort the 8 is the length of the count line with its line end, so the cut takes away just
    // the last byte.
    return {
        {"Empty", ""},
        {"OneHotSpotsBytes", one},
        {"AnotherVersion", "quorvel-hotspots 2\ncount 1\n" + item},
        {"NoneCounted", head + "count 0\n"},
        {"CountAboveTheTable", head + "count 32768\n" + item},
        {"FewerThanCounted", head + "count 2\n" + item},
        {"MoreThanCounted", head + "count 1\n" + item + item},
        {"OneNotAHotSpot", head + "count 2\n" + item + "hotspot " + std::to_string(bad.size()) + ":" + bad + "\n"},
        {"CutShort", (head + "count 1\n" + item).substr(0, head.size() + 8 + item.size() - 1)},
        {"SomethingLeftOver", head + "count 1\n" + item + "x"},
    };
}

class HotSpotsRefusedTest : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(HotSpotsRefusedTest, GivesNothing) { EXPECT_FALSE(DecodeHotSpots(GetParam().bytes).has_value()); }

INSTANTIATE_TEST_SUITE_P(Bytes, HotSpotsRefusedTest, ::testing::ValuesIn(RefusedSeveralCases()),
                         [](const ::testing::TestParamInfo<RefusedCase>& info) { return std::string(info.param.name); });

// Shows that the head and the item of the refused rows are good in themselves. The same HotSpot
// twice is allowed.
TEST(HotSpotsTransferTest, TheGoodBytesOfTheRefusedCasesAreSeveral) {
    const std::string one = EncodeHotSpot(Shape(HotSpotKind::Rectangle, {1, 2, 3, 4}, -1, "a"));
    const std::string item = "hotspot " + std::to_string(one.size()) + ":" + one + "\n";
    const std::optional<std::vector<HotSpot>> back = DecodeHotSpots("quorvel-hotspots 1\ncount 2\n" + item + item);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->size(), 2u);
}

}  // namespace
}  // namespace quorvel
