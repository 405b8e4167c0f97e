/*
 * Keeps the HotSpot table in order and provides the geometry and text cutting that go with it. The
 * table operations share the selection: adding, moving or replacing an entry leaves that entry
 * selected, while removing one or clearing the table leaves none. Adding to a full table fails
 * before anything changes. URLs given as text are cut to the limit here, whereas whole entries are
 * stored as they come.
 */
#include "editing/map_model.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace quorvel {

// Writing past the end fills the gap with zeros; LastCoord stays as it was, so a caller adding
// vertices must raise it.
void HotSpot::SetValue(std::size_t i, std::int16_t v) {
    if (i >= Coords.size()) Coords.resize(i + 1, 0);
    Coords[i] = v;
}

// Takes the smaller of what LastCoord names and what is stored: LastCoord 7 with only six values
// gives 3 points, and LastCoord -1 gives 0.
int PolygonPointCount(const HotSpot& h) {
    const int used = std::min<int>(h.LastCoord + 1, static_cast<int>(h.Coords.size()));
    return used > 0 ? used / 2 : 0;
}

bool HotSpot::operator==(const HotSpot& other) const {
    return Kind == other.Kind && Coords == other.Coords && LastCoord == other.LastCoord && URL == other.URL &&
           (!URL.empty() || HrefLeftOut == other.HrefLeftOut) && NoHref == other.NoHref && Alt == other.Alt &&
           Attributes == other.Attributes;
}

void MapModel::SetURL(int i, std::string_view url) {
    HotSpots.at(static_cast<std::size_t>(i)).URL = LimitText(url);
}

bool MapModel::AppendHotSpot(HotSpotKind kind, std::vector<std::int16_t> values, std::int16_t lastCoord,
                                const std::string* url) {
    HotSpot h;
    h.Kind = kind;
    h.Coords = std::move(values);
    // Rectangles and circles use values 0 to 3, so a shorter list is padded with zeros.
    if (h.Coords.size() < 4) h.Coords.resize(4, 0);
    h.LastCoord = lastCoord;
    if (url) h.URL = LimitText(*url);
    return AppendHotSpot(std::move(h));
}

bool MapModel::AppendHotSpot(HotSpot h) {
    if (IsFull()) return false;
    HotSpots.push_back(std::move(h));
    Select(LastHotSpot());
    return true;
}

// Later entries move down by one, so an index kept from before may now name another entry.
void MapModel::RemoveHotSpot(int i) {
    HotSpots.erase(HotSpots.begin() + i);
    SelectedHotSpot = kNoSelection;
}

// Every reorder is a rotation of a stretch of the table by one place; the whole
// entry (kind, values, LastCoord, URL, alt text and attributes) moves.
void MapModel::MoveLastTo(int k) {
    const int last = LastHotSpot();
    // With A B C D and k = 1 the table becomes A D B C.
    if (k < last) std::rotate(HotSpots.begin() + k, HotSpots.end() - 1, HotSpots.end());
    Select(k);
}

void MapModel::MoveToFront(int i) {
    if (i != 0) std::rotate(HotSpots.begin(), HotSpots.begin() + i, HotSpots.begin() + i + 1);
    Select(0);
}

void MapModel::MoveToBack(int i) {
    if (i != LastHotSpot()) std::rotate(HotSpots.begin() + i, HotSpots.begin() + i + 1, HotSpots.end());
    Select(LastHotSpot());
}

bool MapModel::InsertAtFront(const HotSpot& h) {
    if (IsFull()) return false;
    HotSpots.insert(HotSpots.begin(), h);
    Select(0);
    return true;
}

// An index of LastHotSpot() + 1 appends at the back.
bool MapModel::InsertHotSpot(int i, HotSpot h) {
    if (IsFull()) return false;
    HotSpots.insert(HotSpots.begin() + i, std::move(h));
    Select(i);
    return true;
}

// With A B C D, moving 0 to 2 gives B C A D, and moving 2 to 0 undoes it. Equal indices only
// select the entry.
void MapModel::MoveHotSpot(int from, int to) {
    const auto first = HotSpots.begin();
    if (from < to) std::rotate(first + from, first + from + 1, first + to + 1);
    if (to < from) std::rotate(first + to, first + from, first + from + 1);
    Select(to);
}

void MapModel::ReplaceHotSpot(int i, HotSpot h) {
    HotSpots.at(static_cast<std::size_t>(i)) = std::move(h);
    Select(i);
}

// j is the index of the vertex's x value, not the vertex number, so it must be even: the third
// vertex is j = 4. With LastCoord 7, removing one leaves six values in use and LastCoord 5.
void MapModel::RemoveVertex(int i, int j) {
    HotSpot& h = HotSpots.at(static_cast<std::size_t>(i));
    std::vector<std::int16_t> kept;
    kept.reserve(h.Coords.size());
    for (int k = 0; k + 1 <= h.LastCoord; k += 2) {
        if (k == j) continue;
        kept.push_back(h.Value(static_cast<std::size_t>(k)));
        kept.push_back(h.Value(static_cast<std::size_t>(k) + 1));
    }
    // Values from the new LastCoord + 1 on carry no meaning; keep the old tail so
    // that the entry keeps its size. An entry read from a file may hold fewer
    // values than LastCoord names: it grows rather than being written past.
    if (h.Coords.size() < kept.size()) h.Coords.resize(kept.size(), 0);
    std::copy(kept.begin(), kept.end(), h.Coords.begin());
    h.LastCoord = static_cast<std::int16_t>(h.LastCoord - 2);
}

void MapModel::ClearHotSpots() {
    HotSpots.clear();
    SelectedHotSpot = kNoSelection;
}

// Formed in 64 bits because 16-bit coordinates can lie 65535 apart, and the square of that
// overflows 32 bits.
double Distance(int x0, int y0, int x1, int y1) {
    const std::int64_t dx = static_cast<std::int64_t>(x1) - x0;
    const std::int64_t dy = static_cast<std::int64_t>(y1) - y0;
    return std::sqrt(static_cast<double>(dx * dx + dy * dy));
}

double CircleRadius(const HotSpot& h) { return Distance(h.Value(0), h.Value(1), h.Value(2), h.Value(3)); }

// Built on floor, so the remainder is never negative and negative numbers follow the same rule:
// 2.5 gives 2, 3.5 gives 4, -1.5 gives -2.
long RoundHalfEven(double x) {
    const double lower = std::floor(x);
    const double diff = x - lower;
    double result = lower;
    if (diff > 0.5) {
        result = lower + 1.0;
    } else if (diff == 0.5) {
        result = std::fmod(lower, 2.0) == 0.0 ? lower : lower + 1.0;
    }
    return static_cast<long>(result);
}

namespace {

// Length of the valid UTF-8 sequence starting at text[i], or 1 for a byte that
// does not start one.
std::size_t Utf8SequenceLength(std::string_view text, std::size_t i) {
    const auto lead = static_cast<unsigned char>(text[i]);
    std::size_t len = 1;
    unsigned minimum = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        len = 2;
        minimum = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        len = 3;
        minimum = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        len = 4;
        minimum = 0x10000;
    } else {
        return 1;
    }
    if (i + len > text.size()) return 1;
    // Strips the length marker from the lead byte, keeping 5, 4 or 3 bits for lengths 2, 3 and 4.
    unsigned code = lead & (0x7F >> len);
    for (std::size_t k = 1; k < len; ++k) {
        const auto b = static_cast<unsigned char>(text[i + k]);
        if ((b & 0xC0) != 0x80) return 1;
        code = (code << 6) | (b & 0x3F);
    }
    // Refuses overlong forms, surrogates and codes past the Unicode range: E0 80 80 decodes to 0,
    // below the 0x800 a three-byte sequence must reach.
    if (code < minimum || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 1;
    return len;
}

}  // namespace

std::string LimitText(std::string_view text, std::size_t maxBytes) {
    if (text.size() <= maxBytes) return std::string(text);
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t next = pos + Utf8SequenceLength(text, pos);
        // With a limit of 4, "abcé" (5 bytes) stops at 3, because the last character would end at
        // 5.
        if (next > maxBytes) break;
        pos = next;
    }
    return std::string(text.substr(0, pos));
}

}  // namespace quorvel
