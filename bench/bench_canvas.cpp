// The drawing area: recomposing the buffer of a large picture with a full map,
// and one live feedback step of each drawing gesture (erase the old stroke and
// draw the new one by exclusive or, then repaint the changed part).
//
// Figures:
//   rebuild_4000x3000_1000       RebuildBuffer of a new map against one plain
//                                copy of the picture's pixels.
//   rebuild_edit_4000x3000_1000  RebuildBuffer after one HotSpot moved, against
//                                the same copy.
//   feedback_step_<gesture>      one step on the large picture against a full
//                                RebuildBuffer of it.
//   feedback_step_growth_<g.>    one step on the large picture against the same
//                                step on a small one: the step must not grow
//                                with the picture.
//   zoom_repaint_400, _25        RebuildBuffer of the 1200 x 900 view of the
//                                large picture at 400% and at 25% against the
//                                same at 100%: zoomed, only the visible part of
//                                the zoomed picture is made.
//   feedback_step_growth_400_<g.> the growth figure at 400%.
#include <QCoreApplication>
#include <benchmark/benchmark.h>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "bench_pattern.h"
#include "canvas_scene.h"

namespace quorvel::bench {
namespace {

constexpr QSize kLarge{4000, 3000};
constexpr QSize kSmall{400, 300};
constexpr int kHotSpots = 1000;

// The rebuild must restore the picture into the buffer (one copy) and the
// shown image from the buffer (a second copy); the outlines of a thousand
// HotSpots and the repaint of the visible part may cost one copy more.
constexpr double kRebuildAim = 3;
// After an edit only the shown image needs a full copy; the buffer changes
// where the edited HotSpot was and is.
constexpr double kEditAim = 1.5;
// A step touches only its strokes' bounding boxes (here at most 300 x 200
// pixels, half a percent of the large picture) and repaints only those; it must
// stay within a fiftieth of the full recomposition it replaces.
constexpr double kStepAim = 0.02;
constexpr double kGrowthAim = 1.5;
// Zoomed in, the view holds a sixteenth of the picture's pixels, each read
// once and written 16 times, with the outlines that cross it; zoomed out, a
// sixteenth of the pixels is read and all outlines are drawn, smaller. Either
// must stay within twice the repaint at actual size.
constexpr double kZoomRepaintAim = 2;
constexpr int kZoomedIn = 9;   // 400%
constexpr int kZoomedOut = 1;  // 25%

const QImage& PictureOf(QSize size) {
    static std::map<std::pair<int, int>, QImage> pictures;
    QImage& picture = pictures[{size.width(), size.height()}];
    if (picture.isNull()) picture = PatternPicture(size.width(), size.height());
    return picture;
}

// ---- RebuildBuffer against a plain copy ----

// A full recomposition: every iteration the map is another one of as many
// HotSpots (as after Open Map), so nothing drawn before can be kept.
void Rebuild(benchmark::State& state, double aim, int zoomStep = kActualSizeStep) {
    const std::vector<HotSpot> maps[2] = {MixedMap(kHotSpots, kLarge, 1), MixedMap(kHotSpots, kLarge, 2)};
    CanvasScene scene(PictureOf(kLarge), maps[0]);
    scene.Canvas().SetZoomStep(zoomStep);
    CanvasScene::DeliverRepaints();
    std::int64_t round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        scene.Doc().HotSpots = maps[++round % 2];
        scene.Doc().SelectedHotSpot = 0;  // as after a gesture: the highlight is drawn too
        state.ResumeTiming();
        scene.Canvas().RebuildBuffer();
        benchmark::DoNotOptimize(scene.Canvas().ShownImage().constBits());
    }
    // Zoomed, the shown image must be the whole view, or the figure measured
    // less than a repaint of it.
    const QSize shown = scene.Canvas().ShownImage().size();
    const QSize view = scene.Canvas().size().boundedTo(kViewSize * 0.9);
    if (shown.width() < view.width() || shown.height() < view.height()) {
        state.SkipWithError("the shown image does not fill the view");
        return;
    }
    if (aim > 0) state.counters["aim"] = aim;
}

// The rebuild after an edit: one HotSpot of the map moved a few pixels, as a
// drag of the Move/Edit tool leaves it, with that HotSpot selected.
void RebuildAfterEdit(benchmark::State& state) {
    CanvasScene scene(PictureOf(kLarge), MixedMap(kHotSpots, kLarge));
    const int moved = kHotSpots / 2;
    scene.Doc().SelectedHotSpot = static_cast<std::uint16_t>(moved);
    std::int64_t round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const int step = (++round % 2 == 0) ? 7 : -7;
        for (std::int16_t& v : scene.Doc().HotSpots[moved].Coords) v = static_cast<std::int16_t>(v + step);
        state.ResumeTiming();
        scene.Canvas().RebuildBuffer();
        benchmark::DoNotOptimize(scene.Canvas().ShownImage().constBits());
    }
    state.counters["aim"] = kEditAim;
}

void RebuildOp(benchmark::State& state) { Rebuild(state, kRebuildAim); }

// The physical limit: the picture's pixels copied once into memory that is
// already there.
void CopyPictureLimit(benchmark::State& state) {
    const QImage& picture = PictureOf(kLarge);
    std::vector<uchar> target(static_cast<std::size_t>(picture.sizeInBytes()));
    for (auto _ : state) {
        std::memcpy(target.data(), picture.constBits(), target.size());
        benchmark::DoNotOptimize(target.data());
        benchmark::ClobberMemory();
    }
}

// ---- The feedback steps ----

struct Gesture {
    const char* name;
    Tool tool;
    std::vector<CanvasPoint> presses;  // left presses that start the gesture
    CanvasPoint moveA, moveB;          // the steps alternate between these
};

// The HotSpot the whole move drags: a 16-vertex polygon about (200, 150), in
// front of the map so that a press at its centre selects it.
HotSpot DraggedPolygon() {
    HotSpot p;
    p.Kind = HotSpotKind::Polygon;
    p.Coords.clear();
    const std::vector<std::pair<int, int>> offsets = {{90, 0},   {80, 35},   {64, 64},   {35, 80},
                                                      {0, 90},   {-35, 80},  {-64, 64},  {-80, 35},
                                                      {-90, 0},  {-80, -35}, {-64, -64}, {-35, -80},
                                                      {0, -90},  {35, -80},  {64, -64},  {80, -35}};
    for (auto [dx, dy] : offsets) {
        p.Coords.push_back(static_cast<std::int16_t>(200 + dx));
        p.Coords.push_back(static_cast<std::int16_t>(150 + dy));
    }
    p.LastCoord = static_cast<std::int16_t>(p.Coords.size() - 1);
    return p;
}

const std::vector<Gesture>& Gestures() {
    static const std::vector<Gesture> gestures = {
        {"rectangle", Tool::Rectangle, {{100, 80}}, {300, 220}, {310, 228}},
        {"circle", Tool::Circle, {{200, 150}}, {280, 150}, {286, 160}},
        {"polygon", Tool::Polygon, {{60, 60}, {320, 70}}, {250, 240}, {258, 250}},
        {"move_ghost", Tool::MoveEdit, {{200, 150}}, {215, 160}, {225, 168}},
    };
    return gestures;
}

// The map of a scene: the same number of HotSpots on either picture, with the
// dragged polygon in front.
std::vector<HotSpot> SceneMap(QSize size) {
    std::vector<HotSpot> map = MixedMap(kHotSpots, size);
    map.insert(map.begin(), DraggedPolygon());
    return map;
}

void StartGesture(CanvasScene& scene, const Gesture& gesture) {
    scene.Tools().SelectTool(gesture.tool);
    for (CanvasPoint p : gesture.presses) scene.Tools().PaintBoxMouseDown(MouseButton::Left, p.x, p.y);
    // The first move of a whole move lifts the HotSpot; the steps measured
    // are the ones after it.
    scene.Tools().PaintBoxMouseMove(gesture.moveB.x, gesture.moveB.y);
    CanvasScene::DeliverRepaints();
}

// One step: the mouse moves, the tool erases and draws its stroke, and the
// event loop repaints what changed.
void Step(CanvasScene& scene, CanvasPoint to) {
    scene.Tools().PaintBoxMouseMove(to.x, to.y);
    CanvasScene::DeliverRepaints();
}

void FeedbackStep(benchmark::State& state, const Gesture& gesture, QSize size, double aim,
                  int zoomStep = kActualSizeStep) {
    CanvasScene scene(PictureOf(size), SceneMap(size));
    scene.Canvas().SetZoomStep(zoomStep);
    CanvasScene::DeliverRepaints();
    StartGesture(scene, gesture);
    const int paintsBefore = scene.Paints();
    std::int64_t steps = 0;
    for (auto _ : state) {
        Step(scene, (steps++ % 2 == 0) ? gesture.moveA : gesture.moveB);
    }
    // Every step must have repainted, or the figure measured less than a step.
    if (scene.Paints() - paintsBefore < steps) {
        state.SkipWithError("a feedback step did not repaint the drawing area");
        return;
    }
    if (aim > 0) state.counters["aim"] = aim;
}

void RegisterFeedbackFigures() {
    for (const Gesture& g : Gestures()) {
        const std::string step = std::string("feedback_step_") + g.name;
        const std::string growth = std::string("feedback_step_growth_") + g.name;
        benchmark::RegisterBenchmark((step + "/op").c_str(),
                                     [&g](benchmark::State& s) { FeedbackStep(s, g, kLarge, kStepAim); })
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark((step + "/limit").c_str(), [](benchmark::State& s) { Rebuild(s, 0); })
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark((growth + "/op").c_str(),
                                     [&g](benchmark::State& s) { FeedbackStep(s, g, kLarge, kGrowthAim); })
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark((growth + "/limit").c_str(),
                                     [&g](benchmark::State& s) { FeedbackStep(s, g, kSmall, 0); })
            ->Unit(benchmark::kMicrosecond);
        const std::string zoomedGrowth = std::string("feedback_step_growth_400_") + g.name;
        benchmark::RegisterBenchmark((zoomedGrowth + "/op").c_str(),
                                     [&g](benchmark::State& s) { FeedbackStep(s, g, kLarge, kGrowthAim, kZoomedIn); })
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark((zoomedGrowth + "/limit").c_str(),
                                     [&g](benchmark::State& s) { FeedbackStep(s, g, kSmall, 0, kZoomedIn); })
            ->Unit(benchmark::kMicrosecond);
    }
}

void ZoomedRepaint(benchmark::State& state, int zoomStep) { Rebuild(state, kZoomRepaintAim, zoomStep); }
void RepaintAtActualSize(benchmark::State& state) { Rebuild(state, 0); }

BENCHMARK(RebuildOp)->Name("rebuild_4000x3000_1000/op")->Unit(benchmark::kMillisecond);
BENCHMARK(CopyPictureLimit)->Name("rebuild_4000x3000_1000/limit")->Unit(benchmark::kMillisecond);
BENCHMARK(RebuildAfterEdit)->Name("rebuild_edit_4000x3000_1000/op")->Unit(benchmark::kMillisecond);
BENCHMARK(CopyPictureLimit)->Name("rebuild_edit_4000x3000_1000/limit")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ZoomedRepaint, in, kZoomedIn)->Name("zoom_repaint_400/op")->Unit(benchmark::kMillisecond);
BENCHMARK(RepaintAtActualSize)->Name("zoom_repaint_400/limit")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ZoomedRepaint, out, kZoomedOut)->Name("zoom_repaint_25/op")->Unit(benchmark::kMillisecond);
BENCHMARK(RepaintAtActualSize)->Name("zoom_repaint_25/limit")->Unit(benchmark::kMillisecond);

// Registered before main runs, like the BENCHMARK macros above.
const bool feedbackFiguresRegistered = (RegisterFeedbackFigures(), true);

}  // namespace
}  // namespace quorvel::bench
