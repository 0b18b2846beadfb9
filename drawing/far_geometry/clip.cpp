#include "clip.h"

#include <array>
#include <cmath>

namespace katalog {
namespace {

// One side of the box: the points whose coordinate on `axis` (0 = x, 1 = y) is at most `limit`
// (keep_below) or at least `limit`.
struct HalfPlane {
    int axis;
    double limit;
    bool keep_below;
};

double Coordinate(const QPointF& p, int axis) { return axis == 0 ? p.x() : p.y(); }

bool IsInside(const QPointF& p, const HalfPlane& side) {
    const double v = Coordinate(p, side.axis);
    return side.keep_below ? v <= side.limit : v >= side.limit;
}

// Crossings are kept on a grid of 1/1024 pixel, finer than QPainter's own: the same line clipped
// from different ends then meets the edge at the same point, not one a rounding error apart
// that QPainter, truncating to its grid, might place a step off.
double OnGrid(double v) { return std::nearbyint(v * 1024) / 1024; }

// Where the segment between two points on opposite sides meets the side's edge.
QPointF Crossing(const QPointF& a, const QPointF& b, const HalfPlane& side) {
    const double da = std::abs(Coordinate(a, side.axis) - side.limit);
    const double db = std::abs(Coordinate(b, side.axis) - side.limit);
    const QPointF& near = da <= db ? a : b;
    const QPointF& far = da <= db ? b : a;
    const double t = (side.limit - Coordinate(near, side.axis)) /
                     (Coordinate(far, side.axis) - Coordinate(near, side.axis));
    QPointF p(OnGrid(near.x() + t * (far.x() - near.x())), OnGrid(near.y() + t * (far.y() - near.y())));
    (side.axis == 0 ? p.rx() : p.ry()) = side.limit;
    return p;
}

std::array<HalfPlane, 4> SidesOf(const Box& box) {
    return {HalfPlane{0, box.left, false}, HalfPlane{0, box.right, true}, HalfPlane{1, box.top, false},
            HalfPlane{1, box.bottom, true}};
}

}  // namespace

Box SurfaceBox(int side, double margin) { return {-margin, -margin, side + margin, side + margin}; }

bool ClipSegment(QPointF& a, QPointF& b, const Box& box) {
    for (const HalfPlane& side : SidesOf(box)) {
        const bool a_in = IsInside(a, side);
        const bool b_in = IsInside(b, side);
        if (!a_in && !b_in) return false;
        if (!a_in) a = Crossing(a, b, side);
        if (!b_in) b = Crossing(a, b, side);
    }
    return true;
}

void ClipPolygon(std::span<const QPointF> polygon, const Box& box, std::vector<QPointF>& out) {
    out.assign(polygon.begin(), polygon.end());
    std::vector<QPointF> input;
    for (const HalfPlane& side : SidesOf(box)) {
        input.swap(out);
        out.clear();
        for (size_t i = 0; i < input.size(); ++i) {
            const QPointF& previous = input[i == 0 ? input.size() - 1 : i - 1];
            const QPointF& current = input[i];
            const bool previous_in = IsInside(previous, side);
            if (IsInside(current, side)) {
                if (!previous_in) out.push_back(Crossing(previous, current, side));
                out.push_back(current);
            } else if (previous_in) {
                out.push_back(Crossing(previous, current, side));
            }
        }
    }
}

}  // namespace katalog
