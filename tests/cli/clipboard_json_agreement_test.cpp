// The clipboard of another editor window and the command line's JSON take the
// same HotSpots: each case is given both ways, and both take it or both
// refuse it.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "cli/map_json.h"
#include "mapfiles/hotspot_transfer.h"

namespace quorvel::cli {
namespace {

// One expected verdict serves both sides, so a row cannot describe an input that one side takes
// and the other refuses.
struct Case {
    const char* name;
    HotSpot hotSpot;
    std::string json;  // the same HotSpot as a member of "hotspots"
    bool taken;
};

// GoogleTest finds this by argument-dependent lookup and prints the name for a failed case, rather
// than the bytes of the struct.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

HotSpot Make(HotSpotKind kind, std::vector<std::int16_t> values, std::string url = "a.htm") {
    HotSpot h;
    h.Kind = kind;
    // For a polygon this is the index of the last value, so six values give 5; the other kinds get
    // -1. The size is read before the values are moved away, and subtracting in int makes an empty
    // polygon -1 too.
    h.LastCoord = static_cast<std::int16_t>(kind == HotSpotKind::Polygon ? static_cast<int>(values.size()) - 1 : -1);
    h.Coords = std::move(values);
    h.URL = std::move(url);
    return h;
}

// Takes its HotSpot by value, so the rectangle that several cases start from stays as it was.
HotSpot WithAlt(HotSpot h, std::string alt) {
    h.Alt = std::move(alt);
    return h;
}

HotSpot WithAttribute(HotSpot h, std::string name, std::string value) {
    h.Attributes.push_back({std::move(name), std::move(value)});
    return h;
}

// The extra text goes in just before the closing brace, so it must be empty or begin with a comma,
// as in ,"alt":"x".
std::string Rect(const std::string& more) { return R"({"kind":"rect","coords":[1,2,3,4],"url":"a.htm")" + more + "}"; }

// Each row spells out the same HotSpot twice, and a change to one form needs the same change in
// the other: for taken rows the test compares the two results. Strings holding a NUL are built
// with an explicit length, since building from the literal alone would stop at the NUL.
std::vector<Case> Cases() {
    // These two sit on either side of the limit: a text of exactly kMaxTextBytes is taken, one
    // byte more is refused.
    const std::string longest(kMaxTextBytes, 'x');
    const std::string tooLong(kMaxTextBytes + 1, 'x');
    const HotSpot rect = Make(HotSpotKind::Rectangle, {1, 2, 3, 4});
    return {
        {"Rectangle", rect, Rect(""), true},
        {"RectangleWithoutValues", Make(HotSpotKind::Rectangle, {}), R"({"kind":"rect","coords":[],"url":"a.htm"})",
         false},
        {"CircleOfThreeValues", Make(HotSpotKind::Circle, {1, 2, 3}), R"({"kind":"circle","coords":[1,2,3],"url":"a.htm"})",
         false},
        {"Polygon", Make(HotSpotKind::Polygon, {1, 2, 3, 4, 5, 6}),
         R"({"kind":"poly","coords":[1,2,3,4,5,6],"url":"a.htm"})", true},
        {"UrlWithLineBreaks", Make(HotSpotKind::Rectangle, {1, 2, 3, 4}, "a\r\nb"),
         R"({"kind":"rect","coords":[1,2,3,4],"url":"a\r\nb"})", true},
        {"LongestUrl", Make(HotSpotKind::Rectangle, {1, 2, 3, 4}, longest),
         R"({"kind":"rect","coords":[1,2,3,4],"url":")" + longest + "\"}", true},
        {"UrlTooLong", Make(HotSpotKind::Rectangle, {1, 2, 3, 4}, tooLong),
         R"({"kind":"rect","coords":[1,2,3,4],"url":")" + tooLong + "\"}", false},
        {"AltTooLong", WithAlt(rect, tooLong), Rect(R"(,"alt":")" + tooLong + "\""), false},
        {"AttributeTooLong", WithAttribute(rect, "title", tooLong), Rect(R"(,"attributes":{"title":")" + tooLong + "\"}"),
         false},
        {"NulInTheUrl", Make(HotSpotKind::Rectangle, {1, 2, 3, 4}, std::string("a\0b", 3)),
         R"({"kind":"rect","coords":[1,2,3,4],"url":"a\u0000b"})", false},
        {"NulInAnAttribute", WithAttribute(rect, "title", std::string(1, '\0')),
         Rect(R"(,"attributes":{"title":"\u0000"})"), false},
        {"OtherControlsInTheAlt", WithAlt(rect, "\x01\x1b"), Rect(R"(,"alt":"\u0001\u001b")"), true},
        {"AttributeInUpperCase", WithAttribute(rect, "Title", "t"), Rect(R"(,"attributes":{"Title":"t"})"), false},
        {"AttributeThatIsTheHref", WithAttribute(rect, "href", "t"), Rect(R"(,"attributes":{"href":"t"})"), false},
        {"AttributeThatIsTheAlt", WithAttribute(rect, "alt", "t"), Rect(R"(,"attributes":{"alt":"t"})"), false},
        {"AttributeNameWithABlank", WithAttribute(rect, "on click", "t"), Rect(R"(,"attributes":{"on click":"t"})"),
         false},
        {"AttributeWithoutName", WithAttribute(rect, "", "t"), Rect(R"(,"attributes":{"":"t"})"), false},
        {"KeptAttribute", WithAttribute(rect, "data-x", "1"), Rect(R"(,"attributes":{"data-x":"1"})"), true},
    };
}

class ClipboardJsonAgreementTest : public ::testing::TestWithParam<Case> {};

TEST_P(ClipboardJsonAgreementTest, BothTakeItOrBothRefuseIt) {
    const Case& c = GetParam();
    const MapFromJsonResult json = MapFromJson(R"({"hotspots":[)" + c.json + "]}");
    // The clipboard side makes a round trip, so even a HotSpot that must be refused is encoded
    // first, and the verdict is whether decoding gives a value.
    const std::optional<HotSpot> pasted = DecodeHotSpot(EncodeHotSpot(c.hotSpot));
    EXPECT_EQ(json.map.has_value(), c.taken) << json.error;
    EXPECT_EQ(pasted.has_value(), c.taken);
    // The expectations above do not stop the test, so both verdicts are reported; either result
    // may still be empty here and must be checked before it is used.
    if (json.map && pasted) {
        EXPECT_EQ(json.map->doc.HotSpots.at(0), *pasted);
    }
}

// The case name becomes part of the test's name, so it must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(HotSpots, ClipboardJsonAgreementTest, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quorvel::cli
