#include "mapfiles/area_reading.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string_view>

#include "mapfiles/coords_list.h"
#include "mapfiles/html_escape.h"
#include "mapfiles/integer_conversion.h"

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

// A circle's radius: the nearest whole number, held within 32 bits (a radius
// the editor writes may be larger than any coordinate).
std::int32_t Radius(double value, AreaReading& reading) {
    constexpr double low = std::numeric_limits<std::int32_t>::min();
    constexpr double high = std::numeric_limits<std::int32_t>::max();
    if (value < low || value > high) {
        ++reading.clampedValues;
        return static_cast<std::int32_t>(value < low ? low : high);
    }
    if (value != std::floor(value)) ++reading.roundedValues;
    return static_cast<std::int32_t>(std::clamp<long>(RoundHalfEven(value), static_cast<long>(low), static_cast<long>(high)));
}

void ReadCoords(HotSpot& h, const std::vector<double>& numbers, AreaReading& reading) {
    switch (h.Kind) {
        case HotSpotKind::Polygon:
            for (const double number : numbers) {
                if (h.LastCoord + 1 >= kMaxPolygonValues) {
                    ++reading.droppedValues;
                    continue;
                }
                ++h.LastCoord;
                h.SetValue(static_cast<std::size_t>(h.LastCoord), WholePixel(number, reading));
            }
            break;
        case HotSpotKind::Circle:
            // Centre x, centre y and radius; the stored point lies on the circle
            // right of the centre (16-bit wrap-around, as every stored value).
            for (std::size_t i = 0; i < numbers.size() && i < 2; ++i) h.SetValue(i, WholePixel(numbers[i], reading));
            {
                // Without a radius the circle is a point (which a browser
                // never hits), so that it is written back as it reads.
                const std::int32_t r = numbers.size() >= 3 ? Radius(numbers[2], reading) : 0;
                h.SetValue(2, Low16Bits(static_cast<std::int32_t>((std::int64_t{h.Value(0)} + r) & 0xFFFF)));
                h.SetValue(3, h.Value(1));
            }
            break;
        case HotSpotKind::Rectangle:
            for (std::size_t i = 0; i < numbers.size() && i < 4; ++i) h.SetValue(i, WholePixel(numbers[i], reading));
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
