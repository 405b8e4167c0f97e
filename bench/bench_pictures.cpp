// Opening a large picture: the picture layer against GraphicsMagick decoding
// the same file on its own (the decoding every reader must do at least).
#include "platform/picture.h"

#include <Magick++.h>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <iostream>

namespace {

constexpr int kWidth = 4000;
constexpr int kHeight = 3000;
constexpr double kAim = 1.5;

// Smooth gradients with a fine texture, as in a photograph or a scanned map.
QImage TestPicture() {
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    for (int y = 0; y < kHeight; ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < kWidth; ++x) {
            const int texture = ((x * 7 + y * 13) % 23) * 2;
            line[x] = qRgb((x * 255 / kWidth + texture) % 256, (y * 255 / kHeight + texture) % 256,
                           ((x + y) * 255 / (kWidth + kHeight)) % 256);
        }
    }
    return image;
}

[[noreturn]] void Fail(const std::string& what) {
    std::cerr << "bench_pictures: " << what << "\n";
    std::exit(1);
}

// The two files, made once in a temporary folder: JPEG by Qt, PCX (24 bits,
// run-length encoded) by GraphicsMagick.
struct Files {
    QTemporaryDir dir;
    QString jpeg;
    QString pcx;

    Files() {
        quorvel::InitializePictureDecoders(nullptr);
        if (!dir.isValid()) Fail("no temporary folder");
        const QImage picture = TestPicture();
        jpeg = dir.filePath("picture.jpg");
        if (!picture.save(jpeg, "JPEG", 90)) Fail("cannot write " + jpeg.toStdString());
        pcx = dir.filePath("picture.pcx");
        try {
            Magick::Image image;
            image.read(kWidth, kHeight, "BGRA", Magick::CharPixel, picture.constBits());
            image.matte(false);
            image.type(Magick::TrueColorType);
            image.compressType(Magick::RLECompression);
            image.write(pcx.toStdString());
        } catch (const Magick::Exception& e) {
            Fail(std::string("cannot write the PCX file: ") + e.what());
        }
    }
};

const Files& TheFiles() {
    static const Files files;
    return files;
}

QByteArray Bytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) Fail("cannot read " + path.toStdString());
    return file.readAll();
}

void OpenWithPictureLayer(benchmark::State& state, const QString& path) {
    for (auto _ : state) {
        quorvel::PictureLoad load = quorvel::LoadPicture(path);
        if (!load.ok()) Fail(load.error.toStdString());
        benchmark::DoNotOptimize(load.image.constBits());
    }
    state.counters["aim"] = kAim;
}

// The file read into memory and decoded into GraphicsMagick's own pixels.
void DecodeWithGraphicsMagick(benchmark::State& state, const QString& path) {
    for (auto _ : state) {
        const QByteArray bytes = Bytes(path);
        Magick::Image image;
        image.read(Magick::Blob(bytes.constData(), size_t(bytes.size())));
        benchmark::DoNotOptimize(image.columns());
    }
}

void OpenJpegOp(benchmark::State& state) { OpenWithPictureLayer(state, TheFiles().jpeg); }
void OpenJpegLimit(benchmark::State& state) { DecodeWithGraphicsMagick(state, TheFiles().jpeg); }
void OpenPcxOp(benchmark::State& state) { OpenWithPictureLayer(state, TheFiles().pcx); }
void OpenPcxLimit(benchmark::State& state) { DecodeWithGraphicsMagick(state, TheFiles().pcx); }

BENCHMARK(OpenJpegOp)->Name("open_jpeg_4000x3000/op")->Unit(benchmark::kMillisecond);
BENCHMARK(OpenJpegLimit)->Name("open_jpeg_4000x3000/limit")->Unit(benchmark::kMillisecond);
BENCHMARK(OpenPcxOp)->Name("open_pcx_4000x3000/op")->Unit(benchmark::kMillisecond);
BENCHMARK(OpenPcxLimit)->Name("open_pcx_4000x3000/limit")->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
