// Random maps written in each format and read back give the same HotSpots, as
// each format reads back: NCSA keeps a circle's point, CERN gives the point
// right of the centre at the written radius, HTML a point on the circle of
// that radius where it fits; NCSA and CERN give the
// Default URL in lower case, HTML in its own case.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "mapfiles/circle_edge.h"
#include "mapfiles/integer_conversion.h"
#include "mapfiles/map_reader.h"
#include "mapfiles/map_source.h"
#include "mapfiles/map_words.h"
#include "mapfiles/map_writer.h"
#include "mapfiles/reader_scratch.h"

namespace quorvel {
namespace {

using testing::ReaderScratch;

// A HotSpot as it reads back: kind, the values in use and the URL.
struct Spot {
    char kind;
    std::vector<int> values;
    std::string url;
    bool operator==(const Spot&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Spot& s) {
    out << s.kind;
    for (const int v : s.values) out << ' ' << v;
    return out << " [" << s.url << "]";
}

std::vector<Spot> SpotsOf(const MapDocument& doc) {
    std::vector<Spot> spots;
    for (const HotSpot& h : doc.HotSpots) {
        Spot s{static_cast<char>(h.Kind), {}, h.URL};
        const int used = h.Kind == HotSpotKind::Polygon ? h.LastCoord + 1 : 4;
        for (int i = 0; i < used; ++i) s.values.push_back(h.Value(static_cast<std::size_t>(i)));
        spots.push_back(s);
    }
    return spots;
}

class RandomMaps {
public:
    explicit RandomMaps(unsigned seed) : rng_(seed) {}

    // A map whose texts read back: URLs and the Default URL of word characters
    // only, never a number word nor a keyword; the values that a format reads
    // only as number words are not negative.
    MapDocument Next(char type) {
        MapDocument doc;
        const int count = static_cast<int>(rng_() % 12);
        for (int i = 0; i < count; ++i) doc.HotSpots.push_back(NextHotSpot(type));
        if (rng_() % 3 != 0) doc.DefaultURL = Url();
        return doc;
    }

    std::string MapName() {
        std::string name;
        const std::string letters = "abcXYZ019_-";
        for (std::size_t i = 0, n = 1 + rng_() % 8; i < n; ++i) name += letters[rng_() % letters.size()];
        return name;
    }

private:
    HotSpot NextHotSpot(char type) {
        HotSpot h;
        h.URL = rng_() % 5 == 0 ? "" : Url();
        switch (rng_() % 3) {
            case 0: {
                h.Kind = HotSpotKind::Polygon;
                const std::size_t points = 3 + rng_() % 20;
                h.Coords.clear();
                for (std::size_t k = 0; k < 2 * points; ++k) h.Coords.push_back(NotNegative());
                h.LastCoord = static_cast<std::int16_t>(2 * points - 1);
                break;
            }
            case 1:
                h.Kind = HotSpotKind::Rectangle;
                h.Coords = {type == 'n' ? NotNegative() : Any(), Any(), Any(), Any()};
                break;
            default:
                h.Kind = HotSpotKind::Circle;
                h.Coords = {type == 'n' ? NotNegative() : Any(), Any(), Any(), Any()};
                break;
        }
        return h;
    }

    std::int16_t Any() {
        // Small values most of the time, the extremes now and then.
        switch (rng_() % 8) {
            case 0: return static_cast<std::int16_t>(rng_());
            case 1: return rng_() % 2 ? std::int16_t{32767} : std::int16_t{-32768};
            default: return static_cast<std::int16_t>(static_cast<int>(rng_() % 1200) - 200);
        }
    }
    std::int16_t NotNegative() {
        const std::int16_t v = Any();
        return v < 0 ? static_cast<std::int16_t>(-(v + 1)) : v;
    }

    std::string Url() {
        static const std::vector<std::string> pieces = {"a", "B", "page", ".htm", "/", "docs", "~u", "%20", "?q", "&",
                                                        "#top", ":", "x1", "7", "\xc3\xa9", "_", "-", ";", "http:", "'"};
        for (;;) {
            std::string url;
            for (std::size_t i = 0, n = 1 + rng_() % 6; i < n; ++i) url += pieces[rng_() % pieces.size()];
            if (url.size() > 200) continue;
            if (IsNumberWord(url) || IsAnyKeyword(url)) continue;
            return url;
        }
    }
    static bool IsAnyKeyword(const std::string& url) {
        for (const char* k : {"default", "circle", "rect", "rectangle", "poly", "polygon", "shape", "area", "href",
                              "nohref", "coords"}) {
            if (IsKeyword(url, k)) return true;
        }
        return false;
    }

    std::mt19937 rng_;
};

// What the reader gives back for a written HotSpot.
Spot Expected(const HotSpot& h, char type) {
    Spot s = SpotsOf([&] {
                 MapDocument d;
                 d.HotSpots.push_back(h);
                 return d;
             }())
                 .front();
    if (h.Kind == HotSpotKind::Circle && type == 'c') {
        const long r = RoundHalfEven(CircleRadius(h));
        s.values[2] = Low16Bits(static_cast<std::int32_t>((h.Value(0) + r) & 0xFFFF));
        s.values[3] = h.Value(1);
    }
    if (h.Kind == HotSpotKind::Circle && type == 'h') {
        // A page's radius is held, never wrapped: the circle stays as large
        // as a HotSpot holds it.
        HotSpot placed = h;
        PlaceCircleEdge(placed, RoundHalfEven(CircleRadius(h)));
        s.values[2] = placed.Value(2);
        s.values[3] = placed.Value(3);
    }
    return s;
}

void ExpectRoundTrip(char type, MapType mapType, unsigned seed) {
    RandomMaps maps(seed);
    ReaderScratch scratch;
    for (int round = 0; round < 200; ++round) {
        const MapDocument written = maps.Next(type);
        const std::string mapName = maps.MapName();
        // A new file each time: an HTML map goes into a file of its own.
        const std::string file = (scratch.Folder() / ("map" + std::to_string(round))).string();
        const FileResult w = WriteMapFile(written, file, mapType, mapName, "/pics/logo.gif");
        ASSERT_TRUE(w.ok) << w.message;

        MapDocument read;
        const ReadResult r = ReadMapFile(read, file, type, mapName);
        ASSERT_TRUE(r.ok()) << r.message;
        std::vector<Spot> expected;
        for (const HotSpot& h : written.HotSpots) expected.push_back(Expected(h, type));
        ASSERT_EQ(SpotsOf(read), expected) << "round " << round << " of " << type;
        const std::string defaultUrl = type == 'h' ? written.DefaultURL : LowerAscii(written.DefaultURL);
        ASSERT_EQ(read.DefaultURL, defaultUrl) << "round " << round << " of " << type;
    }
}

TEST(RoundTrip, Ncsa) { ExpectRoundTrip('n', MapType::NCSA, 1); }
TEST(RoundTrip, Cern) { ExpectRoundTrip('c', MapType::CERN, 2); }
TEST(RoundTrip, Html) { ExpectRoundTrip('h', MapType::HTML, 3); }

// The worked example, written by the writer and read back in each format.
TEST(RoundTrip, WorkedExample) {
    MapDocument doc;
    HotSpot rect;
    rect.Kind = HotSpotKind::Rectangle;
    rect.Coords = {10, 20, 110, 80};
    rect.URL = "a.htm";
    HotSpot circle;
    circle.Kind = HotSpotKind::Circle;
    circle.Coords = {200, 150, 203, 154};
    circle.URL = "b.htm";
    HotSpot poly;
    poly.Kind = HotSpotKind::Polygon;
    poly.Coords = {5, 5, 60, 5, 30, 40};
    poly.LastCoord = 5;
    poly.URL = "c.htm";
    doc.HotSpots = {rect, circle, poly};
    doc.DefaultURL = "index.htm";
    ReaderScratch scratch;
    const std::vector<Spot> server = {{'r', {10, 20, 110, 80}, "a.htm"}, {'c', {200, 150, 203, 154}, "b.htm"},
                                      {'p', {5, 5, 60, 5, 30, 40}, "c.htm"}};
    std::vector<Spot> client = server;
    client[1].values = {200, 150, 205, 150};
    const struct {
        char type;
        MapType mapType;
        std::vector<Spot> spots;
    } formats[] = {{'n', MapType::NCSA, server}, {'c', MapType::CERN, client}, {'h', MapType::HTML, client}};
    for (const auto& f : formats) {
        const std::string file = (scratch.Folder() / std::string(1, f.type)).string();
        ASSERT_TRUE(WriteMapFile(doc, file, f.mapType, "nav", "C:\\PICS\\LOGO.GIF").ok);
        MapDocument read;
        ASSERT_TRUE(ReadMapFile(read, file, f.type, "nav").ok());
        EXPECT_EQ(SpotsOf(read), f.spots) << f.type;
        EXPECT_EQ(read.DefaultURL, "index.htm") << f.type;
        EXPECT_EQ(read.MapName, "nav");
    }
}

}  // namespace
}  // namespace quorvel
