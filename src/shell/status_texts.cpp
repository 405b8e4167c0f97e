/*
 * Turns view and map state into short strings for display, keeping no state between calls. The
 * patterns with placeholders pass through the translation hook before the numbers go in, so a
 * translation may move them. Coordinates come straight from a HotSpot's flat value list, and an
 * empty string stands for nothing to show.
 */
#include "shell/status_texts.h"

#include <algorithm>

#include "text/ui_text.h"

namespace quorvel {
namespace {

std::string Pair(long x, long y) { return std::to_string(x) + "," + std::to_string(y); }

std::string PolygonText(const HotSpot& h) {
    const int n = PolygonPointCount(h);
    const std::string count = std::to_string(n);
    if (n == 0) return FilledText(QUORVEL_TR("StatusTexts", "Polygon of %1 points"), {count});
    // The box starts at the first point, so the empty polygon has to return before this. Values
    // alternate x and y: point k sits at 2k and 2k + 1. Points 20,60, 90,140 and 50,100 give 20,60
    // - 90,140.
    long left = h.Value(0), right = left, top = h.Value(1), bottom = top;
    for (int k = 1; k < n; ++k) {
        const auto i = static_cast<std::size_t>(2 * k);
        left = std::min<long>(left, h.Value(i));
        right = std::max<long>(right, h.Value(i));
        top = std::min<long>(top, h.Value(i + 1));
        bottom = std::max<long>(bottom, h.Value(i + 1));
    }
    // Singular and plural are whole patterns, so each can be translated by itself. With one point
    // both corners are the same.
    const std::string pattern = n == 1 ? QUORVEL_TR("StatusTexts", "Polygon of %1 point %2 - %3")
                                       : QUORVEL_TR("StatusTexts", "Polygon of %1 points %2 - %3");
    return FilledText(pattern, {count, Pair(left, top), Pair(right, bottom)});
}

}  // namespace

std::string ZoomText(const ViewTransform& view) {
    const ZoomFactor z = view.Factor();
    // Rounded once, in tenths of a percent, so the whole part and the decimal always agree: 1/3
    // gives 333 and "33.3%", 1/8 gives 125 and "12.5%", and 1/1 gives 1000 and "100%" with the
    // zero decimal dropped.
    const long tenths = RoundHalfEven(1000.0 * z.num / z.den);
    std::string text = std::to_string(tenths / 10);
    if (tenths % 10 != 0) text += "." + std::to_string(tenths % 10);
    return text + "%";
}

std::string CursorText(int x, int y) {
    return FilledText(QUORVEL_TR("StatusTexts", "x %1, y %2"), {std::to_string(x), std::to_string(y)});
}

std::string PageEncodingText(const MapModel& doc) {
    if (doc.PageEncoding.empty() || doc.MapType != MapType::HTML) return {};
    return FilledText(QUORVEL_TR("StatusTexts", "Page in %1"), {doc.PageEncoding});
}

std::string SelectionText(const MapModel& doc) {
    if (!doc.HasSelection()) return {};
    const HotSpot& h = doc.HotSpots.at(doc.SelectedHotSpot);
    switch (h.Kind) {
    case HotSpotKind::Rectangle:
        return FilledText(QUORVEL_TR("StatusTexts", "Rectangle %1 - %2"),
                          {Pair(h.Value(0), h.Value(1)), Pair(h.Value(2), h.Value(3))});
    case HotSpotKind::Circle:
        return FilledText(QUORVEL_TR("StatusTexts", "Circle %1 radius %2"),
                          {Pair(h.Value(0), h.Value(1)), std::to_string(RoundHalfEven(CircleRadius(h)))});
    case HotSpotKind::Polygon:
        return PolygonText(h);
    }
    return {};
}

}  // namespace quorvel
