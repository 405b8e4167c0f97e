// The worked example map: a rectangle, a circle and a polygon with their URLs,
// the Default URL index.htm and the map name nav, over the picture LOGO.GIF.
#pragma once

#include <string>

#include "editing/map_model.h"

namespace quorvel::testing {

inline constexpr const char* kExampleImage = "/pictures/LOGO.GIF";

inline void AddExampleHotSpots(MapModel& doc) {
    const std::string a = "a.htm", b = "b.htm", c = "c.htm";
    doc.AppendHotSpot(HotSpotKind::Rectangle, {10, 20, 110, 80}, -1, &a);
    doc.AppendHotSpot(HotSpotKind::Circle, {200, 150, 203, 154}, -1, &b);
    doc.AppendHotSpot(HotSpotKind::Polygon, {5, 5, 60, 5, 30, 40}, 5, &c);
    doc.DefaultURL = "index.htm";
}

inline MapModel ExampleMap() {
    MapModel doc;
    AddExampleHotSpots(doc);
    doc.MapName = "nav";
    return doc;
}

inline const std::string kExampleNcsa =
    "rect a.htm 10,20 110,80 \r\n"
    "circle b.htm 200,150 203,154 \r\n"
    "poly c.htm 5,5 60,5 30,40 \r\n"
    "default index.htm\r\n";

inline const std::string kExampleCern =
    "rect (10,20) (110,80) a.htm\r\n"
    "circle (200,150) 5 b.htm\r\n"
    "poly (5,5) (60,5) (30,40) c.htm\r\n"
    "default index.htm\r\n";

// Lines 2 to 5 of the HTML text: what replaces a map inside a page.
inline std::string ExampleHtmlMap(const std::string& name) {
    return "<map name=\"" + name + "\">\r\n"
           "<area shape=\"rect\" coords=\"10,20,110,80\" href=\"a.htm\">\r\n"
           "<area shape=\"circle\" coords=\"200,150,5\" href=\"b.htm\">\r\n"
           "<area shape=\"polygon\" coords=\"5,5,60,5,30,40\" href=\"c.htm\">\r\n"
           "<area shape=\"default\" href=\"index.htm\">\r\n"
           "</map>\r\n";
}

inline std::string ExampleHtml(const std::string& name) {
    return "<img src=\"LOGO.GIF\" usemap=\"#" + name + "\">\r\n" + ExampleHtmlMap(name);
}

}  // namespace quorvel::testing
