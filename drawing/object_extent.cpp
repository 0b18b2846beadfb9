/*
 * Measures a drawn scene by growing one box over its points. The extent starts inside out, with
 * infinite edges, so the first Include sets all four and a scene that adds nothing stays Empty.
 * PenReach turns an element's width into the margin that Include adds on every side.
 */
#include "object_extent.h"

#include <algorithm>
#include <cmath>

#include "view_geometry.h"

namespace katalog {

namespace {

// A width of 5 paints 1 world unit, so it reaches 0.5 beyond the outline.
double PenReach(float width) { return width > 0 ? 0.5 * kPenWidthFactor * width : 0.0; }

}  // namespace

void WorldExtent::Include(double x, double y, double reach) {
    left = std::min(left, x - reach);
    right = std::max(right, x + reach);
    bottom = std::min(bottom, y - reach);
    top = std::max(top, y + reach);
}

WorldExtent DrawnExtent(const Scene& scene) {
    WorldExtent extent;
    for (const TSegment& s : scene.Segments) {
        if (!IsDrawnLayer(s.Layer)) continue;
        extent.Include(s.X1, s.Y1, PenReach(s.Width));
        extent.Include(s.X2, s.Y2, PenReach(s.Width));
    }
    for (const TCircle& c : scene.Circles) {
        // The ellipse is drawn between x - r and x + r whatever the sign of r.
        if (IsDrawnLayer(c.Layer))
            extent.Include(c.X, c.Y, std::abs(static_cast<double>(c.Radius)) + PenReach(c.Width));
    }
    for (const TPoly& p : scene.Polys) {
        if (!IsDrawnLayer(p.Layer)) continue;
        for (const TVertex& v : p.Points) extent.Include(v.X, v.Y, PenReach(p.Width));
    }
    return extent;
}

}  // namespace katalog
