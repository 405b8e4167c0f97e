#include "editing/grid_overlay.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace quorvel {
namespace {

// The view's columns (or rows) that show a grid line, in order: the screen
// pixels of the picture points k * step, less the view's origin, within
// 0..length - 1.
std::vector<int> GridPositions(const ViewTransform& t, int step, int origin, int length) {
    std::vector<int> positions;
    std::int64_t k = FloorDiv(t.ToPicture(origin), step);
    for (;; ++k) {
        const std::int64_t s = t.ToScreen(k * step) - origin;
        if (s >= length) break;
        if (s >= 0) positions.push_back(static_cast<int>(s));
    }
    return positions;
}

// The dash colour at a screen pixel along a line: counted on the whole zoomed
// picture, so that scrolling does not shift the dashes.
QRgb DashColour(std::int64_t along) { return FloorDiv(along, kGridDash) % 2 == 0 ? kGridDark : kGridLight; }

void DrawLines(QImage& view, QPoint origin, const std::vector<int>& columns, const std::vector<int>& rows) {
    std::size_t nextRow = 0;
    for (int y = 0; y < view.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(view.scanLine(y));
        const bool gridRow = nextRow < rows.size() && rows[nextRow] == y;
        if (gridRow) {
            ++nextRow;
            for (int x = 0; x < view.width(); ++x) line[x] = DashColour(static_cast<std::int64_t>(x) + origin.x());
        }
        const QRgb colour = DashColour(static_cast<std::int64_t>(y) + origin.y());
        for (int x : columns) line[x] = colour;
    }
}

void SetPixel(QImage& view, int x, int y, QRgb colour) {
    if (x < 0 || y < 0 || x >= view.width() || y >= view.height()) return;
    reinterpret_cast<QRgb*>(view.scanLine(y))[x] = colour;
}

void DrawDots(QImage& view, const std::vector<int>& columns, const std::vector<int>& rows) {
    for (int y : rows) {
        for (int x : columns) {
            SetPixel(view, x - 1, y, kGridLight);
            SetPixel(view, x + 1, y, kGridLight);
            SetPixel(view, x, y - 1, kGridLight);
            SetPixel(view, x, y + 1, kGridLight);
            SetPixel(view, x, y, kGridDark);
        }
    }
}

}  // namespace

int DrawnGridStep(int gridSize, const ViewTransform& transform) {
    const ZoomFactor z = transform.Factor();
    const std::int64_t size = std::max(1, gridSize);
    // The smallest m with m * size * num / den >= kMinGridSpacing.
    const std::int64_t m = std::max<std::int64_t>(1, (kMinGridSpacing * z.den + size * z.num - 1) / (size * z.num));
    return static_cast<int>(std::min<std::int64_t>(m * size, kMaxGridSize * 64));
}

void DrawGrid(QImage& view, const ViewTransform& transform, QPoint origin, const GridSettings& grid) {
    if (!grid.shown || view.isNull() || view.format() != QImage::Format_RGB32) return;
    const int step = DrawnGridStep(grid.size, transform);
    const std::vector<int> columns = GridPositions(transform, step, origin.x(), view.width());
    const std::vector<int> rows = GridPositions(transform, step, origin.y(), view.height());
    if (grid.style == GridStyle::Dots)
        DrawDots(view, columns, rows);
    else
        DrawLines(view, origin, columns, rows);
}

}  // namespace quorvel
