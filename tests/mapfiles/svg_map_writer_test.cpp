// The scalable SVG map: its bytes, its escaping and its refusals.
#include "mapfiles/svg_map_writer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QXmlStreamReader>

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

TEST(SvgMapWriterTest, WorkedExampleByteForByte) {
    MapModel doc = ExampleMap();
    doc.HotSpots[0].Alt = "Products";
    // An empty Alt still writes a title element, while the third HotSpot (c.htm), whose Alt this
    // test leaves alone, gets none. Unset and empty are therefore different cases.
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
    MapModel doc;
    // The corners come in the wrong order on both axes, so the smaller values become x and y: x =
    // -10, y = 20, width = 50 - (-10) = 60, height = 40 - 20 = 20. The negative x is kept, not
    // clipped to the picture. No URL is passed, which gives an empty href.
    doc.AppendHotSpot(HotSpotKind::Rectangle, {50, 40, -10, 20}, -1);
    const SvgMapText svg = MakeSvgMap(doc, "C:\\PICS\\x.png", {64, 48});
    ASSERT_EQ(svg.problem, "");
    EXPECT_THAT(svg.text, HasSubstr("<image href=\"x.png\" width=\"64\" height=\"48\"/>\r\n <a href=\"\""));
    EXPECT_THAT(svg.text, HasSubstr("<rect x=\"-10\" y=\"20\" width=\"60\" height=\"20\""));
    // The default link's rectangle would span the picture and put its fill right after
    // height="48". The image element ends with "/>" there instead, so this text can only come from
    // a default link.
    EXPECT_THAT(svg.text, ::testing::Not(HasSubstr("height=\"48\" fill")));
}

TEST(SvgMapWriterTest, TextsAreEscapedForXml) {
    MapModel doc;
    // Holds the four characters &, ", < and >. The quote matters most in an attribute, where a
    // bare one would end the href early.
    const std::string url = "a.htm?x=1&y=\"2\"<>";
    doc.AppendHotSpot(HotSpotKind::Rectangle, {1, 2, 3, 4}, -1, &url);
    doc.HotSpots[0].Alt = "Fish & <chips>";
    const SvgMapText svg = MakeSvgMap(doc, "/p/a&b.gif", {10, 10});
    ASSERT_EQ(svg.problem, "");
    EXPECT_THAT(svg.text, HasSubstr("href=\"a.htm?x=1&amp;y=&quot;2&quot;&lt;&gt;\""));
    EXPECT_THAT(svg.text, HasSubstr("<title>Fish &amp; &lt;chips&gt;</title>"));
    EXPECT_THAT(svg.text, HasSubstr("<image href=\"a&amp;b.gif\""));
}

TEST(SvgMapWriterTest, LineBreakInAUrlStaysOneCharacterReference) {
    MapModel doc;
    // An XML reader turns a raw line break inside an attribute into a space, so only the reference
    // &#10; brings the same URL back.
    const std::string url = "a\nb.htm";
    doc.AppendHotSpot(HotSpotKind::Rectangle, {1, 2, 3, 4}, -1, &url);
    const SvgMapText svg = MakeSvgMap(doc, "p.gif", {10, 10});
    EXPECT_THAT(svg.text, HasSubstr("href=\"a&#10;b.htm\""));
}

TEST(SvgMapWriterTest, TextsXmlCannotHoldAreRefusedByName) {
    MapModel doc;
    const std::string bad = "a\x01.htm";
    // A valid HotSpot goes first, so that the "HotSpot 1" in the messages proves the number is the
    // zero-based index of the faulty one.
    doc.AppendHotSpot(HotSpotKind::Rectangle, {1, 2, 3, 4}, -1);
    doc.AppendHotSpot(HotSpotKind::Rectangle, {1, 2, 3, 4}, -1, &bad);
    EXPECT_EQ(MakeSvgMap(doc, "p.gif", {10, 10}).problem, "HotSpot 1's URL holds a control character, which SVG cannot carry");
    // The byte 0xFF occurs nowhere in valid UTF-8, so this reaches the encoding refusal and not
    // the one for control characters.
    doc.HotSpots[1].URL = "\xff.htm";
    EXPECT_EQ(MakeSvgMap(doc, "p.gif", {10, 10}).problem, "HotSpot 1's URL is not valid UTF-8");
    EXPECT_EQ(MakeSvgMap(MapModel{}, "file not found", {0, 0}).problem, "no picture is open to lay the map over");
}

TEST(SvgMapWriterTest, WritesTheFileAndLeavesItAloneOnRefusal) {
    ScratchFolder folder;
    const std::string path = (folder / "m.svg").string();
    MapModel doc = ExampleMap();
    ASSERT_TRUE(WriteSvgMapFile(doc, path, kExampleImage, {320, 200}).ok);
    // The file must hold exactly the text MakeSvgMap returns, CR LF line ends included.
    EXPECT_EQ(ReadBytes(path), MakeSvgMap(doc, kExampleImage, {320, 200}).text);
    // The earlier save left a good map here. Replacing it with other bytes lets the last check
    // tell an untouched file from one written again.
    WriteBytes(path, "old");
    doc.DefaultURL = "\x02";
    const FileResult refused = WriteSvgMapFile(doc, path, kExampleImage, {320, 200});
    EXPECT_FALSE(refused.ok);
    EXPECT_EQ(refused.message, "Cannot write \"" + path + "\": the Default URL holds a control character, which SVG cannot carry");
    EXPECT_EQ(ReadBytes(path), "old");
}

// What an XML reader (Qt's, as a browser's) gives back for the title and the
// link of the only HotSpot.
struct ReadBack {
    std::string href;
    std::string title;
    std::string image;
};

// Walks the start tags and keeps the last value seen for each field, so href and title are
// meaningful only for a map with a single link. The values come back with XML escapes resolved but
// percent-encoding still in place.
ReadBack ReadSvgBack(const std::string& text) {
    QXmlStreamReader xml(QByteArray::fromStdString(text));
    ReadBack back;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        if (xml.name() == QLatin1String("a")) back.href = xml.attributes().value("href").toString().toStdString();
        if (xml.name() == QLatin1String("image")) back.image = xml.attributes().value("href").toString().toStdString();
        if (xml.name() == QLatin1String("title")) back.title = xml.readElementText().toStdString();
    }
    // The loop also ends at the first parse error, so this check separates a complete document
    // from a broken one. It is an EXPECT because a fatal ASSERT cannot be used in a function that
    // returns a value.
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return back;
}

TEST(SvgMapWriterTest, CarriageReturnsInTextsReadBackAsThemselves) {
    // XML readers turn a raw CR LF or a lone CR into LF before the text is seen, so each of these
    // comes back whole only if its carriage returns are written as character references.
    for (const std::string text : {"a\r\nb", "a\rb", "\r", "a\nb\r\n\r\n", "plain"}) {
        MapModel doc;
        doc.AppendHotSpot(HotSpotKind::Rectangle, {1, 2, 3, 4}, -1, &text);
        doc.HotSpots[0].Alt = text;
        const SvgMapText svg = MakeSvgMap(doc, "p.gif", {10, 10});
        ASSERT_EQ(svg.problem, "");
        const ReadBack back = ReadSvgBack(svg.text);
        EXPECT_EQ(back.href, text);
        EXPECT_EQ(back.title, text);
    }
    // Plain titles keep their bytes.
    MapModel doc = ExampleMap();
    doc.HotSpots[0].Alt = "Products";
    EXPECT_THAT(MakeSvgMap(doc, "p.gif", {10, 10}).text, HasSubstr("<title>Products</title>"));
}

// The picture's name as the URL a browser asks for: percent-encoded where it
// would otherwise ask for another file, also when its bytes are not UTF-8.
TEST(SvgMapWriterTest, ThePicturesNameIsItsUrl) {
    struct Case {
        std::string imageName;
        std::string href;
    };
    // A bare # would start a fragment, ? a query and % an escape, so these are encoded. The lone
    // byte 0xE9 is not UTF-8 and becomes %E9, while the valid pair C3 A9 stays as it is.
    const std::vector<Case> cases{
        {"/pics/LOGO.GIF", "LOGO.GIF"},
        {"/pics/a b#c?d.png", "a%20b%23c%3Fd.png"},
        {"/pics/caf\xe9.png", "caf%E9.png"},
        {"/pics/caf\xc3\xa9.png", "caf\xc3\xa9.png"},
        {"/pics/100%.png", "100%25.png"},
    };
    for (const Case& c : cases) {
        MapModel doc = ExampleMap();
        const SvgMapText svg = MakeSvgMap(doc, c.imageName, {10, 10});
        ASSERT_EQ(svg.problem, "") << c.imageName;
        // ExampleMap has several links, but only one image element, so the image field is reliable
        // here.
        EXPECT_EQ(ReadSvgBack(svg.text).image, c.href) << c.imageName;
    }
}

// A link of the SVG map opens in the page that embeds it; a script URL would
// run there, so the map is refused, naming the HotSpot.
TEST(SvgMapWriterTest, ScriptUrlsAreRefusedByName) {
    // Browsers ignore letter case in a scheme, strip leading spaces and drop tabs inside a URL, so
    // the disguised spellings would run too. The vbscript case gets the same message, which names
    // javascript.
    for (const std::string url : {"javascript:alert(1)", "JavaScript:void(0)", " java\tscript:x", "vbscript:x"}) {
        MapModel doc;
        doc.AppendHotSpot(HotSpotKind::Rectangle, {1, 2, 3, 4}, -1);
        doc.AppendHotSpot(HotSpotKind::Rectangle, {1, 2, 3, 4}, -1, &url);
        EXPECT_EQ(MakeSvgMap(doc, "p.gif", {10, 10}).problem,
                  "HotSpot 1's URL is a script URL (javascript:), which the SVG map would run in the page that embeds it")
            << url;
        // With the HotSpot's URL made harmless, the refusal that follows can come only from the
        // Default URL.
        doc.HotSpots[1].URL = "a.htm";
        doc.DefaultURL = url;
        EXPECT_EQ(MakeSvgMap(doc, "p.gif", {10, 10}).problem,
                  "the Default URL is a script URL (javascript:), which the SVG map would run in the page that embeds it")
            << url;
    }
    MapModel doc;
    // Begins with the same letters but has no colon after them, so it is an ordinary page name and
    // must be accepted.
    const std::string page = "javascript.htm";
    doc.AppendHotSpot(HotSpotKind::Rectangle, {1, 2, 3, 4}, -1, &page);
    EXPECT_EQ(MakeSvgMap(doc, "p.gif", {10, 10}).problem, "");
}

}  // namespace
}  // namespace quorvel
