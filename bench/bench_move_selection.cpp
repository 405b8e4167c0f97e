// Moving many selected HotSpots at once in the main window.
//
// Figure:
//   move_selection_1000  one arrow key's nudge of 1,000 selected HotSpots of
//                        a map of 1,000 over a 4000 x 3000 picture, as the
//                        window does it (the step made and pushed, the fields,
//                        the drawing buffer and the HotSpot list brought in
//                        step, the events until the window has painted),
//                        against one rebuild of the drawing buffer after all
//                        of them moved, with the same events. Aim 2: the move itself (two
//                        copies of a thousand entries) may cost at most as
//                        much as the rebuild it needs anyway.
#include <QApplication>
#include <QImage>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>

#include "editing/map_canvas.h"
#include "shell/help_commands.h"
#include "shell/main_window.h"
#include "silent_prompts.h"

namespace quorvel::bench {
namespace {

constexpr int kHotSpots = 1000;
constexpr double kMoveAim = 2;
constexpr int kEventRounds = 3;

struct Files {
    QTemporaryDir dir;
    QString picture;
    Files() {
        qputenv("XDG_CONFIG_HOME", dir.filePath("config").toLocal8Bit());
        QImage image(4000, 3000, QImage::Format_RGB32);
        image.fill(QColor(90, 140, 70));
        picture = dir.filePath("picture.bmp");
        image.save(picture, "BMP");
    }
};

// A window with the large picture and a new map of a thousand rectangles, all
// selected.
struct WindowWithSelection {
    MainWindow window{std::make_unique<SilentPrompts>()};

    explicit WindowWithSelection(const Files& files) {
        window.SetStartFiles({files.picture, {}});
        window.resize(1200, 900);
        window.show();
        for (int i = 0; i < 20; ++i) QCoreApplication::processEvents();
        window.Help().ShowHints = false;
        MapModel& doc = window.Model();
        std::vector<int> all;
        for (int i = 0; i < kHotSpots; ++i) {
            const int x = (i * 37) % 3900, y = (i * 53) % 2900;
            doc.AppendHotSpot(HotSpotKind::Rectangle, {std::int16_t(x), std::int16_t(y), std::int16_t(x + 60),
                                                       std::int16_t(y + 60)},
                              -1);
            all.push_back(i);
        }
        doc.SelectedHotSpot.Assign(all, 0);
        window.RebuildBuffer();
        for (int i = 0; i < 20; ++i) QCoreApplication::processEvents();
    }
};

const Files& TheFiles() {
    static const Files files;
    return files;
}

void MoveSelection(benchmark::State& state) {
    WindowWithSelection w(TheFiles());
    const std::int16_t before = w.window.Model().HotSpots.back().Coords[0];
    std::int64_t moves = 0;
    for (auto _ : state) {
        if (!w.window.NudgeSelection(1, 0)) state.SkipWithError("the selection did not move");
        for (int rounds = 0; rounds < kEventRounds; ++rounds) QCoreApplication::processEvents();
        ++moves;
    }
    // Every HotSpot moved with every nudge (none reached the edge of the values).
    if (w.window.Model().HotSpots.back().Coords[0] != before + moves) state.SkipWithError("a nudge moved nothing");
    if (w.window.Model().SelectedHotSpot.Count() != kHotSpots) state.SkipWithError("the selection was lost");
    state.counters["aim"] = kMoveAim;
}

// The rebuild a move of them all needs: the map's table exchanged (a swap of
// two vectors, no copy) for the same HotSpots one pixel aside, every time, so
// that the buffer is recomposed as after the move.
void RebuildLimit(benchmark::State& state) {
    WindowWithSelection w(TheFiles());
    std::vector<HotSpot>& table = w.window.Model().HotSpots;
    std::vector<HotSpot> aside = table;
    for (HotSpot& h : aside)
        for (std::size_t i = 0; i < h.Coords.size(); i += 2) ++h.Coords[i];
    for (auto _ : state) {
        table.swap(aside);
        w.window.Controls().canvas->RebuildBuffer();
        for (int rounds = 0; rounds < kEventRounds; ++rounds) QCoreApplication::processEvents();
    }
}

BENCHMARK(MoveSelection)->Name("move_selection_1000/op")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(RebuildLimit)->Name("move_selection_1000/limit")->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace quorvel::bench
