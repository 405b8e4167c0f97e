// Selecting many HotSpots in the drawing area, on a 4000 x 3000 picture with a
// map of 30,000 HotSpots.
//
// Figures:
//   band_select_30000        a rubber band of the Move/Edit tool dragged over
//                            the whole map (press on the empty picture, two
//                            moves, release: every HotSpot selected, the
//                            drawing area repainted with all their handles)
//                            against one full RebuildBuffer of the map.
//                            Aim 2.
//   rebuild_30000_all_selected  a full RebuildBuffer of a new map of 30,000
//                            HotSpots, all of them selected (their handles
//                            drawn), against the same with one selected: the
//                            handles of a large selection must not make the
//                            rebuild much slower. Aim 1.5.
//   move_1000_selected_30000 dragging 1,000 selected HotSpots of the map with
//                            the Move/Edit tool (press on one, two moves with
//                            the ghosts of all 1,000, release: all moved, one
//                            step) against one full RebuildBuffer. Aim 2.
#include <benchmark/benchmark.h>
#include <vector>

#include "bench_pattern.h"
#include "canvas_scene.h"
#include "editing/hit_testing.h"

namespace quorvel::bench {
namespace {

constexpr QSize kLarge{4000, 3000};
constexpr int kHotSpots = 30000;
constexpr double kBandAim = 2;
constexpr double kAllSelectedAim = 1.5;
constexpr double kMoveAim = 2;
constexpr int kMoved = 1000;

const QImage& LargePicture() {
    static const QImage picture = PatternPicture(kLarge.width(), kLarge.height());
    return picture;
}

const std::vector<HotSpot>& MapOf(unsigned seed) {
    static const std::vector<HotSpot> maps[2] = {MixedMap(kHotSpots, kLarge, 1), MixedMap(kHotSpots, kLarge, 2)};
    return maps[seed % 2];
}

// A point of the picture that no HotSpot covers, near its top left corner.
CanvasPoint EmptyPoint(const MapModel& doc) {
    for (int d = 0; d < kLarge.height(); ++d)
        for (int x = 0; x <= d; ++x)
            if (FindHotSpotAt(doc, x, d - x) == kNotFound) return {x, d - x};
    return {-1, -1};
}

// The full rebuild of a new map, as after Open Map: `selectAll` selects every
// HotSpot first, else only the first.
void RebuildNewMap(benchmark::State& state, bool selectAll) {
    CanvasScene scene(LargePicture(), MapOf(0));
    unsigned round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        scene.Doc().HotSpots = MapOf(++round);
        if (selectAll)
            scene.Doc().SelectedHotSpot.SelectAll(kHotSpots);
        else
            scene.Doc().SelectedHotSpot = 0;
        state.ResumeTiming();
        scene.Canvas().RebuildBuffer();
        benchmark::DoNotOptimize(scene.Canvas().ShownImage().constBits());
    }
}

void RebuildAllSelected(benchmark::State& state) {
    RebuildNewMap(state, true);
    state.counters["aim"] = kAllSelectedAim;
}
void RebuildOneSelected(benchmark::State& state) { RebuildNewMap(state, false); }

void BandOverTheMap(benchmark::State& state) {
    CanvasScene scene(LargePicture(), MapOf(0));
    ToolController& tools = scene.Tools();
    const CanvasPoint from = EmptyPoint(scene.Doc());
    if (from.x < 0) {
        state.SkipWithError("the map covers the whole picture");
        return;
    }
    const CanvasPoint to{kLarge.width() - 1, kLarge.height() - 1};
    for (auto _ : state) {
        state.PauseTiming();
        scene.Doc().SelectedHotSpot = kNoSelection;
        state.ResumeTiming();
        tools.PaintBoxMouseDown(MouseButton::Left, from.x, from.y);
        tools.PaintBoxMouseMove((from.x + to.x) / 2, (from.y + to.y) / 2);
        tools.PaintBoxMouseMove(to.x, to.y);
        tools.PaintBoxMouseUp(MouseButton::Left, to.x, to.y);
        benchmark::DoNotOptimize(scene.Canvas().ShownImage().constBits());
    }
    if (scene.Doc().SelectedHotSpot.Count() < kHotSpots * 9 / 10) {
        state.SkipWithError("the band did not select the map");
        return;
    }
    state.counters["aim"] = kBandAim;
}

// Every 30th HotSpot, 1,000 in all, selected; the press lands inside the
// first of them, where no other HotSpot lies in front.
void MoveSelected(benchmark::State& state) {
    CanvasScene scene(LargePicture(), MapOf(0));
    MapModel& doc = scene.Doc();
    std::vector<int> members;
    for (int i = 0; i < kHotSpots && static_cast<int>(members.size()) < kMoved; i += kHotSpots / kMoved)
        members.push_back(i);
    // A pixel of a member that the press selects, away from its handles.
    CanvasPoint grab{-1, -1};
    for (int m : members) {
        const HotSpot& h = doc.HotSpots[static_cast<std::size_t>(m)];
        if (h.Kind != HotSpotKind::Rectangle) continue;
        const CanvasPoint centre{(h.Value(0) + h.Value(2)) / 2, (h.Value(1) + h.Value(3)) / 2 + 3};
        if (FindHotSpotAt(doc, centre.x, centre.y) == m) {
            grab = centre;
            break;
        }
    }
    if (grab.x < 0) {
        state.SkipWithError("no member to press on");
        return;
    }
    ToolController& tools = scene.Tools();
    int step = 0;
    for (auto _ : state) {
        state.PauseTiming();
        doc.SelectedHotSpot.Assign(members);
        const int d = (++step % 2 == 0) ? 7 : -7;  // back and forth, so the map stays in place
        state.ResumeTiming();
        tools.PaintBoxMouseDown(MouseButton::Left, grab.x, grab.y);
        tools.PaintBoxMouseMove(grab.x + d / 2, grab.y + d / 2);
        tools.PaintBoxMouseMove(grab.x + d, grab.y + d);
        tools.PaintBoxMouseUp(MouseButton::Left, grab.x + d, grab.y + d);
        grab = {grab.x + d, grab.y + d};
        benchmark::DoNotOptimize(scene.Canvas().ShownImage().constBits());
    }
    if (doc.SelectedHotSpot.Count() != kMoved) {
        state.SkipWithError("the selection did not move as a set");
        return;
    }
    state.counters["aim"] = kMoveAim;
}

}  // namespace

BENCHMARK(MoveSelected)->Name("move_1000_selected_30000/op")->Unit(benchmark::kMillisecond);
BENCHMARK(RebuildOneSelected)->Name("move_1000_selected_30000/limit")->Unit(benchmark::kMillisecond);
BENCHMARK(BandOverTheMap)->Name("band_select_30000/op")->Unit(benchmark::kMillisecond);
BENCHMARK(RebuildOneSelected)->Name("band_select_30000/limit")->Unit(benchmark::kMillisecond);
BENCHMARK(RebuildAllSelected)->Name("rebuild_30000_all_selected/op")->Unit(benchmark::kMillisecond);
BENCHMARK(RebuildOneSelected)->Name("rebuild_30000_all_selected/limit")->Unit(benchmark::kMillisecond);

}  // namespace quorvel::bench
