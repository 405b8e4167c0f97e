// The grid and snapping: the drawing area's repaint with the grid shown, and
// the snapping rule over a map of 30,000 HotSpots.
//
// Figures:
//   grid_repaint_100, _400, _25  RebuildBuffer of the 1200 x 900 view of the
//                                4000 x 3000 picture with 1,000 HotSpots and
//                                the grid shown, against the same without the
//                                grid, at 100%, 400% and 25%.
//   snap_point_30000             the snapping rule for one mouse point (grid,
//                                vertices and edges of every HotSpot) over
//                                30,000 HotSpots, against finding the HotSpot
//                                under a point of empty picture, which tests
//                                every HotSpot as a click does.
#include <benchmark/benchmark.h>
#include <vector>

#include "bench_pattern.h"
#include "canvas_scene.h"
#include "editing/hit_testing.h"
#include "editing/snapping.h"

namespace quorvel::bench {
namespace {

constexpr QSize kLarge{4000, 3000};
constexpr int kHotSpots = 1000;
constexpr int kManyHotSpots = 30000;
constexpr int kActualSize = kActualSizeStep;
constexpr int kZoomedIn = 9;   // 400%
constexpr int kZoomedOut = 1;  // 25%
// The grid's lines are drawn only over the part in view, at screen
// resolution, after the picture is scaled into it; at 100% the picture with
// the grid is made once and the buffer composed on it as on the bare picture.
constexpr double kGridRepaintAim = 1.5;
// Every vertex and edge is looked at once, with a quick rejection by the
// reach; a click's search looks at every HotSpot too.
constexpr double kSnapAim = 2;

const QImage& LargePicture() {
    static const QImage picture = PatternPicture(kLarge.width(), kLarge.height());
    return picture;
}

void Repaint(benchmark::State& state, int zoomStep, bool grid, double aim) {
    const std::vector<HotSpot> maps[2] = {MixedMap(kHotSpots, kLarge, 1), MixedMap(kHotSpots, kLarge, 2)};
    CanvasScene scene(LargePicture(), maps[0]);
    scene.Canvas().SetZoomStep(zoomStep);
    GridSettings settings;
    settings.shown = grid;
    scene.Canvas().SetGrid(settings);
    CanvasScene::DeliverRepaints();
    std::int64_t round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        scene.Doc().HotSpots = maps[++round % 2];
        scene.Doc().SelectedHotSpot = 0;
        state.ResumeTiming();
        scene.Canvas().RebuildBuffer();
        benchmark::DoNotOptimize(scene.Canvas().ShownImage().constBits());
    }
    if (aim > 0) state.counters["aim"] = aim;
}

// Points spread over the picture, most of them near no HotSpot's vertex.
std::vector<CanvasPoint> MousePoints() {
    std::vector<CanvasPoint> points;
    for (int k = 0; k < 64; ++k) points.push_back({(k * 617) % kLarge.width(), (k * 389) % kLarge.height()});
    return points;
}

void SnapOp(benchmark::State& state) {
    const std::vector<HotSpot> map = MixedMap(kManyHotSpots, kLarge);
    const std::vector<CanvasPoint> points = MousePoints();
    const SnapRule rule{true, 10, true, PickTolerance{}.vertex};
    std::size_t k = 0;
    for (auto _ : state) benchmark::DoNotOptimize(SnapPoint(points[++k % points.size()], map, rule));
    state.counters["aim"] = kSnapAim;
}

void HitTestLimit(benchmark::State& state) {
    MapModel doc;
    doc.HotSpots = MixedMap(kManyHotSpots, kLarge);
    // A point outside the picture: no HotSpot contains it, so every one is tested.
    for (auto _ : state) benchmark::DoNotOptimize(FindHotSpotAt(doc, kLarge.width() + 50, kLarge.height() + 50));
}

BENCHMARK_CAPTURE(Repaint, grid100, kActualSize, true, kGridRepaintAim)
    ->Name("grid_repaint_100/op")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Repaint, plain100, kActualSize, false, 0)
    ->Name("grid_repaint_100/limit")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Repaint, grid400, kZoomedIn, true, kGridRepaintAim)
    ->Name("grid_repaint_400/op")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Repaint, plain400, kZoomedIn, false, 0)
    ->Name("grid_repaint_400/limit")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Repaint, grid25, kZoomedOut, true, kGridRepaintAim)
    ->Name("grid_repaint_25/op")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Repaint, plain25, kZoomedOut, false, 0)
    ->Name("grid_repaint_25/limit")->Unit(benchmark::kMillisecond);
BENCHMARK(SnapOp)->Name("snap_point_30000/op")->Unit(benchmark::kMicrosecond);
BENCHMARK(HitTestLimit)->Name("snap_point_30000/limit")->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace quorvel::bench
