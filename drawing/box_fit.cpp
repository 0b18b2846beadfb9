#include "box_fit.h"

#include <algorithm>
#include <limits>

#include "object_extent.h"

namespace katalog {

namespace {

// Pixels kept free inside each side of the box: a one-pixel pen reaches half a pixel beyond its
// line, rounding positions and pen widths to pixels moves an edge by up to a pixel more.
constexpr double kEdgeAllowance = 2;

// Only a degenerate file (coordinates near the largest single) moves a value out of range.
float ToSingle(double value) {
    constexpr double kLargest = std::numeric_limits<float>::max();
    return static_cast<float>(std::clamp(value, -kLargest, kLargest));
}

void MoveScene(Scene& scene, double dx, double dy) {
    const auto move = [&](float& x, float& y) {
        x = ToSingle(x - dx);
        y = ToSingle(y - dy);
    };
    for (TSegment& s : scene.Segments) {
        move(s.X1, s.Y1);
        move(s.X2, s.Y2);
    }
    for (TCircle& c : scene.Circles) move(c.X, c.Y);
    for (TPoly& p : scene.Polys) {
        for (TVertex& v : p.Points) move(v.X, v.Y);
    }
}

}  // namespace

View MoveIntoBox(Scene& scene, int side) {
    View view;
    const WorldExtent extent = DrawnExtent(scene);
    if (extent.Empty()) return view;
    MoveScene(scene, (extent.left + extent.right) / 2, (extent.bottom + extent.top) / 2 - kCentreWorldY);
    // A single point with no pen has no size to fit; it keeps the start view's scale.
    const double span = std::max(extent.Width(), extent.Height());
    if (span > 0) view.Scale = ToSingle((side - 2 * kEdgeAllowance) / span);
    return view;
}

}  // namespace katalog
