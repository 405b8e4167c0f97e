// Writes pages of every style for the comparison with headless Chromium, and
// what Quorvel reads from each: the list of the page's maps, the areas of the
// map the picture uses with their URL, alt text and other attributes, and which
// area a grid of points hits. Each page is also saved back unchanged (which
// must leave it byte for byte; checked here) and saved with one area edited,
// one added and the Default URL set, and that page is described too.
//
// Usage: page_reading_generator FOLDER
//   FOLDER/picture.bmp, FOLDER/<page>.htm, FOLDER/<page>-saved.htm and
//   FOLDER/expected.json: [{"file", "original", "mapName", "maps", "areas", "hits"}],
//   where an area is {"url", "alt" (null when absent), "attributes": [[name, value]]}
//   and a hit, for each grid point (x, y) in row order, is the index of the
//   HotSpot hit, "default", "none", or null where the point is a known exception.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "host_pages.h"
#include "page_description.h"
#include "mapfiles/map_detection.h"
#include "mapfiles/map_reader.h"
#include "mapfiles/map_writer.h"

namespace quorvel::peers {
namespace {

// With a step of 5, the 200 by 160 picture gives 40 columns and 32 rows, so each page gets 1280
// hits.
constexpr PictureSize kPicture{200, 160};
constexpr int kGridStep = 5;
const char* const kPictureName = "picture.bmp";

// The id becomes the stem of the page's file names, so it must be unique among the cases; mapName
// is the map that the reader and the writer are asked for.
struct PageCase {
    const char* id;
    const char* mapName;
    std::string text;
};

// The file name and size are spelled out here, so they must be changed together with kPictureName
// and kPicture.
std::string Img(const std::string& usemap) {
    return "<img src=\"picture.bmp\" usemap=\"#" + usemap + "\" width=\"200\" height=\"160\">";
}

std::vector<PageCase> Pages() {
    return {
        {"html5", "world",
         "<!DOCTYPE html>\n<html lang=\"en\">\n<head><meta charset=\"utf-8\"><title>T</title></head>\n<body>\n" +
             Img("world") +
             "\n<map name=\"world\">\n"
             "  <area shape=\"rect\" coords=\"10,20,110,80\" href=\"europe.html\" alt=\"Europe\" title=\"Go\" "
             "target=\"_blank\">\n"
             "  <area shape=\"circle\" coords=\"150,110,25\" href=\"asia.html\" alt=\"Asia\">\n</map>\n</body>\n</html>\n"},
        {"xhtml", "nav",
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Strict//EN\" "
         "\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-strict.dtd\">\n<html xmlns=\"http://www.w3.org/1999/xhtml\">\n"
         "<head><title>X</title></head>\n<body>\n<p>" +
             Img("nav").replace(Img("nav").size() - 1, 1, " />") +
             "</p>\n<map id=\"nav\" name=\"nav\">\n"
             "<area shape=\"poly\" coords=\"12,12,92,12,52,72\" href=\"p.html\" alt=\"P\" />\n"
             "<area shape=\"default\" href=\"home.html\" alt=\"Home\" />\n</map>\n</body>\n</html>\n"},
        {"html4", "M1",
         "<HTML>\r\n<BODY>\r\n<IMG SRC=picture.bmp USEMAP=#M1>\r\n<MAP NAME=M1>\r\n"
         "<AREA SHAPE=RECT COORDS=\"20,20,60,60\" HREF=x.htm ALT=X>\r\n"
         "<AREA SHAPE=CIRCLE COORDS=120,80,30 HREF=y.htm TARGET=_top>\r\n</MAP>\r\n</BODY>\r\n</HTML>\r\n"},
        {"generator", "us",
         "<!DOCTYPE html>\n<html><body>\n" + Img("us") +
             "\n<map name=\"us\">\n"
             "<area href=\"#\" title=\"SC\" shape=\"poly\" coords=\"2,2,98,2,50,78\" class=\"state\" data-id=\"45\" "
             "onclick=\"return false\">\n"
             "<area href=\"#\" title=\"NC\" shape=\"polygon\" coords=\"102,2,198,2,150,78\" class=\"state\" "
             "data-id=\"37\">\n"
             "<area nohref shape=\"rectangle\" coords=\"0,100,200,160\" title=\"sea\">\n</map>\n</body></html>\n"},
        {"entities", "e",
         "<!DOCTYPE html>\n<body>" + Img("e") +
             "<map name='e'><area shape='rect' coords='0,0,100,100' href='page.php?id=3&amp;x=4&copy=2' "
             "alt='&copy; Caf&eacute; \"Q\"' title=\"a&lt;b &#x41;&#66;\"></area>"
             "<area\n  shape=\"circ\"\n  coords=\"150;50 ,, 30.4\"\n  href=\"b.htm\"\n  alt=\"two\nlines\"></map>\n"},
        {"names", "my map",
         "<!DOCTYPE html>\n<html lang=\"de\"><head></head><body>\n"
         "<!-- <map name=\"my map\"><area coords=\"0,0,200,160\" href=\"fake1\"></map> -->\n"
         "<script>var s = '<map name=\"my map\"><area coords=\"0,0,200,160\" href=\"fake2\"></map>';</script>\n" +
             Img("my map") +
             "\n<map id=\"byid\"><area coords=\"0,0,10,10\" href=\"i.htm\"></map>\n"
             "<map name=\"my map\">\n<p>Go to <a href=\"t.htm\">t</a>.</p>\n<div class=\"row\">"
             "<area coords=\"10,10,90,90\" href=\"a.htm\"><div><area shape=\"circle\" coords=\"140,100,40\" "
             "href=\"b.htm\"></div></div>\n</map>\n<map name=\"my map\"><area coords=\"0,0,200,160\" "
             "href=\"second\"></map>\n</body></html>\n"},
        // Control characters and noncharacters, which browsers keep in names
        // and values; a "~" beside them, written and as a reference.
        {"controls", "c\x01",
         "<!DOCTYPE html>\n<meta charset=\"utf-8\">\n<body>\n" + Img("c\x01") +
             "\n<map name=\"c\x01\">\n<area shape=\"rect\" coords=\"0,0,100,100\" href=\"a\x02" "b~c&#126;d\" "
             "alt=\"\x7f~\xc2\x85\xef\xbf\xbf\" title=\"x&#1;y\x1f\">\n"
             "<area shape=\"circle\" coords=\"150,100,30\" nohref title=\"no link\">\n</map>\n"},
        // Coordinates as browsers take them: too few values, a radius of 0 or
        // less and an odd polygon value make no shape (or none larger) where a
        // careless reading makes one; junk before a number is passed over; a
        // radius beyond 16 bits keeps the circle (the back one, which takes
        // every point the others do not).
        {"coords", "c",
         "<!DOCTYPE html>\n<body>" + Img("c") +
             "\n<map name=\"c\">\n"
             "<area coords=\"10,10,30\" href=\"three.htm\">\n"
             "<area shape=\"circle\" coords=\"60,30,-20\" href=\"negative.htm\">\n"
             "<area shape=\"circle\" coords=\"100,30\" href=\"no-radius.htm\">\n"
             "<area shape=\"poly\" coords=\"110,60,190,60,190,100,110\" href=\"odd.htm\">\n"
             "<area coords=\"a60,b60,c90,d90\" href=\"junk.htm\">\n"
             "<area shape=\"circle\" coords=\"+-10,130,30\" href=\"plus-minus.htm\">\n"
             "<area shape=\"circle\" coords=\"1,2,99999\" href=\"huge.htm\">\n</map>\n"},
        {"quirks", "q",
         "<html><body>" + Img("q") + "<map name=\"q\"><area coords=\"5,5,195,155\" href=\"q.htm\"></map></body></html>"},
    };
}

// The page saved with its first area sent elsewhere, a new area and a Default URL.
bool SaveEdited(const std::string& folder, const PageCase& page, const std::string& file) {
    const std::string path = folder + "/" + file;
    if (!WriteTextFile(path, page.text)) return false;
    MapModel doc;
    if (!ReadMapFile(doc, path, 'h', page.mapName).ok()) return false;
    if (!doc.HotSpots.empty()) doc.SetURL(0, "edited.htm?a=1&b=\"2\"");
    HotSpot added;
    added.Coords = {160, 130, 195, 155};
    added.URL = "added.htm";
    added.Alt = "Added & \"new\"";
    added.Attributes = {{"title", "line one\nline two"}, {"data-x", "<&>"}};
    doc.AppendHotSpot(added);
    if (doc.DefaultURL.empty()) doc.DefaultURL = "home.htm";
    const FileResult saved = InsertMapIntoHtml(doc, path, page.mapName, kPictureName);
    if (!saved.ok) std::fprintf(stderr, "%s\n", saved.message.c_str());
    return saved.ok;
}

bool SavedUnchangedIsTheSame(const std::string& folder, const PageCase& page) {
    const std::string path = folder + "/" + std::string(page.id) + "-same.htm";
    if (!WriteTextFile(path, page.text)) return false;
    MapModel doc;
    if (!ReadMapFile(doc, path, 'h', page.mapName).ok()) return false;
    if (!InsertMapIntoHtml(doc, path, page.mapName, kPictureName).ok) return false;
    if (ReadAll(path) == page.text) return true;
    std::fprintf(stderr, "%s: the unchanged save changed the page\n", page.id);
    return false;
}

int Run(const std::string& folder) {
    if (!WriteGreyBmp(folder + "/" + kPictureName, kPicture)) return 1;
    std::string json = "{\"width\":" + std::to_string(kPicture.width) + ",\"height\":" +
                       std::to_string(kPicture.height) + ",\"step\":" + std::to_string(kGridStep) + ",\"pages\":[";
    bool first = true;
    auto add = [&](const std::string& file, const std::string& original, const std::string& mapName) {
        json += first ? "" : ",";
        first = false;
        return Describe(folder, file, original, mapName, kPicture, kGridStep, json);
    };
    for (const PageCase& page : Pages()) {
        const std::string file = std::string(page.id) + ".htm";
        const std::string saved = std::string(page.id) + "-saved.htm";
        if (!WriteTextFile(folder + "/" + file, page.text) || !add(file, "", page.mapName)) return 1;
        if (!SavedUnchangedIsTheSame(folder, page)) return 1;
        if (!SaveEdited(folder, page, saved) || !add(saved, file, page.mapName)) return 1;
    }
    // A map new to an HTML5 page: after <body>, and the page stays in standards mode.
    const PageCase fresh{"fresh", "fresh", "<!DOCTYPE html>\n<html lang=\"en\">\n<head><title>F</title></head>\n"
                                           "<body class=\"main\">\n<p>Text.</p>\n</body>\n</html>\n"};
    if (!WriteTextFile(folder + "/fresh.htm", fresh.text)) return 1;
    MapModel doc;
    HotSpot h;
    h.Coords = {10, 10, 100, 100};
    h.URL = "f.htm";
    h.Alt = "F";
    doc.AppendHotSpot(h);
    if (!WriteTextFile(folder + "/fresh-saved.htm", fresh.text) ||
        !InsertMapIntoHtml(doc, folder + "/fresh-saved.htm", "fresh", kPictureName).ok) {
        return 1;
    }
    if (!add("fresh-saved.htm", "fresh.htm", "fresh")) return 1;
    json += "]}";
    return WriteTextFile(folder + "/expected.json", json) ? 0 : 1;
}

}  // namespace
}  // namespace quorvel::peers

// Exits with 2 for a wrong call, 1 when a step fails and 0 on success. The folder must already
// exist, because opening a file for writing does not create it.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: page_reading_generator FOLDER\n");
        return 2;
    }
    return quorvel::peers::Run(argv[1]);
}
