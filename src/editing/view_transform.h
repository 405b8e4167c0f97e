// The zoom of the drawing area: which zoom steps there are, and how a picture
// pixel and a screen pixel of the zoomed picture correspond.
//
// Every zoom is an exact fraction (1/3 rather than 0.333), and the mapping is
// integer arithmetic on it, so no step drifts and the same picture pixel
// always lands on the same screen pixel. A screen pixel shows the picture
// pixel under its centre; a picture pixel is drawn at the screen pixel under
// its centre. Zoomed in, each picture pixel is a block of screen pixels and
// the screen pixel of a picture pixel leads back to it; zoomed out, several
// picture pixels share a screen pixel and the picture pixel of a screen pixel
// leads back to it.
//
// No Qt: the tools' tolerances come from here too.
#pragma once

#include <array>
#include <cstdint>

#include "editing/hit_testing.h"

namespace quorvel {

// A zoom as a fraction: screen pixels per picture pixel is num / den.
struct ZoomFactor {
    int num = 1;
    int den = 1;
    bool operator==(const ZoomFactor&) const = default;
};

// 12.5% to 1600%.
inline constexpr std::array<ZoomFactor, 14> kZoomSteps{{{1, 8},
                                                        {1, 4},
                                                        {1, 3},
                                                        {1, 2},
                                                        {2, 3},
                                                        {1, 1},
                                                        {3, 2},
                                                        {2, 1},
                                                        {3, 1},
                                                        {4, 1},
                                                        {6, 1},
                                                        {8, 1},
                                                        {12, 1},
                                                        {16, 1}}};
inline constexpr int kActualSizeStep = 5;  // 100%
inline constexpr int kZoomStepCount = static_cast<int>(kZoomSteps.size());

// The next step in or out; the ends stay where they are.
int ZoomInStep(int step);
int ZoomOutStep(int step);
// The step closest to a zoom given as screen pixels per picture pixel (a
// setting read back, say); 100% for anything that is not a positive number.
int NearestZoomStep(double factor);

// A selected HotSpot's handle is the square of screen pixels within this many
// pixels of its point along each axis, at every zoom.
inline constexpr int kHandleScreenReach = 2;

class ViewTransform {
public:
    // Out-of-range steps are taken as the nearest end.
    explicit ViewTransform(int step = kActualSizeStep);

    int Step() const { return step_; }
    ZoomFactor Factor() const { return kZoomSteps[static_cast<std::size_t>(step_)]; }
    bool IsActualSize() const { return step_ == kActualSizeStep; }
    // Screen pixels per picture pixel.
    double Scale() const { return static_cast<double>(Factor().num) / Factor().den; }

    // The screen pixel that shows the centre of picture pixel `p` (in either
    // axis; the zoomed picture's pixel 0 is screen pixel 0).
    std::int64_t ToScreen(std::int64_t p) const;
    // The picture pixel under the centre of screen pixel `s`.
    std::int64_t ToPicture(std::int64_t s) const;
    // How many screen pixels show a picture `length` pixels long: those whose
    // picture pixel lies inside it; at least one for a picture of any length.
    std::int64_t ScreenLength(std::int64_t length) const;
    // A length of the picture (a radius) on the screen, rounded half to even.
    long ScaleLength(double length) const;

    // The tools' handle and vertex tolerances, which stay the same on the
    // screen at every zoom: 2 screen pixels around a vertex or corner and the
    // outer 4 screen pixels of a circle, in whole picture pixels (a vertex's
    // own picture pixel at least, and one pixel of a circle's rim).
    PickTolerance Tolerance() const;

private:
    int step_;
};

// a / b rounded towards minus infinity; `b` is positive. Screen and picture
// pixels, grid points and snapping all round so, on either side of 0.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b);

// The largest step at which a picture of `width` x `height` fits a view of
// `viewWidth` x `viewHeight`; the smallest step when none does.
int FitZoomStep(int width, int height, int viewWidth, int viewHeight);

}  // namespace quorvel
