// Writes pages of the shapes that leave the body's start to the parser (head
// and body tags left out, head content after </head>, stray text in the head,
// an XML declaration or a bogus comment before the doctype, no content at all)
// and each one again with a map new to it saved into it, for headless
// Chromium to compare: the head keeps every element, the document mode stays,
// and the map and its picture are in the body.
//
// Usage: new_map_place_generator FOLDER
//   FOLDER/picture.bmp, FOLDER/<page>.htm, FOLDER/<page>-saved.htm and
//   FOLDER/expected.json: {"mapName", "pages": [{"file", "saved"}]}
#include <cstdio>
#include <string>
#include <vector>

#include "host_pages.h"
#include "mapfiles/map_writer.h"

namespace quorvel::peers {
namespace {

constexpr PictureSize kPicture{40, 30};
const char* const kPictureName = "picture.bmp";
const char* const kMapName = "added";

struct PlaceCase {
    const char* id;
    std::string text;
};

const std::string kPolicy =
    "<meta http-equiv=\"Content-Security-Policy\" content=\"script-src 'none'\">";

std::vector<PlaceCase> Pages() {
    return {
        {"no-optional-tags", "<!DOCTYPE html>" + kPolicy + "<title>T</title><script>window.ran = true;</script><p>Text."},
        {"head-not-closed", "<html><head><meta charset=\"utf-8\"><title>T</title>\n<p>Text.</p>\n</html>\n"},
        {"after-head", "<!DOCTYPE html>\n<html><head></head>\n<meta name=\"a\" content=\"b\">\n<title>T</title>\n"
                       "<link rel=\"icon\" href=\"i.png\">\n<p>Text.\n"},
        {"stray-text", "<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n<title>T</title>\n&nbsp;\n"
                       "<script src=\"s.js\"></script>\n</head>\n<body>\n<p>Text.</p>\n</body>\n</html>\n"},
        {"xml-declaration", "<?xml version=\"1.0\" encoding=\"utf-8\"?><!DOCTYPE html><title>T</title><p>Text."},
        {"bogus-comment", "</ x ><!doctype html><title>T</title>\n<p>Text."},
        {"xml-only", "<?xml version=\"1.0\"?>\n<!DOCTYPE html>\n"},
        {"head-only", "<!DOCTYPE html>\n<html><head>" + kPolicy + "<title>T</title><script>window.ran = true;</script>"
                      "</head></html>\n"},
        {"policy-not-closed", "<html><head>" + kPolicy + "<script>window.ran = true;</script>\n<p>Text.\n"},
        {"open-comment", "<!DOCTYPE html><title>T</title><!-- to the end\n"},
        {"noscript-pixel", "<!DOCTYPE html>\n<html><head>" + kPolicy + "<title>T</title>\n"
                           "<noscript><img height=\"1\" width=\"1\" src=\"pixel.gif\"></noscript>\n"
                           "<script>window.ran = true;</script>\n<meta name=\"x\" content=\"y\">\n</head>\n"
                           "<body>\n<p>Text.</p>\n</body></html>\n"},
        {"body-tag", "<!DOCTYPE html>\n<html><head><title>T</title></head>\n<body class=\"main\">\n<p>Text.</p>\n"
                     "</body></html>\n"},
    };
}

int Run(const std::string& folder) {
    if (!WriteGreyBmp(folder + "/" + kPictureName, kPicture)) return 1;
    MapModel doc;
    HotSpot h;
    h.Coords = {5, 5, 35, 25};
    h.URL = "a.htm";
    h.Alt = "A";
    doc.AppendHotSpot(h);
    std::string json = std::string("{\"mapName\":\"") + kMapName + "\",\"pages\":[";
    bool first = true;
    for (const PlaceCase& page : Pages()) {
        const std::string file = std::string(page.id) + ".htm";
        const std::string saved = std::string(page.id) + "-saved.htm";
        if (!WriteTextFile(folder + "/" + file, page.text) || !WriteTextFile(folder + "/" + saved, page.text)) {
            return 1;
        }
        const FileResult result = InsertMapIntoHtml(doc, folder + "/" + saved, kMapName, kPictureName);
        if (!result.ok) {
            std::fprintf(stderr, "%s: %s\n", page.id, result.message.c_str());
            return 1;
        }
        json += std::string(first ? "" : ",") + "{\"file\":\"" + file + "\",\"saved\":\"" + saved + "\"}";
        first = false;
    }
    json += "]}";
    return WriteTextFile(folder + "/expected.json", json) ? 0 : 1;
}

}  // namespace
}  // namespace quorvel::peers

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: new_map_place_generator FOLDER\n");
        return 2;
    }
    return quorvel::peers::Run(argv[1]);
}
