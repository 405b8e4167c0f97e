#include "editing/hotspot_reach.h"

#include <algorithm>
#include <iterator>

#include "editing/hotspot_rows.h"

namespace quorvel {

namespace {

// The pixels of the HotSpots walked so far, one sorted list of apart runs per
// row of [top, bottom].
class CoveredRows {
public:
    CoveredRows(int top, int bottom) : top_(top), rows_(static_cast<std::size_t>(bottom - top + 1)) {}

    bool Covers(int y, const PixelRun& run) const {
        const std::vector<PixelRun>& row = RowAt(y);
        // The last stored run that starts at or before the run: being merged,
        // it alone can hold it.
        auto after = std::upper_bound(row.begin(), row.end(), run.First,
                                      [](int x, const PixelRun& r) { return x < r.First; });
        if (after == row.begin()) return false;
        return std::prev(after)->Last >= run.Last;
    }

    void Add(int y, const PixelRun& run) {
        std::vector<PixelRun>& row = rows_[static_cast<std::size_t>(y - top_)];
        // The stored runs that overlap or touch the new one are replaced by
        // their union with it.
        auto first = std::lower_bound(row.begin(), row.end(), run.First, [](const PixelRun& r, int x) {
            return static_cast<long long>(r.Last) + 1 < x;
        });
        auto last = first;
        PixelRun merged = run;
        while (last != row.end() && static_cast<long long>(last->First) <= static_cast<long long>(run.Last) + 1) {
            merged.First = std::min(merged.First, last->First);
            merged.Last = std::max(merged.Last, last->Last);
            ++last;
        }
        if (first == last) {
            row.insert(first, merged);
        } else {
            *first = merged;
            row.erase(first + 1, last);
        }
    }

private:
    const std::vector<PixelRun>& RowAt(int y) const { return rows_[static_cast<std::size_t>(y - top_)]; }

    int top_;
    std::vector<std::vector<PixelRun>> rows_;
};

// A HotSpot's box cut to the picture; empty when nothing of it is left.
std::optional<PixelBox> ClippedBounds(const HotSpot& h, std::optional<PictureSize> picture) {
    auto box = HitBounds(h);
    if (!box || !picture) return box;
    box->Left = std::max(box->Left, 0);
    box->Top = std::max(box->Top, 0);
    box->Right = std::min(box->Right, picture->width - 1);
    box->Bottom = std::min(box->Bottom, picture->height - 1);
    if (box->Left > box->Right || box->Top > box->Bottom) return std::nullopt;
    return box;
}

void ClipRuns(std::vector<PixelRun>& runs, const PixelBox& box) {
    std::erase_if(runs, [&](const PixelRun& r) { return r.Last < box.Left || r.First > box.Right; });
    for (PixelRun& r : runs) {
        r.First = std::max(r.First, box.Left);
        r.Last = std::min(r.Last, box.Right);
    }
}

}  // namespace

std::vector<HotSpotReach> ComputeReach(const MapModel& doc, std::optional<PictureSize> picture) {
    std::vector<HotSpotReach> reach(doc.HotSpots.size());
    std::vector<std::optional<PixelBox>> boxes;
    boxes.reserve(doc.HotSpots.size());
    int top = 0;
    int bottom = -1;
    for (const HotSpot& h : doc.HotSpots) {
        boxes.push_back(ClippedBounds(h, picture));
        if (!boxes.back()) continue;
        if (top > bottom) {
            top = boxes.back()->Top;
            bottom = boxes.back()->Bottom;
        }
        top = std::min(top, boxes.back()->Top);
        bottom = std::max(bottom, boxes.back()->Bottom);
    }
    if (top > bottom) return reach;

    CoveredRows covered(top, bottom);
    std::vector<PixelRun> runs;
    for (std::size_t i = 0; i < doc.HotSpots.size(); ++i) {
        if (!boxes[i]) continue;
        const PixelBox& box = *boxes[i];
        HotSpotRows rows(doc.HotSpots[i]);
        bool hasPixels = false;
        bool allCovered = true;
        for (int y = box.Top; y <= box.Bottom; ++y) {
            rows.Row(y, runs);
            ClipRuns(runs, box);
            for (const PixelRun& run : runs) {
                hasPixels = true;
                if (allCovered && !covered.Covers(y, run)) allCovered = false;
            }
            // Added after the test: a HotSpot never covers itself.
            for (const PixelRun& run : runs) covered.Add(y, run);
        }
        reach[i] = {hasPixels, hasPixels && allCovered};
    }
    return reach;
}

}  // namespace quorvel
