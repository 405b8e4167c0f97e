// The Trace tool: the outline of the region under the pointer is previewed as
// the pointer moves, and a click makes it a polygon HotSpot (one undo step);
// with Shift held and a polygon selected, the click adds the region to that
// polygon instead, which then follows the outline of both. The tool stays
// chosen, so that region after region can be traced.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "editing/region_tracing.h"
#include "editing/tool_context.h"

namespace quorvel {

class TraceTool final : public EditingTool {
public:
    void LeftPress(ToolContext& ctx, CanvasPoint p) override;
    void Move(ToolContext& ctx, CanvasPoint p) override;

    void SetSettings(const TraceSettings& settings);
    const TraceSettings& Settings() const { return settings_; }
    // Takes the preview off the drawing area.
    void HidePreview(ToolContext& ctx) { ErasePreview(ctx); }
    // ... and forgets the region it showed (the picture may change).
    void Forget(ToolContext& ctx);

private:
    // The region at p, kept while the pointer stays on a pixel of it with the
    // same colour, which selects the same region.
    const TraceResult& PreviewAt(const PixelView& picture, CanvasPoint p);
    void ErasePreview(ToolContext& ctx);
    void AddToSelected(ToolContext& ctx, const PixelView& picture, CanvasPoint p);
    void TraceNew(ToolContext& ctx, const PixelView& picture, CanvasPoint p);

    TraceSettings settings_;
    // The region last previewed and what selected it.
    struct Preview {
        const std::uint32_t* pixels = nullptr;
        int width = 0;
        int height = 0;
        std::uint32_t colour = 0;
        TraceSettings settings;
        RegionMask region;
        TraceResult outline;
    };
    std::optional<Preview> preview_;
    // The outline drawn on the drawing area, and the surface's wipe count then.
    std::optional<HotSpot> drawn_;
    std::uint64_t drawnAtWipe_ = 0;
};

}  // namespace quorvel
