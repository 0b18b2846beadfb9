#pragma once
// Geometric clipping in double against an axis-aligned box, done before anything is rounded, so
// that QPainter only ever sees coordinates near the surface. A point on the box's edge counts as
// inside. Crossing points are computed from the end nearer the edge, which keeps them exact to
// a fraction of a pixel even when the other end lies 1e31 pixels away.

#include <span>
#include <vector>

#include <QPointF>

namespace katalog {

// Not a QRectF: that one keeps an origin and a size, so its right and bottom edges are sums that
// lose the exact edge values the clipping compares against, and it normalises boxes on its own.
struct Box {
    double left = 0, top = 0, right = 0, bottom = 0;

    bool Contains(const QPointF& p) const {
        return p.x() >= left && p.x() <= right && p.y() >= top && p.y() <= bottom;
    }
};

// The surface of `side` x `side` pixels grown by `margin` on every side.
Box SurfaceBox(int side, double margin);

// Clips the segment to `box` in place; false when no part of it lies inside.
bool ClipSegment(QPointF& a, QPointF& b, const Box& box);

// The closed polygon cut down to `box` (Sutherland-Hodgman): every part of its outline inside the
// box is kept, the rest is replaced by runs along the box's edges, so both fill rules give the
// same pixels inside the box as before. `out` is overwritten; empty when nothing is inside.
void ClipPolygon(std::span<const QPointF> polygon, const Box& box, std::vector<QPointF>& out);

// Calls `on_run(std::span<const QPointF>)` for each stretch of the open polyline that runs inside
// `box` without leaving it; a vertex inside the box stays a joint of its stretch.
template <typename EmitRun>
void ForEachRunInside(std::span<const QPointF> polyline, const Box& box, EmitRun&& on_run) {
    std::vector<QPointF> run;
    for (size_t i = 1; i < polyline.size(); ++i) {
        QPointF a = polyline[i - 1];
        QPointF b = polyline[i];
        if (!ClipSegment(a, b, box)) {
            if (!run.empty()) on_run(std::span<const QPointF>(run));
            run.clear();
            continue;
        }
        // An unclipped shared vertex comes out bit-identical, so the stretch continues through it.
        if (!run.empty() && (run.back().x() != a.x() || run.back().y() != a.y())) {
            on_run(std::span<const QPointF>(run));
            run.clear();
        }
        if (run.empty()) run.push_back(a);
        run.push_back(b);
    }
    if (!run.empty()) on_run(std::span<const QPointF>(run));
}

}  // namespace katalog
