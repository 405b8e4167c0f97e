// The HotSpot list: opening a map of 30,000 HotSpots in the main window with
// the list shown, against the same opening with the list hidden.
//
// Figure:
//   open_map_30000_with_list  Open Map's steps (the type detected, the map
//                             read, the drawing area and the list brought in
//                             step, the events until the window has painted)
//                             with the list shown, over the same with it
//                             hidden. Aim 1.5. The iterations open two maps in
//                             turn, of 30,000 and 29,990 HotSpots with other
//                             URLs, so that every opening changes the rows'
//                             count and every row shown; the benchmark checks
//                             that the list repainted after each opening.
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QListView>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <fstream>
#include <string>

#include "shell/hotspot_list_dock.h"
#include "shell/help_commands.h"
#include "shell/main_window.h"
#include "silent_prompts.h"

namespace quorvel::bench {
namespace {

constexpr int kHotSpots = 30000;
constexpr double kListAim = 1.5;
constexpr int kEventRounds = 3;

void WriteMap(const QString& path, int hotSpots, const char* site) {
    std::ofstream out(path.toStdString(), std::ios::binary);
    for (int i = 0; i < hotSpots; ++i) {
        const int x = (i * 37) % 1580, y = (i * 53) % 1180;
        out << "rect http://" << site << "/area/" << i << ".html " << x << ',' << y << ' ' << x + 15 << ',' << y + 15
            << " \r\n";
    }
}

// Counts the paintings of a widget.
class PaintCounter : public QObject {
public:
    int paints = 0;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints;
        return false;
    }
};

// A folder with the picture and the maps, and a private profile.
struct Files {
    QTemporaryDir dir;
    QString picture;
    QString maps[2];
    Files() {
        qputenv("XDG_CONFIG_HOME", dir.filePath("config").toLocal8Bit());
        QImage image(1600, 1200, QImage::Format_RGB32);
        image.fill(QColor(90, 140, 70));
        picture = dir.filePath("picture.bmp");
        image.save(picture, "BMP");
        maps[0] = dir.filePath("big.map");
        maps[1] = dir.filePath("other.map");
        WriteMap(maps[0], kHotSpots, "example.com");
        WriteMap(maps[1], kHotSpots - 10, "example.org");
    }
};

void OpenWithList(benchmark::State& state, bool listShown) {
    static Files files;
    MainWindow window(std::make_unique<SilentPrompts>());
    window.SetStartFiles({files.picture, {}});
    window.resize(1200, 900);
    window.show();
    for (int i = 0; i < 20; ++i) QCoreApplication::processEvents();
    window.Help().ShowHints = false;
    window.hotSpotListDock()->setVisible(listShown);
    PaintCounter listPaints;
    QWidget* list = window.hotSpotListDock()->View()->viewport();
    list->installEventFilter(&listPaints);
    std::int64_t round = 0;
    for (auto _ : state) {
        const int before = listPaints.paints;
        if (!window.OpenMapFile(files.maps[round++ % 2])) state.SkipWithError("the map did not open");
        // The repaints are asked for on the way and done by the event loop's
        // next rounds, the same number with the list and without.
        for (int rounds = 0; rounds < kEventRounds; ++rounds) QCoreApplication::processEvents();
        if (listShown && listPaints.paints == before) state.SkipWithError("the list did not repaint");
    }
    if (!listShown && listPaints.paints != 0) state.SkipWithError("the hidden list painted");
    state.counters["aim"] = kListAim;
}

void BM_OpenWithList(benchmark::State& state) { OpenWithList(state, true); }
void BM_OpenWithoutList(benchmark::State& state) { OpenWithList(state, false); }

BENCHMARK(BM_OpenWithList)->Name("open_map_30000_with_list/op")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_OpenWithoutList)->Name("open_map_30000_with_list/limit")->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace quorvel::bench
