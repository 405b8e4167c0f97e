// quorvel-map run as a process: every command on small files, compared byte for
// byte, and the exit status and message of each failure.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <QProcess>

#include <string>
#include <vector>

#include "cli/program_runner.h"
#include "cli/test_labels.h"
#include "editing/map_model.h"
#include "support/example_map.h"
#include "support/grey_bmp.h"

namespace quorvel::cli::testing {
namespace {

// The worked example map "nav" in the three formats, as the editor writes them.
const std::string& kNcsa = ::quorvel::testing::kExampleNcsa;
// This and the reference above are bound to strings defined elsewhere, so a change to the shared
// example map reaches the tests here at once. The JSON and the SVG text further down are spelled
// out by hand and have to be changed along with it.
const std::string& kCern = ::quorvel::testing::kExampleCern;
using ::quorvel::testing::ExampleHtml;
using ::quorvel::testing::ExampleHtmlMap;
// The whole of a new page: an <img> line for LOGO.GIF followed by the map. ExampleHtmlMap gives
// the map's lines alone, which is what remains when a map is put in the place of one in a page
// that has its own <img>.
const std::string kHtml = ExampleHtml("nav");

// The JSON of each: the NCSA circle keeps its stored point, the CERN and HTML
// ones carry the radius and read back with the point to the right.
std::string Json(const std::string& type, const std::string& mapName, const std::string& circlePoint) {
    // A page's JSON names its encoding.
    const std::string encoding = type == "html" ? R"(","encoding":"UTF-8)" : "";
    // The pieces join inside quoted values: the type's closing quote comes from whichever piece
    // follows it. The encoding piece therefore begins by closing the type and leaves its own value
    // open for the quote that starts ","mapName". For "html" this gives
    // "type":"html","encoding":"UTF-8","mapName":"nav"; with an empty piece the type is followed
    // directly by the map name.
    return R"({"type":")" + type + encoding + R"(","mapName":")" + mapName +
           R"(","defaultUrl":"index.htm","hotspots":[{"kind":"rect","coords":[10,20,110,80],"url":"a.htm"},)"
           R"({"kind":"circle","coords":[200,150,)" + circlePoint + R"(],"url":"b.htm"},)"
           R"({"kind":"poly","coords":[5,5,60,5,30,40],"url":"c.htm"}]})" "\n";
}
// The point 203,154 lies 3 to the right of and 4 below the centre 200,150, so the radius is 5. A
// format that stores the radius gives back 200 + 5 = 205 on the centre's own row, hence 205,150 in
// the two strings below.
const std::string kNcsaJson = Json("ncsa", "", "203,154");
const std::string kCernJson = Json("cern", "", "205,150");
const std::string kHtmlJson = Json("html", "nav", "205,150");

// A page with three maps: Top, nav and Top again.
const std::string kPageHead =
    "<HTML>\r\n<body>\r\n<img src=\"top.gif\" usemap=\"#Top\">\r\n"
    "<MAP NAME = \"Top\">\r\n<area shape=\"rect\" coords=\"0,0,9,9\" href=\"home.htm\">\r\n</MAP>\r\n";
// The text ends at </map> without a line break, and kPageTail starts with one. A test can thus
// swap just this piece for a new map and expect the head and the tail around it byte for byte.
const std::string kPageNav = "<map name=\"nav\">\r\n<area shape=\"circle\" coords=\"5,5,2\" href=\"x.htm\">\r\n</map>";
// The second map named "Top" is empty, unlike the first. A command that picked the later of two
// equal names would show no HotSpots, so the tests can tell which one was taken.
const std::string kPageTail = "\r\n<map name=\"Top\"></map>\r\n</body>\r\n</HTML>\r\n";
// Strings at namespace scope in one source file are initialized in the order they are defined. The
// three pieces must stay above this line, or they would be joined before they have their values.
const std::string kPage = kPageHead + kPageNav + kPageTail;

// Follows the message when the command line itself is at fault, which ends with status 2. Failures
// of files and data have no such line, not even those of check, which also end with 2.
const std::string kUsageHint = "quorvel-map: try 'quorvel-map --help'\n";

// Gives the tests of single cases a fixture name of their own. The two tables further down have
// separate fixtures, because a TEST_P needs one that also derives from WithParamInterface.
class CliProgramTest : public ProgramTest {};

// A map that takes the place of one in a page keeps the line break that
// followed the old one, and adds none of its own.
std::string WithoutLastLineBreak(const std::string& lines) { return lines.substr(0, lines.size() - 2); }

// --- detect, list, read -------------------------------------------------------

TEST_F(CliProgramTest, DetectPrintsTheTypeOfEachFormat) {
    // The last case fixes the fallback: a file of no bytes has nothing to tell the formats apart
    // by, and counts as an NCSA map with status 0 instead of failing.
    const std::vector<std::pair<std::string, std::string>> cases{
        {kNcsa, "ncsa\n"}, {kCern, "cern\n"}, {kHtml, "html\n"}, {kPage, "html\n"}, {"", "ncsa\n"}};
    for (const auto& [content, expected] : cases) {
        // The same name without an extension is overwritten for each case, so the answer can come
        // from the content alone and not from ".map" or ".htm".
        Put("f", content);
        const ProgramRun r = Run({"detect", "f"});
        EXPECT_EQ(r.status, 0) << content;
        EXPECT_EQ(r.out, expected) << content;
        EXPECT_EQ(r.err, "");
    }
}

// Names are printed one to a line and not merged, so "Top" appears twice. The first map is written
// <MAP NAME = "Top">, which also covers tags in capitals and blanks around the equals sign.
TEST_F(CliProgramTest, ListPrintsTheMapNamesInPageOrderWithDuplicates) {
    Put("page.htm", kPage);
    const ProgramRun r = Run({"list", "page.htm"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "Top\nnav\nTop\n");
    EXPECT_EQ(r.err, "");

    // A page without maps is an empty list and a success here. The read command, asked for a map
    // of such a page, fails with status 1; the table of failures below has that case.
    Put("plain.htm", "<HTML><p>no maps</p></HTML>\r\n");
    const ProgramRun none = Run({"list", "plain.htm"});
    EXPECT_EQ(none.status, 0);
    EXPECT_EQ(none.out, "");
}

// The type is not given, so each file has to be recognized before it is read. The circle shows the
// difference between the formats: the NCSA file gives its stored point 203,154, the other two the
// point 205,150 made from radius 5.
TEST_F(CliProgramTest, ReadPrintsEachFormatAsJson) {
    Put("nav.map", kNcsa);
    Put("cern.map", kCern);
    Put("nav.htm", kHtml);
    const std::vector<std::pair<std::string, std::string>> cases{
        {"nav.map", kNcsaJson}, {"cern.map", kCernJson}, {"nav.htm", kHtmlJson}};
    for (const auto& [file, json] : cases) {
        const ProgramRun r = Run({"read", file});
        EXPECT_EQ(r.status, 0) << file << r.err;
        EXPECT_EQ(r.out, json) << file;
        EXPECT_EQ(r.err, "") << file;
    }
}

// A page in another encoding than UTF-8: read as a browser decodes it, with
// its encoding named; written back in that encoding; a UTF-16 page is a page;
// an encoding Quorvel does not know is refused by its label.
TEST_F(CliProgramTest, PagesAreReadAndWrittenInTheirOwnEncoding) {
    using namespace std::string_literals;  // the UTF-16 page holds NUL bytes
    // The label latin1 stands for windows-1252 on the web, and that is the name read reports. In
    // it the single byte FC is u with diaeresis and E9 is e with acute; the JSON, which is UTF-8,
    // must show them as C3 BC and C3 A9. The area has no shape, which means a rectangle.
    const std::string latin = "<meta charset=\"latin1\"><map name=\"nav\"><area coords=\"1,2,3,4\" href=\"men\xFC.htm\" "
                              "alt=\"Caf\xE9\"></map>\n";
    Put("latin.htm", latin);
    const ProgramRun read = Run({"read", "latin.htm"});
    EXPECT_EQ(read.status, 0) << read.err;
    EXPECT_EQ(read.out, R"({"type":"html","encoding":"windows-1252","mapName":"nav","defaultUrl":"","hotspots":[)"
                        "{\"kind\":\"rect\",\"coords\":[1,2,3,4],\"url\":\"men\xC3\xBC.htm\",\"alt\":\"Caf\xC3\xA9\"}]}\n");
    // A raw literal does not interpret escapes, so the UTF-8 bytes stand in ordinary literals
    // between the raw ones. The new alt text holds three kinds of character: C3 A9 and E2 82 AC,
    // which windows-1252 has as E9 and 80, and E2 98 83, which it lacks.
    const std::string edited = R"({"hotspots":[{"kind":"rect","coords":[1,2,3,4],"url":"men)" "\xC3\xBC" R"(.htm","alt":"N)"
                               "\xC3\xA9 \xE2\x82\xAC \xE2\x98\x83" R"("}]})";
    const ProgramRun write = Run({"write", "--type", "html", "-o", "latin.htm", "--map", "nav"}, edited);
    EXPECT_EQ(write.status, 0) << write.err;
    // The character without a place in the page's encoding, U+2603, is written as the numeric
    // reference &#9731;, 2603 in hexadecimal being 9731. The <meta> before the map and the line
    // break after it keep their bytes.
    EXPECT_EQ(ReadBytes(Dir() / "latin.htm"),
              "<meta charset=\"latin1\"><map name=\"nav\"><area shape=\"rect\" coords=\"1,2,3,4\" href=\"men\xFC.htm\" "
              "alt=\"N\xE9 \x80 &#9731;\"></map>\n");

    // UTF-16 with the low byte first: the mark FF FE, then a NUL after each ASCII character. The s
    // suffix is needed because it takes the length from the literal; built from a plain character
    // pointer, the string would end at the first NUL, after three bytes.
    const std::string utf16 = "\xFF\xFE<\0m\0a\0p\0 \0n\0a\0m\0e\0=\0m\0>\0<\0a\0r\0e\0a\0 \0h\0r\0e\0f\0=\0a\0>\0"
                              "<\0/\0m\0a\0p\0>\0"s;
    Put("wide.htm", utf16);
    EXPECT_EQ(Run({"detect", "wide.htm"}).out, "html\n");
    EXPECT_EQ(Run({"list", "wide.htm"}).out, "m\n");
    // The JSON calls its map "nav", but --map decides, so the page gains a map named "new". Its
    // text arrives as UTF-8 and has to be turned into the page's two-byte units.
    const ProgramRun added = Run({"write", "--type", "html", "-o", "wide.htm", "--map", "new"}, kHtmlJson);
    EXPECT_EQ(added.status, 0) << added.err;
    // Ten bytes are two for the mark and two for each of the four characters of "<img". The page
    // has no <body> tag to insert after, so the new lines go to its very front, and a map written
    // ahead of the mark would show up here.
    const std::string after = ReadBytes(Dir() / "wide.htm");
    // The byte order mark stays first; the new map follows it in UTF-16.
    EXPECT_EQ(after.substr(0, 10), "\xFF\xFE<\0i\0m\0g\0"s);
    EXPECT_EQ(Run({"list", "wide.htm"}).out, "new\nm\n");

    // The refusal quotes the label as the page spells it. In this message the file name stands
    // without quotes, unlike in those about unreadable files; the comparison is exact, so the
    // difference matters.
    Put("klingon.htm", "<meta charset=\"x-klingon\"><map name=\"m\"></map>");
    for (const char* command : {"list", "read"}) {
        const ProgramRun refused = Run({command, "klingon.htm"});
        EXPECT_EQ(refused.status, 1) << command;
        EXPECT_EQ(refused.err, "quorvel-map: klingon.htm: the page declares the encoding \"x-klingon\", "
                               "which Quorvel does not know\n")
            << command;
    }
}

// Without --map the first map in page order is taken. "Top" occurs twice and the expected JSON has
// the one HotSpot of the first, while the second is empty.
TEST_F(CliProgramTest, ReadOfAPageTakesItsFirstMapOrTheOneNamed) {
    Put("page.htm", kPage);
    const ProgramRun first = Run({"read", "page.htm"});
    EXPECT_EQ(first.status, 0) << first.err;
    EXPECT_EQ(first.out, R"({"type":"html","encoding":"UTF-8","mapName":"Top","defaultUrl":"","hotspots":[)"
                         R"({"kind":"rect","coords":[0,0,9,9],"url":"home.htm"}]})" "\n");

    // The name is matched as a browser matches usemap: case-sensitively.
    const ProgramRun named = Run({"read", "page.htm", "--map", "nav"});
    EXPECT_EQ(named.status, 0) << named.err;
    // The page gives the circle as 5,5,2. The JSON holds a centre and a point on the rim, so
    // radius 2 becomes the point 5 + 2 = 7 on the same row: 5,5,7,5.
    EXPECT_EQ(named.out, R"({"type":"html","encoding":"UTF-8","mapName":"nav","defaultUrl":"","hotspots":[)"
                         R"({"kind":"circle","coords":[5,5,7,5],"url":"x.htm"}]})" "\n");
    const ProgramRun otherCase = Run({"read", "page.htm", "--map", "NAV"});
    EXPECT_EQ(otherCase.status, 1);
    EXPECT_EQ(otherCase.err, "quorvel-map: \"page.htm\": no map named \"NAV\" can be read from the page\n");
}

TEST_F(CliProgramTest, ReadWithTypeReadsTheFileAsThatFormat) {
    // A CERN file read by the NCSA rules: the field after the keyword is the
    // URL, "(3,4)" is no point, and "default" is a keyword in both.
    Put("cern.map", "poly (1,2) (3,4) (5,6) a.htm\r\ndefault x.htm\r\n");
    // --type overrides what the content looks like. The bracketed fields are passed over without
    // an error and leave a polygon with no values, whereas "x1" in bad.map, which starts like a
    // pair of numbers and is not one, stops the reader.
    const ProgramRun r = Run({"read", "cern.map", "--type", "ncsa"});
    EXPECT_EQ(r.status, 0) << r.err;
    // The second literal uses the delimiter x because its text contains a closing bracket followed
    // by a quote, in "(1,2)", which would end a plain raw literal in the middle of the JSON.
    EXPECT_EQ(r.out, R"({"type":"ncsa","mapName":"","defaultUrl":"x.htm","hotspots":[)"
                     R"x({"kind":"poly","coords":[],"url":"(1,2)"}]})x" "\n");
}

TEST_F(CliProgramTest, ReadWarnsWhenTextsAreNotUtf8AndConvertKeepsTheirBytes) {
    // E9 starts a three-byte sequence in UTF-8, and the "." after it cannot continue one, so the
    // byte is invalid. A map file names no encoding that could tell what it means.
    Put("latin1.map", "rect caf\xE9.htm 1,2 3,4 \r\n");
    const ProgramRun r = Run({"read", "latin1.map"});
    EXPECT_EQ(r.status, 0);
    // JSON has to be valid UTF-8, so the stray byte becomes EF BF BD, which is U+FFFD. The literal
    // is an ordinary one with escaped quotes because a raw one would not interpret these bytes.
    EXPECT_EQ(r.out, "{\"type\":\"ncsa\",\"mapName\":\"\",\"defaultUrl\":\"\",\"hotspots\":[{\"kind\":\"rect\","
                     "\"coords\":[1,2,3,4],\"url\":\"caf\xEF\xBF\xBD.htm\"}]}\n");
    // The replacement loses information and is still no failure: the status stays 0, and the
    // warning goes to standard error so that standard output holds nothing but JSON.
    EXPECT_EQ(r.err, "quorvel-map: warning: \"latin1.map\": hotspots[0].url is not valid UTF-8; "
                     "its invalid bytes are shown as U+FFFD\n");

    // The conversion must not go through the text that read prints: the byte E9 arrives in the
    // CERN file as it was, with no U+FFFD in its place.
    const ProgramRun c = Run({"convert", "latin1.map", "--to", "cern", "-o", "-"});
    EXPECT_EQ(c.status, 0) << c.err;
    EXPECT_EQ(c.out, "rect (1,2) (3,4) caf\xE9.htm\r\n");
}

TEST_F(CliProgramTest, ReadWarnsWhenHotSpotsOrValuesBeyondTheLimitsAreDropped) {
    std::string many;
    // 32768 lines, one more than a map holds. The surplus is left out with a warning and the rest
    // is still printed with status 0, so a script has to look at standard error to notice it.
    for (int i = 0; i < 32768; ++i) many += "rect a 1,2 3,4\r\n";
    Put("many.map", many);
    const ProgramRun r = Run({"read", "many.map"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "quorvel-map: warning: \"many.map\": 1 HotSpot was left out: a map holds at most 32767\n");
    std::size_t kept = 0;
    // Each HotSpot has one "kind" member, so counting that word counts the HotSpots. The step past
    // the quote just found is needed, or find would return the same position again and the loop
    // would not end.
    for (std::size_t p = 0; (p = r.out.find("\"kind\"", p)) != std::string::npos; ++p) ++kept;
    EXPECT_EQ(kept, 32767u);

    // The limit of 32766 is even, 16383 whole points, so cutting off the surplus drops one
    // complete point and leaves no x without its y.
    std::string poly = "poly p ";
    for (int i = 0; i < 16384; ++i) poly += "1,2 ";  // 32768 values, two beyond the limit
    Put("poly.map", poly + "\r\n");
    const ProgramRun p = Run({"read", "poly.map"});
    EXPECT_EQ(p.status, 0);
    EXPECT_EQ(p.err, "quorvel-map: warning: \"poly.map\": 2 polygon values were left out: a polygon holds at most 32766\n");
}

// --- write --------------------------------------------------------------------

TEST_F(CliProgramTest, WritePrintsOrWritesEachFormat) {
    struct Case {
        std::string type;
        std::string json;
        std::string expected;
    };
    // The CERN case is fed the JSON of an HTML map: --type decides the format, and the "type" and
    // "mapName" in the data do not stand in its way. The circle's point 205,150 becomes radius 5
    // again in both the CERN and the HTML output.
    for (const Case& c : {Case{"ncsa", kNcsaJson, kNcsa}, Case{"cern", kHtmlJson, kCern}, Case{"html", kHtmlJson, kHtml}}) {
        // Backslash, slash and colon all end a folder part here, so that LOGO.GIF is what remains
        // in the page. The two server formats have no place for a picture, and they accept the
        // option without a warning.
        const std::vector<std::string> picture{"--picture", "C:\\PICS/www:LOGO.GIF"};
        std::vector<std::string> toOut{"write", "--type", c.type, "-o", "-"};
        toOut.insert(toOut.end(), picture.begin(), picture.end());
        const ProgramRun printed = Run(toOut, c.json);
        EXPECT_EQ(printed.status, 0) << c.type << printed.err;
        EXPECT_EQ(printed.out, c.expected) << c.type;
        EXPECT_EQ(printed.err, "");

        // The same arguments with a file in place of "-". Standard output must then stay empty,
        // and the file must hold the very bytes that were printed.
        std::vector<std::string> toFile{"write", "--type", c.type, "-o", "out." + c.type};
        toFile.insert(toFile.end(), picture.begin(), picture.end());
        const ProgramRun written = Run(toFile, c.json);
        EXPECT_EQ(written.status, 0) << c.type << written.err;
        EXPECT_EQ(written.out, "");
        EXPECT_EQ(ReadBytes(Dir() / ("out." + c.type)), c.expected) << c.type;
    }
}

// The output of read is handed to write unchanged, so the JSON must carry everything a file holds.
// For NCSA that includes the circle's own point: had it been reduced to its radius, 203,154 would
// come back as 205,150 and the bytes would differ.
TEST_F(CliProgramTest, ReadThenWriteGivesTheSameFileForEachFormat) {
    struct Case {
        std::string file;
        std::string type;
        std::string content;
    };
    for (const Case& c : {Case{"nav.map", "ncsa", kNcsa}, Case{"cern.map", "cern", kCern}, Case{"nav.htm", "html", kHtml}}) {
        Put(c.file, c.content);
        const ProgramRun read = Run({"read", c.file});
        // An ASSERT, because the output of this run is the input of the next; going on after a
        // failed read would report a second failure that says nothing new.
        ASSERT_EQ(read.status, 0) << read.err;
        const std::string back = "back." + c.type;
        // The picture is given again because the JSON has no member for it. The HTML file's <img>
        // line could not be rebuilt otherwise.
        const ProgramRun written = Run({"write", "--type", c.type, "-o", back, "--picture", "LOGO.GIF"}, read.out);
        EXPECT_EQ(written.status, 0) << written.err;
        EXPECT_EQ(ReadBytes(Dir() / back), c.content) << c.type;
    }
}

TEST_F(CliProgramTest, WriteIntoAnExistingPageReplacesTheNamedMapAndKeepsTheRest) {
    Put("page.htm", kPage);
    // The example map's lines end in CR LF and kPageTail begins with CR LF. WithoutLastLineBreak
    // takes the two bytes off the expected map, since the break that followed the old map stays;
    // with both, the page would gain an empty line at each write. The helper needs text of at
    // least two bytes.
    const ProgramRun r = Run({"write", "--type", "html", "-o", "page.htm", "--map", "nav"}, kHtmlJson);
    EXPECT_EQ(r.status, 0) << r.err;
    // The page's own <img> stays; the map's lines take the old map's place.
    EXPECT_EQ(ReadBytes(Dir() / "page.htm"), kPageHead + WithoutLastLineBreak(ExampleHtmlMap("nav")) + kPageTail);
}

TEST_F(CliProgramTest, WriteIntoAnExistingPageInsertsANewMapAfterTheBodyTag) {
    Put("page.htm", kPage);
    // The name "extra" is not in the page, so the map is inserted instead of replacing one. An
    // inserted map brings its own <img>, hence ExampleHtml in the expectation and not
    // ExampleHtmlMap.
    const ProgramRun r =
        Run({"write", "--type", "html", "-o", "page.htm", "--map", "extra", "--picture", "LOGO.GIF"}, kHtmlJson);
    EXPECT_EQ(r.status, 0) << r.err;
    // Guards the number 16 used below: "<HTML>" and "<body>" with their line breaks are 8 bytes
    // each. Should kPageHead change, the test stops here instead of comparing against a page cut
    // at the wrong place.
    ASSERT_EQ(kPage.substr(0, 16), "<HTML>\r\n<body>\r\n");
    EXPECT_EQ(ReadBytes(Dir() / "page.htm"), kPage.substr(0, 16) + ExampleHtml("extra") + kPage.substr(16));
    EXPECT_EQ(FolderListing(Dir()), std::vector<std::string>{"page.htm"});  // no temporary file left
}

// The name "nav" comes from the JSON's mapName in the first run, and --map takes precedence over
// it in the second. Both print a new page, where no existing map can be hit by mistake; writing
// into an existing page demands --map even when the JSON has a name.
TEST_F(CliProgramTest, WriteTakesTheMapNameFromTheJsonWhenNoneIsGiven) {
    const ProgramRun r = Run({"write", "--type", "html", "-o", "-", "--picture", "LOGO.GIF"}, kHtmlJson);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, kHtml);
    const ProgramRun renamed = Run({"write", "--type", "html", "-o", "-", "--map", "m2", "--picture", "LOGO.GIF"}, kHtmlJson);
    EXPECT_EQ(renamed.out, ExampleHtml("m2"));
}

// --- convert ------------------------------------------------------------------

TEST_F(CliProgramTest, ConvertOneFileToAFileOrStandardOutput) {
    Put("nav.map", kNcsa);
    // A map file holds no map name, so one has to be made up: "nav.map" gives "nav". The picture
    // is reduced to its bare name, as it is for write.
    const ProgramRun r = Run({"convert", "nav.map", "--to", "html", "-o", "nav.htm", "--picture", "/pics/LOGO.GIF"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(ReadBytes(Dir() / "nav.htm"), kHtml);  // the map is named after the file

    // --name sets the name of the map that is written. It is not the counterpart of --map in the
    // run on page.htm below, which picks the map to read out of a page.
    const ProgramRun named = Run({"convert", "nav.map", "--to", "html", "-o", "-", "--name", "m", "--picture", "LOGO.GIF"});
    EXPECT_EQ(named.out, ExampleHtml("m"));

    // As the editor names a map after its file: without the blanks a map name cannot hold.
    Put("my nav.map", kNcsa);
    const ProgramRun blank = Run({"convert", "my nav.map", "--to", "html", "-o", "-", "--picture", "LOGO.GIF"});
    EXPECT_EQ(blank.status, 0) << blank.err;
    EXPECT_EQ(blank.out, ExampleHtml("mynav"));

    Put("page.htm", kPage);
    const ProgramRun fromPage = Run({"convert", "page.htm", "--map", "nav", "--to", "cern", "-o", "-"});
    EXPECT_EQ(fromPage.status, 0) << fromPage.err;
    // The page's map has no default area, so the CERN text has no "default" line either. Values
    // 5,5,2 come out as centre and radius without passing a rounding step that could shift them.
    EXPECT_EQ(fromPage.out, "circle (5,5) 2 x.htm\r\n");
}

TEST_F(CliProgramTest, ConvertIntoAnExistingPageReplacesTheMapNamed) {
    Put("nav.map", kNcsa);
    Put("page.htm", kPage);
    // Without --picture and with a map of that name present, the result has to equal what write
    // makes of the same map in the same page, so the two commands are held to one expected text.
    const ProgramRun r = Run({"convert", "nav.map", "--to", "html", "-o", "page.htm", "--name", "nav"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(ReadBytes(Dir() / "page.htm"), kPageHead + WithoutLastLineBreak(ExampleHtmlMap("nav")) + kPageTail);
}

TEST_F(CliProgramTest, ConvertADirectoryOfMixedFiles) {
    // The inputs lie in a folder of their own, so the results show that a file is named after the
    // last part of its path and not after the folder it came from.
    fs::create_directory(Dir() / "in");
    Put("in/nav.map", kNcsa);
    Put("in/cern.map", kCern);
    Put("in/page.htm", kPage);
    fs::create_directory(Dir() / "html");
    fs::create_directory(Dir() / "ncsa");
    // One file of each format. Their base names nav, cern and page differ on purpose of the
    // output: two inputs with the same base name would be written to the same file, which the
    // command refuses.
    const std::vector<std::string> inputs{"in/nav.map", "in/cern.map", "in/page.htm"};

    std::vector<std::string> toHtml{"convert"};
    toHtml.insert(toHtml.end(), inputs.begin(), inputs.end());
    toHtml.insert(toHtml.end(), {"--to", "html", "-o", "html", "--picture", "LOGO.GIF"});
    const ProgramRun h = Run(toHtml);
    EXPECT_EQ(h.status, 0) << h.err;
    // With a directory after -o the extension follows the target format: .htm here, .map for NCSA
    // below, whatever the input was called.
    EXPECT_EQ(FolderListing(Dir() / "html"), (std::vector<std::string>{"cern.htm", "nav.htm", "page.htm"}));
    EXPECT_EQ(ReadBytes(Dir() / "html/nav.htm"), kHtml);
    EXPECT_EQ(ReadBytes(Dir() / "html/cern.htm"), ExampleHtml("cern"));
    // A page contributes its first map, so "nav" from the middle of page.htm is not carried over.
    // The new page takes the name "Top" from the map itself and not "page" from the file. An empty
    // default URL is written as a default area with nohref.
    EXPECT_EQ(ReadBytes(Dir() / "html/page.htm"),
              "<img src=\"LOGO.GIF\" usemap=\"#Top\">\r\n<map name=\"Top\">\r\n"
              "<area shape=\"rect\" coords=\"0,0,9,9\" href=\"home.htm\">\r\n<area shape=\"default\" nohref>\r\n</map>\r\n");

    std::vector<std::string> toNcsa{"convert"};
    toNcsa.insert(toNcsa.end(), inputs.begin(), inputs.end());
    toNcsa.insert(toNcsa.end(), {"--to", "ncsa", "-o", "ncsa"});
    const ProgramRun n = Run(toNcsa);
    EXPECT_EQ(n.status, 0) << n.err;
    EXPECT_EQ(FolderListing(Dir() / "ncsa"), (std::vector<std::string>{"cern.map", "nav.map", "page.map"}));
    EXPECT_EQ(ReadBytes(Dir() / "ncsa/nav.map"), kNcsa);
    // The CERN file knows only the radius, so its circle gets the point 205,150 and the text
    // differs from kNcsa, which has 203,154. Converting back does not restore a point that a
    // format did not store.
    EXPECT_EQ(ReadBytes(Dir() / "ncsa/cern.map"),
              "rect a.htm 10,20 110,80 \r\ncircle b.htm 200,150 205,150 \r\npoly c.htm 5,5 60,5 30,40 \r\n"
              "default index.htm\r\n");
    EXPECT_EQ(ReadBytes(Dir() / "ncsa/page.map"), "rect home.htm 0,0 9,9 \r\n");

    // Run again: the map files are replaced alike; the pages are left alone,
    // since putting a map into an existing page needs a name chosen for it.
    EXPECT_EQ(Run(toNcsa).status, 0);
    EXPECT_EQ(ReadBytes(Dir() / "ncsa/nav.map"), kNcsa);
    const std::string pageBefore = ReadBytes(Dir() / "html/page.htm");
    const ProgramRun again = Run(toHtml);
    // All three outputs exist by now, yet a single message names the first of them: the run is
    // refused as a whole, as a mistake in the command line. That differs from a file that cannot
    // be parsed, after which the remaining ones are still converted.
    EXPECT_EQ(again.status, 2);
    EXPECT_EQ(again.err, "quorvel-map: converting into the existing page \"html/nav.htm\" needs --name, the name of "
                         "the map to replace or insert\n" + kUsageHint);
    EXPECT_EQ(ReadBytes(Dir() / "html/nav.htm"), kHtml);
    EXPECT_EQ(ReadBytes(Dir() / "html/page.htm"), pageBefore);
}

TEST_F(CliProgramTest, ConvertGoesOnAfterAFileThatFailsAndEndsWithStatusOne) {
    Put("bad.map", "rect a.htm 10,20 x1,40 \r\n");
    Put("good.map", kNcsa);
    fs::create_directory(Dir() / "out");
    // The bad file comes first, so that good.map is reached only if the command goes on. Status 1
    // reports that something failed although the other output was written, and the bad file leaves
    // nothing behind in the folder.
    const ProgramRun r = Run({"convert", "bad.map", "good.map", "--to", "cern", "-o", "out"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "quorvel-map: \"bad.map\": 'x1' is not a valid integer value\n");
    EXPECT_EQ(FolderListing(Dir() / "out"), std::vector<std::string>{"good.map"});
    EXPECT_EQ(ReadBytes(Dir() / "out/good.map"), kCern);
}

// --- failures -----------------------------------------------------------------

struct Failure {
    // The words after the program's name. An empty list is a case of its own: it runs the program
    // without a command.
    std::vector<std::string> args;
    // What the program gets on standard input. Left empty it still matters to write, for which a
    // text that ends before a value is an error with a line and a column.
    std::string input;
    int status;
    std::string err;  // the whole of standard error
};

// GoogleTest finds this by the type of its argument, so it has to be in the same namespace as
// Failure. It makes a failed case show its command line instead of a dump of the struct's bytes.
void PrintTo(const Failure& f, std::ostream* os) { *os << Label(f.args); }

class CliProgramFailureTest : public ProgramTest, public ::testing::WithParamInterface<Failure> {};

// One body for the whole table: it sets up the files that the cases name, runs the command once
// and then checks the folder. A new case can use these files, and has to add its own here if it
// needs others.
TEST_P(CliProgramFailureTest, EndsWithItsStatusAndMessageAndWritesNothing) {
    Put("nav.map", kNcsa);
    Put("page.htm", kPage);
    Put("plain.htm", "<p>no maps here</p>\r\n");
    Put("bad.map", "rect a.htm 10,20 x1,40 \r\n");
    Put("badcern.map", "circle (1,2) r5 a.htm\r\n");
    fs::create_directory(Dir() / "out");
    // Taken after the last file and folder are created, so that a difference afterwards is the
    // command's doing. The listing compares names; the contents of nav.map and page.htm, which
    // several cases give as -o, are compared separately below.
    const auto before = FolderListing(Dir());
    const ProgramRun r = Run(GetParam().args, GetParam().input);
    EXPECT_EQ(r.status, GetParam().status);
    EXPECT_EQ(r.err, GetParam().err);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(FolderListing(Dir()), before);
    EXPECT_TRUE(fs::is_empty(Dir() / "out"));
    EXPECT_EQ(ReadBytes(Dir() / "nav.map"), kNcsa);
    EXPECT_EQ(ReadBytes(Dir() / "page.htm"), kPage);
}

// The system's own text for a missing file, in English. It follows the C library's locale, so
// these comparisons need the tests to run under an English or C locale.
const std::string kNoSuchFile = "No such file or directory";

// Status 1 stands for files and data, status 2 for the command line, followed by the hint. Columns
// count from 1: in the text with 40000, the 13 characters up to the first "[", 15 for the kind, 10
// for "coords":[ and 6 for "1,2,3," make 44, so the number starts in column 45. A case that names
// nav.map or page.htm as its output also proves that an existing file survives the failure.
INSTANTIATE_TEST_SUITE_P(
    Cli, CliProgramFailureTest,
    ::testing::Values(
        // Files that cannot be read.
        Failure{{"read", "missing.map"}, "", 1, "quorvel-map: cannot read \"missing.map\": " + kNoSuchFile + "\n"},
        Failure{{"detect", "missing.map"}, "", 1, "quorvel-map: cannot read \"missing.map\": " + kNoSuchFile + "\n"},
        Failure{{"list", "missing.htm"}, "", 1, "quorvel-map: cannot read \"missing.htm\": " + kNoSuchFile + "\n"},
        Failure{{"read", "out"}, "", 1, "quorvel-map: cannot read \"out\": not a regular file (a folder)\n"},
        Failure{{"convert", "missing.map", "--to", "html", "-o", "out"}, "", 1,
                "quorvel-map: cannot read \"missing.map\": " + kNoSuchFile + "\n"},
        // Values that are not numbers: the reader's own text.
        Failure{{"read", "bad.map"}, "", 1, "quorvel-map: \"bad.map\": 'x1' is not a valid integer value\n"},
        Failure{{"read", "badcern.map"}, "", 1, "quorvel-map: \"badcern.map\": 'r5' is not a valid integer value\n"},
        Failure{{"convert", "bad.map", "--to", "html", "-o", "out/x.htm"}, "", 1,
                "quorvel-map: \"bad.map\": 'x1' is not a valid integer value\n"},
        // Pages without the map asked for.
        Failure{{"read", "plain.htm"}, "", 1, "quorvel-map: \"plain.htm\" holds no client-side map\n"},
        Failure{{"read", "page.htm", "--map", "gone"}, "", 1,
                "quorvel-map: \"page.htm\": no map named \"gone\" can be read from the page\n"},
        // Bad data on standard input.
        Failure{{"write", "--type", "ncsa", "-o", "out/x.map"}, "{hotspots:[]}", 1,
                "quorvel-map: standard input: line 1, column 2: expected a member name in double quotes\n"},
        Failure{{"write", "--type", "ncsa", "-o", "nav.map"}, R"({"hotspots":[{"kind":"rect","coords":[1,2,3,40000]}]})", 1,
                "quorvel-map: standard input: line 1, column 45: hotspots[0].coords[3]: 40000 is outside the "
                "coordinate range -32768 to 32767\n"},
        Failure{{"write", "--type", "ncsa", "-o", "nav.map"}, "", 1,
                "quorvel-map: standard input: line 1, column 1: the text ends where a value was expected\n"},
        // A line break that a map file of lines cannot hold.
        Failure{{"write", "--type", "ncsa", "-o", "out/x.map"},
                R"({"hotspots":[{"kind":"rect","coords":[1,2,3,4],"url":"a\nb"}]})", 1,
                "quorvel-map: \"out/x.map\": hotspots[0].url holds a line break, which an NCSA map file cannot hold\n"},
        Failure{{"write", "--type", "cern", "-o", "-"}, R"({"defaultUrl":"a\rb","hotspots":[]})", 1,
                "quorvel-map: standard output: defaultUrl holds a line break, which a CERN map file cannot hold\n"},
        // The map name of a page.
        Failure{{"write", "--type", "html", "-o", "page.htm"}, kHtmlJson, 2,
                "quorvel-map: writing into the existing page \"page.htm\" needs --map, the name of the map to replace "
                "or insert\n" + kUsageHint},
        Failure{{"write", "--type", "html", "-o", "out/x.htm"}, R"({"hotspots":[]})", 2,
                "quorvel-map: an HTML map needs a name: give --map\n" + kUsageHint},
        // Conversions that would lose a file.
        Failure{{"convert", "nav.map", "--to", "ncsa", "-o", "nav.map"}, "", 1,
                "quorvel-map: \"nav.map\" is the file being converted; choose another -o\n"},
        Failure{{"convert", "nav.map", "--to", "ncsa", "-o", "."}, "", 1,
                "quorvel-map: \"./nav.map\" is the file being converted; choose another -o\n"},
        Failure{{"convert", "nav.map", "--to", "html", "-o", "page.htm"}, "", 2,
                "quorvel-map: converting into the existing page \"page.htm\" needs --name, the name of the map to "
                "replace or insert\n" + kUsageHint},
        Failure{{"convert", "nav.map", "page.htm", "--to", "ncsa", "-o", "out/none"}, "", 1,
                "quorvel-map: \"out/none\" is not a directory; several FILEs are converted into a directory\n"},
        Failure{{"convert", "nav.map", "out/../nav.map", "--to", "html", "-o", "out"}, "", 2,
                "quorvel-map: \"nav.map\" and \"out/../nav.map\" would both be written to \"out/nav.htm\"\n" + kUsageHint},
        Failure{{"convert", "nav.map", "page.htm", "--to", "ncsa", "-o", "-"}, "", 2,
                "quorvel-map: several FILEs need -o DIR, a directory\n" + kUsageHint},
        // Usage errors.
        Failure{{}, "", 2, "quorvel-map: no command given\n" + kUsageHint},
        Failure{{"show", "nav.map"}, "", 2, "quorvel-map: unknown command 'show'\n" + kUsageHint},
        Failure{{"read", "nav.map", "--to", "html"}, "", 2, "quorvel-map: 'read' does not take --to\n" + kUsageHint},
        Failure{{"write", "--type", "xml", "-o", "x"}, "", 2,
                "quorvel-map: --type: 'xml' is not ncsa, cern, html or svg\n" + kUsageHint},
        Failure{{"convert", "nav.map", "--to", "html"}, "", 2, "quorvel-map: 'convert' needs -o\n" + kUsageHint}));

// A FIFO, a device and a folder hold no map: every command that reads a file
// refuses them at once, without opening a FIFO (which would wait for a writer)
// or reading a device's endless bytes. A run that waits is killed after ten
// seconds and fails.
TEST_F(CliProgramTest, FilesThatAreNotRegularFilesAreRefusedAtOnce) {
    // Nobody writes to this one. Opening it for reading would block, so a program that opens first
    // and looks at the file type afterwards hangs here.
    const fs::path fifo = Dir() / "pipe.htm";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // A second FIFO with a writer that would deliver a page to whoever opens it.
    const fs::path fed = Dir() / "fed.htm";
    ASSERT_EQ(::mkfifo(fed.c_str(), 0600), 0);
    QProcess writer;
    writer.setWorkingDirectory(QString::fromStdString(Dir().string()));
    // The shell blocks in opening fed.htm for writing until a reader appears. If the program did
    // open it, the page would come through and the command would succeed, which the status below
    // would show. The redirection uses a bare name, hence the working directory set above.
    writer.start("/bin/sh", {"-c", "printf '<html><map name=\"a\"></map>' > fed.htm"});
    fs::create_directory(Dir() / "out");
    const std::vector<std::pair<std::string, std::string>> files{
        {"pipe.htm", "a FIFO"}, {"fed.htm", "a FIFO"}, {"/dev/zero", "a device"}, {"/dev/null", "a device"},
        {"out", "a folder"}};
    const std::vector<std::vector<std::string>> commands{
        {"detect"}, {"list"}, {"read"}, {"read", "--type", "ncsa"}, {"convert", "--to", "cern", "-o", "out/x.map"}};
    for (const auto& [file, kind] : files) {
        // The arguments are copied for each round, because the file name is inserted into them;
        // with a reference, the names of earlier rounds would pile up in the list.
        for (std::vector<std::string> args : commands) {
            // The file goes right after the command word, ahead of its options. This needs at
            // least one element in each entry of commands.
            args.insert(args.begin() + 1, file);
            const ProgramRun r = Run(args, {}, 10000);
            EXPECT_EQ(r.status, 1) << Label(args);
            EXPECT_EQ(r.err, "quorvel-map: cannot read \"" + file + "\": not a regular file (" + kind + ")\n")
                << Label(args);
            EXPECT_EQ(r.out, "") << Label(args);
        }
    }
    EXPECT_TRUE(fs::is_empty(Dir() / "out"));
    // With no reader ever opening the FIFO the shell is still waiting at this point, so it has to
    // be killed. Waiting for its end keeps QProcess from being destroyed with a running child.
    writer.kill();
    writer.waitForFinished();
}

// Memory that runs out ends the command with a message and status 1, and
// nothing is written. The child's address space is limited to 256 MB; the map
// of 4 million polygon values (8 MB of JSON) needs more than that while it is
// parsed.
TEST_F(CliProgramTest, RunningOutOfMemoryEndsWithAMessage) {
#ifdef QUORVEL_SANITIZED
    GTEST_SKIP() << "a limit on the address space does not work under AddressSanitizer";
#else
    std::string values;
    // A polygon of exactly as many values as a map allows, so that no single one of them is over
    // the limit. With 32766 values, 123 polygons hold 4,030,218.
    for (int i = 0; i < kMaxPolygonValues; ++i) values += i ? ",0" : "0";
    std::string json = R"({"hotspots":[)";
    for (int i = 0; i < 123; ++i) json += std::string(i ? "," : "") + R"({"kind":"poly","coords":[)" + values + "]}";
    json += "]}";
    const auto limitMemory = [] {
        // 256u << 20 is 268,435,456 bytes. The soft and the hard limit are the same, so an
        // unprivileged child cannot raise its limit again.
        const rlimit limit{256u << 20, 256u << 20};
        ::setrlimit(RLIMIT_AS, &limit);
    };
    const ProgramRun r = RunProgram({"write", "--type", "ncsa", "-o", "out.map"}, json, Dir(), 60000, limitMemory);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "quorvel-map: there is not enough memory to finish the command; it was stopped\n");
    // The folder was empty before the run, so this excludes a half-written out.map as well as a
    // temporary file left beside it.
    EXPECT_EQ(FolderListing(Dir()), std::vector<std::string>{});
#endif
}

// Pages beyond the limits of a page read as HTML are refused before the
// parser sees them: every command that reads the page ends with status 1 (2
// for check) and the reason, and the page keeps its bytes.
struct HostilePage {
    // Shown when a case fails. It holds blanks, which a GoogleTest name may not have, so the cases
    // are named by their index instead.
    const char* what;
    std::string bytes;
    // The middle part of the message. Reading commands and write put different words around it, so
    // it has neither the program's name nor a line break.
    std::string reason;
};

// Without this GoogleTest would print the struct by itself, and with it possibly pages of many
// megabytes.
void PrintTo(const HostilePage& c, std::ostream* os) { *os << c.what; }

// Reserves the full length first: the largest text built with it is some 33 MB, and growing step
// by step would copy it again and again.
std::string Repeated(const std::string& text, std::size_t times) {
    std::string out;
    out.reserve(text.size() * times);
    for (std::size_t i = 0; i < times; ++i) out += text;
    return out;
}

const std::string kHostileMap = "<!DOCTYPE html>\n<map name=\"m\"><area coords=\"1,2,3,4\" href=\"a.htm\"></map>\n";
// Belongs to the reasons about nesting, attributes and tags. The refusal for size does not have
// it, since that one is about the number of bytes.
const std::string kTooSlow = ", which would make reading it take very long; real pages stay far below that";

class CliHostilePageTest : public ProgramTest, public ::testing::WithParamInterface<HostilePage> {};

TEST_P(CliHostilePageTest, IsRefusedWithItsReasonAndKeepsItsBytes) {
    const HostilePage& c = GetParam();
    Put("page.htm", c.bytes);
    const std::string message = "quorvel-map: page.htm: " + c.reason + "\n";
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"read", "page.htm", "--map", "m"}, {"read", "page.htm"}, {"list", "page.htm"}, {"check", "page.htm"}}) {
        const ProgramRun r = Run(args);
        // For check, status 1 means that it found something in a map it could read, so a page it
        // cannot read has to end with 2.
        EXPECT_EQ(r.status, args[0] == "check" ? 2 : 1) << args[0];
        EXPECT_EQ(r.err, message) << args[0];
        EXPECT_EQ(r.out, "") << args[0];
    }
    const ProgramRun write = Run({"write", "--type", "html", "-o", "page.htm", "--map", "m"}, R"({"hotspots":[]})");
    EXPECT_EQ(write.status, 1);
    // write words the failure differently and adds that the page was left unchanged; the reason in
    // the middle is the same text.
    EXPECT_EQ(write.err, "quorvel-map: Cannot put the map \"m\" into \"page.htm\": " + c.reason +
                             "; the page was left unchanged\n");
    // Compared inside EXPECT_TRUE because EXPECT_EQ would print both pages on a difference, up to
    // 64 MB each.
    EXPECT_TRUE(ReadBytes(Dir() / "page.htm") == c.bytes);
}

// Each case goes just past one limit. For the tags, 8388606 <br> plus the doctype, <map> and
// <area> make 8388609, one too many even without counting </map>. For the size, the padding brings
// the page to 64 MB and one byte, which the message rounds up to 65 MB.
INSTANTIATE_TEST_SUITE_P(
    Cli, CliHostilePageTest,
    ::testing::Values(
        HostilePage{"deeper than 1024", kHostileMap + Repeated("<div>", 1025),
                    "the page nests elements more than 1024 deep (line 3)" + kTooSlow},
        HostilePage{"a tag of 257 attributes", kHostileMap + "<p" + Repeated(" x", 257) + ">",
                    "a tag has more than 256 attributes (line 3)" + kTooSlow},
        HostilePage{"more than 8 Mi tags", kHostileMap + Repeated("<br>", (std::size_t{8} << 20) - 2),
                    "the page has more than 8388608 tags, comments and doctypes (line 3)" + kTooSlow},
        HostilePage{"larger than 64 MB", kHostileMap + std::string((std::size_t{64} << 20) - kHostileMap.size() + 1, ' '),
                    "the page is 65 MB, more than the 64 MB that a page read as HTML may have"}),
    [](const ::testing::TestParamInfo<HostilePage>& info) { return "Case" + std::to_string(info.index); });

// Just below the limits, a page far deeper and wider than real ones reads.
TEST_F(CliProgramTest, APageJustBelowTheLimitsReads) {
    // 1023 nested <div> against a limit of 1024, and 255 attributes on the area against 256:
    // coords, href and 253 times x.
    Put("page.htm", "<!DOCTYPE html>\n<body>" + Repeated("<div>", 1023) + "<map name=\"m\"><area coords=\"1,2,3,4\" href=\"a.htm\"" +
                        Repeated(" x", 253) + "></map>");
    const ProgramRun r = Run({"read", "page.htm"});
    EXPECT_EQ(r.status, 0) << r.err;
    // The search is for the coordinates and the URL, which have to survive the crowd of other
    // attributes; the rest of the JSON is left open.
    EXPECT_NE(r.out.find(R"("coords":[1,2,3,4],"url":"a.htm")"), std::string::npos) << r.out;
}

// A page whose parse needs more memory than the program may have is refused
// before the parser starts (here under a 256 MB address space: 4 MB of
// paragraphs take the parser some 400 MB).
TEST_F(CliProgramTest, APageWhoseParseNeedsMoreMemoryThanLeftIsRefused) {
#ifdef QUORVEL_SANITIZED
    GTEST_SKIP() << "a limit on the address space does not work under AddressSanitizer";
#else
    // One million paragraphs of 4 bytes stay below the limits for tags and size. They do not nest
    // either, since a <p> closes the one before it, so memory is the one reason left for refusing
    // this page.
    Put("page.htm", kHostileMap + Repeated("<p>x", 1000000));
    const auto limitMemory = [] {
        const rlimit limit{256u << 20, 256u << 20};
        ::setrlimit(RLIMIT_AS, &limit);
    };
    const ProgramRun r = RunProgram({"read", "page.htm", "--map", "m"}, "", Dir(), 60000, limitMemory);
    EXPECT_EQ(r.status, 1);
    // The two amounts in the message are an estimate and what the process has left at that moment,
    // so the test compares the words around them and not the numbers.
    EXPECT_TRUE(r.err.starts_with("quorvel-map: page.htm: reading the page needs about ")) << r.err;
    EXPECT_NE(r.err.find(" of memory, more than the "), std::string::npos) << r.err;
    EXPECT_TRUE(r.err.ends_with(" MB left to this program\n")) << r.err;
#endif
}

// Alt texts and attributes go into an HTML map; a map file of the other two
// formats has no place for them, which the user is told once.
TEST_F(CliProgramTest, WriteWarnsOnceThatAServerMapCannotKeepAltTextsAndAttributes) {
    // One HotSpot has only an alt text and the other only an attribute, so the single warning has
    // to cover both kinds and both areas.
    const std::string json =
        R"({"hotspots":[{"kind":"rect","coords":[1,2,3,4],"url":"a.htm","alt":"A"},)"
        R"({"kind":"rect","coords":[5,6,7,8],"url":"b.htm","attributes":{"title":"B"}}]})";
    const std::vector<std::pair<std::string, std::string>> cases{{"ncsa", "An NCSA"}, {"cern", "A CERN"}};
    for (const auto& [type, format] : cases) {
        // The second round writes over the x.map of the first. An existing map file is replaced as
        // a whole, unlike a page, and the loss of the texts is no failure: the status is 0.
        const ProgramRun r = Run({"write", "--type", type, "-o", "x.map"}, json);
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.err, "quorvel-map: warning: " + format +
                             " map file cannot keep the alt texts and the other attributes of the areas; the file is "
                             "written without them.\n");
    }
    const ProgramRun html = Run({"write", "--type", "html", "--map", "m", "-o", "-"}, json);
    EXPECT_EQ(html.status, 0) << html.err;
    EXPECT_EQ(html.err, "");
}

// Blanks inside a URL would end its field in a server map's line: they are
// written percent-encoded, and stderr says so; standard output gets the same
// text as the file.
TEST_F(CliProgramTest, WriteEncodesBlanksInServerMapUrlsWithAWarning) {
    // In the raw literal \t is two characters, and the JSON reader turns them into a tab. The URL
    // is made to look like a finished field with coordinates behind it: unencoded, the line would
    // be read as a rectangle from 0,0 to 320,200.
    const std::string json = R"({"defaultUrl":"my index.htm","hotspots":[{"kind":"rect","coords":[1,2,3,4],)"
                             R"("url":"evil.htm\t0,0 320,200"}]})";
    const ProgramRun r = Run({"write", "--type", "ncsa", "-o", "-"}, json);
    EXPECT_EQ(r.status, 0) << r.err;
    // The tab becomes %09 and the blank %20, so "%090,0" is a coded tab followed by "0,0". The two
    // real coordinates stay the only further fields on the line.
    EXPECT_EQ(r.out, "rect evil.htm%090,0%20320,200 1,2 3,4 \r\ndefault my%20index.htm\r\n");
    // rfind with position 0 can match at the very start only, so the comparison with 0 asks
    // whether the text begins with these words. The end of the warning is left open.
    EXPECT_EQ(r.err.rfind("quorvel-map: warning: Blanks inside URLs (HotSpots 1, the Default URL) are written as %20",
                          0),
              0u)
        << r.err;
}

TEST_F(CliProgramTest, AFailedWriteNamesTheFileAndTheReason) {
    // The folder "none" does not exist, and a write must not create it along the way. The system's
    // reason is not compared, only that the message names the file.
    const ProgramRun r = Run({"write", "--type", "ncsa", "-o", "none/x.map"}, R"({"hotspots":[]})");
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("none/x.map"), std::string::npos) << r.err;
    EXPECT_EQ(r.err.rfind("quorvel-map: ", 0), 0u) << r.err;
    EXPECT_FALSE(fs::exists(Dir() / "none"));
}

// --- SVG, scale and check -----------------------------------------------------

// The worked example over a picture of 320 x 200, as the SVG map writes it.
const std::string kExampleSvg =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
    "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 320 200\" width=\"100%\">\r\n"
    " <image href=\"logo.bmp\" width=\"320\" height=\"200\"/>\r\n"
    " <a href=\"index.htm\" target=\"_top\">\r\n"
    "  <rect x=\"0\" y=\"0\" width=\"320\" height=\"200\" fill=\"transparent\"/>\r\n </a>\r\n"
    " <a href=\"c.htm\" target=\"_top\">\r\n"
    "  <polygon points=\"5,5 60,5 30,40\" fill-rule=\"evenodd\" fill=\"transparent\"/>\r\n </a>\r\n"
    " <a href=\"b.htm\" target=\"_top\">\r\n"
    "  <circle cx=\"200\" cy=\"150\" r=\"5\" fill=\"transparent\"/>\r\n </a>\r\n"
    " <a href=\"a.htm\" target=\"_top\">\r\n"
    "  <rect x=\"10\" y=\"20\" width=\"100\" height=\"60\" fill=\"transparent\"/>\r\n </a>\r\n"
    "</svg>\r\n";

// In SVG what is drawn later lies on top, while in a map the first HotSpot wins. The expected text
// therefore has the default link over the whole picture first, then the HotSpots from last to
// first. The rectangle 10,20 to 110,80 turns into a width of 100 and a height of 60.
TEST_F(CliProgramTest, ConvertAndWriteMakeTheSvgMapOverThePicture) {
    Put("nav.map", kNcsa);
    fs::create_directory(Dir() / "pics");
    // The size in the SVG comes from this file: 320 x 200 appears in the viewBox, the image and
    // the default rectangle. The map itself knows no picture size.
    Put("pics/logo.bmp", ::quorvel::testing::GreyBmpBytes(320, 200));
    const ProgramRun toFile = Run({"convert", "nav.map", "--to", "svg", "-o", "nav.svg", "--picture", "pics/logo.bmp"});
    EXPECT_EQ(toFile.status, 0) << toFile.err;
    EXPECT_EQ(toFile.err, "");
    // The file refers to the picture from its own folder; printed, the bare name stands.
    std::string fromHere = kExampleSvg;
    // Replaces the name with its quotes, 8 + 2 = 10 characters, so that just the reference to the
    // image changes and the rest of the expected text stays shared.
    fromHere.replace(fromHere.find("\"logo.bmp\""), 10, "\"pics/logo.bmp\"");
    EXPECT_EQ(ReadBytes(Dir() / "nav.svg"), fromHere);
    EXPECT_EQ(ReadBytes(Dir() / "nav.map"), kNcsa);

    // Printed output has no folder from which a path could lead to the picture, so the bare name
    // is written.
    const ProgramRun printed = Run({"write", "--type", "svg", "-o", "-", "--picture", "pics/logo.bmp"}, kNcsaJson);
    EXPECT_EQ(printed.status, 0) << printed.err;
    EXPECT_EQ(printed.out, kExampleSvg);

    fs::create_directory(Dir() / "out");
    const ProgramRun intoDir = Run({"convert", "nav.map", "--to", "svg", "-o", "out", "--picture", "pics/logo.bmp"});
    EXPECT_EQ(intoDir.status, 0) << intoDir.err;
    EXPECT_EQ(FolderListing(Dir() / "out"), std::vector<std::string>{"nav.svg"});
    EXPECT_NE(ReadBytes(Dir() / "out/nav.svg").find("<image href=\"../pics/logo.bmp\""), std::string::npos);
}

TEST_F(CliProgramTest, ANewPageRefersToItsPictureFromItsFolderAndWarnsWhenItCannot) {
    Put("nav.map", "rect a.htm 1,1 5,5\r\n");
    fs::create_directory(Dir() / "pics");
    fs::create_directory(Dir() / "pages");
    Put("pics/logo.bmp", ::quorvel::testing::GreyBmpBytes(20, 10));
    // What follows the <img> line is the same for every output, so the cases can differ in the
    // reference to the picture alone.
    const std::string rest = "<map name=\"nav\">\r\n<area shape=\"rect\" coords=\"1,1,5,5\" href=\"a.htm\">\r\n"
                             "<area shape=\"default\" nohref>\r\n</map>\r\n";
    struct Case {
        std::string output;
        std::string picture;
        std::string img;
    };
    // The option's path counts from the working directory, the reference in the page from the
    // page's folder. So pics/logo.bmp becomes ../pics/logo.bmp for a page in pages/ and plain
    // logo.bmp for one in pics/. The last case gives an absolute path and expects the same
    // relative reference.
    const std::vector<Case> cases{
        {"pages/a.htm", "pics/logo.bmp", "../pics/logo.bmp"},
        {"pics/b.htm", "pics/logo.bmp", "logo.bmp"},
        {"c.htm", "pics/logo.bmp", "pics/logo.bmp"},
        {"pages/d.htm", (Dir() / "pics/logo.bmp").string(), "../pics/logo.bmp"},
    };
    for (const Case& c : cases) {
        const ProgramRun r = Run({"convert", "nav.map", "--to", "html", "--map", "nav", "-o", c.output, "--picture",
                                  c.picture});
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.err, "") << c.output;
        EXPECT_EQ(ReadBytes(Dir() / c.output), "<img src=\"" + c.img + "\" usemap=\"#nav\">\r\n" + rest) << c.output;
    }
    // A picture that is not where its path leads: the bare name, as before, and a warning.
    const ProgramRun gone = Run({"convert", "nav.map", "--to", "html", "--map", "nav", "-o", "pages/e.htm",
                                 "--picture", "pics/gone.bmp"});
    EXPECT_EQ(gone.status, 0) << gone.err;
    EXPECT_EQ(ReadBytes(Dir() / "pages/e.htm"), "<img src=\"gone.bmp\" usemap=\"#nav\">\r\n" + rest);
    EXPECT_EQ(gone.err, "quorvel-map: warning: \"pages/e.htm\" refers to its picture as \"gone.bmp\", which does not "
                        "find it: there is no picture at \"pics/gone.bmp\"\n");
}

TEST_F(CliProgramTest, TheAltTextOfAHotSpotIsItsLinksTitleEscaped) {
    Put("p.bmp", ::quorvel::testing::GreyBmpBytes(40, 50));
    // An empty alt text is not the same as none: it gives an empty <title>, while the HotSpots of
    // the worked example have no <title> at all. The circle, second in the map, is written first;
    // its radius is 8 - 5 = 3. With no default URL there is no link over the whole picture.
    const ProgramRun r = Run({"write", "--type", "svg", "-o", "-", "--picture", "p.bmp"},
                             R"({"hotspots":[{"kind":"rect","coords":[1,2,30,40],"url":"a.htm?x&y","alt":"Fish & <chips>"},)"
                             R"({"kind":"circle","coords":[5,5,5,8],"url":"b.htm","alt":""}]})");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out,
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
              "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 40 50\" width=\"100%\">\r\n"
              " <image href=\"p.bmp\" width=\"40\" height=\"50\"/>\r\n"
              " <a href=\"b.htm\" target=\"_top\">\r\n  <title></title>\r\n"
              "  <circle cx=\"5\" cy=\"5\" r=\"3\" fill=\"transparent\"/>\r\n </a>\r\n"
              " <a href=\"a.htm?x&amp;y\" target=\"_top\">\r\n  <title>Fish &amp; &lt;chips&gt;</title>\r\n"
              "  <rect x=\"1\" y=\"2\" width=\"29\" height=\"38\" fill=\"transparent\"/>\r\n </a>\r\n"
              "</svg>\r\n");
}

TEST_F(CliProgramTest, ConvertScalesEveryValueRoundingHalvesToEven) {
    Put("nav.map", kNcsa);
    // The two halves together pin down the rule: rounding up would give 102 and 3, rounding down
    // 101 and 2, and only rounding to even gives 102 and 2.
    const ProgramRun half = Run({"convert", "nav.map", "--to", "ncsa", "-o", "-", "--scale", "0.5"});
    EXPECT_EQ(half.status, 0) << half.err;
    // 203 / 2 = 101.5 goes to 102, 5 / 2 = 2.5 to 2.
    EXPECT_EQ(half.out,
              "rect a.htm 5,10 55,40 \r\ncircle b.htm 100,75 102,77 \r\npoly c.htm 2,2 30,2 15,20 \r\n"
              "default index.htm\r\n");

    // With factor 200 the rectangle's largest x still fits, 110 x 200 = 22000, but the circle's
    // 200 becomes 40000. One value out of range refuses the whole conversion, and no file is made.
    const ProgramRun tooLarge = Run({"convert", "nav.map", "--to", "ncsa", "-o", "big.map", "--scale", "200"});
    EXPECT_EQ(tooLarge.status, 1);
    EXPECT_EQ(tooLarge.err,
              "quorvel-map: \"nav.map\": cannot scale the map: HotSpot 1: its x value 200 would become 40000, "
              "outside the range of map values (-32768 to 32767)\n");
    EXPECT_FALSE(fs::exists(Dir() / "big.map"));
}

// A page whose map "nav" shows every problem a page can show, over a picture
// of 100 x 80; none of its areas has an alt text.
const std::string kCheckedPage =
    "<map name=\"nav\">\r\n"
    "<area shape=\"rect\" coords=\"0,0,50,80\" href=\"a.htm\">\r\n"
    "<area shape=\"rect\" coords=\"10,10,40,40\" href=\"b.htm\">\r\n"
    "<area shape=\"circle\" coords=\"90,70,20\" href=\"c.htm\">\r\n"
    "<area shape=\"rect\" coords=\"60,10,60,30\" href=\"\">\r\n"
    "</map>\r\n<map name=\"nav\"></map>\r\n";

TEST_F(CliProgramTest, CheckListsTheFindingsAsTextOrJson) {
    Put("page.htm", kCheckedPage);
    Put("p.bmp", ::quorvel::testing::GreyBmpBytes(100, 80));
    // The last HotSpot has no alt text either but gets no such finding, since its URL is empty and
    // it leads nowhere.
    const std::string noAlt = "has a URL and no alt text, which screen readers read out (alt=\"\" marks an area they may skip)";
    const ProgramRun text = Run({"check", "page.htm", "--picture", "p.bmp"});
    EXPECT_EQ(text.status, 1) << text.err;
    // The second rectangle, 10 to 40 both ways, lies inside the first, 0,0 to 50,80, which is in
    // front. The circle reaches 90 + 20 = 110 and 70 + 20 = 90, past 100 x 80. The rectangle from
    // x 60 to x 60 has no width. Findings follow the order of the HotSpots, and those about the
    // page come last.
    EXPECT_EQ(text.out,
              "hotspot 0 rect \"a.htm\": " + noAlt + "\n"
              "hotspot 1 rect \"b.htm\": " + noAlt + "\n"
              "hotspot 1 rect \"b.htm\": can never be clicked: HotSpots in front of it cover every pixel of it\n"
              "hotspot 2 circle \"c.htm\": " + noAlt + "\n"
              "hotspot 2 circle \"c.htm\": lies partly outside the picture (100 x 80)\n"
              "hotspot 3 rect \"\": has an empty URL\n"
              "hotspot 3 rect \"\": is a rectangle of no width\n"
              "page: the page holds 2 maps named \"nav\"; browsers use the first\n");
    EXPECT_EQ(text.err, "");

    // Without the picture nothing is said of its edges.
    const ProgramRun json = Run({"check", "page.htm", "--json"});
    EXPECT_EQ(json.status, 1) << json.err;
    // Starts by closing the "kind" value that the text before it leaves open. The delimiter J is
    // needed because the message ends in a closing bracket followed by a quote, which would end a
    // plain raw literal.
    const std::string noAltJson = R"J(","message":"has a URL and no alt text, which screen readers read out )J"
                                  R"J((alt=\"\" marks an area they may skip)"})J";
    // The same findings as in the text, less the one about the picture's edges. The finding about
    // the page has null for its HotSpot, so a script can tell it from one about HotSpot 0.
    EXPECT_EQ(json.out,
              R"({"findings":[{"hotspot":0,"kind":"no-alt)" + noAltJson + R"(,{"hotspot":1,"kind":"no-alt)" + noAltJson +
                  R"(,{"hotspot":1,"kind":"never-clickable","message":"can never be clicked: HotSpots in front of it )"
                  R"(cover every pixel of it"},{"hotspot":2,"kind":"no-alt)" + noAltJson +
                  R"(,{"hotspot":3,"kind":"empty-url","message":"has an empty URL"},{"hotspot":3,"kind":"no-size",)"
                  R"("message":"is a rectangle of no width"},{"hotspot":null,"kind":"duplicate-map-name","message":)"
                  R"("the page holds 2 maps named \"nav\"; browsers use the first"}]})" "\n");
}

// Areas a browser never hits, as the page gives them: check names each one.
TEST_F(CliProgramTest, CheckReportsTheAreasOfAPageThatBrowsersNeverHit) {
    // Each area has an alt text, which keeps that finding out of the expected output. The shapes
    // are short of values or have impossible ones: three values for a rectangle, a negative
    // radius, a circle without one, five values for a polygon.
    Put("page.htm",
        "<map name=\"m\"><area coords=\"10,10,30\" href=\"a.htm\" alt=\"A\">"
        "<area shape=\"circle\" coords=\"50,50,-20\" href=\"b.htm\" alt=\"B\">"
        "<area shape=\"circle\" coords=\"50,50\" href=\"c.htm\" alt=\"C\">"
        "<area shape=\"poly\" coords=\"10,10,50,50,90\" href=\"d.htm\" alt=\"D\">"
        "<area coords=\"a10,b10,c20,d20\" href=\"e.htm\" alt=\"E\"></map>");
    const ProgramRun r = Run({"check", "page.htm"});
    EXPECT_EQ(r.status, 1) << r.err;
    // Of the polygon's five values the odd last one is dropped, which leaves the points 10,10 and
    // 50,50. The fifth area is not listed: its numbers are read past the letters as 10,10,20,20, a
    // proper rectangle. In a map file a value like "x1" is an error instead.
    EXPECT_EQ(r.out,
              "hotspot 0 rect \"a.htm\": is a rectangle of no width\n"
              "hotspot 1 circle \"b.htm\": is a circle of radius 0\n"
              "hotspot 2 circle \"c.htm\": is a circle of radius 0\n"
              "hotspot 3 poly \"d.htm\": is a polygon of 2 distinct points; it needs three\n");
    const ProgramRun read = Run({"read", "page.htm"});
    EXPECT_EQ(read.status, 0) << read.err;
    EXPECT_NE(read.out.find(R"("coords":[10,10,50,50],"url":"d.htm")"), std::string::npos) << read.out;
    EXPECT_NE(read.out.find(R"("coords":[10,10,20,20],"url":"e.htm")"), std::string::npos) << read.out;
}

TEST_F(CliProgramTest, CheckOfACleanMapSaysNothingAndEndsWithZero) {
    // Both shapes lie inside 100 x 100 and apart from each other; the circle has radius 10 and
    // reaches 90. The missing alt texts are no finding here, since a server map has no place for
    // them.
    Put("nav.map", "rect a.htm 0,0 50,50 \r\ncircle b.htm 80,80 80,90 \r\n");
    Put("p.bmp", ::quorvel::testing::GreyBmpBytes(100, 100));
    const ProgramRun text = Run({"check", "nav.map", "--picture", "p.bmp"});
    EXPECT_EQ(text.status, 0) << text.err;
    EXPECT_EQ(text.out, "");
    const ProgramRun json = Run({"check", "nav.map", "--json"});
    EXPECT_EQ(json.status, 0) << json.err;
    EXPECT_EQ(json.out, "{\"findings\":[]}\n");
}

// check holds every line against Apache's 8 KiB line buffer as the writer
// would write it, and names javascript: URLs.
TEST_F(CliProgramTest, CheckReportsLongServerMapLinesAndScriptUrls) {
    // "rect " + URL + " 1,2 3,4 " + CR LF: 8191 bytes with a URL of 8173.
    const std::string fits(8173, 'u');
    // With the coordinates used here the first line has 5 + 8173 + 11 + 2 = 8191 bytes, line break
    // included, which is just allowed. The x after the URL makes the second 8192. The lines share
    // one rectangle, so other findings may appear, and the test looks for single ones.
    Put("long.map", "rect " + fits + " 1,2 30,40 \r\nrect " + fits + "x 1,2 30,40 \r\nrect javascript:void(0) 1,2 30,40 \r\n");
    const ProgramRun json = Run({"check", "long.map", "--json"});
    EXPECT_EQ(json.status, 1) << json.err;
    EXPECT_NE(json.out.find(R"({"hotspot":1,"kind":"server-limit","message":"is written as a line of 8192 bytes; )"
                            R"(Apache reads map lines of at most 8191 bytes)"),
              std::string::npos)
        << json.out;
    // The line at exactly the limit must not be reported; without this check a limit set one byte
    // too low would go unnoticed.
    EXPECT_EQ(json.out.find(R"({"hotspot":0,"kind":"server-limit")"), std::string::npos) << json.out;
    EXPECT_NE(json.out.find(R"({"hotspot":2,"kind":"unsafe-url")"), std::string::npos) << json.out;
}

// Status 1 is taken for findings, so whatever keeps check from doing its work ends with 2: a
// missing file, a value that is no number, a broken picture or a wrong option. A script can thus
// tell a map with problems from a map that was not checked.
TEST_F(CliProgramTest, CheckEndsWithTwoForWhatItCannotRead) {
    Put("nav.map", kNcsa);
    Put("bad.map", "rect a.htm 10,20 x1,40 \r\n");
    Put("notapicture.gif", "GIF89a but nothing more");
    const ProgramRun missing = Run({"check", "missing.map"});
    EXPECT_EQ(missing.status, 2);
    EXPECT_EQ(missing.err, "quorvel-map: cannot read \"missing.map\": No such file or directory\n");
    const ProgramRun bad = Run({"check", "bad.map"});
    EXPECT_EQ(bad.status, 2);
    EXPECT_EQ(bad.err, "quorvel-map: \"bad.map\": 'x1' is not a valid integer value\n");
    const ProgramRun picture = Run({"check", "nav.map", "--picture", "notapicture.gif"});
    EXPECT_EQ(picture.status, 2);
    // Messages about pictures give the full path, although the option had a bare name. The reason
    // after the colon is the picture reader's and is left open.
    EXPECT_EQ(picture.err.rfind("quorvel-map: Cannot read picture " + (Dir() / "notapicture.gif").string() + ": ", 0), 0u)
        << picture.err;
    const ProgramRun usage = Run({"check", "nav.map", "--type", "ncsa"});
    EXPECT_EQ(usage.status, 2);
}

TEST_F(CliProgramTest, SvgNeedsAReadablePicture) {
    Put("nav.map", kNcsa);
    // Leaving out --picture is a mistake in the command line, status 2 with the hint. Naming a
    // picture that is not there is a failure of a file, status 1 without it.
    const ProgramRun noPicture = Run({"convert", "nav.map", "--to", "svg", "-o", "nav.svg"});
    EXPECT_EQ(noPicture.status, 2);
    EXPECT_EQ(noPicture.err, "quorvel-map: an SVG map needs --picture, the picture it lies over\n" + kUsageHint);
    const ProgramRun missing = Run({"write", "--type", "svg", "-o", "nav.svg", "--picture", "gone.gif"}, kNcsaJson);
    EXPECT_EQ(missing.status, 1);
    EXPECT_EQ(missing.err, "quorvel-map: Cannot read picture " + (Dir() / "gone.gif").string() +
                               ": No such file or directory\n");
    // Neither run may leave nav.svg behind, not even an empty one: the picture has to be read
    // before the output is begun.
    EXPECT_EQ(FolderListing(Dir()), std::vector<std::string>{"nav.map"});
}

// Scripts read quorvel-map's messages: they stay English whatever the locale,
// also those built by the units the editor translates (the picture layer).
TEST_F(CliProgramTest, SpeaksEnglishUnderAGermanLocale) {
    // The variables belong to the test process and are inherited by the programs it starts, so the
    // old values are kept to be put back. A variable that was not set comes back empty, which the
    // locale rules treat like one not set.
    const QByteArray savedAll = qgetenv("LC_ALL"), savedLang = qgetenv("LANG");
    qputenv("LC_ALL", "de_DE.UTF-8");
    qputenv("LANG", "de_DE.UTF-8");
    Put("nav.map", kNcsa);
    ASSERT_EQ(::mkfifo((Dir() / "pipe.map").c_str(), 0600), 0);
    ASSERT_EQ(::mkfifo((Dir() / "pipe.gif").c_str(), 0600), 0);
    const ProgramRun missing = Run({"check", "missing.map"});
    const ProgramRun picture = Run({"write", "--type", "svg", "-o", "nav.svg", "--picture", "gone.gif"}, kNcsaJson);
    // The file layer's own messages, which the editor shows in German.
    const ProgramRun fifoMap = Run({"write", "--type", "ncsa", "-o", "pipe.map"}, kNcsaJson);
    const ProgramRun fifoPicture = Run({"check", "nav.map", "--picture", "pipe.gif"});
    // The four runs are done by now and their results kept, so the environment is restored before
    // anything is compared and a failed expectation cannot leave it German for later tests.
    qputenv("LC_ALL", savedAll);
    qputenv("LANG", savedLang);
    // The system's own reason (strerror) follows the C library's locale.
    EXPECT_EQ(missing.err.rfind("quorvel-map: cannot read \"missing.map\": ", 0), 0u) << missing.err;
    EXPECT_EQ(picture.err.rfind("quorvel-map: Cannot read picture " + (Dir() / "gone.gif").string() + ": ", 0), 0u)
        << picture.err;
    EXPECT_EQ(fifoMap.err, "quorvel-map: Cannot write \"pipe.map\": not a regular file (a FIFO)\n");
    EXPECT_EQ(fifoPicture.err, "quorvel-map: Cannot read picture " + (Dir() / "pipe.gif").string() +
                                   ": not a regular file (a FIFO)\n");
}

// A picture named by --picture that is a FIFO with no writer is refused at
// once (opening it would wait for a writer), by every command that reads one.
// A run that waits is killed after ten seconds and fails.
TEST_F(CliProgramTest, APictureThatIsAFifoIsRefusedAtOnce) {
    Put("nav.map", kNcsa);
    ASSERT_EQ(::mkfifo((Dir() / "pipe.gif").c_str(), 0600), 0);
    // The same text for three commands: the picture is refused by its kind before the command's
    // own work matters. Only the status differs, 2 for check and 1 for the others.
    const std::string refusal =
        "quorvel-map: Cannot read picture " + (Dir() / "pipe.gif").string() + ": not a regular file (a FIFO)\n";
    struct PictureRun {
        std::vector<std::string> args;
        std::string input;
        int status;
    };
    const std::vector<PictureRun> runs{
        {{"convert", "nav.map", "--to", "svg", "-o", "nav.svg", "--picture", "pipe.gif"}, "", 1},
        {{"check", "nav.map", "--picture", "pipe.gif"}, "", 2},
        {{"write", "--type", "svg", "-o", "nav.svg", "--picture", "pipe.gif"}, kNcsaJson, 1},
    };
    for (const PictureRun& run : runs) {
        const ProgramRun r = Run(run.args, run.input, 10000);
        EXPECT_EQ(r.status, run.status) << Label(run.args);
        EXPECT_EQ(r.err, refusal) << Label(run.args);
        EXPECT_EQ(r.out, "") << Label(run.args);
    }
    // The FIFO is still there and no nav.svg was made, neither by convert nor by write.
    EXPECT_EQ(FolderListing(Dir()), (std::vector<std::string>{"nav.map", "pipe.gif"}));
}

// --- help and version ---------------------------------------------------------

TEST_F(CliProgramTest, VersionAndHelp) {
    const ProgramRun v = Run({"--version"});
    EXPECT_EQ(v.status, 0);
    // The version is a macro that has to be a string literal, since it is joined with its
    // neighbours at compile time. It is supplied by the build, so a new version needs no change
    // here.
    EXPECT_EQ(v.out, "quorvel-map " QUORVEL_EXPECTED_VERSION "\n");
    EXPECT_EQ(v.err, "");

    // --help after a command prints the usage of the whole program with status 0, on standard
    // output and not on standard error. The convert command's missing FILE and -o are not
    // complained about.
    const ProgramRun h = Run({"convert", "--help"});
    EXPECT_EQ(h.status, 0);
    EXPECT_EQ(h.out.rfind("Usage:\n", 0), 0u);
    for (const char* command :
         {"detect FILE", "list FILE", "read FILE", "write --type", "convert FILE...", "check FILE", "--scale"}) {
        EXPECT_NE(h.out.find(command), std::string::npos) << command;
    }
    EXPECT_EQ(h.err, "");
}

}  // namespace
}  // namespace quorvel::cli::testing
