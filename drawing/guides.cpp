#include "guides.h"

#include <array>
#include <cmath>
#include <span>

namespace katalog {

namespace {

constexpr int32_t kGuideColor = 8421504;  // grey: red = green = blue = 128
constexpr double kGuideWidth = 1;         // drawn as a line of width 1 in a file

// Track axes in world units, in drawing order: the first on the centre column, the others
// alternating right and left, one more for each layout from 2 on; layout 1 puts the centre midway
// between two axes.
constexpr std::array<double, kTrackLayoutCount - 2> kAxesFromCentre = {0, 5, -5, 10, -10, 15};
constexpr std::array<double, 2> kAxesAround = {-2.5, 2.5};

std::span<const double> GuideOffsets(int32_t layout) {
    if (layout == 1) return kAxesAround;
    if (layout >= 2 && layout < kTrackLayoutCount) return std::span(kAxesFromCentre).first(layout - 1);
    return {};
}

}  // namespace

void DrawTrackGuides(Canvas& canvas, const View& view) {
    canvas.SetPenColor(kGuideColor);
    const double scale = DeviceScale(view);
    canvas.SetPenWidth(PixelPenWidth(view, kGuideWidth));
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
