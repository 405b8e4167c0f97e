// The rules behind the main window that need no window: the title bar, the
// question about unsaved changes and the file dialog's filters.
#include <gtest/gtest.h>

#include "shell/document_state.h"
#include "shell/file_filter.h"
#include "shell/title_bar.h"

namespace quorvel {
namespace {

// Checks functions that turn a map document or a filter string into text, with no window or event
// loop involved. The title cases are rows of a table: one parameterized test copies a row into a
// new MapModel and compares the whole title. The other tests build their input in place, many of
// them around kMaxTextBytes, the limit in bytes at which titles and questions are cut. The tests
// share no state and can run in any order.
struct TitleCase {
    const char* name;
    bool open;
    bool untitled;
    const char* file;
    const char* mapName;
    MapType type;
    const char* title;
};

class TitleBarTest : public ::testing::TestWithParam<TitleCase> {};

TEST_P(TitleBarTest, ComposesTheTitleFromTheDocument) {
    const TitleCase& c = GetParam();
    MapModel doc;
    doc.MapOpen = c.open;
    doc.MapUntitled = c.untitled;
    doc.MapFileName = c.file;
    doc.MapName = c.mapName;
    doc.MapType = c.type;
    EXPECT_EQ(TitleBarText(doc), c.title);
}

// The rows fix which parts appear. An untitled map shows no type, and only an HTML map shows its
// name in brackets, even an empty one. The first field becomes part of the test's name, so it must
// be unique and hold letters and digits only.
INSTANTIATE_TEST_SUITE_P(
    Titles, TitleBarTest,
    ::testing::Values(
        TitleCase{"NoMap", false, false, "", "", MapType::NCSA, "Quorvel"},
        // A closed map's leftovers show nothing.
        TitleCase{"Closed", false, false, "/maps/a.map", "x", MapType::HTML, "Quorvel"},
        TitleCase{"NewMap", true, true, "Untitled", "", MapType::NCSA, "Quorvel - Untitled"},
        TitleCase{"Ncsa", true, false, "/maps/site.map", "", MapType::NCSA, "Quorvel - /maps/site.map \"NCSA\""},
        TitleCase{"Cern", true, false, "/maps/site.map", "", MapType::CERN, "Quorvel - /maps/site.map \"CERN\""},
        TitleCase{"Html", true, false, "/www/index.htm", "nav", MapType::HTML,
                  "Quorvel - /www/index.htm [nav] \"HTML\""},
        TitleCase{"HtmlWithoutName", true, false, "/www/index.htm", "", MapType::HTML,
                  "Quorvel - /www/index.htm [] \"HTML\""}),
    [](const ::testing::TestParamInfo<TitleCase>& info) { return std::string(info.param.name); });

// The window's title: Qt's "[*]" after the file, a "[*]" of a name doubled.
TEST(TitleBar, MarksWhereTheModifiedStarGoes) {
    // A new MapModel counts as closed, so there is no file to mark and no "[*]".
    MapModel doc;
    EXPECT_EQ(WindowTitlePattern(doc), "Quorvel");
    doc.MapOpen = doc.MapUntitled = true;
    EXPECT_EQ(WindowTitlePattern(doc), "Quorvel - Untitled[*]");
    doc.MapUntitled = false;
    // Qt replaces "[*]" in a window title with the star and shows a doubled one as a plain "[*]".
    // So "a[*]b" has to go in as "a[*][*]b", while the single marker after the file stays Qt's.
    doc.MapFileName = "/www/a[*]b.htm";
    doc.MapName = "n[*]";
    doc.MapType = MapType::HTML;
    EXPECT_EQ(WindowTitlePattern(doc), "Quorvel - /www/a[*][*]b.htm[*] [n[*][*]] \"HTML\"");
    // The plain title is not meant for Qt's marker, so the same names stay as they are.
    EXPECT_EQ(TitleBarText(doc), "Quorvel - /www/a[*]b.htm [n[*]] \"HTML\"");
}

TEST(TitleBar, KeepsItsFirst64KiB) {
    MapModel doc;
    doc.MapOpen = true;
    // Well past 255 characters, and still shown whole, closing type included.
    doc.MapFileName = "/" + std::string(300, 'a');
    EXPECT_EQ(TitleBarText(doc), "Quorvel - /" + std::string(300, 'a') + " \"NCSA\"");
    // The name alone is one byte over the limit, so the title must be cut, to exactly the limit
    // and with its start intact.
    doc.MapFileName = "/" + std::string(kMaxTextBytes, 'a');
    const std::string title = TitleBarText(doc);
    EXPECT_EQ(title.size(), kMaxTextBytes);
    EXPECT_EQ(title.substr(0, 11), "Quorvel - /");
}

TEST(TitleBar, IsNeverCutInsideACharacter) {
    MapModel doc;
    doc.MapOpen = true;
    doc.MapFileName = "/";
    // Adds kMaxTextBytes bytes in pairs behind the 11 bytes of "Quorvel - /", so the cut falls
    // within this run of characters.
    for (std::size_t i = 0; i < kMaxTextBytes / 2; ++i) doc.MapFileName += "\xc3\xa9";  // é
    const std::string title = TitleBarText(doc);
    // With a limit of 65536, 65525 bytes are left after the first 11. That holds 32762 whole
    // characters, or 65524 bytes, so the title ends at 65535, one byte short, rather than on half
    // a character.
    EXPECT_EQ(title.size(), 11u + 2u * ((kMaxTextBytes - 11) / 2));  // whole characters only
}

TEST(SaveChangesQuestion, NamesTheMapsFile) {
    MapModel doc;
    doc.MapFileName = "Untitled";
    EXPECT_EQ(SaveChangesQuestion(doc), "Save changes to file Untitled?");
    doc.MapFileName = std::string(300, 'b');
    EXPECT_EQ(SaveChangesQuestion(doc), "Save changes to file " + std::string(300, 'b') + "?");
    // The name fills the limit by itself, so with the words around it the question has to be cut.
    doc.MapFileName = std::string(kMaxTextBytes, 'b');
    EXPECT_EQ(SaveChangesQuestion(doc).size(), kMaxTextBytes);
}

// The entries keep their order, and the last one must end as "(*)": as a wildcard "*.*" asks for a
// full stop in the name, "*" does not.
TEST(NameFilters, KeepTheDescriptionsAndLetAllFilesMatchEveryName) {
    // Today's entries first, as they read; then every other type the picture
    // layer reads, and all of them at once.
    EXPECT_EQ(NameFiltersFromFilter(kOpenImageFilter),
              (std::vector<std::string>{
                  "GIF files (*.gif)", "JPEG files (*.jpg)", "PCX files (*.pcx)", "BMP files (*.bmp)",
                  "JPEG files (*.jpeg)", "PNG files (*.png)", "WebP files (*.webp)", "TIFF files (*.tif *.tiff)",
                  "Other pictures (*.ico *.icns *.tga *.mng *.wbmp *.pbm *.pgm *.ppm *.xbm *.xpm *.psd *.xcf *.sgi "
                  "*.dpx *.cin *.dcx *.fits *.miff *.pcd *.pict *.sun *.viff *.xwd)",
                  "All pictures (*.gif *.jpg *.jpeg *.pcx *.bmp *.png *.webp *.tif *.tiff *.ico *.icns *.tga *.mng *.wbmp *.pbm *.pgm *.ppm *.xbm *.xpm *.psd *.xcf *.sgi *.dpx *.cin *.dcx *.fits *.miff *.pcd *.pict *.sun *.viff *.xwd)", "All files (*)"}));
}

TEST(NameFilters, AddPatternsThatTheDescriptionDoesNotShow) {
    // The string alternates descriptions and patterns. "Maps" shows no pattern, so its own are
    // added, with blanks for semicolons; "Odd" has no pattern after it and is dropped.
    EXPECT_EQ(NameFiltersFromFilter("Maps|*.map;*.htm|Odd"), (std::vector<std::string>{"Maps (*.map *.htm)"}));
    // Both descriptions already show their patterns, so nothing is added twice; the semicolons in
    // the first just become blanks.
    EXPECT_EQ(NameFiltersFromFilter("Pages (*.htm;*.html)|*.htm;*.html|Pages (*.htm *.html)|*.htm;*.html"),
              (std::vector<std::string>{"Pages (*.htm *.html)", "Pages (*.htm *.html)"}));
    EXPECT_TRUE(NameFiltersFromFilter("").empty());
}

}  // namespace
}  // namespace quorvel
