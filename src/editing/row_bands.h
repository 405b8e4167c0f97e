// Splits work on the rows of a large image into horizontal bands done side by
// side on the processors: a full recomposition of the drawing buffer touches
// every pixel of the picture, and on a large picture one processor spends most
// of that time waiting for memory.
#pragma once

#include <functional>

namespace quorvel {

// A band of rows, top and bottom included.
struct RowBand {
    int index = 0;  // 0 for the top band
    int top = 0;
    int bottom = -1;
};

// How many bands work on an image of `width` x `height` pixels is worth
// splitting into: one for a small image (starting threads would cost more than
// they save), otherwise about one per processor, each of a useful height.
int RowBandCount(int width, int height);

// Splits rows 0 to height - 1 into `bands` bands of nearly equal height
// (fewer when there are fewer rows) and runs `work` on each, the first band on
// the calling thread and the others on threads of their own; returns when all
// are done. `work` must only touch what its band owns.
void ForEachRowBand(int height, int bands, const std::function<void(const RowBand&)>& work);

}  // namespace quorvel
