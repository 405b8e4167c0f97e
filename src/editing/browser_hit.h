// What a browser does with a point of the picture of a client-side map, as the
// map is written into a page: which area it takes and whether that area is a
// link. Test mode shows this; the editor's own picking (hit_testing.h) differs
// on purpose, and both are kept:
//
// - the editor's circle takes clicks one pixel beyond the drawn circle, and its
//   polygons and rectangles take every point of their outline, so that a thin
//   or small HotSpot can always be grabbed; the browser's do not;
// - the editor picks a HotSpot that no browser ever hits (a rectangle of no
//   width, a circle of radius 0, a polygon of fewer than three points), so
//   that it can be mended.
//
// The browser's rule, as Chromium applies it to the shapes the map's writer
// puts into the page (integer coordinates; a circle's radius rounded, an exact
// half to the even one; values as the map holds them, corners in the order
// stored):
// - the first area in document order (table index 0 first) whose shape holds
//   the point wins; the Default URL's area only where no other area does;
// - an area without href is still hit, and hides the areas behind it;
// - a shape is an outline of straight edges or a circle, filled (a polygon
//   by the even-odd rule, a rectangle by the non-zero rule of its four edges);
//   a point on the outline counts as inside when the outline passes through
//   it an odd number of times, or, for a rectangle, when the passes do not run
//   back over each other (so a rectangle of no width holds only its two end
//   corners, a rectangle of one point nothing);
// - a circle holds the points whose distance from the centre is at most its
//   radius; a radius of 0 or less holds nothing;
// - a polygon of fewer than three complete x,y pairs holds nothing.
//
// Pure standard C++: no window system.
#pragma once

#include <string>

#include "editing/hit_testing.h"
#include "editing/map_model.h"

namespace quorvel {

// Whether the shape that the page's <area> of `hotSpot` makes holds (x, y).
bool BrowserAreaContains(const HotSpot& hotSpot, int x, int y);

// The first HotSpot, searching from index 0 (the front) upwards, whose area
// holds the point; kNotFound when none does.
int FindBrowserAreaAt(const MapModel& doc, int x, int y);

// Where a click at a point goes in a browser.
struct BrowserTarget {
    enum class Kind {
        Link,         // an area with href: to URL
        NoLink,       // an area without href: nothing happens
        DefaultLink,  // no area, but the map's Default URL: to URL
        Nothing,      // no area and no Default URL: the picture alone
    };
    Kind kind = Kind::Nothing;
    int hotSpot = kNotFound;  // the area hit, for Link and NoLink
    std::string url;          // the href as written, for Link and DefaultLink
    bool operator==(const BrowserTarget&) const = default;
};

// Whether a browser follows a click on the area of `hotSpot`: whenever it has
// href (the editor's own HotSpots always do, with href="" for an empty URL,
// which is the page itself). The obsolete nohref changes nothing: an area
// with both is followed all the same.
bool IsBrowserLink(const HotSpot& hotSpot);

BrowserTarget BrowserTargetAt(const MapModel& doc, int x, int y);

}  // namespace quorvel
