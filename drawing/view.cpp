#include "view.h"

#include <cmath>

namespace katalog {

double RoundHalfEven(double value) {
    // nearbyint follows the current rounding mode, which is to-nearest-even unless someone changed
    // it; rint-style ties are exactly what the mapping needs.
    return std::nearbyint(value);
}

int CentrePixel(const View& view) { return static_cast<int>(RoundHalfEven(kSurfaceSize / 2 * view.Ratio)); }

int SurfacePixels(const View& view) { return 2 * CentrePixel(view); }

double DeviceScale(const View& view) { return view.Scale * view.Ratio; }

double ToPixelX(const View& view, double x) {
    return CentrePixel(view) + RoundHalfEven((x + static_cast<double>(view.Shift)) * DeviceScale(view));
}

double ToPixelY(const View& view, double y) {
    return CentrePixel(view) - RoundHalfEven((y - kCentreWorldY) * DeviceScale(view));
}

double PixelPenWidth(const View& view, double w) {
    return RoundHalfEven(w * DeviceScale(view) * kPenWidthFactor);
}

double ToWorldX(const View& view, double px) {
    return (px * view.Ratio - CentrePixel(view)) / DeviceScale(view) - static_cast<double>(view.Shift);
}

double ToWorldY(const View& view, double py) {
    return kCentreWorldY - (py * view.Ratio - CentrePixel(view)) / DeviceScale(view);
}

}  // namespace katalog
