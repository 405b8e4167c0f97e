// The image map held in memory: the HotSpot table, the map's own properties and
// the document flags, with the primitives that add, remove and reorder HotSpots.
//
// Pure standard C++: nothing here knows of a window system, so the file formats,
// the tools and the tests use it alone.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "editing/hotspot_selection.h"

namespace quorvel {

// Capacities, kept together so that every limit check names the same figure.
// Every count still fits a signed 16-bit value.
inline constexpr int kMaxHotSpots = 32767;
inline constexpr int kMaxPolygonPoints = 16383;
inline constexpr int kMaxPolygonValues = 2 * kMaxPolygonPoints;
// Texts (URLs, alt texts, attribute values, names, messages) keep their whole
// length up to 64 KiB; a longer one keeps as many whole characters as fit.
inline constexpr std::size_t kMaxTextBytes = 64 * 1024;

// The kind code of a HotSpot, stored as its character. Other codes can occur in
// principle (writers skip them), so the enumeration is open.
enum class HotSpotKind : char { Polygon = 'p', Rectangle = 'r', Circle = 'c' };

// The format of a map, passed around as its character code.
enum class MapType : char { NCSA = 'n', CERN = 'c', HTML = 'h' };

// An attribute of an area's tag that is not the HotSpot itself (title, target,
// class, id, data-*, onclick, ...): its name as a browser's DOM holds it and
// its decoded value.
struct AreaAttribute {
    std::string Name;
    std::string Value;

    bool operator==(const AreaAttribute&) const = default;
};

struct HotSpot {
    HotSpotKind Kind = HotSpotKind::Rectangle;
    // x,y pairs: value 2k is the x and value 2k+1 the y of point k. Rectangles and
    // circles use values 0 to 3; polygons values 0 to LastCoord.
    std::vector<std::int16_t> Coords = std::vector<std::int16_t>(4, 0);
    // Polygons only: index of the last value in use, 2n - 1 for n vertices.
    std::int16_t LastCoord = -1;
    std::string URL;  // UTF-8; what the user gives is kept to kMaxTextBytes bytes
    // An area read from a page without href is no link while its URL is
    // empty, and is written so again (never as href="", a link to the page
    // itself); the editor's own HotSpots carry href="" then.
    bool HrefLeftOut = false;
    // The area's tag has the obsolete nohref attribute, written again with it.
    bool NoHref = false;
    // The area's alt text. An area without one and an area with alt="" differ:
    // the second is a decorative area a screen reader skips.
    std::optional<std::string> Alt;
    // The other attributes of the area's tag, in their order; shape, coords,
    // href and nohref are the HotSpot itself and are never among them.
    std::vector<AreaAttribute> Attributes;

    // Whether href is left out matters only while the URL is empty (with a URL
    // the area links either way), so only then does it count.
    bool operator==(const HotSpot& other) const;

    // The value at index i, 0 when the entry holds no such value.
    std::int16_t Value(std::size_t i) const { return i < Coords.size() ? Coords[i] : 0; }
    void SetValue(std::size_t i, std::int16_t v);
};

// Number of complete x,y pairs of a polygon (an odd trailing value is ignored).
int PolygonPointCount(const HotSpot& h);

// A HotSpot's whole content travels with it: kind, values, LastCoord, URL, alt
// text and attributes.
struct HotSpotClipboard {
    HotSpot Entry;
    // A copy of several: all of them front to back (Entry the first); empty
    // while the clipboard holds one.
    std::vector<HotSpot> Several;
    bool ClipboardFull = false;  // set by Copy and Cut, never cleared

    void Put(const HotSpot& h) {
        Entry = h;
        Several.clear();
        ClipboardFull = true;
    }
    void PutSeveral(std::vector<HotSpot> entries) {
        if (entries.size() == 1) return Put(entries.front());
        if (entries.empty()) return;
        Entry = entries.front();
        Several = std::move(entries);
        ClipboardFull = true;
    }
};

class MapModel {
public:
    // Table order is z-order: index 0 is the front.
    std::vector<HotSpot> HotSpots;
    // Read as an index, the current HotSpot; the set of every selected one.
    HotSpotSelection SelectedHotSpot;
    std::string DefaultURL;
    std::string MapFileName;
    std::string MapName;
    // The encoding of the page the map was read from or saved into, as
    // browsers name it ("windows-1252"); empty for a map that is in no page.
    std::string PageEncoding;
    quorvel::MapType MapType = quorvel::MapType::NCSA;
    bool ImageLoaded = false;
    bool MapOpen = false;
    bool MapModified = false;
    bool MapUntitled = false;

    // Index of the last entry in use; -1 for an empty table.
    int LastHotSpot() const { return static_cast<int>(HotSpots.size()) - 1; }
    // A selection counts only while it is not above LastHotSpot().
    bool HasSelection() const { return static_cast<int>(SelectedHotSpot) <= LastHotSpot(); }
    bool IsFull() const { return static_cast<int>(HotSpots.size()) >= kMaxHotSpots; }

    const std::string& URL(int i) const { return HotSpots.at(static_cast<std::size_t>(i)).URL; }
    void SetURL(int i, std::string_view url);

    // The primitives. None sets MapModified or repaints; callers do. Indices are
    // in 0..LastHotSpot() unless stated. The two that add an entry refuse (return
    // false, change nothing) when the table is full.
    bool AppendHotSpot(HotSpotKind kind, std::vector<std::int16_t> values, std::int16_t lastCoord,
                       const std::string* url = nullptr);
    bool AppendHotSpot(HotSpot h);  // the whole entry, URL included
    void RemoveHotSpot(int i);
    void MoveLastTo(int k);
    void MoveToFront(int i);
    void MoveToBack(int i);
    bool InsertAtFront(const HotSpot& h);
    // The entry at index i (0..LastHotSpot() + 1), selected; false when full.
    bool InsertHotSpot(int i, HotSpot h);
    // The entry at `from` moves to `to`, the ones between close up; selected.
    void MoveHotSpot(int from, int to);
    // Entry i becomes h, selected.
    void ReplaceHotSpot(int i, HotSpot h);
    void RemoveVertex(int i, int j);
    void ClearHotSpots();

private:
    void Select(int i) { SelectedHotSpot = static_cast<std::uint16_t>(i); }
};

// Euclidean distance between the centre (values 0, 1) and the stored point on the
// circle (values 2, 3); the squared distance is formed without 16-bit wrap-around.
double CircleRadius(const HotSpot& h);
double Distance(int x0, int y0, int x1, int y1);

// Nearest integer, an exact half going to the even neighbour.
long RoundHalfEven(double x);

// The longest start of a UTF-8 text that has at most `maxBytes` bytes and ends
// with a whole character. A byte that does not start a valid UTF-8 sequence
// counts as a character of its own, so nothing is ever cut in half.
std::string LimitText(std::string_view text, std::size_t maxBytes = kMaxTextBytes);

}  // namespace quorvel
