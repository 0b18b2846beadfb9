#include "drawing/guides.h"

#include <array>
#include <cmath>
#include <span>

namespace katalog {

namespace {

constexpr int32_t kGuideColor = 8421504;  // grey: red = green = blue = 128

// Track axes in world units, in drawing order: the first on the centre column, the others
// alternating right and left; layout 1 puts the centre midway between two axes.
constexpr std::array<double, 6> kAxesFromCentre = {0, 5, -5, 10, -10, 15};
constexpr std::array<double, 2> kAxesAround = {-2.5, 2.5};

std::span<const double> GuideOffsets(int32_t layout) {
    if (layout == 1) return kAxesAround;
    if (layout >= 2 && layout <= 7) return std::span(kAxesFromCentre).first(layout - 1);
    return {};
}

}  // namespace

void DrawTrackGuides(Canvas& canvas, const View& view) {
    canvas.SetPenColor(kGuideColor);
    const double scale = DeviceScale(view);
    canvas.SetPenWidth(RoundHalfEven(0.2 * scale));
    const double centre = CentrePixel(view);
    for (const double d : GuideOffsets(view.TrackLayout)) {
        // Rounding half to even is symmetric, so a guide left of the centre lies where its
        // mirror image on the right does.
        const double column = centre + RoundHalfEven(d * scale);
        canvas.MoveTo(column, 0);
        canvas.LineTo(column, SurfacePixels(view));
    }
}

}  // namespace katalog
