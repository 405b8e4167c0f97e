// Writes the NCSA map files on which Apache's mod_imagemap and the editor's
// reader must agree, with the editor's answer for every pixel of each:
//
//   a table of lines as people write them (URLs with queries, "=", brackets,
//   quotes, javascript:, blanks between the fields, negative values where
//   Apache reads them, comments, unknown keywords, a line that goes on after
//   a backslash, a NUL, lines at Apache's 8 KiB line buffer), each read by
//   the editor (tN.map), and the map read written back by the editor (wN.map);
//
//   maps the editor writes from URLs a page or the clipboard may give (qN.map).
//
// Every map the editor writes must read back by its own reader as the map it
// wrote (the generator fails otherwise), and a URL with a line break must be
// refused. For a file whose line is longer than Apache's line buffer, the
// answers expected are those of the map up to that line, as Apache stops
// there, and the check must report the line.
//
//   cases.tsv    name, what the case shows
//   NAME.map     the file Apache reads
//   NAME.tsv     per pixel: x, y, the expected answer, the kind that gives it,
//                the known exception for the server (if any)
//
// Usage: server_line_generator OUTPUT_DIR WIDTH HEIGHT
#include <charconv>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "editing/map_check.h"
#include "editing/map_model.h"
#include "expected_answers.h"
#include "host_pages.h"
#include "mapfiles/map_reader.h"
#include "mapfiles/map_source.h"
#include "mapfiles/map_writer.h"

namespace {

using namespace quorvel;
using namespace quorvel::peers;

struct LineCase {
    const char* what;
    std::string text;
    // The line that Apache's line buffer cannot hold: the expected map ends
    // before it (-1: none).
    int stopsAtHotSpot = -1;
};

// A rectangle's line as the editor writes it, of `bytes` bytes with its CR LF,
// made long by its URL.
std::string LongLine(std::size_t bytes) {
    const std::string rest = " 22,2 40,12 \r\n";
    return "rect " + std::string(bytes - 5 - rest.size(), 'u') + rest;
}

std::vector<LineCase> LineCases() {
    return {
        {"query in a URL", "rect page.php?id=5 2,2 20,12\r\ndefault d.htm\r\n"},
        {"= and , in a URL", "rect a=b,c=d 2,2 20,12\r\ncircle x,y=1 30,16 30,24\r\n"},
        {"javascript:void(0)", "circle javascript:void(0) 24,16 24,26\r\n"},
        {"brackets and quotes in a URL", "poly (x)\"q\"'r'<s>.htm 2,2 40,2 20,30\r\nrect \"a\" 30,20 46,30\r\n"},
        {"negative values in the last point", "rect a.htm 30,4 -5,20\r\ncircle c.htm 40,24 -2,24\r\n"
                                              "poly p.htm 2,26 46,26 -6,40\r\n"},
        {"points of spaces, commas and blanks", "rect a.htm 2 2 20 12\r\nrect b.htm 22, 2 40 ,12\r\n"
                                                "rect c.htm 2,\t14 20,\v28\r\n"},
        {"blanks between the fields", "rect\ta.htm\t2,2\t20,12\r\n\v circle\fb.htm 34,20 34,28 \f\r\n"},
        {"keywords in any case, URLs in their own", "RECT A.htm 2,2 20,12\r\nCircle B.HTM 34,20 34,28\r\n"
                                                     "DEFAULT Index.HTM\r\n"},
        {"a line that goes on after a backslash", "rect a.htm 2,2 \\\r\n20,12\r\ndefault d.htm\r\n"},
        {"comments and keywords Apache does not know",
         "# rect x.htm 0,0 47,31\r\nrectangle x.htm 0,0 47,31\r\npolygon y.htm 0,0 47,0 0,31\r\n"
         "rect a.htm 2,2 20,12\r\n"},
        {"the later default wins", "default a.htm\r\ndefault b.htm\r\nrect c.htm 2,2 20,12\r\n"},
        {"Apache's menu text and values after the points",
         "rect a.htm 2,2 20,12 \"Menu text\"\r\nrect b.htm 22,2 40,12,99 7\r\n"},
        {"a NUL ends the line", std::string("rect a.htm 2,2 20,12\0 junk 0,0 47,31\r\nrect b.htm 0,0 47,31\r\n", 59)},
        {"no line end at the end of the file", "rect a.htm 2,2 20,12\r\ndefault d.htm"},
        {"a line of 8191 bytes, which Apache's buffer holds", LongLine(8191) + "default d.htm\r\n"},
        {"a line of 8192 bytes, at which Apache stops",
         "rect a.htm 2,2 20,12 \r\n" + LongLine(8192) + "default d.htm\r\n", 1},
    };
}

// A HotSpot of the maps the editor writes.
HotSpot Spot(HotSpotKind kind, std::vector<std::int16_t> values, std::string url) {
    HotSpot h;
    h.Kind = kind;
    if (kind == HotSpotKind::Polygon) h.LastCoord = static_cast<std::int16_t>(values.size() - 1);
    h.Coords = std::move(values);
    h.URL = std::move(url);
    return h;
}

// The URLs of the maps the editor writes: what a page's href, the clipboard
// or the URL field may hold.
std::vector<MapModel> WrittenMaps() {
    std::vector<MapModel> maps;
    MapModel a;
    a.HotSpots = {Spot(HotSpotKind::Rectangle, {2, 2, 20, 12}, "page.php?id=5&x=(1)"),
                  Spot(HotSpotKind::Circle, {34, 20, 34, 28}, "javascript:void(0)"),
                  Spot(HotSpotKind::Polygon, {22, 2, 46, 2, 40, 14}, "q\"u'o<t>e=.htm"),
                  Spot(HotSpotKind::Rectangle, {2, 16, 20, 30}, "my page.htm 0,0 47,31")};
    a.DefaultURL = "index.htm?a=b c";
    maps.push_back(a);
    MapModel b;
    b.HotSpots = {Spot(HotSpotKind::Rectangle, {30, 4, -5, 20}, "left.htm"),
                  Spot(HotSpotKind::Circle, {40, 24, -2, 24}, "round.htm"),
                  Spot(HotSpotKind::Rectangle, {2, 2, 40, 28}, "tab\there.htm")};
    maps.push_back(b);
    MapModel c;
    c.HotSpots = {Spot(HotSpotKind::Rectangle, {2, 2, 20, 12}, "10,20"),
                  Spot(HotSpotKind::Rectangle, {22, 2, 40, 12}, "dir\\"),
                  Spot(HotSpotKind::Rectangle, {2, 14, 20, 28}, "rect"),
                  Spot(HotSpotKind::Rectangle, {22, 14, 40, 28}, "#top")};
    c.DefaultURL = "back\\";
    maps.push_back(c);
    return maps;
}

bool WriteExpectations(const MapModel& doc, peers::PictureSize size, const std::string& fileName) {
    std::ofstream out(fileName, std::ios::trunc);
    out << "x\ty\tanswer\tkind\tserver_exception\n";
    for (int y = 0; y < size.height; ++y) {
        for (int x = 0; x < size.width; ++x) {
            const PointExpectation e = ExpectAt(doc, x, y);
            out << x << '\t' << y << '\t' << e.answer << '\t' << e.kind << '\t'
                << (e.serverException.empty() ? "-" : e.serverException) << '\n';
        }
    }
    return static_cast<bool>(out.flush());
}

bool Fail(const std::string& what) {
    std::cerr << what << "\n";
    return false;
}

bool Read(const std::string& file, MapModel& doc) {
    const ReadResult r = ReadMapFile(doc, file, 'n', "");
    return r.ok() && r.roundedValues == 0 && r.clampedValues == 0 ? true : Fail(file + ": " + r.message);
}

// Writes the map, reads it back and insists on the same HotSpots and Default
// URL; then the expectations for Apache.
bool WriteAndCheck(const MapModel& doc, const std::string& dir, const std::string& name, peers::PictureSize size) {
    const std::string file = dir + "/" + name + ".map";
    const FileResult w = WriteMapFile(doc, file, MapType::NCSA, "", "");
    if (!w.ok) return Fail(w.message);
    MapModel back;
    if (!Read(file, back)) return false;
    MapModel expected = doc;
    for (HotSpot& h : expected.HotSpots) h.URL = NcsaUrlField(h.URL);
    expected.DefaultURL = ServerMapUrl(expected.DefaultURL);
    if (back.HotSpots != expected.HotSpots || back.DefaultURL != expected.DefaultURL) {
        return Fail(file + " does not read back as the map written");
    }
    return WriteExpectations(back, size, dir + "/" + name + ".tsv");
}

// The first HotSpot whose line the check finds too long for Apache, or -1.
int FirstLineTooLong(const MapModel& doc) {
    MapModel checked = doc;
    checked.MapType = MapType::NCSA;
    MapCheckContext context;
    context.ServerLineBytes = ServerLineBytes(checked, MapType::NCSA);
    for (const MapFinding& f : CheckMap(checked, context)) {
        if (f.Kind == FindingKind::ServerLimit && f.Message.find("8191 bytes") != std::string::npos) return f.HotSpot;
    }
    return -1;
}

bool WriteLineCase(const LineCase& c, std::size_t n, const std::string& dir, peers::PictureSize size, std::ofstream& cases) {
    const std::string name = "t" + std::to_string(n);
    const std::string file = dir + "/" + name + ".map";
    if (!WriteTextFile(file, c.text)) return Fail("cannot write " + file);
    MapModel read;
    if (!Read(file, read)) return false;
    if (FirstLineTooLong(read) != c.stopsAtHotSpot) return Fail(file + ": the check of long lines is not as expected");
    MapModel apache = read;
    if (c.stopsAtHotSpot >= 0) {
        apache.HotSpots.resize(static_cast<std::size_t>(c.stopsAtHotSpot));
        apache.DefaultURL.clear();
    }
    if (!WriteExpectations(apache, size, dir + "/" + name + ".tsv")) return Fail("cannot write " + name + ".tsv");
    cases << name << '\t' << c.what << '\n';
    if (c.stopsAtHotSpot >= 0) return true;  // written back, the long line stays too long
    const std::string back = "w" + std::to_string(n);
    cases << back << '\t' << c.what << ", written back by the editor\n";
    return WriteAndCheck(read, dir, back, size);
}

bool LineBreaksAreRefused(const std::string& dir) {
    MapModel doc;
    doc.HotSpots = {Spot(HotSpotKind::Rectangle, {2, 2, 20, 12}, "a.htm\nrect http://evil.example/ 0,0 47,31")};
    const std::string file = dir + "/refused.map";
    const FileResult w = WriteMapFile(doc, file, MapType::NCSA, "", "");
    std::ifstream written(file);
    return !w.ok && !written ? true : Fail("a URL with a line break was written");
}

template <typename Number>
bool ParseNumber(std::string_view text, Number& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

}  // namespace

int main(int argc, char** argv) {
    peers::PictureSize size;
    if (argc != 4 || !ParseNumber(std::string_view(argv[2]), size.width) ||
        !ParseNumber(std::string_view(argv[3]), size.height) || size.width <= 0 || size.height <= 0) {
        std::cerr << "usage: server_line_generator OUTPUT_DIR WIDTH HEIGHT\n";
        return 2;
    }
    const std::string dir = argv[1];
    std::ofstream cases(dir + "/cases.tsv", std::ios::trunc);
    const std::vector<LineCase> lines = LineCases();
    for (std::size_t n = 0; n < lines.size(); ++n) {
        if (!WriteLineCase(lines[n], n, dir, size, cases)) return 1;
    }
    const std::vector<MapModel> maps = WrittenMaps();
    for (std::size_t n = 0; n < maps.size(); ++n) {
        const std::string name = "q" + std::to_string(n);
        cases << name << '\t' << "a map the editor writes from URLs of pages and the clipboard (" << n + 1 << ")\n";
        if (!WriteAndCheck(maps[n], dir, name, size)) return 1;
    }
    if (!LineBreaksAreRefused(dir)) return 1;
    return cases.flush() ? 0 : 1;
}
