#include "mapfiles/page_map_update.h"

#include <algorithm>
#include <unordered_map>
#include <utility>

#include "storage/atomic_file.h"
#include "mapfiles/map_source.h"
#include "mapfiles/page_line_style.h"
#include "mapfiles/page_map_reading.h"

namespace quorvel {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Where an area's tag stands: on a line of its own (only blanks around it) or
// among other text.
struct AreaPlace {
    std::size_t tagBegin = 0;
    std::size_t tagEnd = 0;
    std::size_t tailEnd = 0;  // after a "</area>" that follows the tag, else tagEnd
    bool ownLine = false;
    std::size_t lineBegin = 0;  // with ownLine: the line, its line break included
    std::size_t lineEnd = 0;
    std::string_view indent;
    std::string_view lineBreak;
};

// Just past an "</area>" (which parsers ignore) at `from`, blanks before it
// allowed; `from` itself when there is none.
std::size_t PastEndAreaTag(std::string_view page, std::size_t from, std::size_t limit) {
    std::size_t p = from;
    while (p < limit && IsBlank(page[p])) ++p;
    constexpr std::string_view kEndTag = "</area";
    if (limit - p < kEndTag.size()) return from;
    for (std::size_t i = 0; i < kEndTag.size(); ++i) {
        if (LowerAscii(page[p + i]) != kEndTag[i]) return from;
    }
    p += kEndTag.size();
    while (p < limit && (IsBlank(page[p]) || page[p] == '\n' || page[p] == '\r' || page[p] == '\f')) ++p;
    return p < limit && page[p] == '>' ? p + 1 : from;
}

AreaPlace PlaceOf(std::string_view page, std::size_t begin, std::size_t end, std::size_t inner, std::size_t limit) {
    AreaPlace place;
    place.tagBegin = begin;
    place.tagEnd = end;
    place.tailEnd = PastEndAreaTag(page, end, limit);
    std::size_t lineBegin = begin;
    while (lineBegin > inner && IsBlank(page[lineBegin - 1])) --lineBegin;
    const bool startsLine = lineBegin > inner && page[lineBegin - 1] == '\n';
    std::size_t after = place.tailEnd;
    while (after < limit && IsBlank(page[after])) ++after;
    std::size_t breakLength = 0;
    if (after < limit && page[after] == '\n') breakLength = 1;
    if (after + 1 < limit && page[after] == '\r' && page[after + 1] == '\n') breakLength = 2;
    place.ownLine = startsLine && breakLength > 0;
    if (place.ownLine) {
        place.lineBegin = lineBegin;
        place.lineEnd = after + breakLength;
        place.indent = page.substr(lineBegin, begin - lineBegin);
        place.lineBreak = page.substr(after, breakLength);
    }
    return place;
}

// The indices of a longest strictly increasing run (not necessarily adjacent)
// of `values`, in order: the HotSpots that keep their order among the page's
// areas and so stay where they stand.
std::vector<std::size_t> LongestIncreasing(const std::vector<std::size_t>& values) {
    std::vector<std::size_t> tails;  // index into values of the smallest tail of each length
    std::vector<std::size_t> previous(values.size(), values.size());
    for (std::size_t i = 0; i < values.size(); ++i) {
        const auto at = std::lower_bound(tails.begin(), tails.end(), values[i],
                                         [&values](std::size_t t, std::size_t v) { return values[t] < v; });
        if (at != tails.begin()) previous[i] = *(at - 1);
        if (at == tails.end()) {
            tails.push_back(i);
        } else {
            *at = i;
        }
    }
    std::vector<std::size_t> run;
    for (std::size_t i = tails.empty() ? values.size() : tails.back(); i < values.size(); i = previous[i]) {
        run.push_back(i);
    }
    std::reverse(run.begin(), run.end());
    return run;
}

// What the map is to hold, in order: each writable HotSpot, and at the end a
// new default area when one is wanted.
struct Item {
    std::string text;
    std::optional<std::size_t> slot;  // the page's area it is, byte for byte
};

class MapUpdate {
public:
    MapUpdate(std::string_view page, const HtmlPage& html, const PageMap& map)
        : page_(page), areas_(html.AreasOf(map)), reading_(ReadPageMap(html, map)),
          inner_(map.startTagEnd), limit_(*map.endTagBegin) {}

    std::optional<std::vector<PageEdit>> Run(const MapModel& doc) {
        if (!PlaceSlots()) return std::nullopt;
        selfClosing_ = std::any_of(areas_.begin(), areas_.end(),
                                   [this](const PageArea& a) { return a.end >= 2 && page_[a.end - 2] == '/'; });
        MakeItems(doc);
        if (!UpdateDefaultArea(doc)) return std::nullopt;
        AlignItems();
        std::stable_sort(edits_.begin(), edits_.end(), [](const PageEdit& a, const PageEdit& b) {
            return a.begin != b.begin ? a.begin < b.begin : a.end < b.end;
        });
        for (std::size_t i = 1; i < edits_.size(); ++i) {
            if (edits_[i - 1].end > edits_[i].begin) return std::nullopt;
        }
        return std::move(edits_);
    }

private:
    bool Inside(const PageArea& area) const { return area.begin >= inner_ && area.end <= limit_; }

    // The page's areas that are HotSpots, in tree order; they must stand in
    // that order inside the map's tags.
    bool PlaceSlots() {
        std::size_t previousEnd = inner_;
        for (const std::size_t index : reading_.hotSpotAreas) {
            const PageArea& area = areas_[index];
            if (!Inside(area) || area.begin < previousEnd) return false;
            previousEnd = area.end;
            slots_.push_back(PlaceOf(page_, area.begin, area.end, inner_, limit_));
        }
        return true;
    }

    std::string_view SlotTag(std::size_t slot) const {
        return page_.substr(slots_[slot].tagBegin, slots_[slot].tagEnd - slots_[slot].tagBegin);
    }

    void MakeItems(const MapModel& doc) {
        // The page's areas by the tag the model would write for them.
        std::unordered_map<std::string, std::vector<std::size_t>> slotsByTag;
        for (std::size_t j = reading_.hotSpots.size(); j-- > 0;) {
            slotsByTag[HtmlAreaTag(reading_.hotSpots[j])].push_back(j);
        }
        for (const HotSpot& h : doc.HotSpots) {
            if (!IsWritable(h)) continue;
            Item item;
            const auto found = slotsByTag.find(HtmlAreaTag(h));
            if (found != slotsByTag.end() && !found->second.empty()) {
                item.slot = found->second.back();  // the first unused one in page order
                found->second.pop_back();
                item.text = std::string(SlotTag(*item.slot));
            } else {
                item.text = HtmlAreaTag(h, selfClosing_);
            }
            items_.push_back(std::move(item));
        }
        if (!doc.DefaultURL.empty() && !reading_.defaultArea) {
            items_.push_back({HtmlDefaultAreaTag(doc.DefaultURL, {}, selfClosing_), std::nullopt});
        }
    }

    // The page's first default area takes a changed Default URL and keeps its
    // other attributes.
    bool UpdateDefaultArea(const MapModel& doc) {
        if (!reading_.defaultArea || doc.DefaultURL == reading_.defaultURL) return true;
        const PageArea& area = areas_[*reading_.defaultArea];
        if (!Inside(area)) return false;
        std::vector<AreaAttribute> kept;
        for (const AreaAttribute& a : area.attributes) {
            if (a.Name != "shape" && a.Name != "coords" && a.Name != "href" && a.Name != "nohref") kept.push_back(a);
        }
        const bool selfClosing = area.end >= 2 && page_[area.end - 2] == '/';
        edits_.push_back({area.begin, area.end, HtmlDefaultAreaTag(doc.DefaultURL, kept, selfClosing)});
        return true;
    }

    // The items that keep their order among the page's areas stay where they
    // are; between two of them, the other items take the places of the page's
    // other areas there, one for one; areas left over go, items left over are
    // added after the last one placed.
    void AlignItems() {
        std::vector<std::size_t> withSlot;
        std::vector<std::size_t> slotOf;
        for (std::size_t i = 0; i < items_.size(); ++i) {
            if (!items_[i].slot) continue;
            withSlot.push_back(i);
            slotOf.push_back(*items_[i].slot);
        }
        std::vector<std::pair<std::size_t, std::size_t>> anchors;  // (item, slot)
        for (const std::size_t k : LongestIncreasing(slotOf)) anchors.emplace_back(withSlot[k], slotOf[k]);
        anchors.emplace_back(items_.size(), slots_.size());

        std::size_t nextItem = 0;
        std::size_t nextSlot = 0;
        std::optional<std::size_t> lastPlaced;  // the last slot that holds an item
        for (const auto& [anchorItem, anchorSlot] : anchors) {
            std::size_t item = nextItem;
            std::size_t slot = nextSlot;
            for (; item < anchorItem && slot < anchorSlot; ++item, ++slot) {
                if (items_[item].text != SlotTag(slot)) {
                    edits_.push_back({slots_[slot].tagBegin, slots_[slot].tagEnd, items_[item].text});
                }
                lastPlaced = slot;
            }
            for (; slot < anchorSlot; ++slot) RemoveSlot(slot);
            std::vector<std::string_view> added;
            for (; item < anchorItem; ++item) added.push_back(items_[item].text);
            if (!added.empty()) Add(added, lastPlaced, anchorSlot);
            if (anchorSlot < slots_.size()) lastPlaced = anchorSlot;
            nextItem = anchorItem + 1;
            nextSlot = anchorSlot + 1;
        }
    }

    void RemoveSlot(std::size_t slot) {
        const AreaPlace& place = slots_[slot];
        if (place.ownLine) {
            edits_.push_back({place.lineBegin, place.lineEnd, {}});
        } else {
            edits_.push_back({place.tagBegin, place.tailEnd, {}});
        }
    }

    // Lines of tags in the manner of `place`: each on a line of its own with
    // its indentation and line break when it stands so, else one after another.
    static std::string LinesLike(const AreaPlace& place, const std::vector<std::string_view>& tags) {
        std::string text;
        for (const std::string_view tag : tags) {
            if (place.ownLine) text += place.indent;
            text += tag;
            if (place.ownLine) text += place.lineBreak;
        }
        return text;
    }

    void Add(const std::vector<std::string_view>& tags, std::optional<std::size_t> after, std::size_t before) {
        if (after) {
            const AreaPlace& place = slots_[*after];
            edits_.push_back({place.ownLine ? place.lineEnd : place.tailEnd, 0, LinesLike(place, tags)});
        } else if (before < slots_.size()) {
            const AreaPlace& place = slots_[before];
            edits_.push_back({place.ownLine ? place.lineBegin : place.tagBegin, 0, LinesLike(place, tags)});
        } else {
            AddToMapWithoutHotSpots(tags);
        }
        edits_.back().end = edits_.back().begin;
    }

    // Before the map's default area when it has one, else before its end tag:
    // on lines of their own.
    void AddToMapWithoutHotSpots(const std::vector<std::string_view>& tags) {
        std::size_t at = limit_;
        if (reading_.defaultArea && Inside(areas_[*reading_.defaultArea])) at = areas_[*reading_.defaultArea].begin;
        std::size_t lineBegin = at;
        while (lineBegin > inner_ && IsBlank(page_[lineBegin - 1])) --lineBegin;
        AreaPlace place;
        place.ownLine = true;
        place.lineBreak = LineBreakAround(page_, at);
        std::string text;
        if (lineBegin > inner_ && page_[lineBegin - 1] == '\n') {
            // The end tag (or default area) starts a line: the new lines go
            // before it, with its indentation and line break.
            place.indent = page_.substr(lineBegin, at - lineBegin);
            const bool crlf = lineBegin >= 2 && page_[lineBegin - 2] == '\r';
            place.lineBreak = crlf ? "\r\n" : "\n";
            at = lineBegin;
        } else {
            text = place.lineBreak;
        }
        text += LinesLike(place, tags);
        edits_.push_back({at, at, std::move(text)});
    }

    std::string_view page_;
    std::span<const PageArea> areas_;
    PageMapReading reading_;
    std::size_t inner_;
    std::size_t limit_;
    bool selfClosing_ = false;
    std::vector<AreaPlace> slots_;
    std::vector<Item> items_;
    std::vector<PageEdit> edits_;
};

}  // namespace

std::optional<std::vector<PageEdit>> MapUpdateEdits(std::string_view page, const HtmlPage& html, const PageMap& map,
                                                    const MapModel& doc) {
    if (!map.endTagBegin) return std::nullopt;
    return MapUpdate(page, html, map).Run(doc);
}

std::optional<PageEdit> NewMapEdit(std::string_view page, const HtmlPage& html, const std::vector<std::string>& lines) {
    if (!html.NewMapPosition()) return std::nullopt;
    std::size_t at = std::min(*html.NewMapPosition(), page.size());
    // The map's lines look like the line of the tag they follow.
    const std::string_view lineBreak = LineBreakAround(page, at);
    const std::string_view indent = at > 0 && page[at - 1] != '\n' ? IndentOfLine(page, at) : std::string_view();
    std::string text;
    for (const std::string& line : lines) text.append(indent).append(line).append(lineBreak);
    if (at > 0 && page[at - 1] != '\n') {
        // After a tag: past the rest of its line when only blanks follow it,
        // else on a new line.
        std::size_t after = at;
        while (after < page.size() && IsBlank(page[after])) ++after;
        if (after < page.size() && page[after] == '\n') {
            at = after + 1;
        } else if (after + 1 < page.size() && page[after] == '\r' && page[after + 1] == '\n') {
            at = after + 2;
        } else {
            text.insert(0, lineBreak);
        }
    }
    return PageEdit{at, at, std::move(text)};
}

std::vector<std::string_view> EditedPagePieces(std::string_view page, const std::vector<PageEdit>& edits) {
    std::vector<std::string_view> pieces;
    pieces.reserve(2 * edits.size() + 1);
    std::size_t from = 0;
    for (const PageEdit& edit : edits) {
        pieces.push_back(page.substr(from, edit.begin - from));
        pieces.push_back(edit.text);
        from = edit.end;
    }
    pieces.push_back(page.substr(from));
    return pieces;
}

}  // namespace quorvel
