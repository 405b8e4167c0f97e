#include "shell/hint_texts.h"

#include <array>
#include <vector>

namespace quorvel {
namespace {

constexpr std::array<std::string_view, kHintPageCount> kPageNames{"Default", "1", "2", "3", "4", "5", "6"};

// Each entry is one line of the page's text area, spaces and spelling as they
// stand; the text area wraps a line that is wider than itself.
const std::array<std::vector<std::string_view>, kHintPageCount> kPages{{
    // Page "Default": Move/Edit
    {
        "To move an existing HotSpot, click on the ",
        "inside of the HotSpot and drag it the desired ",
        "position.",
        "",
        "To move an individual point on a polygon, ",
        "click on the vertex that you desire to move ",
        "and drag it to the desired position. ",
        "To change the size of a rectangle, click on ",
        "anyone of the corners and drag it to the ",
        "desired position.",
        "To change the size of a circle, click on ",
        "circumference of the circle and drag it to the ",
        "desired position.",
        "",
        "Press Escape during a drag to put the HotSpot ",
        "back as it was. With a HotSpot selected, the ",
        "arrow keys move it by one pixel (with Shift by ",
        "ten), Tab selects the next one and Delete ",
        "deletes it.",
    },
    // Page "1": Polygon
    {
        "To create a polygon shaped HotSpot click the ",
        "left mouse button at some  point on the edge ",
        "of an area of interest in the image. Move the ",
        "mouse pointer to another point on the edge of ",
        "the area of interest, tracing its outline. Click ",
        "again at this second point. Continue clicking ",
        "points until you have outlined all but the final ",
        "connection back to the first point. To ",
        "complete the polygon, click the right mouse ",
        "button. The Quorvel will finish the last ",
        "edge of polygon automaticly.",
        "",
        "Enter completes the polygon too. Backspace ",
        "takes back the last point, and Escape ",
        "abandons the polygon.",
    },
    // Page "2": Rectangle
    {
        "To create a rectangular shape HotSpot, click ",
        "on the image where you desire the upper left ",
        "corner of the rectangle to apear. Then drag ",
        "the mouse to the position where you desire ",
        "the lower right corner of the rectangle to ",
        "apear, and release the mouse button.",
        "",
        "Hold Shift while dragging to draw a square. ",
        "Press Escape before releasing the button to ",
        "draw nothing.",
    },
    // Page "3": Circle
    {
        "To create a circle shaped HotSpot, click on ",
        "the image where you desire the center of the ",
        "circle to apear. Then drag the mouse to the ",
        "position where you desire the edge of the ",
        "circle to apear, and release the mouse button.",
        "",
        "Press Escape before releasing the button to ",
        "draw nothing.",
    },
    // Page "4": Add Points
    {
        "To add point to the polygon click on the ",
        "inside of the polygon you desire to add points ",
        "to. Then proceed as if you were creating a ",
        "new polygon shaped HotSpot. To complete ",
        "the polygon, click the right mouse button. The ",
        "Quorvel will finish the last edge of ",
        "polygon automaticly.",
        "",
        "Backspace takes back the last new point, and ",
        "Escape puts the polygon back as it was.",
    },
    // Page "5": Remove Points
    {
        "To remove a point from the polygon click on ",
        "the vertex you desire to remove. Once the ",
        "polygon is left with less than three vertexes it ",
        "will be removed from the map.",
        "",
        "Edit > Undo (Ctrl+Z) brings a removed point ",
        "back. Escape does nothing here: every click ",
        "is finished at once.",
    },
    // Page "6": Trace
    {
        "To trace a region of the picture, point at it: ",
        "its outline shows as the pointer moves. Click ",
        "to make the outline a polygon shaped HotSpot. ",
        "The region is every pixel joined to the one ",
        "clicked whose colour is near its colour.",
        "",
        "Hold Shift and click to add another region to ",
        "the selected polygon. The Tolerance and ",
        "Simplify boxes in the status bar set how near ",
        "a colour must be and how closely the outline ",
        "is followed, in pixels.",
    },
}};

}  // namespace

std::string_view HintPageName(int page) {
    if (page < 0 || page >= kHintPageCount) return {};
    return kPageNames[static_cast<std::size_t>(page)];
}

std::span<const std::string_view> HintPageLines(int page) {
    if (page < 0 || page >= kHintPageCount) return {};
    return kPages[static_cast<std::size_t>(page)];
}

}  // namespace quorvel
