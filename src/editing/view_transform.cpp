/*
 * Maps between picture pixels and the pixels of the zoomed picture using the fraction num / den of
 * one zoom step. Both directions start from a pixel's centre, doubled to stay in whole numbers,
 * and round down through FloorDiv. The constructor clamps the step, which keeps the table look-ups
 * in range, and FitZoomStep measures candidate steps with ScreenLength.
 */
#include "editing/view_transform.h"

#include <algorithm>
#include <cmath>

#include "editing/map_model.h"

namespace quorvel {

// C++ division truncates towards zero, so a negative dividend with a remainder goes one lower: -1
// / 8 gives 0, then -1.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    const std::int64_t q = a / b;
    return (a % b != 0 && a < 0) ? q - 1 : q;
}

int ZoomInStep(int step) { return std::clamp(step + 1, 0, kZoomStepCount - 1); }

int ZoomOutStep(int step) { return std::clamp(step - 1, 0, kZoomStepCount - 1); }

int NearestZoomStep(double factor) {
    // Written as !(factor > 0) so that NaN is caught too, before the logarithm.
    if (!(factor > 0) || !std::isfinite(factor)) return kActualSizeStep;
    int best = kActualSizeStep;
    double bestDistance = INFINITY;
    for (int i = 0; i < kZoomStepCount; ++i) {
        const ZoomFactor z = kZoomSteps[static_cast<std::size_t>(i)];
        // Apart by ratio, not by difference: 12.5% and 25% are as far apart
        // as 800% and 1600%.
        const double distance = std::abs(std::log(factor * z.den / z.num));
        if (distance < bestDistance) {
            bestDistance = distance;
            best = i;
        }
    }
    return best;
}

ViewTransform::ViewTransform(int step) : step_(std::clamp(step, 0, kZoomStepCount - 1)) {}

// The centre of picture pixel p is at (p + 1/2) * num / den on the screen.
std::int64_t ViewTransform::ToScreen(std::int64_t p) const {
    const ZoomFactor z = Factor();
    return FloorDiv((2 * p + 1) * z.num, 2 * static_cast<std::int64_t>(z.den));
}

std::int64_t ViewTransform::ToPicture(std::int64_t s) const {
    const ZoomFactor z = Factor();
    return FloorDiv((2 * s + 1) * z.den, 2 * static_cast<std::int64_t>(z.num));
}

// Screen pixel s shows a pixel of the picture while (2s + 1) * den < 2 * length
// * num; counted from s = 0.
std::int64_t ViewTransform::ScreenLength(std::int64_t length) const {
    if (length <= 0) return 0;
    const ZoomFactor z = Factor();
    // The strict inequality solved for s: 10 pixels at 1/3 give (20 + 2) / 6 = 3, screen pixels 0
    // to 2 showing 1, 4 and 7.
    const std::int64_t count = FloorDiv(2 * length * z.num + z.den - 1, 2 * static_cast<std::int64_t>(z.den));
    return std::max<std::int64_t>(count, 1);
}

long ViewTransform::ScaleLength(double length) const {
    const ZoomFactor z = Factor();
    return RoundHalfEven(length * z.num / z.den);
}

PickTolerance ViewTransform::Tolerance() const {
    const ZoomFactor z = Factor();
    const PickTolerance actual;
    PickTolerance t;
    t.vertex = static_cast<int>(FloorDiv(static_cast<std::int64_t>(actual.vertex) * z.den, z.num));
    t.circleBand = std::max(1, static_cast<int>(FloorDiv(static_cast<std::int64_t>(actual.circleBand) * z.den, z.num)));
    return t;
}

// ScreenLength never shrinks as the step grows, so the first fit from the top is the largest; step
// 0 is returned untested.
int FitZoomStep(int width, int height, int viewWidth, int viewHeight) {
    for (int step = kZoomStepCount - 1; step > 0; --step) {
        const ViewTransform t(step);
        if (t.ScreenLength(width) <= viewWidth && t.ScreenLength(height) <= viewHeight) return step;
    }
    return 0;
}

}  // namespace quorvel
