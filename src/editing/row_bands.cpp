#include "editing/row_bands.h"

#include <algorithm>
#include <system_error>
#include <thread>
#include <vector>

namespace quorvel {
namespace {

// Below about a million pixels a recomposition takes a millisecond or two,
// and threads would not pay for themselves.
constexpr long long kMinPixelsPerBand = 512LL * 1024;
constexpr int kMinRowsPerBand = 64;
// Memory bandwidth, not the processors, limits the copies beyond this.
constexpr int kMaxBands = 8;

}  // namespace

int RowBandCount(int width, int height) {
    if (width <= 0 || height <= 0) return 1;
    const long long pixels = static_cast<long long>(width) * height;
    const int processors = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    const long long bySize = pixels / kMinPixelsPerBand;
    const int byRows = height / kMinRowsPerBand;
    return static_cast<int>(std::clamp<long long>(std::min<long long>({bySize, byRows, processors, kMaxBands}), 1, kMaxBands));
}

void ForEachRowBand(int height, int bands, const std::function<void(const RowBand&)>& work) {
    if (height <= 0) return;
    bands = std::clamp(bands, 1, height);
    std::vector<RowBand> split;
    split.reserve(static_cast<std::size_t>(bands));
    for (int i = 0; i < bands; ++i) {
        const int top = static_cast<int>(static_cast<long long>(height) * i / bands);
        const int next = static_cast<int>(static_cast<long long>(height) * (i + 1) / bands);
        split.push_back({i, top, next - 1});
    }
    std::vector<std::jthread> helpers;
    helpers.reserve(split.size() - 1);
    for (std::size_t i = 1; i < split.size(); ++i) {
        try {
            helpers.emplace_back([&work, band = split[i]] { work(band); });
        } catch (const std::system_error&) {
            work(split[i]);  // no thread to be had: the band is still done, here
        }
    }
    work(split.front());
    // The jthreads join as they go out of scope.
}

}  // namespace quorvel
