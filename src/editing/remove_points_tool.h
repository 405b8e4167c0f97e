// The Remove Points tool: a press near a polygon vertex removes that vertex, or
// the whole polygon when only three are left.
#pragma once

#include "editing/tool_context.h"

namespace quorvel {

class RemovePointsTool final : public EditingTool {
public:
    void LeftPress(ToolContext& ctx, CanvasPoint p) override;
};

}  // namespace quorvel
