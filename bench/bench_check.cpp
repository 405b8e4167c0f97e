// The map check on a large map over a large picture beside the least any exact
// check must do: work out every HotSpot's pixels, row by row, once.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "editing/hotspot_rows.h"
#include "editing/map_check.h"

namespace {

using namespace quorvel;

constexpr PictureSize kPicture{4000, 3000};
constexpr int kHotSpots = 5000;

// HotSpots of every kind in turn at random places, up to a twentieth of the
// picture's width in size, overlapping each other as a dense map's do.
MapModel LargeMap() {
    std::mt19937 random(17);
    auto between = [&](int lo, int hi) { return lo + static_cast<int>(random() % static_cast<unsigned>(hi - lo + 1)); };
    MapModel doc;
    doc.MapType = MapType::HTML;
    for (int i = 0; i < kHotSpots; ++i) {
        HotSpot h;
        const int size = between(10, kPicture.width / 20);
        const int x = between(0, kPicture.width - size), y = between(0, kPicture.height - size);
        auto v = [](int value) { return static_cast<std::int16_t>(value); };
        switch (i % 3) {
            case 0:
                h.Kind = HotSpotKind::Rectangle;
                h.Coords = {v(x), v(y), v(x + size), v(y + size)};
                break;
            case 1:
                h.Kind = HotSpotKind::Circle;
                h.Coords = {v(x + size / 2), v(y + size / 2), v(x + size), v(y + size / 2)};
                break;
            default: {
                h.Kind = HotSpotKind::Polygon;
                const int points = between(3, 24);
                h.Coords.clear();
                for (int k = 0; k < points; ++k) {
                    h.Coords.push_back(v(x + between(0, size)));
                    h.Coords.push_back(v(y + between(0, size)));
                }
                h.LastCoord = v(2 * points - 1);
            }
        }
        h.URL = "page" + std::to_string(i) + ".htm";
        h.Alt = "Area " + std::to_string(i);
        doc.HotSpots.push_back(h);
    }
    return doc;
}

void CheckOp(benchmark::State& state) {
    const MapModel doc = LargeMap();
    const MapCheckContext context{kPicture, {}};
    for (auto _ : state) benchmark::DoNotOptimize(CheckMap(doc, context));
    // Comparing each row with the HotSpots in front of it may cost twice the
    // rows themselves.
    state.counters["aim"] = 3;
}

void CheckLimit(benchmark::State& state) {
    const MapModel doc = LargeMap();
    std::vector<PixelRun> runs;
    for (auto _ : state) {
        std::size_t count = 0;
        for (const HotSpot& h : doc.HotSpots) {
            const PixelBox box = *HitBounds(h);
            HotSpotRows rows(h);
            for (int y = box.Top; y <= box.Bottom; ++y) {
                rows.Row(y, runs);
                count += runs.size();
            }
        }
        benchmark::DoNotOptimize(count);
    }
}

}  // namespace

BENCHMARK(CheckOp)->Name("check_4000x3000_5000/op")->Unit(benchmark::kMillisecond);
BENCHMARK(CheckLimit)->Name("check_4000x3000_5000/limit")->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
