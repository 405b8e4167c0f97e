/*
 * Holds the hint pages as two constant tables, names and English texts, that share one index: the
 * tool's number. The two lookup functions check the number before they index, so a caller may pass
 * any int. The hints window loops over kHintPageCount, uses the name as the page widget's object
 * name and translates the text before showing it. Adding a tool therefore means raising the count
 * and adding an entry at the same place in both tables.
 */
#include "shell/hint_texts.h"

#include <array>

#include "text/ui_text.h"

namespace quorvel {
namespace {

// Entry n belongs to tool n, so index 0 is "Default" and index 4 is "4", the Add Points page. The
// array's size is fixed by kHintPageCount: an entry too many does not compile, but one too few
// does, and leaves an empty name at the end. In the table of texts below, the same slip would
// leave a null pointer. There, adjacent literals join into one string and only a comma ends a
// page, so a comma lost between two pages would merge them and shift the later ones down.
constexpr std::array<std::string_view, kHintPageCount> kPageNames{"Default", "1", "2", "3", "4", "5", "6"};

// Each page is one text, a line of the page's text area ending in "\n", spaces
// and spelling as they stand; the text area wraps a line that is wider than
// itself. A translation is free to break its lines elsewhere.
constexpr std::array<const char*, kHintPageCount> kPages{
    // Page "Default": Move/Edit
    QUORVEL_TRANSLATE_NOOP("HintTexts",
                           "To move an existing HotSpot, click on the \n"
                           "inside of the HotSpot and drag it to the desired \n"
                           "position.\n"
                           "\n"
                           "To move an individual point on a polygon, \n"
                           "click on the vertex that you desire to move \n"
                           "and drag it to the desired position. \n"
                           "To change the size of a rectangle, click on \n"
                           "any one of the corners and drag it to the \n"
                           "desired position.\n"
                           "To change the size of a circle, click on \n"
                           "the circumference of the circle and drag it to the \n"
                           "desired position.\n"
                           "\n"
                           "Press Escape during a drag to put the HotSpot \n"
                           "back as it was. With a HotSpot selected, the \n"
                           "arrow keys move it by one pixel (with Shift by \n"
                           "ten), Tab selects the next one and Delete \n"
                           "deletes it."),
    // Page "1": Polygon
    QUORVEL_TRANSLATE_NOOP("HintTexts",
                           "To create a polygon shaped HotSpot, click the \n"
                           "left mouse button at some point on the edge \n"
                           "of an area of interest in the image. Move the \n"
                           "mouse pointer to another point on the edge of \n"
                           "the area of interest, tracing its outline. Click \n"
                           "again at this second point. Continue clicking \n"
                           "points until you have outlined all but the final \n"
                           "connection back to the first point. To \n"
                           "complete the polygon, click the right mouse \n"
                           "button. Quorvel will finish the last \n"
                           "edge of the polygon automatically.\n"
                           "\n"
                           "Enter completes the polygon too. Backspace \n"
                           "takes back the last point, and Escape \n"
                           "abandons the polygon."),
    // Page "2": Rectangle
    QUORVEL_TRANSLATE_NOOP("HintTexts",
                           "To create a rectangular shape HotSpot, click \n"
                           "on the image where you desire the upper left \n"
                           "corner of the rectangle to appear. Then drag \n"
                           "the mouse to the position where you desire \n"
                           "the lower right corner of the rectangle to \n"
                           "appear, and release the mouse button.\n"
                           "\n"
                           "Hold Shift while dragging to draw a square. \n"
                           "Press Escape before releasing the button to \n"
                           "draw nothing."),
    // Page "3": Circle
    QUORVEL_TRANSLATE_NOOP("HintTexts",
                           "To create a circle shaped HotSpot, click on \n"
                           "the image where you desire the center of the \n"
                           "circle to appear. Then drag the mouse to the \n"
                           "position where you desire the edge of the \n"
                           "circle to appear, and release the mouse button.\n"
                           "\n"
                           "Press Escape before releasing the button to \n"
                           "draw nothing."),
    // Page "4": Add Points
    QUORVEL_TRANSLATE_NOOP("HintTexts",
                           "To add points to a polygon, click on the \n"
                           "inside of the polygon you desire to add points \n"
                           "to. Then proceed as if you were creating a \n"
                           "new polygon shaped HotSpot. To complete \n"
                           "the polygon, click the right mouse button. \n"
                           "Quorvel will finish the last edge of the \n"
                           "polygon automatically.\n"
                           "\n"
                           "Backspace takes back the last new point, and \n"
                           "Escape puts the polygon back as it was."),
    // Page "5": Remove Points
    QUORVEL_TRANSLATE_NOOP("HintTexts",
                           "To remove a point from a polygon, click on \n"
                           "the vertex you desire to remove. Once the \n"
                           "polygon is left with fewer than three vertices, it \n"
                           "will be removed from the map.\n"
                           "\n"
                           "Edit > Undo (Ctrl+Z) brings a removed point \n"
                           "back. Escape does nothing here: every click \n"
                           "is finished at once."),
    // Page "6": Trace
    QUORVEL_TRANSLATE_NOOP("HintTexts",
                           "To trace a region of the picture, point at it: \n"
                           "its outline shows as the pointer moves. Click \n"
                           "to make the outline a polygon shaped HotSpot. \n"
                           "The region is every pixel joined to the one \n"
                           "clicked whose colour is near its colour.\n"
                           "\n"
                           "Hold Shift and click to add another region to \n"
                           "the selected polygon. The Tolerance and \n"
                           "Simplify boxes in the status bar set how near \n"
                           "a colour must be and how closely the outline \n"
                           "is followed, in pixels."),
};

}  // namespace

// The view points into a string literal, so it stays valid for the whole run and the caller need
// not copy it. For a number outside the table the view is empty and its data() is null, so callers
// should use the size along with the pointer, as MakePage does, rather than treat data() as a C
// string.
std::string_view HintPageName(int page) {
    if (page < 0 || page >= kHintPageCount) return {};
    // The cast comes after the range check because a negative int would turn into a huge index: -1
    // becomes the largest std::size_t.
    return kPageNames[static_cast<std::size_t>(page)];
}

// Returns the untranslated English, which is also the key the translation is looked up by.
// Changing even a space or a line break in a page makes a new key, and the page then shows in
// English until the translations carry the new text. The pointer is to static storage and must not
// be freed.
const char* HintPageText(int page) {
    // Same bounds as the name lookup: with seven pages, 0 to 6 pass, while -1 and 7 get an empty
    // string instead of a null pointer, so the result can be read as a C string without a check.
    if (page < 0 || page >= kHintPageCount) return "";
    return kPages[static_cast<std::size_t>(page)];
}

}  // namespace quorvel
