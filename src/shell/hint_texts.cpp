#include "shell/hint_texts.h"

#include <array>
#include <vector>

namespace quorvel {
namespace {

constexpr std::array<std::string_view, kHintPageCount> kPageNames{"Default", "1", "2", "3", "4", "5"};

// Each entry is one line of the page's text area; the text area wraps a line
// that is wider than itself.
const std::array<std::vector<std::string_view>, kHintPageCount> kPages{{
    // Page "Default": Move/Edit
    {
        "To move an existing HotSpot, click on the ",
        "inside of the HotSpot and drag it to the desired ",
        "position.",
        "",
        "To move an individual point on a polygon, ",
        "click on the vertex that you desire to move ",
        "and drag it to the desired position. ",
        "To change the size of a rectangle, click on ",
        "any one of the corners and drag it to the ",
        "desired position.",
        "To change the size of a circle, click on ",
        "the circumference of the circle and drag it to the ",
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
        "To create a polygon shaped HotSpot, click the ",
        "left mouse button at some point on the edge ",
        "of an area of interest in the image. Move the ",
        "mouse pointer to another point on the edge of ",
        "the area of interest, tracing its outline. Click ",
        "again at this second point. Continue clicking ",
        "points until you have outlined all but the final ",
        "connection back to the first point. To ",
        "complete the polygon, click the right mouse ",
        "button. Quorvel will finish the last ",
        "edge of the polygon automatically.",
        "",
        "Enter completes the polygon too. Backspace ",
        "takes back the last point, and Escape ",
        "abandons the polygon.",
    },
    // Page "2": Rectangle
    {
        "To create a rectangular shape HotSpot, click ",
        "on the image where you desire the upper left ",
        "corner of the rectangle to appear. Then drag ",
        "the mouse to the position where you desire ",
        "the lower right corner of the rectangle to ",
        "appear, and release the mouse button.",
        "",
        "Hold Shift while dragging to draw a square. ",
        "Press Escape before releasing the button to ",
        "draw nothing.",
    },
    // Page "3": Circle
    {
        "To create a circle shaped HotSpot, click on ",
        "the image where you desire the center of the ",
        "circle to appear. Then drag the mouse to the ",
        "position where you desire the edge of the ",
        "circle to appear, and release the mouse button.",
        "",
        "Press Escape before releasing the button to ",
        "draw nothing.",
    },
    // Page "4": Add Points
    {
        "To add points to a polygon, click on the ",
        "inside of the polygon you desire to add points ",
        "to. Then proceed as if you were creating a ",
        "new polygon shaped HotSpot. To complete ",
        "the polygon, click the right mouse button. ",
        "Quorvel will finish the last edge of the ",
        "polygon automatically.",
        "",
        "Backspace takes back the last new point, and ",
        "Escape puts the polygon back as it was.",
    },
    // Page "5": Remove Points
    {
        "To remove a point from a polygon, click on ",
        "the vertex you desire to remove. Once the ",
        "polygon is left with fewer than three vertices, it ",
        "will be removed from the map.",
        "",
        "Edit > Undo (Ctrl+Z) brings a removed point ",
        "back. Escape does nothing here: every click ",
        "is finished at once.",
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
