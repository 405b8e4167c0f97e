// Pages in every encoding, read as a browser reads them and saved back in
// their own encoding: the list of maps, the decoded URL, alt and title texts,
// an unchanged save that leaves the page byte for byte, an edited area that
// changes the bytes of its tag only, a character the encoding cannot hold
// written as a character reference, and a new map that leaves the rest alone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mapfiles/map_detection.h"
#include "mapfiles/map_reader.h"
#include "mapfiles/map_writer.h"
#include "mapfiles/reader_scratch.h"
#include "support/byte_files.h"
#include "support/encoded_pages.h"

namespace quorvel {
namespace testing {
void PrintTo(const EncodedPage& page, std::ostream* os) { *os << page.id; }
}  // namespace testing

namespace {

using testing::EncodedPage;
using testing::ReaderScratch;

const std::string kEmoji = "\xF0\x9F\x98\x80";  // U+1F600, in no legacy encoding

std::string TitleOf(const HotSpot& h) {
    for (const AreaAttribute& a : h.Attributes) {
        if (a.Name == "title") return a.Value;
    }
    return "(none)";
}

class PageEncodings : public ::testing::TestWithParam<EncodedPage> {
protected:
    std::string WritePage() { return scratch.Write("page.htm", GetParam().bytes); }

    MapModel Read(const std::string& path, const std::string& map = "nav") {
        MapModel doc;
        const ReadResult read = ReadMapFile(doc, path, 'h', map);
        EXPECT_TRUE(read.ok()) << read.message;
        EXPECT_TRUE(read.mapFound);
        EXPECT_EQ(read.encoding, GetParam().encoding);
        return doc;
    }

    ReaderScratch scratch;
};

TEST_P(PageEncodings, ListsAndReadsTheTextsABrowserDecodes) {
    const EncodedPage& c = GetParam();
    const std::string path = WritePage();
    EXPECT_EQ(DetectMapType(path), MapType::HTML);
    EXPECT_EQ(ListHtmlMaps(path), std::vector<std::string>{"nav"});
    const MapModel doc = Read(path);
    ASSERT_EQ(doc.HotSpots.size(), 2u);
    EXPECT_EQ(doc.HotSpots[0].URL, c.url0);
    EXPECT_EQ(doc.HotSpots[0].Alt, c.alt0);
    EXPECT_EQ(TitleOf(doc.HotSpots[0]), c.title0);
    EXPECT_EQ(doc.HotSpots[1].URL, "b.htm");
    EXPECT_EQ(doc.HotSpots[1].Alt, c.alt1);
    EXPECT_EQ(doc.HotSpots[1].Coords, (std::vector<std::int16_t>{150, 110, 175, 110}));
}

TEST_P(PageEncodings, AnUnchangedSaveLeavesThePageByteForByte) {
    const std::string path = WritePage();
    const MapModel doc = Read(path);
    const FileResult saved = InsertMapIntoHtml(doc, path, "nav", "picture.bmp");
    ASSERT_TRUE(saved.ok) << saved.message;
    EXPECT_EQ(testing::ReadBytes(path), GetParam().bytes);
}

// The new coordinates and the new alt text go into the first area's tag, and
// only its bytes change; the texts it keeps are written back in the page's
// encoding, the emoji as a reference where the encoding has none.
TEST_P(PageEncodings, AnEditedAreaChangesOnlyTheBytesOfItsTag) {
    const EncodedPage& c = GetParam();
    const std::string path = WritePage();
    MapModel doc = Read(path);
    doc.HotSpots[0].Coords = {12, 22, 100, 70};
    doc.HotSpots[0].Alt = "x" + kEmoji;
    ASSERT_TRUE(InsertMapIntoHtml(doc, path, "nav", "picture.bmp").ok);

    const std::string after = testing::ReadBytes(path);
    ASSERT_GE(after.size(), c.bytes.size() - (c.tag0End - c.tag0Begin));
    const std::size_t tailLength = c.bytes.size() - c.tag0End;
    EXPECT_EQ(after.substr(0, c.tag0Begin), c.bytes.substr(0, c.tag0Begin));
    EXPECT_EQ(after.substr(after.size() - tailLength), c.bytes.substr(c.tag0End));
    const std::string newTag = after.substr(c.tag0Begin, after.size() - tailLength - c.tag0Begin);
    EXPECT_NE(newTag.find(c.newAltBytes), std::string::npos) << "the alt text is not written as expected";

    const MapModel again = Read(path);
    EXPECT_EQ(again.HotSpots, doc.HotSpots);
}

TEST_P(PageEncodings, ANewMapLeavesThePageAsItWasElsewhere) {
    const EncodedPage& c = GetParam();
    const std::string path = WritePage();
    const MapModel before = Read(path);
    MapModel added;
    HotSpot h;
    h.Coords = {1, 2, 30, 40};
    h.URL = c.url0;
    h.Alt = c.alt0 + kEmoji;
    added.AppendHotSpot(h);
    ASSERT_TRUE(InsertMapIntoHtml(added, path, "added", "picture.bmp").ok);

    EXPECT_EQ(ListHtmlMaps(path), (std::vector<std::string>{"added", "nav"}));
    EXPECT_EQ(Read(path).HotSpots, before.HotSpots);
    const MapModel read = Read(path, "added");
    ASSERT_EQ(read.HotSpots.size(), 1u);
    EXPECT_EQ(read.HotSpots[0].URL, c.url0);
    EXPECT_EQ(read.HotSpots[0].Alt, c.alt0 + kEmoji);
    // Inserted, not replaced: the page's bytes are all there, in order.
    const std::string after = testing::ReadBytes(path);
    std::size_t at = 0;
    std::size_t matched = 0;
    while (matched < c.bytes.size() && at < after.size()) {
        if (after[at++] == c.bytes[matched]) ++matched;
    }
    EXPECT_EQ(matched, c.bytes.size());
}

INSTANTIATE_TEST_SUITE_P(Families, PageEncodings, ::testing::ValuesIn(testing::EncodedPages()),
                         [](const ::testing::TestParamInfo<EncodedPage>& info) { return std::string(info.param.id); });

// A page that names an encoding Quorvel does not know is neither read nor
// written; the message names the label.
TEST(PageEncodingRefusal, AnUnknownLabelIsRefusedByName) {
    ReaderScratch scratch;
    for (const std::string label : {"x-klingon", "iso-2022-kr", "iso-8859-16"}) {
        const std::string page = "<html><head><meta charset=\"" + label +
                                 "\"></head><body><map name=\"m\"><area coords=\"1,2,3,4\" href=\"a\"></map>";
        const std::string path = scratch.Write("p.htm", page);
        MapModel doc;
        const ReadResult read = ReadMapFile(doc, path, 'h', "m");
        EXPECT_FALSE(read.ok()) << label;
        EXPECT_NE(read.message.find("\"" + label + "\""), std::string::npos) << read.message;
        const PageMapList list = ReadPageMapList(path);
        ASSERT_TRUE(list.problem.has_value()) << label;
        EXPECT_NE(list.problem->find("\"" + label + "\""), std::string::npos) << *list.problem;

        MapModel edited;
        edited.DefaultURL = "x.htm";
        const FileResult saved = InsertMapIntoHtml(edited, path, "m", "p.gif");
        EXPECT_FALSE(saved.ok);
        EXPECT_NE(saved.message.find("\"" + label + "\""), std::string::npos) << saved.message;
        EXPECT_EQ(testing::ReadBytes(path), page);
    }
}

// A save that would change the encoding browsers read the page in is refused:
// here a new map would push the declaration past the first 1024 bytes.
TEST(PageEncodingRefusal, ASaveThatWouldMoveTheDeclarationOutOfReachIsRefused) {
    ReaderScratch scratch;
    const std::string page =
        "<html><!--" + std::string(900, 'x') + "--><body><meta charset=\"koi8-r\"><p>\xF6\xC5\xCC\xD4\xD9\xCA</p>";
    const std::string path = scratch.Write("p.htm", page);
    MapModel doc;
    HotSpot h;
    h.Coords = {1, 2, 3, 4};
    h.URL = "a.htm";
    doc.AppendHotSpot(h);
    const FileResult saved = InsertMapIntoHtml(doc, path, "m", "picture-with-a-long-name.gif");
    EXPECT_FALSE(saved.ok);
    EXPECT_NE(saved.message.find("browsers would read the saved page as windows-1252 instead of KOI8-R"), std::string::npos)
        << saved.message;
    EXPECT_EQ(testing::ReadBytes(path), page);
}

// A URL read from a Latin-1 map file is no UTF-8: a page gets the characters
// the URL fields show for it, in the page's encoding.
TEST(PageEncodingRefusal, ALatin1UrlGoesIntoAPageAsTheEditorShowsIt) {
    ReaderScratch scratch;
    MapModel doc;
    HotSpot h;
    h.Coords = {1, 2, 3, 4};
    h.URL = "men\xFC.htm";
    doc.AppendHotSpot(h);
    const std::string utf8 = scratch.Write("u.htm", "<meta charset=\"utf-8\"><body>\n");
    ASSERT_TRUE(InsertMapIntoHtml(doc, utf8, "m", "p.gif").ok);
    EXPECT_NE(testing::ReadBytes(utf8).find("href=\"men\xC3\xBC.htm\""), std::string::npos);
    const std::string latin = scratch.Write("l.htm", "<meta charset=\"latin1\"><body>\n");
    ASSERT_TRUE(InsertMapIntoHtml(doc, latin, "m", "p.gif").ok);
    EXPECT_NE(testing::ReadBytes(latin).find("href=\"men\xFC.htm\""), std::string::npos);
}

// Server map files keep their bytes, whatever they hold: Apache reads them as
// bytes, so a URL in Latin-1 is written as it was read.
TEST(PageEncodingRefusal, ServerMapFilesKeepTheirBytes) {
    ReaderScratch scratch;
    const std::string map = "rect men\xFC.htm 1,2 3,4 \r\n";  // as the writer writes it
    const std::string path = scratch.Write("m.map", map);
    EXPECT_EQ(DetectMapType(path), MapType::NCSA);
    MapModel doc;
    ASSERT_TRUE(ReadMapFile(doc, path, 'n', "").ok());
    ASSERT_TRUE(WriteMapFile(doc, path, MapType::NCSA, "", "").ok);
    EXPECT_EQ(testing::ReadBytes(path), map);
}

}  // namespace
}  // namespace quorvel
