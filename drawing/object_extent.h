#pragma once
// The part of the world an object covers when drawn: every element on the drawn layers with the
// reach of its pen, half the pen's width beyond the outline. A pen of width w is
// w x kPenWidthFactor world units wide (PixelPenWidth is that times Scale in pixels).

#include <limits>

#include "scene.h"

namespace katalog {

// In doubles: a coordinate plus a radius, both up to the largest single, still fits.
struct WorldExtent {
    double left = std::numeric_limits<double>::infinity();
    double right = -std::numeric_limits<double>::infinity();
    double bottom = std::numeric_limits<double>::infinity();
    double top = -std::numeric_limits<double>::infinity();

    bool Empty() const { return left > right; }
    double Width() const { return right - left; }
    double Height() const { return top - bottom; }
    // Grows to hold the square of half-side `reach` around (x, y).
    void Include(double x, double y, double reach);
};

// Empty when nothing on a drawn layer has a point. A negative width leaves the pen as the
// previous element set it; it counts as no reach here.
WorldExtent DrawnExtent(const Scene& scene);

}  // namespace katalog
