#include "drawing/view.h"

#include <cmath>

namespace katalog {

float ScaleForPosition(int position) {
    const int steps = (position + 1) * (position + 1);
    return static_cast<float>(static_cast<double>(steps) * 0.1);
}

double RoundHalfEven(double value) {
    // nearbyint follows the current rounding mode, which is to-nearest-even unless someone changed
    // it; rint-style ties are exactly what the mapping needs.
    return std::nearbyint(value);
}

double ToPixelX(const View& view, double x) {
    return 300.0 + RoundHalfEven((x + static_cast<double>(view.Shift)) * view.Scale);
}

double ToPixelY(const View& view, double y) {
    return 300.0 - RoundHalfEven((y - 5.0) * view.Scale);
}

double PixelPenWidth(const View& view, double w) {
    return RoundHalfEven(w * view.Scale * 0.2);
}

}  // namespace katalog

namespace katalog {

double ToWorldX(const View& view, double px) {
    return (px - 300.0) / view.Scale - static_cast<double>(view.Shift);
}

double ToWorldY(const View& view, double py) {
    return 5.0 - (py - 300.0) / view.Scale;
}

}  // namespace katalog
