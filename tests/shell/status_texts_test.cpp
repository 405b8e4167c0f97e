// The status bar's texts: the zoom of every step, the cursor and the
// selected HotSpot's geometry of each kind.
#include <gtest/gtest.h>

#include "editing/tool_test_support.h"
#include "shell/status_texts.h"

namespace quorvel {
namespace {

using testing::MakeCircle;
using testing::MakePolygon;
using testing::MakeRect;

TEST(StatusTexts, ZoomOfEveryStep) {
    // Indexed by zoom step, so the order matters: a step added in the middle needs its text at the
    // same place here. The loop runs to kZoomStepCount, not to the end of these 14 texts.
    const char* expected[] = {"12.5%", "25%",  "33.3%", "50%",  "66.7%", "100%",  "150%",
                              "200%",  "300%", "400%",  "600%", "800%",  "1200%", "1600%"};
    for (int step = 0; step < kZoomStepCount; ++step)
        EXPECT_EQ(ZoomText(ViewTransform(step)), expected[step]) << step;
}

TEST(StatusTexts, CursorPosition) {
    EXPECT_EQ(CursorText(312, 48), "x 312, y 48");
    // A position left of the picture keeps its minus sign rather than being clamped to 0.
    EXPECT_EQ(CursorText(-3, 0), "x -3, y 0");
}

TEST(StatusTexts, SelectionGeometryOfEachKindAndNoneWithoutASelection) {
    MapModel doc;
    EXPECT_EQ(SelectionText(doc), "");
    doc.AppendHotSpot(MakeRect(50, 40, 10, 20));
    doc.AppendHotSpot(MakeCircle(120, 90, 150, 90));
    doc.AppendHotSpot(MakePolygon({{20, 60}, {90, 70}, {60, 140}, {30, 120}}));
    doc.AppendHotSpot(MakePolygon({{7, 8}}));
    // The rectangle's corners stay in the order given, unsorted. The circle's radius is the
    // distance from 120,90 to 150,90, which is 30. The polygon shows its bounding box: 90,140
    // joins the largest x and the largest y and is none of its points.
    const char* expected[] = {"Rectangle 50,40 - 10,20", "Circle 120,90 radius 30",
                              "Polygon of 4 points 20,60 - 90,140", "Polygon of 1 point 7,8 - 7,8"};
    for (int i = 0; i < 4; ++i) {
        doc.SelectedHotSpot = static_cast<std::uint16_t>(i);
        EXPECT_EQ(SelectionText(doc), expected[i]) << i;
    }
    // The four HotSpots are still in the map, so the empty text comes from the selection alone.
    doc.SelectedHotSpot = kNoSelection;
    EXPECT_EQ(SelectionText(doc), "");
}

// Only a map in a page has an encoding to name.
TEST(StatusTexts, ThePagesEncodingForAMapInAPage) {
    MapModel doc;
    doc.MapType = MapType::HTML;
    EXPECT_EQ(PageEncodingText(doc), "");
    doc.PageEncoding = "Shift_JIS";
    EXPECT_EQ(PageEncodingText(doc), "Page in Shift_JIS");
    // PageEncoding is still set here, so the map type alone suppresses the text.
    doc.MapType = MapType::NCSA;
    EXPECT_EQ(PageEncodingText(doc), "");
}

}  // namespace
}  // namespace quorvel
