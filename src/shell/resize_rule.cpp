#include "shell/resize_rule.h"

#include <algorithm>

namespace quorvel {
namespace {

int Size(int v) { return std::max(0, v); }

}  // namespace

ClientLayout FormResizeRule(int width, int height) {
    return ClientLayout{
        .toolPanelHeight = Size(height - 30),
        .panel2Height = Size(height - 88),
        .panel2Width = Size(width - 30),
        .panel3Width = Size(width - 30),
        .urlFieldWidth = Size(width - 155),
        .urlButtonLeft = width - 57,
    };
}

}  // namespace quorvel
