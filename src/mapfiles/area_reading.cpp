#include "mapfiles/area_reading.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string_view>

#include "mapfiles/circle_edge.h"
#include "mapfiles/coords_list.h"
#include "mapfiles/html_escape.h"

namespace quorvel {

namespace {

std::string LowerAscii(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return lower;
}

enum class Shape { Rectangle, Circle, Polygon, Default };

Shape ShapeOf(const std::string* value) {
    if (value == nullptr) return Shape::Rectangle;
    const std::string shape = LowerAscii(*value);
    if (shape == "circle" || shape == "circ") return Shape::Circle;
    if (shape == "poly" || shape == "polygon") return Shape::Polygon;
    if (shape == "default") return Shape::Default;
    return Shape::Rectangle;
}

// A coordinate as a HotSpot holds it: the nearest whole pixel, within 16 bits.
std::int16_t WholePixel(double value, AreaReading& reading) {
    constexpr double low = std::numeric_limits<std::int16_t>::min();
    constexpr double high = std::numeric_limits<std::int16_t>::max();
    if (value < low - 0.5 || value > high + 0.5) {
        ++reading.clampedValues;
        return static_cast<std::int16_t>(value < low ? low : high);
    }
    if (value != std::floor(value)) ++reading.roundedValues;
    return static_cast<std::int16_t>(std::clamp<long>(RoundHalfEven(value), static_cast<long>(low), static_cast<long>(high)));
}

// A circle's radius as a whole number of pixels. A radius of 0 or less makes a
// circle browsers never hit, held as radius 0; a positive one below half a
// pixel is one pixel, so that a circle they hit stays one with an area.
std::int64_t Radius(double value, AreaReading& reading) {
    if (value <= 0) return 0;
    // Far beyond any circle a HotSpot holds, and exact in a double.
    constexpr double kBeyondEveryCircle = 1e12;
    if (value >= kBeyondEveryCircle) return static_cast<std::int64_t>(kBeyondEveryCircle);
    if (value != std::floor(value)) ++reading.roundedValues;
    return std::max<std::int64_t>(1, RoundHalfEven(value));
}

double NumberAt(const std::vector<double>& numbers, std::size_t i) { return i < numbers.size() ? numbers[i] : 0; }

// Browsers make a shape of an area only when its coords hold enough values:
// four for a rectangle, three for a circle (with a radius above 0), six for a
// polygon, whose odd last value they drop. The HotSpot of an area with too few
// is one they never hit either: a rectangle of one point (where the area's
// first values put it), a circle of radius 0, a polygon of fewer than three
// points; written back, it stays an area no browser hits.
void ReadCoords(HotSpot& h, const std::vector<double>& numbers, AreaReading& reading) {
    switch (h.Kind) {
        case HotSpotKind::Polygon: {
            const std::size_t pairs = numbers.size() / 2;
            for (std::size_t i = 0; i < 2 * pairs; ++i) {
                if (h.LastCoord + 1 >= kMaxPolygonValues) {
                    ++reading.droppedValues;
                    continue;
                }
                ++h.LastCoord;
                h.SetValue(static_cast<std::size_t>(h.LastCoord), WholePixel(numbers[i], reading));
            }
            break;
        }
        case HotSpotKind::Circle:
            h.SetValue(0, WholePixel(NumberAt(numbers, 0), reading));
            h.SetValue(1, WholePixel(NumberAt(numbers, 1), reading));
            if (!PlaceCircleEdge(h, numbers.size() >= 3 ? Radius(numbers[2], reading) : 0)) ++reading.clampedValues;
            break;
        case HotSpotKind::Rectangle:
            if (numbers.size() < 4) {
                h.SetValue(0, WholePixel(NumberAt(numbers, 0), reading));
                h.SetValue(1, WholePixel(NumberAt(numbers, 1), reading));
                h.SetValue(2, h.Value(0));
                h.SetValue(3, h.Value(1));
                break;
            }
            for (std::size_t i = 0; i < 4; ++i) h.SetValue(i, WholePixel(numbers[i], reading));
            break;
    }
}

}  // namespace

AreaReading ReadArea(const std::vector<AreaAttribute>& attributes) {
    AreaReading reading;
    const std::string* shape = nullptr;
    const std::string* coords = nullptr;
    HotSpot& h = reading.hotSpot;
    bool hasHref = false;
    // Texts are taken whole, however long (a data: URL, a script): a save
    // writes back what the page had.
    for (const AreaAttribute& attribute : attributes) {
        if (attribute.Name == "shape") {
            shape = &attribute.Value;
        } else if (attribute.Name == "coords") {
            coords = &attribute.Value;
        } else if (attribute.Name == "href") {
            reading.url = attribute.Value;
            hasHref = true;
        } else if (attribute.Name == "alt") {
            h.Alt = attribute.Value;
        } else if (attribute.Name == "nohref") {
            h.NoHref = true;
        } else if (IsWritableAttributeName(attribute.Name)) {
            // (A name that could not be written back, such as the empty one
            // a parser makes of a NUL in broken markup, is no attribute.)
            h.Attributes.push_back(attribute);
        }
    }
    switch (ShapeOf(shape)) {
        case Shape::Default: reading.isDefault = true; return reading;
        case Shape::Circle: h.Kind = HotSpotKind::Circle; break;
        case Shape::Polygon: h.Kind = HotSpotKind::Polygon; break;
        case Shape::Rectangle: h.Kind = HotSpotKind::Rectangle; break;
    }
    h.URL = reading.url;
    h.HrefLeftOut = !hasHref;
    h.LastCoord = -1;
    if (coords != nullptr) ReadCoords(h, ParseCoordsList(*coords), reading);
    return reading;
}

}  // namespace quorvel
