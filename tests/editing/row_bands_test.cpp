// The bands of rows cover every row exactly once, in order, whatever the
// number of bands asked for, and all bands are done when the call returns.
#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

#include "editing/row_bands.h"

namespace quorvel {
namespace {

// expectedBands is the number asked for, held between 1 and the height: 9 bands for 5 rows become
// 5, and 0 bands for 7 rows become 1.
struct BandCase {
    int height;
    int bands;
    int expectedBands;
};

void PrintTo(const BandCase& c, std::ostream* out) { *out << c.height << " rows in " << c.bands << " bands"; }

class RowBands : public ::testing::TestWithParam<BandCase> {};

TEST_P(RowBands, CoverEveryRowOnceInOrder) {
    const BandCase c = GetParam();
    // The bands run on several threads, so the counters are atomic: a row given to two bands shows
    // up as a count of 2 instead of a data race.
    std::vector<std::atomic<int>> visits(static_cast<std::size_t>(c.height));
    std::mutex mutex;
    std::vector<RowBand> seen(static_cast<std::size_t>(c.expectedBands));
    std::set<std::thread::id> threads;
    ForEachRowBand(c.height, c.bands, [&](const RowBand& band) {
        for (int y = band.top; y <= band.bottom; ++y) visits[static_cast<std::size_t>(y)]++;
        std::lock_guard lock(mutex);
        // A failed assertion leaves just this callback, before seen is indexed past its end.
        ASSERT_LT(band.index, c.expectedBands);
        seen[static_cast<std::size_t>(band.index)] = band;
        threads.insert(std::this_thread::get_id());
    });
    for (int y = 0; y < c.height; ++y) EXPECT_EQ(visits[static_cast<std::size_t>(y)], 1) << "row " << y;
    int next = 0;
    // Both ends of a band are inclusive, so the next one has to start at bottom + 1. The slots
    // follow band.index, which makes the order in which the threads finish irrelevant.
    for (const RowBand& band : seen) {
        EXPECT_EQ(band.top, next);
        EXPECT_GE(band.bottom, band.top) << "an empty band";
        next = band.bottom + 1;
    }
    EXPECT_EQ(next, c.height);
    EXPECT_EQ(threads.size(), static_cast<std::size_t>(c.expectedBands)) << "each band on a thread of its own";
}

INSTANTIATE_TEST_SUITE_P(Splits, RowBands,
                         ::testing::Values(BandCase{1, 1, 1}, BandCase{10, 3, 3}, BandCase{3000, 8, 8},
                                           BandCase{5, 9, 5},      // never more bands than rows
                                           BandCase{7, 0, 1},      // at least one band
                                           BandCase{1001, 7, 7}));

TEST(RowBands, NoRowsNoWork) {
    bool called = false;
    ForEachRowBand(0, 4, [&](const RowBand&) { called = true; });
    EXPECT_FALSE(called);
}

TEST(RowBandCount, SmallPicturesStayInOneBandAndLargeOnesAreSplitWhenThereAreProcessors) {
    EXPECT_EQ(RowBandCount(320, 240), 1);
    EXPECT_EQ(RowBandCount(0, 0), 1);
    const int large = RowBandCount(4000, 3000);
    EXPECT_GE(large, 1);
    // hardware_concurrency may return 0 when the number is unknown, hence the lower limit of 1.
    EXPECT_LE(large, static_cast<int>(std::max(1u, std::thread::hardware_concurrency())));
    if (std::thread::hardware_concurrency() > 1) {
        EXPECT_GT(large, 1);
    }
    // This picture has a million pixels but ten rows, so the pixel count alone must not lead to a
    // split.
    EXPECT_LE(RowBandCount(100000, 10), 1) << "bands of a few rows are not worth a thread";
}

}  // namespace
}  // namespace quorvel
