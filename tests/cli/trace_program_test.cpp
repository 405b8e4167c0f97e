// quorvel-map trace run as a process on a table of pictures the test draws:
// the polygon it prints, filled by the editor's hit rules, is compared pixel by
// pixel with the region worked out here the plain way, with and without
// simplification. Each case prints its IoU, point counts and time.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <cmath>
#include <cstdio>
#include <deque>
#include <functional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "cli/map_json.h"
#include "cli/program_runner.h"
#include "editing/hit_testing.h"
#include "platform/picture_size.h"

namespace quorvel::cli::testing {
namespace {

// One row of the comparison table. The same tolerance and starting pixel go to the program and to
// Region, so both sides grow the region from equal input.
struct TraceCase {
    const char* name;
    std::function<QImage()> draw;
    const char* file;  // its extension chooses the format
    QPoint at;
    int tolerance;
    // When true, the test asserts that Filled changes nothing. When false, the polygon is still
    // compared with the filled region.
    bool holeFree;  // the region has no holes, so the filled region is the region
};

// Valid pixels run from 0,0 to 399,299, which the refusal test uses when it asks for x 400.
// NoisyDisc relies on the 32-bit format when it reads rows as QRgb.
QImage Canvas(QColor background = Qt::white) {
    QImage image(400, 300, QImage::Format_RGB32);
    image.fill(background);
    return image;
}

// Vertices alternate between the two radii, so 5 points give 10 vertices 36 degrees apart.
QPolygonF Star(QPointF centre, double outer, double inner, int points) {
    QPolygonF star;
    for (int k = 0; k < 2 * points; ++k) {
        const double r = k % 2 == 0 ? outer : inner;
        // The start at -90 degrees points up, as y grows downwards: centre 200,150 with outer
        // radius 140 puts the first vertex at 200,10.
        const double a = -M_PI / 2 + k * M_PI / points;
        star << centre + QPointF(r * std::cos(a), r * std::sin(a));
    }
    return star;
}

// Without smoothing the picture holds just two colours, so its edge is sharp. With it, edge pixels
// are blends, and the tolerance decides which of them belong to the region. No pen is set, as an
// outline would widen the shape.
QImage Drawn(bool smooth, const std::function<void(QPainter&)>& draw, QColor background = Qt::white) {
    QImage image = Canvas(background);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, smooth);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 30, 40));
    draw(p);
    return image;
}

void Disc(QPainter& p) { p.drawEllipse(QPointF(200, 150), 120, 120); }
// The two rectangles overlap in x 150 to 239 and y 100 to 159, so their union is one stepped shape
// with 8 corners, two of them inner ones at about 240,100 and 150,160.
void Rectangles(QPainter& p) {
    p.drawRect(40, 40, 200, 120);
    p.drawRect(150, 100, 200, 160);
}
void StarShape(QPainter& p) { p.drawPolygon(Star({200, 150}, 140, 55, 5)); }
void Neck(QPainter& p) {
    p.drawEllipse(QPointF(100, 150), 70, 70);
    p.drawEllipse(QPointF(300, 150), 70, 70);
    // A bridge one pixel high from x 160 to 239 reaches into both discs, which end near x 170 and
    // start near x 230. It is the sole link, so a trace that loses thin parts would miss the
    // second disc.
    p.fillRect(160, 150, 80, 1, QColor(200, 30, 40));
}

// A photograph of a disc: noise on every channel, then JPEG's own loss.
QImage NoisyDisc() {
    QImage image = Drawn(true, Disc, QColor(40, 120, 200));
    // The fixed seed lets repeated runs of one build draw the same noise.
    std::mt19937 random(3);
    std::uniform_int_distribution<int> noise(-12, 12);
    for (int y = 0; y < image.height(); ++y) {
        // The cast holds because Format_RGB32 stores a pixel as one 32-bit QRgb.
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // Clamping keeps a channel in a byte. The present colours stay inside anyway: 30 - 12
            // is 18 and 200 + 12 is 212.
            auto jitter = [&](int c) { return std::clamp(c + noise(random), 0, 255); };
            row[x] = qRgb(jitter(qRed(row[x])), jitter(qGreen(row[x])), jitter(qBlue(row[x])));
        }
    }
    return image;
}

// Tolerances sit between the variation inside a shape and the step to its surroundings. Noise
// alone can part two pixels of one colour by 24, hence 70 for the JPEG, while disc and background
// differ by 160 in red. In the last case the click is outside the star, which makes the star a
// hole.
const std::vector<TraceCase>& Cases() {
    static const std::vector<TraceCase> cases{
        {"disc", [] { return Drawn(false, Disc); }, "disc.png", {200, 150}, 32, true},
        {"rectangles", [] { return Drawn(false, Rectangles); }, "rectangles.png", {100, 80}, 32, true},
        {"star", [] { return Drawn(false, StarShape); }, "star.png", {200, 150}, 32, true},
        {"neck", [] { return Drawn(false, Neck); }, "neck.png", {100, 150}, 32, true},
        {"smooth disc", [] { return Drawn(true, Disc); }, "smooth-disc.png", {200, 150}, 32, true},
        {"smooth star", [] { return Drawn(true, StarShape); }, "smooth-star.png", {200, 150}, 32, true},
        {"noisy jpeg", NoisyDisc, "noisy.jpg", {200, 150}, 70, false},
        {"background", [] { return Drawn(true, StarShape); }, "around.png", {5, 5}, 32, false},
    };
    return cases;
}

using Mask = std::vector<std::uint8_t>;

// Channels are compared one by one, and a difference equal to the tolerance still counts as near:
// with 32, values 200 and 232 match but 200 and 233 do not. The top byte is ignored.
bool Near(std::uint32_t a, std::uint32_t b, int tolerance) {
    for (int shift : {16, 8, 0}) {
        // The casts to int come before the subtraction, since an unsigned difference would wrap
        // round instead of going negative.
        if (std::abs(static_cast<int>((a >> shift) & 255) - static_cast<int>((b >> shift) & 255)) > tolerance)
            return false;
    }
    return true;
}

// The 4-connected pixels near the clicked colour, breadth first, and the same
// with its holes (what no 4-connected path of other pixels leads to from the
// border) filled.
Mask Region(const PixelPicture& p, QPoint at, int tolerance) {
    Mask in(p.pixels.size(), 0);
    const auto index = [&](int x, int y) { return static_cast<std::size_t>(y) * p.width + x; };
    // Neighbours are compared with this starting colour, not with the pixel they were reached
    // from, so a gradual blend cannot carry the region away step by step.
    const std::uint32_t colour = p.pixels[index(at.x(), at.y())];
    std::deque<QPoint> queue{at};
    in[index(at.x(), at.y())] = 1;
    while (!queue.empty()) {
        const QPoint q = queue.front();
        queue.pop_front();
        for (const QPoint s : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
            const QPoint n = q + s;
            // The bounds are tested before the index is formed, because x = -1 would otherwise
            // address the row above.
            if (n.x() < 0 || n.y() < 0 || n.x() >= p.width || n.y() >= p.height || in[index(n.x(), n.y())]) continue;
            if (!Near(p.pixels[index(n.x(), n.y())], colour, tolerance)) continue;
            // Marking on entry to the queue, not on leaving it, keeps a pixel with several region
            // neighbours from being queued more than once.
            in[index(n.x(), n.y())] = 1;
            queue.push_back(n);
        }
    }
    return in;
}

// Floods inwards from the border pixels that are not in the region, then takes whatever was not
// reached. For the background case the whole border is region, so nothing is flooded and all 400 x
// 300 = 120000 pixels come out filled.
Mask Filled(const PixelPicture& p, const Mask& region) {
    Mask outside(region.size(), 0);
    const auto index = [&](int x, int y) { return static_cast<std::size_t>(y) * p.width + x; };
    std::deque<QPoint> queue;
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x)
            if ((x == 0 || y == 0 || x == p.width - 1 || y == p.height - 1) && !region[index(x, y)]) {
                outside[index(x, y)] = 1;
                queue.push_back({x, y});
            }
    while (!queue.empty()) {
        const QPoint q = queue.front();
        queue.pop_front();
        for (const QPoint s : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
            const QPoint n = q + s;
            if (n.x() < 0 || n.y() < 0 || n.x() >= p.width || n.y() >= p.height) continue;
            if (region[index(n.x(), n.y())] || outside[index(n.x(), n.y())]) continue;
            outside[index(n.x(), n.y())] = 1;
            queue.push_back(n);
        }
    }
    Mask filled(region.size());
    // The result contains the region itself, since region pixels are never marked outside.
    for (std::size_t i = 0; i < filled.size(); ++i) filled[i] = outside[i] ? 0 : 1;
    return filled;
}

// Intersection over union, counted in pixels: 49000 shared out of 50000 covered by either gives
// 0.98. The polygon is asked at whole pixel coordinates.
double IoU(const PixelPicture& p, const HotSpot& polygon, const Mask& region) {
    std::size_t both = 0, either = 0;
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x) {
            const bool a = PolygonContains(polygon, x, y);
            const bool b = region[static_cast<std::size_t>(y) * p.width + x] != 0;
            both += a && b;
            either += a || b;
        }
    // Two empty areas give 0, which fails the thresholds, rather than a division by zero.
    return either == 0 ? 0.0 : static_cast<double>(both) / static_cast<double>(either);
}

// Wraps each output line as a map with one hot spot, so that the JSON reader can parse it. A line
// that does not parse fails the test and is left out, so callers check the count before indexing.
std::vector<HotSpot> PrintedHotSpots(const std::string& out) {
    std::vector<HotSpot> hotSpots;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);) {
        const MapFromJsonResult read = MapFromJson("{\"hotspots\":[" + line + "]}");
        EXPECT_TRUE(read.map) << read.error << " in " << line;
        if (read.map) hotSpots.push_back(read.map->doc.HotSpots.at(0));
    }
    return hotSpots;
}

class TraceProgramTest : public ::testing::Test {
protected:
    // Each test gets its own directory, removed with the fixture, so file names need to be unique
    // only within one test.
    QTemporaryDir dir;
    fs::path Dir() const { return dir.path().toStdString(); }
};

TEST_F(TraceProgramTest, ThePolygonCoversTheRegionOfEachPictureByTheHitRules) {
    std::printf("%-12s %8s %10s %6s %10s %6s %8s\n", "picture", "pixels", "IoU", "points", "IoU at 0", "points",
                "ms");
    for (const TraceCase& c : Cases()) {
        SCOPED_TRACE(c.name);
        // With no format named, Qt goes by the file's extension. The quality of 85 costs the JPEG
        // some accuracy, but PNG stays lossless.
        ASSERT_TRUE(c.draw().save(QString::fromStdString((Dir() / c.file).string()), nullptr, 85));
        std::string error;
        // The expected region comes from the saved file, not from the drawn image, so JPEG loss
        // affects it as it affects the program's input.
        const auto picture = ReadPicturePixels((Dir() / c.file).string(), error);
        ASSERT_TRUE(picture) << error;
        const Mask region = Region(*picture, c.at, c.tolerance);
        const Mask filled = Filled(*picture, region);
        if (c.holeFree) {
            ASSERT_EQ(region, filled) << "the case was meant to have no holes";
        }
        const std::string at = std::to_string(c.at.x()) + "," + std::to_string(c.at.y());
        const std::string tolerance = std::to_string(c.tolerance);
        QElapsedTimer timer;
        timer.start();
        const ProgramRun simplified = RunProgram({"trace", c.file, "--at", at, "--tolerance", tolerance}, "", Dir());
        // Covers the simplified run alone, including the start of the process.
        const qint64 ms = timer.elapsed();
        const ProgramRun exact =
            RunProgram({"trace", c.file, "--at", at, "--tolerance", tolerance, "--simplify", "0"}, "", Dir());
        ASSERT_EQ(simplified.status, 0) << simplified.err;
        ASSERT_EQ(exact.status, 0) << exact.err;
        const std::vector<HotSpot> a = PrintedHotSpots(simplified.out), b = PrintedHotSpots(exact.out);
        ASSERT_EQ(a.size(), 1u);
        ASSERT_EQ(b.size(), 1u);
        // Both polygons are measured against the filled region, so holes count as covered.
        const double iouSimplified = IoU(*picture, a[0], filled), iouExact = IoU(*picture, b[0], filled);
        std::size_t pixels = 0;
        // The mask holds 0 or 1, so the sum is the pixel count.
        for (std::uint8_t v : filled) pixels += v;
        std::printf("%-12s %8zu %10.5f %6d %10.5f %6d %8lld\n", c.name, pixels, iouSimplified,
                    PolygonPointCount(a[0]), iouExact, PolygonPointCount(b[0]), static_cast<long long>(ms));
        // The simplified outline may stray further than the one made with --simplify 0, but must
        // not have more points.
        EXPECT_GE(iouSimplified, 0.98);
        EXPECT_GE(iouExact, 0.995);
        EXPECT_LE(PolygonPointCount(a[0]), PolygonPointCount(b[0]));
        EXPECT_EQ(a[0].Kind, HotSpotKind::Polygon);
    }
}

// Straight edges give few points: the two rectangles' outline has 8 corners,
// and the cut across each of its 2 inner corners (the outline runs through
// the outermost pixels) adds one more, which a simplification of a pixel drops.
TEST_F(TraceProgramTest, StraightEdgesGiveTheirCornersOnly) {
    ASSERT_TRUE(Drawn(false, Rectangles).save(QString::fromStdString((Dir() / "r.png").string())));
    // 8 corners plus 2 cuts make 10 points at 0.75, and 8 remain at 1.
    for (const auto& [simplify, points] : {std::pair{"0.75", 10}, std::pair{"1", 8}}) {
        const ProgramRun run = RunProgram({"trace", "r.png", "--at", "100,80", "--simplify", simplify}, "", Dir());
        ASSERT_EQ(run.status, 0) << run.err;
        const std::vector<HotSpot> h = PrintedHotSpots(run.out);
        ASSERT_EQ(h.size(), 1u);
        EXPECT_EQ(PolygonPointCount(h[0]), points) << "--simplify " << simplify;
    }
}

TEST_F(TraceProgramTest, EachAtPrintsOneHotSpotLineWithTheUrlAndAltText) {
    ASSERT_TRUE(Drawn(false, Neck).save(QString::fromStdString((Dir() / "n.png").string())));
    // Gives --at in both spellings, as two arguments and joined by an equals sign. The hot spots
    // are expected in the order of the points.
    const ProgramRun run = RunProgram(
        {"trace", "n.png", "--at", "100,150", "--at=5,5", "--url", "a&b.htm", "--alt", "Two \"discs\""}, "", Dir());
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<HotSpot> h = PrintedHotSpots(run.out);
    ASSERT_EQ(h.size(), 2u);
    EXPECT_EQ(h[0].URL, "a&b.htm");
    EXPECT_EQ(h[0].Alt, std::optional<std::string>("Two \"discs\""));
    EXPECT_TRUE(PolygonContains(h[0], 300, 150));  // the second disc, through the neck
    EXPECT_FALSE(PolygonContains(h[0], 5, 5));
    EXPECT_TRUE(PolygonContains(h[1], 5, 5));
    // PrintedHotSpots would also accept a last line without its newline, so the line ends are
    // counted separately.
    EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 2);
}

// The message is a fragment looked for in the error output. Status 2 goes with bad or absent
// options, status 1 with pictures that cannot be read and points outside them.
struct FailureCase {
    const char* name;
    std::vector<std::string> args;
    int status;
    const char* message;
};

TEST_F(TraceProgramTest, ABadPointOptionOrPictureIsRefusedWithItsReason) {
    ASSERT_TRUE(Drawn(false, Disc).save(QString::fromStdString((Dir() / "d.png").string())));
    // The file exists and has a picture's extension, so this tests failed decoding, unlike
    // missing.png.
    WriteBytes(Dir() / "broken.png", "not a picture");
    const FailureCase cases[] = {
        {"off the picture", {"trace", "d.png", "--at", "200,150", "--at", "400,10"}, 1, "lies outside the picture"},
        {"no point", {"trace", "d.png"}, 2, "needs --at"},
        {"not a point", {"trace", "d.png", "--at", "12"}, 2, "is not X,Y"},
        {"tolerance", {"trace", "d.png", "--at", "1,1", "--tolerance", "256"}, 2, "--tolerance"},
        {"simplify", {"trace", "d.png", "--at", "1,1", "--simplify", "-1"}, 2, "--simplify"},
        {"no picture", {"trace", "missing.png", "--at", "1,1"}, 1, "missing.png"},
        {"broken picture", {"trace", "broken.png", "--at", "1,1"}, 1, "broken.png"},
    };
    for (const FailureCase& c : cases) {
        SCOPED_TRACE(c.name);
        const ProgramRun run = RunProgram(c.args, "", Dir());
        EXPECT_EQ(run.status, c.status);
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        // Matters most for the first case: its point 200,150 is valid, yet no hot spot may be
        // printed once 400,10 is refused.
        EXPECT_EQ(run.out, "");
    }
}

}  // namespace
}  // namespace quorvel::cli::testing
