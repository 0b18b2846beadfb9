#include "world_clip.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace katalog {
namespace {

// Up to this many pixels from the centre a mapped corner is exact to a billionth of a pixel, and the
// canvas clips what reaches that far on its own: nothing there changes.
constexpr double kNearPixels = 1 << 24;
// What a stroke along the box's edge paints stays this far off the surface.
constexpr double kPenMargin = 8;

double Dot(const QPointF& a, const QPointF& b) { return a.x() * b.x() + a.y() * b.y(); }

// Where a point on the edge of the square of half side 1 lies along it: 0 to 8, counted from the
// middle of the right side through the lower right corner (1), the lower left (3), the upper left
// (5) and the upper right (7); y grows downwards as on the surface.
double AroundSquare(QPointF p) {
    p /= std::max(std::abs(p.x()), std::abs(p.y()));
    if (p.x() >= std::abs(p.y())) return p.y() >= 0 ? p.y() : 8 + p.y();
    if (p.y() >= std::abs(p.x())) return 2 - p.x();
    if (-p.x() >= std::abs(p.y())) return 4 - p.y();
    return 6 + p.x();
}

QPointF SquareCorner(double position) {
    switch (static_cast<int>(std::fmod(position + 8, 8))) {
        case 1:
            return {1, 1};
        case 3:
            return {-1, 1};
        case 5:
            return {-1, -1};
        default:
            return {1, -1};
    }
}

}  // namespace

// A corner of a segment or an outline relative to the surface's centre, y downwards: the rounded
// pixel for a near corner, the exact (unrounded, and so the only meaningful) one for a far corner.
struct WorldClip::Corner {
    QPointF centred;
    bool near;
};

// The line of an edge as base + t * dir (dir of unit length, pointing from the edge's first corner
// to its second); ta and tb are the corners, [enter, exit] the part inside the box.
struct WorldClip::Edge {
    QPointF base, dir;
    double ta = 0, tb = 0, enter = 0, exit = 0, foot = 0;  // foot: the point nearest the centre
    bool visible = false;

    QPointF At(double t) const { return base + t * dir; }
};

WorldClip::WorldClip(const View& view, double pen_width)
    : view_(view),
      centre_(CentrePixel(view)),
      // Twice the reach of the pen: a margin added to a pen of 1e40 pixels would be lost to rounding.
      half_box_(std::max(kNearPixels, 2 * (centre_ + 0.5 * pen_width + kPenMargin))) {}

bool WorldClip::IsNear(const QPointF& pixel) const {
    return std::abs(pixel.x() - centre_) <= half_box_ && std::abs(pixel.y() - centre_) <= half_box_;
}

WorldClip::Corner WorldClip::Place(const TVertex& v) const {
    const QPointF pixel(ToPixelX(view_, v.X), ToPixelY(view_, v.Y));
    if (IsNear(pixel)) return {pixel - QPointF(centre_, centre_), true};
    const double x = static_cast<double>(v.X) + view_.Shift;
    return {QPointF(x * DeviceScale(view_), (kCentreWorldY - v.Y) * DeviceScale(view_)), false};
}

// With a near corner the line runs from its pixel in the edge's direction. Between two far corners
// it is solved in world units: a x + b y + c = 0 with a = y1 - y2, b = x2 - x1 and c = x1 y2 - x2 y1,
// each rounded once from exact terms, so the line keeps its place to a relative 1e-16 of its
// distance from the world's origin, however far its corners are. Moved to the surface's centre,
// (-Shift, Y0) with Y0 = kCentreWorldY, the constant becomes k = c - a Shift + Y0 b, and the line
// lies k Scale / |(a, b)| pixels from the centre.
WorldClip::Edge WorldClip::Solve(const TVertex& a, const Corner& ca, const TVertex& b,
                                 const Corner& cb) const {
    Edge edge;
    const double dx = static_cast<double>(b.X) - a.X;
    const double dy = static_cast<double>(b.Y) - a.Y;
    const double length = std::hypot(dx, dy);
    if (length == 0) return edge;  // one far point: a dot nothing of which can reach the surface
    edge.dir = QPointF(dx / length, -dy / length);
    if (ca.near) {
        edge.base = ca.centred;
    } else if (cb.near) {
        edge.base = cb.centred;
    } else {
        const double c = static_cast<double>(a.X) * b.Y - static_cast<double>(b.X) * a.Y;
        const double k = c + dy * view_.Shift + kCentreWorldY * dx;
        const double distance = DeviceScale(view_) * k / length;
        edge.base = QPointF(distance * dy / length, distance * dx / length);
    }
    edge.ta = Dot(ca.centred - edge.base, edge.dir);
    edge.tb = Dot(cb.centred - edge.base, edge.dir);
    edge.foot = -Dot(edge.base, edge.dir);

    // The stretch of the line inside the box.
    double low = -std::numeric_limits<double>::infinity();
    double high = std::numeric_limits<double>::infinity();
    const std::pair<double, double> axes[] = {{edge.base.x(), edge.dir.x()}, {edge.base.y(), edge.dir.y()}};
    for (const auto& [origin, step] : axes) {
        if (step == 0) {
            if (std::abs(origin) > half_box_) return edge;
            continue;
        }
        const double t1 = (-half_box_ - origin) / step;
        const double t2 = (half_box_ - origin) / step;
        low = std::max(low, std::min(t1, t2));
        high = std::min(high, std::max(t1, t2));
    }
    edge.enter = std::max(edge.ta, low);
    edge.exit = std::min(edge.tb, high);
    edge.visible = edge.enter <= edge.exit;
    return edge;
}

bool WorldClip::Segment(const TVertex& a, const TVertex& b, QPointF& from, QPointF& to) const {
    const Corner ca = Place(a);
    const Corner cb = Place(b);
    if (!(ca.near && cb.near)) {
        const Edge edge = Solve(a, ca, b, cb);
        if (!edge.visible) return false;
        // A far end's stroke cap lies beyond the box, off the surface.
        from = ToPixel(ca.near ? ca.centred : edge.At(edge.enter));
        to = ToPixel(cb.near ? cb.centred : edge.At(edge.exit));
        return true;
    }
    from = ToPixel(ca.centred);
    to = ToPixel(cb.centred);
    return true;
}

void WorldClip::Outline(std::span<const TVertex> corners, bool closed, std::vector<QPointF>& out) const {
    out.clear();
    if (corners.empty()) return;
    const Corner first = Place(corners[0]);
    out.push_back(ToPixel(first.near ? first.centred : OnBox(first.centred)));
    Corner previous = first;
    for (size_t i = 1; i < corners.size(); ++i) {
        const Corner current = Place(corners[i]);
        AppendEdge(corners[i - 1], previous, corners[i], current, out);
        previous = current;
    }
    if (closed && corners.size() > 1) {
        AppendEdge(corners.back(), previous, corners[0], first, out);
        out.pop_back();  // the first corner again
    }
}

// Appends what follows the edge's first corner, up to and including its second. A stretch outside
// the box becomes a path along the box's edge between the directions in which its ends lie; seen
// from the centre a straight stretch turns less than half a turn, and less than a quarter on each
// side of its point nearest the centre, which is therefore passed through, so the path turns
// around the surface exactly as the stretch does.
void WorldClip::AppendEdge(const TVertex& a, const Corner& ca, const TVertex& b, const Corner& cb,
                           std::vector<QPointF>& out) const {
    if (cb.near) {
        if (!ca.near) AppendFarPart(Solve(a, ca, b, cb), ca, cb, out);
        out.push_back(ToPixel(cb.centred));
        return;
    }
    AppendFarPart(Solve(a, ca, b, cb), ca, cb, out);
    AppendAlongBox(OnBox(cb.centred), out);
}

// The points between the corners of an edge with a far corner.
void WorldClip::AppendFarPart(const Edge& edge, const Corner& ca, const Corner& cb,
                              std::vector<QPointF>& out) const {
    auto outside = [&](double from, double to) {
        if (from < edge.foot && edge.foot < to) AppendAlongBox(OnBox(edge.At(edge.foot)), out);
    };
    if (!edge.visible) {
        outside(edge.ta, edge.tb);
        return;
    }
    if (!ca.near) {
        outside(edge.ta, edge.enter);
        AppendAlongBox(edge.At(edge.enter), out);
    }
    if (!cb.near) {
        out.push_back(ToPixel(edge.At(edge.exit)));
        outside(edge.exit, edge.tb);
    }
}

// From the last point of `out`, on the box's edge, along it the shorter way to `to`, also on it.
void WorldClip::AppendAlongBox(const QPointF& to, std::vector<QPointF>& out) const {
    const double start = AroundSquare(out.back() - QPointF(centre_, centre_));
    double turn = AroundSquare(to) - start;
    if (turn > 4) turn -= 8;
    if (turn <= -4) turn += 8;
    if (turn > 0) {
        for (double c = 2 * std::floor((start - 1) / 2) + 3; c < start + turn; c += 2)
            out.push_back(ToPixel(half_box_ * SquareCorner(c)));
    } else {
        for (double c = 2 * std::ceil((start - 1) / 2) - 1; c > start + turn; c -= 2)
            out.push_back(ToPixel(half_box_ * SquareCorner(c)));
    }
    out.push_back(ToPixel(to));
}

QPointF WorldClip::OnBox(const QPointF& centred) const {
    return centred * (half_box_ / std::max(std::abs(centred.x()), std::abs(centred.y())));
}

QPointF WorldClip::ToPixel(const QPointF& centred) const { return centred + QPointF(centre_, centre_); }

}  // namespace katalog
