// The editor's main window as a whole: start-up to the shown window, and the
// peak memory with a large picture open. Each run is a child process
// (window_probe), so that neither the figures nor the memory of this program
// disturb the measurement.
//
// Figures:
//   startup_to_window                 the editor's start-up against a bare
//                                     QApplication showing an empty QMainWindow.
//   startup_over_plain_widgets        the same start-up against a plain Qt
//                                     window of the same kinds of widgets:
//                                     what the editor's own code adds.
//   picture_open_4000x3000            peak memory while a 4000 x 3000 JPEG is
//   picture_open_pcx_4000x3000        (or PCX, or a PNG of 16 bits a channel
//   picture_open_png16_4000x3000      with transparency) opened and redrawn, in copies of
//                                     its decoded pixels, beside a fixed
//                                     overhead: what opening a 400 x 300
//                                     picture of the same format costs
//                                     beyond its own copies.
#include <Magick++.h>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <iostream>
#include <map>
#include <sstream>
#include <string>

#include "bench_pattern.h"
#include "platform/picture.h"

namespace quorvel::bench {
namespace {

constexpr QSize kLarge{4000, 3000};
// Small enough that its copies are a few per cent of the overhead, large
// enough to open as every picture does.
constexpr QSize kSmall{400, 300};

double DecodedBytes(QSize size) { return double(size.width()) * size.height() * 4; }  // 32 bits a pixel
constexpr double kStartupAim = 1.5;
// The picture as loaded, the drawing buffer and the image shown: three copies,
// and nothing else that grows with the picture.
constexpr double kMemoryAim = 3;

[[noreturn]] void Fail(const std::string& what) {
    std::cerr << "bench_window: " << what << "\n";
    std::exit(1);
}

// A private home for the children (settings, runtime folder, current
// directory for urls.lst) and the two picture files.
struct PictureFiles {
    QString jpeg;
    QString pcx;
    QString png16;  // decoded at 8 bytes a pixel before the editor's copy
};

struct Scratch {
    QTemporaryDir dir;
    PictureFiles large;
    PictureFiles small;

    Scratch() {
        if (!dir.isValid()) Fail("no temporary folder");
        QDir(dir.path()).mkpath("config");
        QDir(dir.path()).mkpath("runtime");
        QDir(dir.path()).mkpath("cwd");
        QFile::setPermissions(dir.filePath("runtime"),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        large = WritePictures(kLarge, "large");
        small = WritePictures(kSmall, "small");
    }

    PictureFiles WritePictures(QSize size, const QString& name) const {
        const QImage picture = PatternPicture(size.width(), size.height());
        PictureFiles files{dir.filePath(name + ".jpg"), dir.filePath(name + ".pcx"), dir.filePath(name + "16.png")};
        if (!picture.save(files.jpeg, "JPEG", 90)) Fail("cannot write " + files.jpeg.toStdString());
        if (!picture.convertToFormat(QImage::Format_RGBA64).save(files.png16, "PNG")) {
            Fail("cannot write " + files.png16.toStdString());
        }
        WritePcx(picture, files.pcx);
        return files;
    }

    // 24 bits, run-length encoded, as GraphicsMagick writes it.
    static void WritePcx(const QImage& picture, const QString& path) {
        InitializePictureDecoders(nullptr);
        try {
            Magick::Image image;
            image.read(unsigned(picture.width()), unsigned(picture.height()), "BGRA", Magick::CharPixel,
                       picture.constBits());
            image.matte(false);
            image.type(Magick::TrueColorType);
            image.compressType(Magick::RLECompression);
            image.write(path.toStdString());
        } catch (const Magick::Exception& e) {
            Fail(std::string("cannot write the PCX file: ") + e.what());
        }
    }

    QProcessEnvironment Environment() const {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_CONFIG_HOME", dir.filePath("config"));
        env.insert("XDG_RUNTIME_DIR", dir.filePath("runtime"));
        if (!env.contains("QT_QPA_PLATFORM")) env.insert("QT_QPA_PLATFORM", "offscreen");
        return env;
    }
};

const Scratch& TheScratch() {
    static const Scratch scratch;
    return scratch;
}

// Runs window_probe with `args` and returns the "name value" lines it printed.
std::map<std::string, double> RunProbe(const QStringList& args) {
    QProcess probe;
    probe.setProcessEnvironment(TheScratch().Environment());
    probe.setWorkingDirectory(TheScratch().dir.filePath("cwd"));
    probe.start(QStringLiteral(QUORVEL_WINDOW_PROBE), args);
    if (!probe.waitForFinished(120000) || probe.exitStatus() != QProcess::NormalExit || probe.exitCode() != 0) {
        Fail("window_probe " + args.join(' ').toStdString() + " failed: " +
             probe.readAllStandardError().toStdString());
    }
    std::map<std::string, double> values;
    std::istringstream out(probe.readAllStandardOutput().toStdString());
    std::string name;
    double value = 0;
    while (out >> name >> value) values[name] = value;
    return values;
}

double ProbeValue(const std::map<std::string, double>& values, const std::string& name) {
    const auto found = values.find(name);
    if (found == values.end()) Fail("window_probe printed no " + name);
    return found->second;
}

void StartupRun(benchmark::State& state, const char* mode, double aim) {
    TheScratch();  // the scratch folder is made before the first timed run
    for (auto _ : state) state.SetIterationTime(ProbeValue(RunProbe({mode}), "seconds"));
    if (aim > 0) state.counters["aim"] = aim;
}

void StartupOp(benchmark::State& state) { StartupRun(state, "startup", kStartupAim); }
void StartupLimit(benchmark::State& state) { StartupRun(state, "bare", 0); }
void StartupWidgetsLimit(benchmark::State& state) { StartupRun(state, "widgets", 0); }

// How much the peak resident size grows while the probe opens `picture`.
double MemoryGrowth(const QString& picture) {
    const std::map<std::string, double> values = RunProbe({"memory", picture});
    if (ProbeValue(values, "peak_reset") != 1) std::cerr << "bench_window: peak includes start-up\n";
    return (ProbeValue(values, "peak_kb") - ProbeValue(values, "rss_before_kb")) * 1024;
}

// Copies of the large picture held at the peak: the growth with the large
// picture less the growth with the small one, over the difference of their
// decoded sizes, so that what does not grow with the picture (the fixed
// overhead) cancels out.
void PeakMemory(benchmark::State& state, const QString& largePicture, const QString& smallPicture) {
    double large = 0;
    double small = 0;
    for (auto _ : state) {
        large = MemoryGrowth(largePicture);
        small = MemoryGrowth(smallPicture);
    }
    const double copies = (large - small) / (DecodedBytes(kLarge) - DecodedBytes(kSmall));
    state.counters["copies"] = copies;
    state.counters["aim"] = kMemoryAim;
    state.counters["growth_MB"] = large / 1e6;
    state.counters["fixed_MB"] = (small - copies * DecodedBytes(kSmall)) / 1e6;
}

void MemoryJpeg(benchmark::State& state) { PeakMemory(state, TheScratch().large.jpeg, TheScratch().small.jpeg); }
void MemoryPcx(benchmark::State& state) { PeakMemory(state, TheScratch().large.pcx, TheScratch().small.pcx); }
void MemoryPng16(benchmark::State& state) { PeakMemory(state, TheScratch().large.png16, TheScratch().small.png16); }

BENCHMARK(StartupOp)->Name("startup_to_window/op")->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(StartupLimit)->Name("startup_to_window/limit")->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(StartupOp)->Name("startup_over_plain_widgets/op")->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(StartupWidgetsLimit)
    ->Name("startup_over_plain_widgets/limit")
    ->UseManualTime()
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(MemoryJpeg)->Name("picture_open_4000x3000/memory")->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(MemoryPcx)->Name("picture_open_pcx_4000x3000/memory")->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(MemoryPng16)->Name("picture_open_png16_4000x3000/memory")->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quorvel::bench
