// The zoom of the drawing area: the steps, picture <-> screen at every step
// for every picture pixel of the largest picture a map can describe, and the
// tolerances that stay the same on the screen.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "editing/view_transform.h"

namespace quorvel {
namespace {

// Coordinates are 16-bit: every pixel a map can name, and a margin of the
// points outside the picture that a held mouse reaches.
constexpr std::int64_t kFirstPixel = -40000;
constexpr std::int64_t kLastPixel = 40000;

std::string Name(int step) {
    const ZoomFactor z = kZoomSteps[static_cast<std::size_t>(step)];
    return std::to_string(z.num) + "/" + std::to_string(z.den);
}

TEST(ZoomSteps, RunFrom12Point5To1600PercentInIncreasingOrderWith100AmongThem) {
    EXPECT_EQ(kZoomSteps.front(), (ZoomFactor{1, 8}));
    EXPECT_EQ(kZoomSteps.back(), (ZoomFactor{16, 1}));
    EXPECT_EQ(kZoomSteps[kActualSizeStep], (ZoomFactor{1, 1}));
    EXPECT_TRUE(ViewTransform(kActualSizeStep).IsActualSize());
    for (int i = 1; i < kZoomStepCount; ++i) EXPECT_LT(ViewTransform(i - 1).Scale(), ViewTransform(i).Scale()) << i;
}

TEST(ZoomSteps, InAndOutGoOneStepAndComeBackExactlyAndStopAtTheEnds) {
    for (int step = 1; step + 1 < kZoomStepCount; ++step) {
        EXPECT_EQ(ZoomInStep(step), step + 1);
        EXPECT_EQ(ZoomOutStep(ZoomInStep(step)), step);
        EXPECT_EQ(ZoomInStep(ZoomOutStep(step)), step);
    }
    EXPECT_EQ(ZoomOutStep(0), 0);
    EXPECT_EQ(ZoomInStep(kZoomStepCount - 1), kZoomStepCount - 1);
    EXPECT_EQ(ViewTransform(-3).Step(), 0);
    EXPECT_EQ(ViewTransform(99).Step(), kZoomStepCount - 1);
}

TEST(ZoomSteps, AFactorReadBackTakesTheNearestStep) {
    for (int step = 0; step < kZoomStepCount; ++step) EXPECT_EQ(NearestZoomStep(ViewTransform(step).Scale()), step);
    EXPECT_EQ(NearestZoomStep(0.3333), 2);
    EXPECT_EQ(NearestZoomStep(1.1), kActualSizeStep);
    EXPECT_EQ(NearestZoomStep(100.0), kZoomStepCount - 1);
    EXPECT_EQ(NearestZoomStep(0.001), 0);
    for (double nonsense : {0.0, -2.0, std::nan(""), static_cast<double>(INFINITY)}) EXPECT_EQ(NearestZoomStep(nonsense), kActualSizeStep);
}

class EveryZoomStep : public ::testing::TestWithParam<int> {
protected:
    ViewTransform view{GetParam()};
};

// Zoomed in (and at 100%), a picture pixel's screen pixel leads back to it;
// zoomed out, a screen pixel's picture pixel leads back to it. Either way the
// screen pixels of the picture pixels rise with them, without gaps when
// zoomed in and without two picture pixels apart by more than the zoom's
// share when zoomed out.
TEST_P(EveryZoomStep, RoundTripIsExactForEveryPixel) {
    const ZoomFactor z = view.Factor();
    const bool zoomedIn = z.num >= z.den;
    std::int64_t previousScreen = view.ToScreen(kFirstPixel - 1);
    for (std::int64_t p = kFirstPixel; p <= kLastPixel; ++p) {
        const std::int64_t s = view.ToScreen(p);
        if (zoomedIn) {
            ASSERT_EQ(view.ToPicture(s), p) << Name(GetParam()) << " picture pixel " << p;
            ASSERT_GT(s, previousScreen) << p;
        } else {
            ASSERT_EQ(view.ToScreen(view.ToPicture(s)), s) << Name(GetParam()) << " screen pixel " << s;
            ASSERT_GE(s, previousScreen) << p;
            ASSERT_LE(s, previousScreen + 1) << p;  // every screen pixel shows a picture pixel
        }
        previousScreen = s;
    }
    // Zoomed in, every screen pixel shows the picture pixel whose block it is in.
    if (zoomedIn) {
        for (std::int64_t s = view.ToScreen(kFirstPixel); s <= view.ToScreen(kLastPixel); ++s) {
            const std::int64_t p = view.ToPicture(s);
            ASSERT_LE(view.ToScreen(p - 1), s) << s;
            ASSERT_LE(s, view.ToScreen(p + 1)) << s;
        }
    }
}

TEST_P(EveryZoomStep, ThePictureIsShownByItsScreenLengthAndNoPixelMore) {
    for (std::int64_t length : {1, 2, 3, 7, 8, 9, 200, 240, 4000, 32767}) {
        const std::int64_t n = view.ScreenLength(length);
        ASSERT_GE(n, 1);
        if (view.ToPicture(0) < length) {
            EXPECT_LT(view.ToPicture(n - 1), length) << Name(GetParam()) << " length " << length;
            EXPECT_GE(view.ToPicture(n), length) << Name(GetParam()) << " length " << length;
        }
        // The last picture pixel is drawn on the screen when it shows at all.
        EXPECT_LE(view.ToScreen(length - 1), n) << Name(GetParam()) << " length " << length;
    }
    EXPECT_EQ(view.ScreenLength(0), 0);
}

TEST_P(EveryZoomStep, ToleranceIsTheSameOnTheScreen) {
    const PickTolerance t = view.Tolerance();
    const double scale = view.Scale();
    // As many whole picture pixels as fit into 2 screen pixels, and a vertex's
    // own pixel at least.
    EXPECT_LE(t.vertex * scale, 2.0 + 1e-9) << Name(GetParam());
    EXPECT_GT((t.vertex + 1) * scale, 2.0) << Name(GetParam());
    EXPECT_GE(t.vertex, 0);
    // A circle's rim of 4 screen pixels, and one picture pixel at least.
    EXPECT_GE(t.circleBand, 1);
    if (t.circleBand > 1) {
        EXPECT_LE(t.circleBand * scale, 4.0 + 1e-9) << Name(GetParam());
    }
}

INSTANTIATE_TEST_SUITE_P(Steps, EveryZoomStep, ::testing::Range(0, kZoomStepCount),
                         [](const ::testing::TestParamInfo<int>& info) {
                             const ZoomFactor z = kZoomSteps[static_cast<std::size_t>(info.param)];
                             return "Zoom" + std::to_string(z.num) + "over" + std::to_string(z.den);
                         });

TEST(ViewTransform, MapsThePixelsOfTheCommonZoomsAsExpected) {
    const ViewTransform quarter(1), actual(kActualSizeStep), fourfold(9), threeHalves(6);
    // 400%: picture pixel 10 is screen pixels 40 to 43, drawn at the middle one.
    EXPECT_EQ(fourfold.ToScreen(10), 42);
    for (int s = 40; s <= 43; ++s) EXPECT_EQ(fourfold.ToPicture(s), 10);
    EXPECT_EQ(fourfold.ToPicture(-1), -1);
    // 25%: screen pixel 3 shows picture pixel 14, of the four 12 to 15.
    EXPECT_EQ(quarter.ToPicture(3), 14);
    for (int p = 12; p <= 15; ++p) EXPECT_EQ(quarter.ToScreen(p), 3);
    EXPECT_EQ(quarter.ScreenLength(4000), 1000);
    EXPECT_EQ(fourfold.ScreenLength(4000), 16000);
    // 150%: blocks of one and two screen pixels in turn.
    EXPECT_EQ(threeHalves.ToScreen(0), 0);
    EXPECT_EQ(threeHalves.ToScreen(1), 2);
    EXPECT_EQ(threeHalves.ScreenLength(2), 3);
    for (int p = -5; p <= 5; ++p) EXPECT_EQ(actual.ToScreen(p), p);
    EXPECT_EQ(fourfold.ScaleLength(2.5), 10);
    EXPECT_EQ(quarter.ScaleLength(10), 2);  // 2.5, half to even
}

TEST(ViewTransform, ToleranceAtActualSizeIsTheToolsOwn) {
    EXPECT_EQ(ViewTransform().Tolerance(), PickTolerance{});
    EXPECT_EQ(ViewTransform(1).Tolerance(), (PickTolerance{8, 16}));   // 25%
    EXPECT_EQ(ViewTransform(9).Tolerance(), (PickTolerance{0, 1}));    // 400%
    EXPECT_EQ(ViewTransform(6).Tolerance(), (PickTolerance{1, 2}));    // 150%
}

TEST(FitZoomStep, TakesTheLargestStepAtWhichThePictureFits) {
    EXPECT_EQ(FitZoomStep(4000, 3000, 1200, 900), 1);  // 25%: 1000 x 750; at 33.3% 1333 x 1000
    EXPECT_EQ(FitZoomStep(200, 150, 569, 310), 7);     // 200%: 400 x 300
    EXPECT_EQ(FitZoomStep(569, 310, 569, 310), kActualSizeStep);
    EXPECT_EQ(FitZoomStep(10, 10, 2000, 2000), kZoomStepCount - 1);
    EXPECT_EQ(FitZoomStep(32767, 32767, 100, 100), 0);  // not even 12.5% fits
}

}  // namespace
}  // namespace quorvel
