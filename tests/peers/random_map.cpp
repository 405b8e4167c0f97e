#include "random_map.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

namespace quorvel::peers {

std::uint64_t SeededRandom::Next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

int SeededRandom::Between(int lo, int hi) {
    const auto span = static_cast<std::uint64_t>(hi - lo) + 1;
    return lo + static_cast<int>(Next() % span);
}

bool SeededRandom::Chance(int percent) { return Between(0, 99) < percent; }

double SeededRandom::Unit() { return static_cast<double>(Next() >> 11) / 9007199254740992.0; }

std::string HotSpotUrl(std::uint32_t seed, int index) {
    return "s" + std::to_string(seed) + "-h" + std::to_string(index) + ".htm";
}

std::string DefaultUrlOf(std::uint32_t seed) { return "s" + std::to_string(seed) + "-default.htm"; }

namespace {

// Shapes may stand a little past the picture's right and bottom edges, never
// left of or above it (no negative coordinate).
constexpr int kOverhang = 10;

struct Point {
    int x = 0;
    int y = 0;
};

class ShapeMaker {
public:
    ShapeMaker(SeededRandom& random, PictureSize size) : random_(random), size_(size) {}

    HotSpot Rectangle() {
        Point a = AnyPoint();
        Point b{ClampX(a.x + random_.Between(-60, 60)), ClampY(a.y + random_.Between(-45, 45))};
        // Now and then a rectangle only one pixel wide or high, as a click
        // without a drag leaves behind.
        if (random_.Chance(8)) b.x = a.x;
        if (random_.Chance(8)) b.y = a.y;
        return Make(HotSpotKind::Rectangle, {a, b});
    }

    HotSpot Circle() {
        const Point centre = AnyPoint();
        const int reach = random_.Chance(20) ? 3 : 30;
        const Point onCircle{ClampX(centre.x + random_.Between(-reach, reach)),
                             ClampY(centre.y + random_.Between(-reach, reach))};
        return Make(HotSpotKind::Circle, {centre, onCircle});
    }

    // Vertices on an ellipse in order of their angle, rounded to pixels.
    HotSpot ConvexPolygon(int points) {
        const Point centre = AnyPoint();
        const double rx = random_.Between(4, 50);
        const double ry = random_.Between(4, 40);
        std::vector<double> angles(static_cast<std::size_t>(points));
        for (double& a : angles) a = random_.Unit() * 2.0 * std::numbers::pi;
        std::sort(angles.begin(), angles.end());
        std::vector<Point> vertices;
        for (const double a : angles) {
            vertices.push_back({ClampX(static_cast<int>(std::lround(centre.x + rx * std::cos(a)))),
                                ClampY(static_cast<int>(std::lround(centre.y + ry * std::sin(a))))});
        }
        return Make(HotSpotKind::Polygon, vertices);
    }

    // Vertices anywhere in a box: the edges cross each other at random.
    HotSpot TangledPolygon() {
        const Point corner = AnyPoint();
        const int w = random_.Between(10, 70);
        const int h = random_.Between(10, 55);
        std::vector<Point> vertices;
        const int n = random_.Between(4, 11);
        for (int k = 0; k < n; ++k) {
            vertices.push_back({ClampX(corner.x + random_.Between(-w / 2, w / 2)),
                                ClampY(corner.y + random_.Between(-h / 2, h / 2))});
        }
        return Make(HotSpotKind::Polygon, vertices);
    }

    // A star {n/k}: every edge crosses others, and the core is covered twice.
    HotSpot StarPolygon() {
        const Point centre = AnyPoint();
        const int n = random_.Chance(50) ? 5 : 7;
        const int step = n == 5 ? 2 : random_.Between(2, 3);
        const double r = random_.Between(12, 45);
        const double turn = random_.Unit();
        std::vector<Point> vertices;
        for (int k = 0; k < n; ++k) {
            const double a = 2.0 * std::numbers::pi * (turn + static_cast<double>(k * step) / n);
            vertices.push_back({ClampX(static_cast<int>(std::lround(centre.x + r * std::cos(a)))),
                                ClampY(static_cast<int>(std::lround(centre.y + r * std::sin(a))))});
        }
        return Make(HotSpotKind::Polygon, vertices);
    }

    // Two loops that meet in one vertex, stored twice: a figure of eight.
    HotSpot RepeatedVertexPolygon() {
        const Point p = AnyPoint();
        const int d = random_.Between(6, 30);
        std::vector<Point> vertices{p,
                                    {ClampX(p.x + d), ClampY(p.y - d / 2)},
                                    {ClampX(p.x + d), ClampY(p.y + d)},
                                    p,
                                    {ClampX(p.x - d), ClampY(p.y + d / 2)},
                                    {ClampX(p.x - d / 2), ClampY(p.y - d)}};
        return Make(HotSpotKind::Polygon, vertices);
    }

    // A vertex placed on the middle of the polygon's first edge, so the
    // outline touches itself there.
    HotSpot VertexOnEdgePolygon() {
        const Point a = AnyPoint();
        const Point b{ClampX(a.x + 2 * random_.Between(4, 25)), ClampY(a.y + 2 * random_.Between(-12, 12))};
        const Point middle{(a.x + b.x) / 2, (a.y + b.y) / 2};
        const int d = random_.Between(8, 30);
        std::vector<Point> vertices{a, b, {ClampX(b.x), ClampY(b.y + d)}, middle, {ClampX(a.x), ClampY(a.y + d)}};
        if (random_.Chance(50)) {
            // The other way round: the loop on the far side of the edge.
            vertices[2].y = std::max(0, b.y - d);
            vertices[4].y = std::max(0, a.y - d);
        }
        return Make(HotSpotKind::Polygon, vertices);
    }

private:
    Point AnyPoint() { return {random_.Between(0, size_.width - 1), random_.Between(0, size_.height - 1)}; }
    int ClampX(int x) const { return std::clamp(x, 0, size_.width - 1 + kOverhang); }
    int ClampY(int y) const { return std::clamp(y, 0, size_.height - 1 + kOverhang); }

    static HotSpot Make(HotSpotKind kind, const std::vector<Point>& points) {
        HotSpot h;
        h.Kind = kind;
        h.Coords.clear();
        for (const Point& p : points) {
            h.Coords.push_back(static_cast<std::int16_t>(p.x));
            h.Coords.push_back(static_cast<std::int16_t>(p.y));
        }
        if (kind == HotSpotKind::Polygon) {
            h.LastCoord = static_cast<std::int16_t>(h.Coords.size() - 1);
        }
        return h;
    }

    SeededRandom& random_;
    PictureSize size_;
};

// The mix of one map: a few of every kind, one of each awkward polygon now and
// then, and sometimes a polygon close to the servers' point limit.
std::vector<HotSpot> MakeShapes(SeededRandom& random, PictureSize size) {
    ShapeMaker make(random, size);
    std::vector<HotSpot> shapes;
    const int rectangles = random.Between(2, 4);
    for (int k = 0; k < rectangles; ++k) shapes.push_back(make.Rectangle());
    const int circles = random.Between(2, 3);
    for (int k = 0; k < circles; ++k) shapes.push_back(make.Circle());
    const int convex = random.Between(1, 2);
    for (int k = 0; k < convex; ++k) shapes.push_back(make.ConvexPolygon(random.Between(3, 12)));
    shapes.push_back(make.TangledPolygon());
    shapes.push_back(make.StarPolygon());
    if (random.Chance(60)) shapes.push_back(make.RepeatedVertexPolygon());
    if (random.Chance(60)) shapes.push_back(make.VertexOnEdgePolygon());
    if (random.Chance(40)) shapes.push_back(make.ConvexPolygon(random.Between(60, kServerPolygonPointLimit - 1)));
    // Table order is z-order: shuffle so that every kind is sometimes in front.
    for (std::size_t i = shapes.size() - 1; i > 0; --i) {
        std::swap(shapes[i], shapes[static_cast<std::size_t>(random.Between(0, static_cast<int>(i)))]);
    }
    return shapes;
}

}  // namespace

MapModel MakeRandomMap(std::uint32_t seed, PictureSize size) {
    SeededRandom random(seed);
    MapModel doc;
    int index = 0;
    for (HotSpot& h : MakeShapes(random, size)) {
        h.URL = HotSpotUrl(seed, index++);
        doc.AppendHotSpot(std::move(h));
    }
    if (seed % 2 == 0) doc.DefaultURL = DefaultUrlOf(seed);
    doc.SelectedHotSpot = kNoSelection;
    return doc;
}

}  // namespace quorvel::peers
