// A drawing area as the editor shows it: a picture with a map in the drawing
// area, inside a scroll box the size of a large main window, shown on the
// offscreen platform, with the mouse tools drawing their feedback on it.
#pragma once

#include <QObject>
#include <QScrollArea>
#include <QSize>
#include <vector>

#include "editing/map_canvas.h"
#include "editing/map_model.h"
#include "editing/tool_controller.h"
#include "editing/tool_host.h"

namespace quorvel::bench {

// The scroll box's size: a maximised window on a common screen, larger than
// the small picture and smaller than the large one.
inline constexpr QSize kViewSize{1200, 900};

// `count` HotSpots of every kind in turn (rectangle, circle, polygon of 3 to 24
// vertices), spread over `area` at random places. Their sizes go up to a
// twentieth of the area's width: a thousand of them on a 4000 x 3000 picture
// are about as large as the regions of a detailed map or a page of buttons
// (a thousand 110 x 110 regions would tile it). The same seed gives the same map.
std::vector<HotSpot> MixedMap(int count, QSize area, unsigned seed = 2024);

// Counts the paint events a widget receives, so a benchmark can check that its
// repaint really happened.
class PaintCounter : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// What the tools need of the window: repainting goes to the canvas; the URL
// field and the messages are not part of what is measured.
class CanvasHost : public ToolHost {
public:
    explicit CanvasHost(MapCanvas& canvas) : canvas_(canvas) {}
    void RebuildBuffer() override { canvas_.RebuildBuffer(); }
    void ReturnToMoveEditTool() override {}
    void SetHotSpotUrlText(const std::string&) override {}
    void EnableHotSpotUrlField() override {}
    void FocusHotSpotUrlField() override {}
    void ShowLimitMessage(const std::string&) override {}
    void RecordChange(MapChange) override {}

private:
    MapCanvas& canvas_;
};

class CanvasScene {
public:
    // The picture is shared, not copied, as the editor shares its decoded
    // picture with the drawing area. The buffer is rebuilt once and the scroll
    // box shown and exposed before the constructor returns.
    CanvasScene(const QImage& picture, std::vector<HotSpot> map);
    CanvasScene(const CanvasScene&) = delete;
    CanvasScene& operator=(const CanvasScene&) = delete;

    MapModel& Doc() { return doc_; }
    MapCanvas& Canvas() { return *canvas_; }
    ToolController& Tools() { return tools_; }
    int Paints() const { return counter_.paints; }
    // Lets the event loop deliver the repaints that the tools have asked for.
    static void DeliverRepaints();

private:
    MapModel doc_;
    QScrollArea view_;     // the scroll box
    MapCanvas* canvas_;    // owned by view_
    CanvasHost host_;
    ToolController tools_;
    PaintCounter counter_;
};

}  // namespace quorvel::bench
