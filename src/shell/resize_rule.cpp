/*
 * Derives control sizes and one position from the client area by subtracting fixed margins.
 */
#include "shell/resize_rule.h"

#include <algorithm>

namespace quorvel {
namespace {

int Size(int v) { return std::max(0, v); }

}  // namespace

// Only sizes stop at zero: width 40 gives urlFieldWidth 0 but urlButtonLeft -17.
ClientLayout ClientLayoutRule(int width, int height) {
    return ClientLayout{
        .toolPaletteHeight = Size(height - 30),
        .drawingFrameHeight = Size(height - 115),
        .drawingFrameWidth = Size(width - 30),
        .urlPanelWidth = Size(width - 30),
        .urlFieldWidth = Size(width - 155),
        .urlButtonLeft = width - 57,
    };
}

}  // namespace quorvel
