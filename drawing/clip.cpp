#include "drawing/clip.h"

#include <algorithm>
#include <cmath>

#include "drawing/view.h"

namespace katalog {

Box Box::AroundSurface(double margin) {
    return {-margin, -margin, SurfaceSize + margin, SurfaceSize + margin};
}

bool ClipSegment(QPointF& a, QPointF& b, const Box& box) {
    const double dx = b.x() - a.x(), dy = b.y() - a.y();
    double t0 = 0, t1 = 1;
    // Each border as p * t <= q: the parameter range of the segment on the inner side.
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {a.x() - box.left, box.right - a.x(), a.y() - box.top, box.bottom - a.y()};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0) return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1) return false;
    }
    const QPointF start = a;
    if (t0 > 0) a = QPointF(start.x() + t0 * dx, start.y() + t0 * dy);
    if (t1 < 1) b = QPointF(start.x() + t1 * dx, start.y() + t1 * dy);
    return true;
}

namespace {

// One border of the box as a half-plane: which side is inside, and where a crossing edge meets it.
struct Border {
    bool vertical;  // x = at, else y = at
    double at;
    bool keepBelow;  // inside is coordinate <= at

    bool Inside(QPointF p) const {
        const double v = vertical ? p.x() : p.y();
        return keepBelow ? v <= at : v >= at;
    }
    QPointF Crossing(QPointF p, QPointF q) const {
        if (vertical) {
            const double t = (at - p.x()) / (q.x() - p.x());
            return {at, p.y() + t * (q.y() - p.y())};
        }
        const double t = (at - p.y()) / (q.y() - p.y());
        return {p.x() + t * (q.x() - p.x()), at};
    }
};

}  // namespace

std::vector<QPointF> ClipPolygon(const std::vector<QPointF>& points, const Box& box) {
    const Border borders[4] = {{true, box.left, false},
                               {true, box.right, true},
                               {false, box.top, false},
                               {false, box.bottom, true}};
    std::vector<QPointF> current = points, next;
    for (const Border& border : borders) {
        if (current.empty()) break;
        next.clear();
        QPointF previous = current.back();
        bool previousInside = border.Inside(previous);
        for (const QPointF& point : current) {
            const bool inside = border.Inside(point);
            if (inside != previousInside) next.push_back(border.Crossing(previous, point));
            if (inside) next.push_back(point);
            previous = point;
            previousInside = inside;
        }
        current.swap(next);
    }
    return current;
}

EllipseShape::EllipseShape(double left, double top, double right, double bottom)
    : left_(std::min(left, right)),
      top_(std::min(top, bottom)),
      right_(std::max(left, right)),
      bottom_(std::max(top, bottom)) {}

bool EllipseShape::Row(double y, double& left, double& right) const {
    // Distances to the top and bottom edges are exact near either edge, where a huge ellipse
    // meets the surface; the inset from the side edges follows without cancellation:
    // rx - rx * sqrt(1 - (dy / ry)^2) = rx * dy^2 / (ry * (ry + sqrt(a * b))).
    const double a = y - top_, b = bottom_ - y;
    if (a < 0 || b < 0) return false;
    const double rx = (right_ - left_) / 2, ry = (bottom_ - top_) / 2;
    if (rx <= 0 || ry <= 0) return false;
    const double dy = (a - b) / 2;
    const double inset = rx * (dy / ry) * (dy / (ry + std::sqrt(a * b)));
    left = left_ + inset;
    right = right_ - inset;
    return left <= right;
}

CapsuleShape::CapsuleShape(QPointF a, QPointF b, double radius) : a_(a), b_(b), radius_(radius) {}

bool CapsuleShape::Row(double y, double& left, double& right) const {
    bool any = false;
    auto include = [&](double x) {
        left = any ? std::min(left, x) : x;
        right = any ? std::max(right, x) : x;
        any = true;
    };
    for (const QPointF& end : {a_, b_}) {
        const double dy = y - end.y();
        if (std::abs(dy) > radius_) continue;
        const double half = std::sqrt((radius_ - dy) * (radius_ + dy));
        include(end.x() - half);
        include(end.x() + half);
    }
    const double dx = b_.x() - a_.x(), dyy = b_.y() - a_.y();
    const double length = std::hypot(dx, dyy);
    if (length > 0) {
        // The band swept by the pen across the segment: a parallelogram of four corners.
        const double nx = -dyy / length * radius_, ny = dx / length * radius_;
        const QPointF corners[4] = {{a_.x() + nx, a_.y() + ny},
                                    {b_.x() + nx, b_.y() + ny},
                                    {b_.x() - nx, b_.y() - ny},
                                    {a_.x() - nx, a_.y() - ny}};
        for (int i = 0; i < 4; ++i) {
            const QPointF p = corners[i], q = corners[(i + 1) % 4];
            if ((p.y() - y) * (q.y() - y) > 0) continue;
            if (p.y() == q.y()) {
                include(p.x());
                include(q.x());
            } else {
                include(p.x() + (y - p.y()) * (q.x() - p.x()) / (q.y() - p.y()));
            }
        }
    }
    return any;
}

namespace {

constexpr int FirstPixel = -1;
constexpr int LastPixel = SurfaceSize;

struct Span {
    int first, last;
    bool operator==(const Span&) const = default;
};

// The pixel columns within [left, right], on and just around the surface. A pixel is sampled at
// its top-left corner, as QPainter's aliased drawing does: a one-pixel line along x = 300
// colours column 300.
bool Columns(double left, double right, Span& span) {
    const double first = std::max<double>(std::ceil(left), FirstPixel);
    const double last = std::min<double>(std::floor(right), LastPixel);
    if (!(first <= last)) return false;
    span = {static_cast<int>(first), static_cast<int>(last)};
    return true;
}

}  // namespace

std::vector<QRect> CoveredPixels(const SpanShape& outer, const SpanShape* inner) {
    std::vector<QRect> rects;
    std::vector<std::pair<Span, size_t>> open, still;  // spans of the row above and their rects
    for (int row = FirstPixel; row <= LastPixel; ++row) {
        const double y = row;
        Span spans[2];
        int count = 0;
        double left, right;
        Span full;
        if (outer.Row(y, left, right) && Columns(left, right, full)) {
            Span hole{};
            double innerLeft, innerRight;
            if (inner && inner->Row(y, innerLeft, innerRight) &&
                Columns(innerLeft, innerRight, hole)) {
                if (hole.first > full.first) spans[count++] = {full.first, std::min(full.last, hole.first - 1)};
                if (hole.last < full.last) spans[count++] = {std::max(full.first, hole.last + 1), full.last};
            } else {
                spans[count++] = full;
            }
        }
        still.clear();
        for (int i = 0; i < count; ++i) {
            const Span span = spans[i];
            if (span.first > span.last) continue;
            auto match = std::find_if(open.begin(), open.end(),
                                      [&](const auto& entry) { return entry.first == span; });
            if (match != open.end()) {
                rects[match->second].setBottom(row);
                still.emplace_back(span, match->second);
            } else {
                rects.emplace_back(QPoint(span.first, row), QPoint(span.last, row));
                still.emplace_back(span, rects.size() - 1);
            }
        }
        open.swap(still);
    }
    return rects;
}

}  // namespace katalog
