// Random maps written in each format and read back give the same HotSpots, as
// each format reads back: NCSA keeps a circle's point, CERN gives the point
// right of the centre at the written radius (left of it where that lies beyond
// the model's values), HTML a point on the circle of that radius where it
// fits; every URL and the Default URL in its own case, whatever it holds,
// blanks percent-encoded in NCSA and CERN.
#include <gtest/gtest.h>

#include <algorithm>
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

std::vector<Spot> SpotsOf(const MapModel& doc) {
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

    // A map with URLs of any bytes but line breaks (which the server maps
    // refuse) and values of any sign.
    MapModel Next(char type) {
        type_ = type;
        MapModel doc;
        const int count = static_cast<int>(rng_() % 12);
        for (int i = 0; i < count; ++i) doc.HotSpots.push_back(NextHotSpot());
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
    HotSpot NextHotSpot() {
        HotSpot h;
        h.URL = rng_() % 5 == 0 ? "" : Url();
        switch (rng_() % 3) {
            case 0: {
                h.Kind = HotSpotKind::Polygon;
                const std::size_t points = 3 + rng_() % 20;
                h.Coords.clear();
                for (std::size_t k = 0; k < 2 * points; ++k) h.Coords.push_back(Any());
                h.LastCoord = static_cast<std::int16_t>(2 * points - 1);
                break;
            }
            case 1:
                h.Kind = HotSpotKind::Rectangle;
                h.Coords = {Any(), Any(), Any(), Any()};
                break;
            default:
                h.Kind = HotSpotKind::Circle;
                h.Coords = {Any(), Any(), Any(), Any()};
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
    std::string Url() {
        // The pieces that once turned the editor's own files into other maps:
        // separators, blanks, numbers and keywords inside a URL.
        static const std::vector<std::string> pieces = {
            "a",  "B", "page", ".htm", "/", "docs", "~u", "%20", "?q", "&", "#top", ":", "x1", "7", "\xc3\xa9", "_",
            "-",  ";", "http:", "'", "=", ",", "(", ")", "\"", "<", ">", " ", "\t", "\v", "\f", "rect", "default",
            "2001", "10,20", "-5", "javascript:void(0)", "?id=5", "\\"};
        // A page's parser drops vertical tabs and form feeds from attribute values.
        const auto fits = [this](const std::string& piece) { return type_ != 'h' || (piece != "\v" && piece != "\f"); };
        for (;;) {
            std::string url;
            for (std::size_t i = 0, n = 1 + rng_() % 6; i < n; ++i) {
                const std::string& piece = pieces[rng_() % pieces.size()];
                if (fits(piece)) url += piece;
            }
            if (url.size() > 200) continue;
            return url;
        }
    }

    std::mt19937 rng_;
    char type_ = 'n';
};

// What the reader gives back for a written HotSpot.
Spot Expected(const HotSpot& h, char type) {
    Spot s = SpotsOf([&] {
                 MapModel d;
                 d.HotSpots.push_back(h);
                 return d;
             }())
                 .front();
    if (h.Kind == HotSpotKind::Circle && type == 'c') {
        // The point right of the centre, or left of it where the right one
        // lies beyond the model's values; where neither fits, the end of the
        // range farther from the centre.
        const long r = RoundHalfEven(CircleRadius(h));
        const long cx = h.Value(0);
        const long right = cx + r;
        const long left = cx - r;
        const bool useLeft = right > 32767 && (left >= -32768 || cx + 32768 > 32767 - cx);
        s.values[2] = static_cast<std::int16_t>(std::clamp(useLeft ? left : right, -32768L, 32767L));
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
    // A server map's line holds a URL as one field: its blanks are written
    // percent-encoded, the same URL to a web server.
    if (type != 'h') s.url = type == 'n' ? NcsaUrlField(h.URL) : ServerMapUrl(h.URL);
    std::size_t p = 0;
    if (type == 'c' && h.Kind == HotSpotKind::Polygon && CernPointAt(s.url, p)) s.url.replace(0, 1, "%28");
    return s;
}

void ExpectRoundTrip(char type, MapType mapType, unsigned seed) {
    RandomMaps maps(seed);
    ReaderScratch scratch;
    for (int round = 0; round < 200; ++round) {
        const MapModel written = maps.Next(type);
        const std::string mapName = maps.MapName();
        // A new file each time: an HTML map goes into a file of its own.
        const std::string file = (scratch.Folder() / ("map" + std::to_string(round))).string();
        const FileResult w = WriteMapFile(written, file, mapType, mapName, "/pics/logo.gif");
        ASSERT_TRUE(w.ok) << w.message;

        MapModel read;
        const ReadResult r = ReadMapFile(read, file, type, mapName);
        ASSERT_TRUE(r.ok()) << r.message;
        std::vector<Spot> expected;
        for (const HotSpot& h : written.HotSpots) expected.push_back(Expected(h, type));
        ASSERT_EQ(SpotsOf(read), expected) << "round " << round << " of " << type;
        const std::string defaultUrl = type == 'h' ? written.DefaultURL : ServerMapUrl(written.DefaultURL);
        ASSERT_EQ(read.DefaultURL, defaultUrl) << "round " << round << " of " << type;
    }
}

TEST(RoundTrip, Ncsa) { ExpectRoundTrip('n', MapType::NCSA, 1); }
TEST(RoundTrip, Cern) { ExpectRoundTrip('c', MapType::CERN, 2); }
TEST(RoundTrip, Html) { ExpectRoundTrip('h', MapType::HTML, 3); }

// The worked example, written by the writer and read back in each format.
TEST(RoundTrip, WorkedExample) {
    MapModel doc;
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
        MapModel read;
        ASSERT_TRUE(ReadMapFile(read, file, f.type, "nav").ok());
        EXPECT_EQ(SpotsOf(read), f.spots) << f.type;
        EXPECT_EQ(read.DefaultURL, "index.htm") << f.type;
        EXPECT_EQ(read.MapName, "nav");
    }
}

}  // namespace
}  // namespace quorvel
