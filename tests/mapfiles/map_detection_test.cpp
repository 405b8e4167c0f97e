// The map type of a file from its content, and the list of a page's maps.
#include "mapfiles/map_detection.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <cctype>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "storage/file_bytes.h"
#include "mapfiles/map_reader.h"
#include "mapfiles/reader_scratch.h"
#include "mapfiles/text_search.h"

namespace quorvel {
namespace {

using testing::ReaderScratch;

// Whether the first line that starts with a shape keyword is an NCSA line: its
// second field is no CERN point.
bool FirstShapeLineIsNcsa(const std::string& bytes) {
    std::istringstream in(bytes);
    std::string keyword;
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string second;
        if (!(fields >> keyword)) continue;
        // The step over unsigned char is needed because std::tolower is undefined for negative
        // values, which bytes from 128 are where char is signed.
        for (char& c : keyword) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        // The keyword must be the whole first field: in the line # rect it is the #, so a
        // commented line does not decide.
        if (keyword != "rect" && keyword != "circle" && keyword != "poly" && keyword != "rectangle" &&
            keyword != "polygon") {
            continue;
        }
        // The first shape line decides alone. In rect a(1).htm 1,2 3,4 the second field starts
        // with a, so the line is NCSA; in circle (1,2) 3 (a).htm it starts with a bracket, so it
        // is CERN. A keyword with nothing after it counts as NCSA.
        return !(fields >> second) || second[0] != '(';
    }
    return false;
}

// The detection as nine separate searches from the start of the file; brackets
// make a file CERN unless its first shape line is an NCSA line.
MapType DetectBySearches(const std::string& bytes) {
    // Tags are searched first, so a page wins over brackets in its text. The entries left open at
    // the end take longer names too: H also finds h1, hr and head, and P finds pre and param. BR
    // is closed, so a br with a slash is not found.
    for (const char* tag : {"<HTML>", "<TOPIC>", "<H", "<IMG", "<MAP", "<BR>", "<P"}) {
        if (FindTextInBuffer(bytes, tag, 0).Found()) return MapType::HTML;
    }
    const TextMatch open = FindTextInBuffer(bytes, "(", 0);
    // The closing bracket is searched from the opening one on, so a ) b ( c has no pair and stays
    // NCSA.
    if (open.Found() && FindTextInBuffer(bytes, ")", open.first).Found()) {
        return FirstShapeLineIsNcsa(bytes) ? MapType::NCSA : MapType::CERN;
    }
    return MapType::NCSA;
}

struct DetectCase {
    const char* what;
    std::string bytes;
    MapType type;
};

const DetectCase kDetectCases[] = {
    {"<html>", "x <html> y", MapType::HTML},
    {"<HTML>", "<HTML>", MapType::HTML},
    {"< html>", "< html>", MapType::HTML},
    {"< HTML >", "< HTML >", MapType::HTML},
    {"<html lang>", "<html lang=\"en\">", MapType::HTML},
    {"<p>", "text <p> text", MapType::HTML},
    {"<h1>", "<h1>", MapType::HTML},
    {"<hr>", "<hr>", MapType::HTML},
    {"<head>", "<head>", MapType::HTML},
    {"<pre>", "<pre>", MapType::HTML},
    {"<param>", "<param>", MapType::HTML},
    {"<img", "<img src=x>", MapType::HTML},
    {"<map", "<map name=\"m\">", MapType::HTML},
    {"<br>", "line<br>", MapType::HTML},
    {"<topic>", "<topic>", MapType::HTML},
    {"<b> alone is no tag of a page", "<b>bold</b>", MapType::NCSA},
    {"<br/> is not <br>", "<br/>", MapType::NCSA},
    {"tab after < is not skipped", "<\thtml>", MapType::NCSA},
    {"HTML tag wins over brackets", "rect (1,2) (3,4) a <P>", MapType::HTML},
    {"CERN by its brackets", "rect (10,20) (110,80) a.htm", MapType::CERN},
    {"NCSA URL with brackets", "rect a(1).htm 1,2 3,4", MapType::NCSA},
    {"NCSA javascript:void(0)", "default x.htm\r\n RECT\tjavascript:void(0) 1,2 3,4\r\n", MapType::NCSA},
    {"CERN after a comment with an NCSA-looking line", "# rect\r\ncircle (1,2) 3 (a).htm\r\nrect a(1) 1,2 3,4",
     MapType::CERN},
    {"brackets outside any shape line", "default a(1).htm", MapType::CERN},
    {"closing bracket only before the first opening", "a ) b ( c", MapType::NCSA},
    {"closing bracket after the first opening far away", "( " + std::string(1000, 'x') + " )", MapType::CERN},
    {"NCSA", "rect a.htm 10,20 110,80 \r\ndefault index.htm\r\n", MapType::NCSA},
    {"empty file", "", MapType::NCSA},
    {"a lone <", "a <", MapType::NCSA},
    {"< at the end among spaces", "(a) <   ", MapType::CERN},
};

class DetectTable : public ::testing::TestWithParam<DetectCase> {};

TEST_P(DetectTable, GivesTheTypeOfTheContent) {
    const DetectCase& c = GetParam();
    // Checks the plain searches against the table first: the random tests below use them as the
    // expected answer, so they have to be right themselves.
    ASSERT_EQ(DetectBySearches(c.bytes), c.type) << c.what << " (the nine searches)";
    ReaderScratch scratch;
    EXPECT_EQ(DetectMapType(scratch.Write("file.map", c.bytes)), c.type) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Detection, DetectTable, ::testing::ValuesIn(kDetectCases));

// The one reading of the file gives what the nine searches give, also when the
// tags and brackets stand across the block edges.
TEST(DetectMapType, SameAsTheNineSearchesOnRandomTexts) {
    // A fixed seed gives the same texts on each run, so a failure can be repeated. Lengths go from
    // 0 to 11, and both < and the blank stand twice in the alphabet, so that tags with blanks
    // after the < turn up more often.
    std::mt19937 rng(7);
    const std::string alphabet = "<<  ()hHtTmMlL>pP\r\n";
    ReaderScratch scratch;
    for (int round = 0; round < 2000; ++round) {
        std::string bytes(rng() % 12, ' ');
        for (char& c : bytes) c = alphabet[rng() % alphabet.size()];
        EXPECT_EQ(DetectMapType(scratch.Write("r.txt", bytes)), DetectBySearches(bytes)) << "'" << bytes << "'";
    }
}

// Longer texts, where the scan takes its vector steps: few tags, many other
// "<", and brackets in any order.
TEST(DetectMapType, SameAsTheNineSearchesOnLongerTexts) {
    std::mt19937 rng(11);
    // The closed BR, TOPIC and the h after < and a blank are the only pieces that make a page. The
    // others come close, such as <imx, and must be passed over. A text without any of the three is
    // left to its brackets.
    const std::vector<std::string> pieces = {"<a>", "<b>", "< i", "</p>", "<", " ", "x", "((", ")", "yy",
                                             "<br/>", "<BR>", "< h", "<t", "<TOPIC>", "\r\n", "<m", "<imx"};
    ReaderScratch scratch;
    for (int round = 0; round < 1000; ++round) {
        std::string bytes;
        const std::size_t count = rng() % 80;
        for (std::size_t i = 0; i < count; ++i) bytes += pieces[rng() % pieces.size()];
        EXPECT_EQ(DetectMapType(scratch.Write("r.txt", bytes)), DetectBySearches(bytes)) << "'" << bytes << "'";
    }
}

TEST(DetectMapType, TagsAndBracketsAcrossTheBlockEdge) {
    ReaderScratch scratch;
    // With blocks of kScanBlockBytes from the start of the file, the < of the first two files is
    // the last byte but one of the first block. Its blanks run on into what follows, and the
    // letter after them still decides: p makes a page, b does not. In the third file the ( is the
    // last byte of the first block and the ) the first byte of the third.
    const std::string filler(kScanBlockBytes - 2, 'x');
    EXPECT_EQ(DetectMapType(scratch.Write("a", filler + "< " + std::string(9000, ' ') + "p")), MapType::HTML);
    EXPECT_EQ(DetectMapType(scratch.Write("b", filler + "<" + std::string(9000, ' ') + "b>")), MapType::NCSA);
    EXPECT_EQ(DetectMapType(scratch.Write("c", filler + "x(" + std::string(kScanBlockBytes, 'y') + ")")),
              MapType::CERN);
    // The ) is the very first byte and the ( the first of the second block, so a closing bracket
    // remembered from an earlier block must not make a pair.
    EXPECT_EQ(DetectMapType(scratch.Write("d", ")" + filler + "x(" + std::string(kScanBlockBytes, 'y'))),
              MapType::NCSA);
}

// Only a type is returned, so a failure to open looks like an NCSA file here; ReadMapFile is what
// reports it, as CannotOpen.
TEST(DetectMapType, FileThatCannotBeOpenedIsNcsa) {
    ReaderScratch scratch;
    EXPECT_EQ(DetectMapType((scratch.Folder() / "missing.htm").string()), MapType::NCSA);
    EXPECT_EQ(DetectMapType(scratch.Folder().string()), MapType::NCSA);
}

// A read-only page is opened and found to be HTML (the old way of opening for
// reading and writing took it for NCSA). Checked without write rights.
TEST(DetectMapType, ReadOnlyPageIsHtml) {
    ReaderScratch scratch;
    const std::string page = testing::WriteReadOnlyFile(scratch, "ro.htm", "<html><map name=\"m\"></map>");
    const int status = testing::RunWithoutWriteRights([&] {
        const int fd = ::open(page.c_str(), O_RDWR);
        // First proves that the page cannot be opened for writing. Were it writable, the test
        // would show nothing, so that case counts as a failure.
        if (fd >= 0 || errno != EACCES) return false;
        return DetectMapType(page) == MapType::HTML && ListHtmlMaps(page) == std::vector<std::string>{"m"};
    });
    EXPECT_EQ(status, 0);
}

// ---------------------------------------------------------------------------
// Listing

struct ListCase {
    const char* what;
    std::string bytes;
    std::vector<std::string> names;
};

// The maps of the page's DOM, as an HTML parser builds it.
const ListCase kListCases[] = {
    {"two maps in page order, case and spacing of the tag free", "<map name=\"nav\"> x <MAP NAME = \"Top\">",
     {"nav", "Top"}},
    {"name kept as written, spaces included", "<map name=\"My Map \">", {"My Map "}},
    {"unquoted name", "<map name=nav>", {"nav"}},
    {"single quotes", "<map name='nav'>", {"nav"}},
    {"line break inside the tag, other attributes first", "<map\r\n  id=\"m\"\r\n  name=\"n\">", {"n"}},
    {"id when there is no name", "<map id=\"byid\"></map>", {"byid"}},
    {"id when the name is empty", "<map name=\"\" id=\"i\"></map>", {"i"}},
    {"a map with neither is not listed", "<map name=\"\"></map><map></map><map name=\"b\">", {"b"}},
    {"same name twice", "<map name=\"a\"></map><map name=\"a\"></map>", {"a", "a"}},
    {"character references decoded", "<map name=\"a&amp;b\">", {"a&b"}},
    {"a tag cut off by the end of the page is no tag", "<map name=\"abc\r\ndef", {}},
    {"maps in comments, scripts, styles, templates and noscript do not count",
     "<!-- <map name=\"c\"> --><script>x='<map name=\"s\">'</script><style>/*<map name=\"y\">*/</style>"
     "<template><map name=\"t\"></map></template><noscript><map name=\"n\"></map></noscript><map name=\"real\">",
     {"real"}},
    {"a map in the head's noscript does not count either",
     "<!DOCTYPE html><html><head><noscript><map name=\"n\"><area href=\"x\"></map></noscript></head>"
     "<body><map name=\"b\"></map></body></html>",
     {"b"}},
    {"a map of an SVG drawing is not an HTML map", "<svg><map name=\"s\"></map></svg><map name=\"h\"></map>", {"h"}},
    {"empty file", "", {}},
    {"no maps", "<html><body></body></html>", {}},
    {"name with bytes from 128", "<map name=\"caf\xc3\xa9\">", {"caf\xc3\xa9"}},
};

class ListTable : public ::testing::TestWithParam<ListCase> {};

TEST_P(ListTable, ListsTheNames) {
    const ListCase& c = GetParam();
    ReaderScratch scratch;
    // A map is listed by its name, or by its id when the name is missing or empty, and is left out
    // when it has neither. The comparison covers the order and repeated names as well.
    EXPECT_EQ(ListHtmlMaps(scratch.Write("page.htm", c.bytes)), c.names) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Listing, ListTable, ::testing::ValuesIn(kListCases));

// A name read from a page is whole, however long: it picks its map again.
TEST(ListHtmlMaps, LongNameIsListedWholeAndPicksItsMap) {
    ReaderScratch scratch;
    const std::string name(kMaxTextBytes + 10, 'n');
    const std::string page = scratch.Write(
        "p.htm", "<map name=\"" + name + "\"><area coords=\"1,2,3,4\" href=\"a\"></map><map name=\"b\">");
    const std::vector<std::string> names = ListHtmlMaps(page);
    EXPECT_EQ(names, (std::vector<std::string>{name, "b"}));
    MapModel doc;
    // The listed name goes back in to pick the map; a name cut at kMaxTextBytes would match
    // nothing.
    const ReadResult read = ReadMapFile(doc, page, 'h', names.front());
    EXPECT_TRUE(read.mapFound);
    EXPECT_EQ(doc.HotSpots.size(), 1u);
}

TEST(ListHtmlMaps, NamesAcrossTheBlockEdge) {
    ReaderScratch scratch;
    // The first tag starts 5 bytes before the end of the first block, so the block ends just
    // before the word name. The second starts 7 bytes into the third block, after an edge that
    // falls inside plain text.
    const std::string filler(kScanBlockBytes - 5, 'x');
    const std::string page = scratch.Write("p.htm", filler + "<map name=\"edge\">" + filler + "<map name=\"two\">");
    EXPECT_EQ(ListHtmlMaps(page), (std::vector<std::string>{"edge", "two"}));
}

TEST(ListHtmlMaps, FileThatCannotBeOpenedListsNothing) {
    ReaderScratch scratch;
    EXPECT_TRUE(ListHtmlMaps((scratch.Folder() / "missing.htm").string()).empty());
}

}  // namespace
}  // namespace quorvel
