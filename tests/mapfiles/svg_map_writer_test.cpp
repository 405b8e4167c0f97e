// The scalable SVG map: its bytes, its escaping and its refusals.
#include "mapfiles/svg_map_writer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "mapfiles/writer_scratch.h"
#include "support/example_map.h"

namespace quorvel {
namespace {

using ::testing::HasSubstr;
using testing::ExampleMap;
using testing::kExampleImage;
using testing::ReadBytes;
using testing::ScratchFolder;
using testing::WriteBytes;

// The whole text is compared, so a change to attribute order, indentation or the CRLF line ends
// fails here. The picture size {320, 200} supplies both the viewBox and the rectangle of the
// default link.
TEST(SvgMapWriterTest, WorkedExampleByteForByte) {
    MapDocument doc = ExampleMap();
    doc.HotSpots[0].Alt = "Products";
    // An Alt set to an empty text still produces a title element, while the c.htm link, whose Alt
    // this test does not set, has none.
    doc.HotSpots[1].Alt = "";  // decorative: an empty title
    const SvgMapText svg = MakeSvgMap(doc, kExampleImage, {320, 200});
    ASSERT_EQ(svg.problem, "");
    // Default link first (at the bottom), then the back HotSpot up to the front one.
    EXPECT_EQ(svg.text,
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
              "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 320 200\" width=\"100%\">\r\n"
              " <image href=\"LOGO.GIF\" width=\"320\" height=\"200\"/>\r\n"
              " <a href=\"index.htm\" target=\"_top\">\r\n"
              "  <rect x=\"0\" y=\"0\" width=\"320\" height=\"200\" fill=\"transparent\"/>\r\n"
              " </a>\r\n"
              " <a href=\"c.htm\" target=\"_top\">\r\n"
              "  <polygon points=\"5,5 60,5 30,40\" fill-rule=\"evenodd\" fill=\"transparent\"/>\r\n"
              " </a>\r\n"
              " <a href=\"b.htm\" target=\"_top\">\r\n"
              "  <title></title>\r\n"
              "  <circle cx=\"200\" cy=\"150\" r=\"5\" fill=\"transparent\"/>\r\n"
              " </a>\r\n"
              " <a href=\"a.htm\" target=\"_top\">\r\n"
              "  <title>Products</title>\r\n"
              "  <rect x=\"10\" y=\"20\" width=\"100\" height=\"60\" fill=\"transparent\"/>\r\n"
              " </a>\r\n"
              "</svg>\r\n");
}

TEST(SvgMapWriterTest, NoDefaultUrlNoDefaultLinkAndCornersInEitherOrder) {
    MapDocument doc;
    // The corners are given right to left and bottom to top. The smaller value of each pair
    // becomes x or y and the difference becomes the size: x = -10, width = 50 - (-10) = 60, y =
    // 20, height = 40 - 20 = 20. The negative x is kept, not clipped to the picture.
    doc.AppendHotSpot(HotSpotKind::Rectangle, {50, 40, -10, 20}, -1);
    const SvgMapText svg = MakeSvgMap(doc, "C:\\PICS\\x.png", {64, 48});
    ASSERT_EQ(svg.problem, "");
    // The HotSpot's link follows the image directly, so no default link stands between them; a
    // HotSpot without a URL gets an empty href.
    EXPECT_THAT(svg.text, HasSubstr("<image href=\"x.png\" width=\"64\" height=\"48\"/>\r\n <a href=\"\""));
    EXPECT_THAT(svg.text, HasSubstr("<rect x=\"-10\" y=\"20\" width=\"60\" height=\"20\""));
    // A default link's rectangle would contain this text. The image's own height cannot match,
    // because "/>" follows it.
    EXPECT_THAT(svg.text, ::testing::Not(HasSubstr("height=\"48\" fill")));
}

TEST(SvgMapWriterTest, TextsAreEscapedForXml) {
    MapDocument doc;
    const std::string url = "a.htm?x=1&y=\"2\"<>";
    doc.AppendHotSpot(HotSpotKind::Rectangle, {1, 2, 3, 4}, -1, &url);
    doc.HotSpots[0].Alt = "Fish & <chips>";
    const SvgMapText svg = MakeSvgMap(doc, "/p/a&b.gif", {10, 10});
    ASSERT_EQ(svg.problem, "");
    // Each character is escaped once: escaping the result again would turn &lt; into &amp;lt;.
    EXPECT_THAT(svg.text, HasSubstr("href=\"a.htm?x=1&amp;y=&quot;2&quot;&lt;&gt;\""));
    EXPECT_THAT(svg.text, HasSubstr("<title>Fish &amp; &lt;chips&gt;</title>"));
    EXPECT_THAT(svg.text, HasSubstr("<image href=\"a&amp;b.gif\""));
}

// An XML parser turns a raw line break in an attribute value into a space, so only the reference
// &#10; brings it back unchanged.
TEST(SvgMapWriterTest, LineBreakInAUrlStaysOneCharacterReference) {
    MapDocument doc;
    const std::string url = "a\nb.htm";
    doc.AppendHotSpot(HotSpotKind::Rectangle, {1, 2, 3, 4}, -1, &url);
    const SvgMapText svg = MakeSvgMap(doc, "p.gif", {10, 10});
    EXPECT_THAT(svg.text, HasSubstr("href=\"a&#10;b.htm\""));
}

TEST(SvgMapWriterTest, TextsXmlCannotHoldAreRefusedByName) {
    MapDocument doc;
    const std::string bad = "a\x01.htm";
    // This valid HotSpot comes first so that the message must give the index of the faulty one,
    // counted from 0.
    doc.AppendHotSpot(HotSpotKind::Rectangle, {1, 2, 3, 4}, -1);
    doc.AppendHotSpot(HotSpotKind::Rectangle, {1, 2, 3, 4}, -1, &bad);
    EXPECT_EQ(MakeSvgMap(doc, "p.gif", {10, 10}).problem, "HotSpot 1's URL holds a control character, which SVG cannot carry");
    // This replaces the control character, leaving the byte 0xFF, which no UTF-8 text contains, as
    // the only fault.
    doc.HotSpots[1].URL = "\xff.htm";
    EXPECT_EQ(MakeSvgMap(doc, "p.gif", {10, 10}).problem, "HotSpot 1's URL is not valid UTF-8");
    EXPECT_EQ(MakeSvgMap(MapDocument{}, "file not found", {0, 0}).problem, "no picture is open to lay the map over");
}

TEST(SvgMapWriterTest, WritesTheFileAndLeavesItAloneOnRefusal) {
    ScratchFolder folder;
    const std::string path = (folder / "m.svg").string();
    MapDocument doc = ExampleMap();
    ASSERT_TRUE(WriteSvgMapFile(doc, path, kExampleImage, {320, 200}).ok);
    EXPECT_EQ(ReadBytes(path), MakeSvgMap(doc, kExampleImage, {320, 200}).text);
    // The known old content would reveal a refused save that had already emptied or overwritten
    // the file.
    WriteBytes(path, "old");
    doc.DefaultURL = "\x02";
    const FileResult refused = WriteSvgMapFile(doc, path, kExampleImage, {320, 200});
    EXPECT_FALSE(refused.ok);
    EXPECT_EQ(refused.message, "Cannot write \"" + path + "\": the Default URL holds a control character, which SVG cannot carry");
    EXPECT_EQ(ReadBytes(path), "old");
}

}  // namespace
}  // namespace quorvel
