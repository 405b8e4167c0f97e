/*
 * Builds random but repeatable maps and shows one, over a picture, in a live scroll box for
 * benchmarks to draw on. MixedMap makes the HotSpots; the CanvasScene constructor moves them into
 * its document, which the canvas and the tools share, and waits until the window is exposed.
 * Afterwards a benchmark works through the tools, calls DeliverRepaints and reads the paint count.
 */
#include "canvas_scene.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <iostream>
#include <numbers>
#include <random>

namespace quorvel::bench {
namespace {

std::int16_t Coord(int v) { return static_cast<std::int16_t>(v); }

HotSpot RectangleAt(QPoint corner, int w, int h) {
    HotSpot r;
    r.Kind = HotSpotKind::Rectangle;
    r.Coords = {Coord(corner.x()), Coord(corner.y()), Coord(corner.x() + w), Coord(corner.y() + h)};
    return r;
}

// Stored as the centre and a point on the rim level with it: centre (100, 50) and radius 8 give
// 100, 50, 108, 50.
HotSpot CircleAt(QPoint centre, int radius) {
    HotSpot c = RectangleAt(centre, radius, 0);
    c.Kind = HotSpotKind::Circle;
    return c;
}

// A star-like outline: vertices at random distances around the centre, in
// angular order, so that some polygons are convex and others are not.
HotSpot PolygonAround(QPoint centre, int radius, int vertices, std::mt19937& random) {
    std::uniform_real_distribution<double> reach(0.4, 1.0);
    HotSpot p;
    p.Kind = HotSpotKind::Polygon;
    p.Coords.clear();
    for (int k = 0; k < vertices; ++k) {
        const double angle = 2 * std::numbers::pi * k / vertices;
        const double r = radius * reach(random);
        p.Coords.push_back(Coord(centre.x() + static_cast<int>(std::lround(r * std::cos(angle)))));
        p.Coords.push_back(Coord(centre.y() + static_cast<int>(std::lround(r * std::sin(angle)))));
    }
    // Index of the last number, not a count: 3 vertices give 6 numbers, so 5.
    p.LastCoord = static_cast<std::int16_t>(p.Coords.size() - 1);
    return p;
}

}  // namespace

std::vector<HotSpot> MixedMap(int count, QSize area, unsigned seed) {
    std::mt19937 random(seed);
    // The floor of 4 keeps the range from 2 valid on narrow areas; a width of 4000 gives 200. The
    // area itself must not be empty.
    const int largest = std::max(area.width() / 20, 4);
    std::uniform_int_distribution<int> x(0, area.width() - 1);
    std::uniform_int_distribution<int> y(0, area.height() - 1);
    std::uniform_int_distribution<int> size(2, largest);
    std::uniform_int_distribution<int> vertices(3, 24);
    std::vector<HotSpot> map;
    map.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        const QPoint at(x(random), y(random));
        switch (i % 3) {
        case 0:
            map.push_back(RectangleAt(at, size(random), size(random)));
            break;
        case 1:
            map.push_back(CircleAt(at, size(random) / 2));
            break;
        default:
            map.push_back(PolygonAround(at, size(random) / 2, vertices(random), random));
            break;
        }
    }
    return map;
}

bool PaintCounter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Paint) ++paints;
    return QObject::eventFilter(watched, event);
}

// The canvas has no parent until setWidget hands it to view_, which then deletes it while doc_,
// declared earlier, still exists.
CanvasScene::CanvasScene(const QImage& picture, std::vector<HotSpot> map)
    : canvas_(new MapCanvas(doc_)), host_(*canvas_), tools_(doc_, host_, *canvas_) {
    doc_.ImageLoaded = true;
    doc_.MapOpen = true;
    doc_.HotSpots = std::move(map);
    canvas_->SetPicture(picture);
    view_.setFrameShape(QFrame::NoFrame);
    view_.setWidgetResizable(false);  // the drawing area keeps the picture's size
    view_.setWidget(canvas_);
    view_.resize(kViewSize);
    canvas_->RebuildBuffer();
    view_.show();
    QElapsedTimer waited;
    waited.start();
    // windowHandle() is null until the view has a native window, so it is tested first.
    while (!(view_.windowHandle() && view_.windowHandle()->isExposed())) {
        if (waited.elapsed() > 10000) {
            std::cerr << "the drawing area was never exposed\n";
            std::exit(1);
        }
        QCoreApplication::processEvents();
    }
    // The first paints are delivered before the counter is installed, so Paints() starts at 0.
    DeliverRepaints();
    canvas_->installEventFilter(&counter_);
}

void CanvasScene::DeliverRepaints() { QCoreApplication::processEvents(); }

}  // namespace quorvel::bench
