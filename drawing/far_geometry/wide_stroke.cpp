/*
 * Splits the area under a round pen into discs and quadrilaterals, and tests whether one such
 * piece alone hides a window. Each vertex yields a box that is passed on uncut, while each edge
 * yields four corners that go through ClipPolygon and an orientation step before they are handed
 * over. All discs are reported before the first band. The span given to the band callback views a
 * buffer that the next edge overwrites, so a receiver must use or copy it before returning.
 */
#include "wide_stroke.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace katalog {
namespace {

bool SamePoint(const QPointF& a, const QPointF& b) { return a.x() == b.x() && a.y() == b.y(); }

// Shoelace sum: the square (0,0), (0,2), (2,2), (2,0), whose left side runs down, gives -4.
double SignedArea(std::span<const QPointF> polygon) {
    double twice = 0;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const QPointF& a = polygon[i];
        const QPointF& b = polygon[(i + 1) % polygon.size()];
        twice += a.x() * b.y() - b.x() * a.y();
    }
    return 0.5 * twice;
}

// Down the left side is a negative area with y growing downwards.
void HandOnLeftSideDown(std::vector<QPointF>& polygon,
                        const std::function<void(std::span<const QPointF>)>& band) {
    const double area = SignedArea(polygon);
    // A polygon squashed onto a line has no direction to correct and no interior to fill.
    if (area == 0) return;
    if (area > 0) std::reverse(polygon.begin(), polygon.end());
    band(polygon);
}

double DistanceToBox(const QPointF& p, const Box& box) {
    const double dx = std::max({box.left - p.x(), 0.0, p.x() - box.right});
    const double dy = std::max({box.top - p.y(), 0.0, p.y() - box.bottom});
    return std::hypot(dx, dy);
}

double DistanceToSegment(const QPointF& c, const QPointF& p, const QPointF& q) {
    const QPointF d = q - p;
    const double length2 = QPointF::dotProduct(d, d);
    // Clamping t rounds the ends: for p = (0,0), q = (10,0), c = (13,4), t falls from 1.3 to 1 and
    // the distance is 5. With p equal to q it is the distance to p.
    const double t = length2 > 0 ? std::clamp(QPointF::dotProduct(c - p, d) / length2, 0.0, 1.0) : 0.0;
    const QPointF nearest = p + d * t;
    return std::hypot(c.x() - nearest.x(), c.y() - nearest.y());
}

size_t EdgeCount(std::span<const QPointF> points, bool closed) {
    if (points.size() < 2) return 0;
    return closed ? points.size() : points.size() - 1;
}

}  // namespace

// False does not prove that window shows through, since several pieces may still cover it
// together.
bool StrokeCoversBox(std::span<const QPointF> points, bool closed, double half_width, const Box& window) {
    const QPointF corners[] = {{window.left, window.top},
                               {window.right, window.top},
                               {window.right, window.bottom},
                               {window.left, window.bottom}};
    // A capsule is convex: holding the four corners, it holds the box.
    auto covers = [&](const QPointF& p, const QPointF& q) {
        return std::all_of(std::begin(corners), std::end(corners),
                           [&](const QPointF& c) { return DistanceToSegment(c, p, q) <= half_width; });
    };
    // A lone point has no edge, so the loop below would miss its disc.
    if (points.size() == 1) return covers(points[0], points[0]);
    const size_t edges = EdgeCount(points, closed);
    for (size_t i = 0; i < edges; ++i) {
        if (covers(points[i], points[(i + 1) % points.size()])) return true;
    }
    return false;
}

void ForEachWideStrokePiece(std::span<const QPointF> points, bool closed, double half_width,
                            const Box& window, const std::function<void(const Box&)>& disc,
                            const std::function<void(std::span<const QPointF>)>& band) {
    for (size_t i = 0; i < points.size(); ++i) {
        const QPointF& p = points[i];
        if (i > 0 && SamePoint(p, points[i - 1])) continue;
        if (DistanceToBox(p, window) > half_width) continue;
        disc({p.x() - half_width, p.y() - half_width, p.x() + half_width, p.y() + half_width});
    }

    const size_t edges = EdgeCount(points, closed);
    std::vector<QPointF> polygon;
    for (size_t i = 0; i < edges; ++i) {
        const QPointF& p = points[i];
        const QPointF& q = points[(i + 1) % points.size()];
        if (SamePoint(p, q)) continue;
        const QPointF d = q - p;
        const double length = std::hypot(d.x(), d.y());
        // The edge turned a quarter and scaled to half_width: d = (3,4) with half_width 10 gives
        // (-8,6).
        const QPointF normal(-d.y() / length * half_width, d.x() / length * half_width);
        const QPointF corners[] = {p + normal, q + normal, q - normal, p - normal};
        ClipPolygon(corners, window, polygon);
        if (polygon.size() >= 3) HandOnLeftSideDown(polygon, band);
    }
}

}  // namespace katalog
