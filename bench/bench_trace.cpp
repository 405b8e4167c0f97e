// Tracing a region of 6 million pixels of a 4000 x 3000 picture (the Trace
// tool's click and `quorvel-map trace`) against one full pass over the
// picture's pixels with the same colour test: the least any tracing that
// looks at the pixels must do is read them once.
//
// Built with OpenCV's imgproc at hand (not a dependency of the project), the
// same tracing through cv::floodFill, cv::findContours and cv::approxPolyDP
// runs beside it, as the measurement that chose the project's own code.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include "editing/region_fill.h"
#include "editing/region_tracing.h"

#ifdef QUORVEL_BENCH_OPENCV
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#endif

namespace {

using namespace quorvel;

constexpr int kWidth = 4000;
constexpr int kHeight = 3000;
constexpr double kAim = 5;
const PixelPoint kCentre{kWidth / 2, kHeight / 2};

// A country with a wavy coast of about 6 million pixels in a sea, both with
// a little noise on every channel, as a scanned or compressed map has.
const PixelPicture& Country() {
    static const PixelPicture picture = [] {
        PixelPicture p{kWidth, kHeight, std::vector<std::uint32_t>(static_cast<std::size_t>(kWidth) * kHeight)};
        std::mt19937 random(11);
        const double radius = 1390;
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                const double dx = x - kCentre.x, dy = y - kCentre.y;
                const double a = std::atan2(dy, dx);
                const double coast = radius * (1 + 0.06 * std::sin(7 * a) + 0.02 * std::sin(31 * a));
                const bool land = dx * dx + dy * dy < coast * coast;
                const int noise = static_cast<int>(random() % 17) - 8;
                const int r = (land ? 120 : 30) + noise, g = (land ? 180 : 90) + noise, b = (land ? 90 : 200) + noise;
                p.pixels[static_cast<std::size_t>(y) * kWidth + x] =
                    0xFF000000u | (static_cast<std::uint32_t>(r) << 16) | (static_cast<std::uint32_t>(g) << 8) |
                    static_cast<std::uint32_t>(b);
            }
        }
        return p;
    }();
    return picture;
}

void TraceOp(benchmark::State& state) {
    const PixelView picture = Country().View();
    std::size_t points = 0;
    for (auto _ : state) {
        const TraceResult traced = TraceRegion(picture, kCentre, TraceSettings{});
        points = traced.points.size();
        benchmark::DoNotOptimize(traced.points.data());
    }
    state.counters["points"] = static_cast<double>(points);
    state.counters["region_pixels"] = static_cast<double>(FillRegion(picture, kCentre, TraceSettings{}.tolerance).count);
    state.counters["aim"] = kAim;
}

// The colour test without branches, so that the pass runs as fast as the
// compiler can make a loop over the pixels.
unsigned Near(std::uint32_t pixel, std::uint32_t colour, unsigned tolerance) {
    unsigned all = 1;
    for (const int shift : {16, 8, 0}) {
        const unsigned c = (pixel >> shift) & 0xFFu, s = (colour >> shift) & 0xFFu;
        all &= static_cast<unsigned>(c - s + tolerance <= 2 * tolerance);
    }
    return all;
}

void TraceLimit(benchmark::State& state) {
    const PixelView picture = Country().View();
    const std::uint32_t colour = picture.At(kCentre.x, kCentre.y);
    const auto tolerance = static_cast<unsigned>(TraceSettings{}.tolerance);
    for (auto _ : state) {
        std::size_t near = 0;
        for (int y = 0; y < picture.height; ++y) {
            const std::uint32_t* row = picture.Row(y);
            for (int x = 0; x < picture.width; ++x) near += Near(row[x], colour, tolerance);
        }
        benchmark::DoNotOptimize(near);
    }
}

BENCHMARK(TraceOp)->Name("trace_region_6mpx/op")->Unit(benchmark::kMillisecond);
BENCHMARK(TraceLimit)->Name("trace_region_6mpx/limit")->Unit(benchmark::kMillisecond);

#ifdef QUORVEL_BENCH_OPENCV
// OpenCV's flood fill reads one or three channels, so the editor's 32-bit
// pixels are converted first; the mask it fills is two pixels larger.
void TraceOpenCv(benchmark::State& state) {
    const PixelPicture& p = Country();
    const cv::Mat bgra(p.height, p.width, CV_8UC4, const_cast<std::uint32_t*>(p.pixels.data()));
    const double tolerance = TraceSettings{}.tolerance;
    std::size_t points = 0;
    for (auto _ : state) {
        cv::Mat bgr;
        cv::cvtColor(bgra, bgr, cv::COLOR_BGRA2BGR);
        cv::Mat mask = cv::Mat::zeros(p.height + 2, p.width + 2, CV_8UC1);
        cv::floodFill(bgr, mask, cv::Point(kCentre.x, kCentre.y), cv::Scalar(), nullptr,
                      cv::Scalar::all(tolerance), cv::Scalar::all(tolerance),
                      4 | cv::FLOODFILL_FIXED_RANGE | cv::FLOODFILL_MASK_ONLY | (1 << 8));
        std::vector<std::vector<cv::Point>> contours;
        cv::findContours(mask(cv::Rect(1, 1, p.width, p.height)), contours, cv::RETR_EXTERNAL, cv::CHAIN_APPROX_NONE);
        std::vector<cv::Point> polygon;
        if (!contours.empty()) cv::approxPolyDP(contours.front(), polygon, TraceSettings{}.simplify, true);
        points = polygon.size();
        benchmark::DoNotOptimize(polygon.data());
    }
    state.counters["points"] = static_cast<double>(points);
}

// The flood fill alone, on a three-channel copy made beforehand.
void FloodFillOpenCv(benchmark::State& state) {
    const PixelPicture& p = Country();
    const cv::Mat bgra(p.height, p.width, CV_8UC4, const_cast<std::uint32_t*>(p.pixels.data()));
    cv::Mat bgr;
    cv::cvtColor(bgra, bgr, cv::COLOR_BGRA2BGR);
    const double tolerance = TraceSettings{}.tolerance;
    for (auto _ : state) {
        cv::Mat mask = cv::Mat::zeros(p.height + 2, p.width + 2, CV_8UC1);
        benchmark::DoNotOptimize(cv::floodFill(bgr, mask, cv::Point(kCentre.x, kCentre.y), cv::Scalar(), nullptr,
                                               cv::Scalar::all(tolerance), cv::Scalar::all(tolerance),
                                               4 | cv::FLOODFILL_FIXED_RANGE | cv::FLOODFILL_MASK_ONLY | (1 << 8)));
    }
}

void FillRegionOwn(benchmark::State& state) {
    const PixelView picture = Country().View();
    for (auto _ : state) benchmark::DoNotOptimize(FillRegion(picture, kCentre, TraceSettings{}.tolerance).count);
}

BENCHMARK(TraceOpenCv)->Name("opencv_trace_region_6mpx")->Unit(benchmark::kMillisecond);
BENCHMARK(FloodFillOpenCv)->Name("opencv_flood_fill_6mpx")->Unit(benchmark::kMillisecond);
BENCHMARK(FillRegionOwn)->Name("own_fill_region_6mpx")->Unit(benchmark::kMillisecond);
#endif

}  // namespace

BENCHMARK_MAIN();
