// A picture's pixels as the tracing code reads them: 32-bit words 0xAARRGGBB
// (the editor's opaque pictures hold them so), row by row, borrowed from
// whoever holds the picture. No Qt: the editor hands in its picture's pixels,
// the command line its decoded file, the tests pictures of their own.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace quorvel {

struct PixelView {
    const std::uint32_t* pixels = nullptr;
    int width = 0;
    int height = 0;
    std::ptrdiff_t stride = 0;  // words from one row to the next

    bool Empty() const { return pixels == nullptr || width <= 0 || height <= 0; }
    bool Holds(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
    const std::uint32_t* Row(int y) const { return pixels + static_cast<std::ptrdiff_t>(y) * stride; }
    std::uint32_t At(int x, int y) const { return Row(y)[x]; }
};

// A picture that holds its own pixels (a decoded file).
struct PixelPicture {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;  // width * height, row by row

    PixelView View() const { return {pixels.data(), width, height, width}; }
};

// A pixel of the picture (or a vertex of an outline through pixels).
struct PixelPoint {
    int x = 0;
    int y = 0;
    bool operator==(const PixelPoint&) const = default;
};

}  // namespace quorvel
