// The editor's main window as a whole: start-up to the shown window, and the
// peak memory with a large picture open. Each run is a child process
// (window_probe), so that neither the figures nor the memory of this program
// disturb the measurement.
//
// Figures:
//   startup_to_window                 the editor's start-up against a bare
//                                     QApplication showing an empty QMainWindow.
//   picture_open_4000x3000            peak memory while a 4000 x 3000 JPEG is
//   picture_open_pcx_4000x3000        (or PCX) opened and redrawn, in copies of
//                                     its decoded pixels.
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

constexpr int kWidth = 4000;
constexpr int kHeight = 3000;
constexpr double kPictureBytes = double(kWidth) * kHeight * 4;  // decoded, 32 bits a pixel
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
struct Scratch {
    QTemporaryDir dir;
    QString jpeg;
    QString pcx;

    Scratch() {
        if (!dir.isValid()) Fail("no temporary folder");
        QDir(dir.path()).mkpath("config");
        QDir(dir.path()).mkpath("runtime");
        QDir(dir.path()).mkpath("cwd");
        QFile::setPermissions(dir.filePath("runtime"),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        const QImage picture = PatternPicture(kWidth, kHeight);
        jpeg = dir.filePath("picture.jpg");
        if (!picture.save(jpeg, "JPEG", 90)) Fail("cannot write " + jpeg.toStdString());
        pcx = dir.filePath("picture.pcx");
        WritePcx(picture, pcx);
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

void PeakMemory(benchmark::State& state, const QString& picture) {
    double before = 0;
    double peak = 0;
    for (auto _ : state) {
        const std::map<std::string, double> values = RunProbe({"memory", picture});
        if (ProbeValue(values, "peak_reset") != 1) std::cerr << "bench_window: peak includes start-up\n";
        before = ProbeValue(values, "rss_before_kb") * 1024;
        peak = ProbeValue(values, "peak_kb") * 1024;
    }
    state.counters["copies"] = (peak - before) / kPictureBytes;
    state.counters["aim"] = kMemoryAim;
    state.counters["peak_MB"] = peak / 1e6;
    state.counters["before_MB"] = before / 1e6;
}

void MemoryJpeg(benchmark::State& state) { PeakMemory(state, TheScratch().jpeg); }
void MemoryPcx(benchmark::State& state) { PeakMemory(state, TheScratch().pcx); }

BENCHMARK(StartupOp)->Name("startup_to_window/op")->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(StartupLimit)->Name("startup_to_window/limit")->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(MemoryJpeg)->Name("picture_open_4000x3000/memory")->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(MemoryPcx)->Name("picture_open_pcx_4000x3000/memory")->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quorvel::bench
