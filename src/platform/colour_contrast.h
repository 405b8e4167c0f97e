// Colours chosen against the desktop's palette, so that what Quorvel paints
// stays readable under light and dark themes alike. The measures are those of
// the Web Content Accessibility Guidelines: relative luminance and the
// contrast ratio of two colours (1 to 21; 4.5 is the least for body text,
// 3 for the parts of a graphic).
#pragma once

#include <QColor>

namespace quorvel {

inline constexpr double kTextContrast = 4.5;
inline constexpr double kGraphicContrast = 3.0;

// The relative luminance of an opaque colour, from 0 (black) to 1 (white).
double RelativeLuminance(const QColor& colour);

// The contrast ratio of two opaque colours, from 1 (equal) to 21.
double ContrastRatio(const QColor& a, const QColor& b);

// Whether a background reads as light (dark text on it has more contrast).
bool IsLight(const QColor& background);

// `preferred` itself when it has at least `minimum` contrast on `background`;
// otherwise the colour of the same hue, moved towards black on a light
// background or towards white on a dark one, just far enough to reach it
// (black or white when even they fall short).
QColor ReadableOn(const QColor& preferred, const QColor& background, double minimum = kTextContrast);

// The colour `weight` of the way from `from` to `to` (0 gives `from`).
QColor Blend(const QColor& from, const QColor& to, double weight);

}  // namespace quorvel
