#include "platform/colour_contrast.h"

#include <algorithm>
#include <cmath>

namespace quorvel {
namespace {

double Linear(int channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

}  // namespace

double RelativeLuminance(const QColor& colour) {
    const QColor rgb = colour.toRgb();
    return 0.2126 * Linear(rgb.red()) + 0.7152 * Linear(rgb.green()) + 0.0722 * Linear(rgb.blue());
}

double ContrastRatio(const QColor& a, const QColor& b) {
    const double la = RelativeLuminance(a);
    const double lb = RelativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

bool IsLight(const QColor& background) {
    // Where black and white have the same contrast on it.
    return RelativeLuminance(background) > 0.179;
}

QColor Blend(const QColor& from, const QColor& to, double weight) {
    const QColor a = from.toRgb();
    const QColor b = to.toRgb();
    auto mix = [weight](int x, int y) { return static_cast<int>(std::lround(x + (y - x) * weight)); };
    return QColor(mix(a.red(), b.red()), mix(a.green(), b.green()), mix(a.blue(), b.blue()));
}

QColor ReadableOn(const QColor& preferred, const QColor& background, double minimum) {
    if (ContrastRatio(preferred, background) >= minimum) return preferred.toRgb();
    const QColor end = IsLight(background) ? QColor(Qt::black) : QColor(Qt::white);
    if (ContrastRatio(end, background) < minimum) return end;
    // The contrast grows steadily on the way to the end colour: halve the
    // interval to the nearest blend that reaches the minimum.
    double low = 0.0;
    double high = 1.0;
    for (int step = 0; step < 20; ++step) {
        const double middle = (low + high) / 2;
        if (ContrastRatio(Blend(preferred, end, middle), background) >= minimum)
            high = middle;
        else
            low = middle;
    }
    QColor chosen = Blend(preferred, end, high);
    // Rounding to whole channel values may land a hair short.
    for (double w = high; ContrastRatio(chosen, background) < minimum && w < 1.0; w = std::min(1.0, w + 0.01))
        chosen = Blend(preferred, end, w);
    return ContrastRatio(chosen, background) >= minimum ? chosen : end;
}

}  // namespace quorvel
