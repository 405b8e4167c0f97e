// Doubles for the tool tests: a feedback surface that keeps count of every
// exclusive-or stroke, and a window that behaves like the real one where the
// tools can tell (the HotSpot URL field runs its change handler on every text
// change; Move/Edit is chosen through the tool-selection step).
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "editing/feedback_surface.h"
#include "editing/map_model.h"
#include "editing/tool_controller.h"
#include "editing/tool_host.h"

namespace quorvel::testing {

// Exclusive or: a stroke drawn an even number of times has left no trace, so
// the strokes still visible are those with an odd count. A repaint of the paint
// box (RebuildBuffer) wipes them all.
class RecordingSurface final : public FeedbackSurface {
public:
    void XorLine(CanvasPoint from, CanvasPoint to) override { Add("line " + P(from) + " " + P(to)); }
    void XorRectangle(CanvasPoint c1, CanvasPoint c2) override { Add("rect " + P(c1) + " " + P(c2)); }
    void XorEllipse(CanvasPoint centre, int radius) override {
        Add("ellipse " + P(centre) + " r" + std::to_string(radius));
    }
    void XorPolyline(const std::vector<CanvasPoint>& points, bool closed) override {
        std::string s = closed ? "closed" : "open";
        for (const auto& p : points) s += " " + P(p);
        Add(s);
    }
    void XorHotSpotOutline(const HotSpot& h, int dx, int dy) override {
        std::string s = std::string("ghost ") + static_cast<char>(h.Kind);
        for (auto v : h.Coords) s += " " + std::to_string(v);
        Add(s + " +" + std::to_string(dx) + "," + std::to_string(dy));
    }

    void Wipe() {
        counts_.clear();
        ++wipes_;
    }
    std::uint64_t Wipes() const override { return wipes_; }
    // The strokes left on the paint box since the last repaint.
    std::set<std::string> Visible() const {
        std::set<std::string> out;
        for (const auto& [stroke, n] : counts_)
            if (n % 2 == 1) out.insert(stroke);
        return out;
    }
    // Every stroke in the order drawn, repaints or not.
    const std::vector<std::string>& Log() const { return log_; }
    void ClearLog() { log_.clear(); }
    void SetRecording(bool on) { recording_ = on; }

    static std::string P(CanvasPoint p) { return std::to_string(p.x) + "," + std::to_string(p.y); }
    static std::string Line(CanvasPoint a, CanvasPoint b) { return "line " + P(a) + " " + P(b); }
    static std::string Rect(CanvasPoint a, CanvasPoint b) { return "rect " + P(a) + " " + P(b); }
    static std::string Ellipse(CanvasPoint c, int r) { return "ellipse " + P(c) + " r" + std::to_string(r); }
    static std::string Ghost(const HotSpot& h, int dx, int dy) {
        RecordingSurface s;
        s.XorHotSpotOutline(h, dx, dy);
        return s.log_.front();
    }
    static std::string Outline(const std::vector<CanvasPoint>& points, bool closed) {
        RecordingSurface s;
        s.XorPolyline(points, closed);
        return s.log_.front();
    }

private:
    void Add(const std::string& stroke) {
        if (!recording_) return;
        ++counts_[stroke];
        log_.push_back(stroke);
    }

    std::map<std::string, int> counts_;
    std::vector<std::string> log_;
    bool recording_ = true;
    std::uint64_t wipes_ = 0;
};

class FakeWindow : public ToolHost {
public:
    FakeWindow(MapModel& doc, RecordingSurface& surface) : doc_(doc), surface_(surface) {}

    void RebuildBuffer() override {
        ++Rebuilds;
        surface_.Wipe();
    }
    void ReturnToMoveEditTool() override {
        ++ReturnsToMoveEdit;
        if (Tools) Tools->SelectTool(Tool::MoveEdit);
    }
    // Like the real window: a text that differs runs the field's change
    // handler, which stores it as the selected HotSpot's URL; a text the
    // program shows is no change of the map and marks nothing.
    void SetHotSpotUrlText(const std::string& text) override {
        if (text == UrlText) return;
        UrlText = text;
        if (doc_.HasSelection()) doc_.SetURL(doc_.SelectedHotSpot, text);
    }
    // Like the real history: a recorded change marks the map modified.
    void RecordChange(MapChange change) override {
        Changes.push_back(std::move(change));
        doc_.MapModified = true;
    }
    void EnableHotSpotUrlField() override { UrlEnabled = true; }
    void FocusHotSpotUrlField() override { UrlFocused = true; }
    void ShowLimitMessage(const std::string& text) override { Messages.push_back(text); }

    // The idle handler: with nothing selected the field is empty and disabled.
    void Idle() {
        if (doc_.HasSelection()) return;
        SetHotSpotUrlText(std::string());
        UrlEnabled = false;
        UrlFocused = false;
    }
    // The user types into the field.
    void Type(const std::string& text) { SetHotSpotUrlText(text); }

    ToolController* Tools = nullptr;
    std::string UrlText;
    bool UrlEnabled = false;
    bool UrlFocused = false;
    int Rebuilds = 0;
    int ReturnsToMoveEdit = 0;
    std::vector<std::string> Messages;
    std::vector<MapChange> Changes;

protected:
    MapModel& doc_;
    RecordingSurface& surface_;
};

inline std::vector<std::int16_t> Values(std::initializer_list<int> vs) {
    std::vector<std::int16_t> out;
    for (int v : vs) out.push_back(static_cast<std::int16_t>(v));
    return out;
}

inline HotSpot MakeRect(int x1, int y1, int x2, int y2, std::string url = {}) {
    HotSpot h;
    h.Kind = HotSpotKind::Rectangle;
    h.Coords = Values({x1, y1, x2, y2});
    h.URL = std::move(url);
    return h;
}

// Centre and a point on the circumference.
inline HotSpot MakeCircle(int cx, int cy, int px, int py, std::string url = {}) {
    HotSpot h = MakeRect(cx, cy, px, py, std::move(url));
    h.Kind = HotSpotKind::Circle;
    return h;
}

inline HotSpot MakePolygon(const std::vector<CanvasPoint>& points, std::string url = {}) {
    HotSpot h;
    h.Kind = HotSpotKind::Polygon;
    h.Coords.clear();
    for (const auto& p : points) {
        h.Coords.push_back(static_cast<std::int16_t>(p.x));
        h.Coords.push_back(static_cast<std::int16_t>(p.y));
    }
    h.LastCoord = static_cast<std::int16_t>(h.Coords.size()) - 1;
    if (h.Coords.size() < 4) h.Coords.resize(4, 0);
    h.URL = std::move(url);
    return h;
}

inline std::vector<CanvasPoint> Vertices(const HotSpot& polygon) {
    std::vector<CanvasPoint> out;
    for (int k = 0; k < PolygonPointCount(polygon); ++k)
        out.push_back({polygon.Coords[static_cast<std::size_t>(2 * k)],
                       polygon.Coords[static_cast<std::size_t>(2 * k + 1)]});
    return out;
}

// `count` HotSpots of the three kinds in turn, scattered over a picture of
// width x height and a little past its edges, many of them overlapping; every
// tenth repeats the one before it, so that their outlines coincide.
inline std::vector<HotSpot> ScatteredHotSpots(int count, int width, int height) {
    std::vector<HotSpot> out;
    for (int i = 0; i < count; ++i) {
        if (i % 10 == 9) {
            out.push_back(out.back());
            continue;
        }
        const int x = (i * 37) % (width + 40) - 20, y = (i * 53) % (height + 40) - 20;
        const int size = 4 + (i * 17) % 45;
        if (i % 3 == 0)
            out.push_back(MakeRect(x, y, x + size, y + size * 2 / 3));
        else if (i % 3 == 1)
            out.push_back(MakeCircle(x, y, x + size / 2, y + i % 7));
        else
            out.push_back(MakePolygon({{x, y}, {x + size, y + 4}, {x + size / 3, y + size}, {x - 5, y + size / 2}}));
    }
    return out;
}

}  // namespace quorvel::testing
