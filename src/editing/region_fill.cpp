#include "editing/region_fill.h"

#include <algorithm>
#include <cstring>

namespace quorvel {
namespace {

// A run of filled pixels of one row, both ends included.
struct Span {
    int y;
    int first;
    int last;
};

RegionMask EmptyMask(int width, int height) {
    RegionMask mask;
    mask.width = width;
    mask.height = height;
    mask.cells.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0);
    return mask;
}

// The scanline fill: fills the run through each accepted pixel next to a run
// already filled, in the rows above and below (with the diagonal neighbours
// when `diagonal`). `rowTest(y)` gives the test of row y's pixels by x, so
// that the row is looked up once per run, not once per pixel.
template <class RowTest>
RegionMask Fill(int width, int height, PixelPoint seed, bool diagonal, RowTest rowTest) {
    RegionMask mask = EmptyMask(width, height);
    if (seed.x < 0 || seed.y < 0 || seed.x >= width || seed.y >= height) return mask;
    if (!rowTest(seed.y)(seed.x)) return mask;
    mask.bounds = {seed.x, seed.y, seed.x, seed.y};
    std::vector<Span> pending;

    auto fillRun = [&](int x, int y, auto& accepts) {
        std::uint8_t* cells = mask.cells.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width);
        int first = x;
        while (first > 0 && cells[first - 1] == 0 && accepts(first - 1)) --first;
        int last = x;
        while (last + 1 < width && cells[last + 1] == 0 && accepts(last + 1)) ++last;
        std::memset(cells + first, 1, static_cast<std::size_t>(last - first + 1));
        mask.count += static_cast<std::size_t>(last - first + 1);
        PixelBox& b = mask.bounds;
        b.Left = std::min(b.Left, first);
        b.Right = std::max(b.Right, last);
        b.Top = std::min(b.Top, y);
        b.Bottom = std::max(b.Bottom, y);
        pending.push_back({y, first, last});
        return last;
    };

    {
        auto accepts = rowTest(seed.y);
        fillRun(seed.x, seed.y, accepts);
    }
    while (!pending.empty()) {
        const Span span = pending.back();
        pending.pop_back();
        for (const int y : {span.y - 1, span.y + 1}) {
            if (y < 0 || y >= height) continue;
            auto accepts = rowTest(y);
            const std::uint8_t* cells =
                mask.cells.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width);
            const int from = diagonal ? std::max(0, span.first - 1) : span.first;
            const int to = diagonal ? std::min(width - 1, span.last + 1) : span.last;
            for (int x = from; x <= to; ++x) {
                if (cells[x] == 0 && accepts(x)) x = fillRun(x, y, accepts) + 1;
            }
        }
    }
    return mask;
}

// Whether the channel lies within `tolerance` of `seed`: one unsigned
// comparison instead of an absolute value and a comparison.
bool ChannelMatches(std::uint32_t colour, std::uint32_t seed, int shift, int tolerance) {
    const int c = static_cast<int>((colour >> shift) & 0xFFu);
    const int s = static_cast<int>((seed >> shift) & 0xFFu);
    return static_cast<unsigned>(c - s + tolerance) <= static_cast<unsigned>(2 * tolerance);
}

// ColoursMatch for a tolerance known to lie in 0..255.
bool MatchesWithin(std::uint32_t a, std::uint32_t b, int tolerance) {
    return ChannelMatches(a, b, 16, tolerance) && ChannelMatches(a, b, 8, tolerance) && ChannelMatches(a, b, 0, tolerance);
}

}  // namespace

bool ColoursMatch(std::uint32_t a, std::uint32_t b, int tolerance) {
    return MatchesWithin(a, b, std::clamp(tolerance, 0, 255));
}

RegionMask FillRegion(const PixelView& picture, PixelPoint seed, int tolerance) {
    if (picture.Empty() || !picture.Holds(seed.x, seed.y)) return EmptyMask(std::max(0, picture.width), std::max(0, picture.height));
    tolerance = std::clamp(tolerance, 0, 255);
    const std::uint32_t colour = picture.At(seed.x, seed.y);
    return Fill(picture.width, picture.height, seed, false, [&](int y) {
        const std::uint32_t* row = picture.Row(y);
        return [row, colour, tolerance](int x) { return MatchesWithin(row[x], colour, tolerance); };
    });
}

RegionMask ConnectedPart(const RegionMask& mask, PixelPoint seed) {
    return Fill(mask.width, mask.height, seed, true, [&](int y) {
        const std::uint8_t* row = mask.cells.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(mask.width);
        return [row](int x) { return row[x] != 0; };
    });
}

}  // namespace quorvel
