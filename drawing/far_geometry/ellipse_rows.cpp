#include "ellipse_rows.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace katalog {
namespace {

// Of two expressions for the same coordinate, the one whose terms are smaller loses less to
// rounding: `base + offset` with |base| and |offset| below those of the other.
double Nearer(double base1, double offset1, double base2, double offset2) {
    const double size1 = std::max(std::abs(base1), std::abs(offset1));
    const double size2 = std::max(std::abs(base2), std::abs(offset2));
    return size1 <= size2 ? base1 + offset1 : base2 + offset2;
}

// Rows whose chord end is held at a window edge make a straight run: keep only its ends, which
// keeps the polygon (and an SVG of it) small.
void AppendToSide(std::vector<QPointF>& side, QPointF p) {
    const size_t n = side.size();
    if (n >= 2 && side[n - 1].x() == p.x() && side[n - 2].x() == p.x()) {
        side[n - 1] = p;
    } else {
        side.push_back(p);
    }
}

}  // namespace

void EllipseChords(const Box& ellipse, const Box& window, std::vector<RowChord>& out) {
    out.clear();
    const double a = 0.5 * (ellipse.right - ellipse.left);
    const double b = 0.5 * (ellipse.bottom - ellipse.top);
    if (!(a > 0 && b > 0)) return;
    const double cx = 0.5 * (ellipse.left + ellipse.right);
    const double cy = 0.5 * (ellipse.top + ellipse.bottom);

    // Row j has its centre at j + 0.5.
    const double first = std::ceil(std::max(ellipse.top, window.top) - 0.5);
    const double last = std::floor(std::min(ellipse.bottom, window.bottom) - 0.5);
    for (double j = first; j <= last; ++j) {
        const double y = j + 0.5;
        const double above = y - ellipse.top;
        const double below = ellipse.bottom - y;
        if (!(above > 0 && below > 0)) continue;
        // s = half chord / a, formed from the distances to both edges so that it keeps its
        // precision near either end; 1 - s from the distance to the centre, for the same reason.
        const double s = std::min(1.0, std::sqrt(above) * std::sqrt(below) / b);
        const double e = (y - cy) / b;
        const double one_minus_s = e * e / (1.0 + s);
        const double left = Nearer(ellipse.left, a * one_minus_s, cx, -a * s);
        const double right = Nearer(ellipse.right, -a * one_minus_s, cx, a * s);
        out.push_back(
            {y, std::clamp(left, window.left, window.right), std::clamp(right, window.left, window.right)});
    }
}

void AppendEllipseRows(const Box& ellipse, const Box& window, QPolygonF& out) {
    std::vector<RowChord> chords;
    EllipseChords(ellipse, window, chords);
    if (chords.empty()) return;

    // Padding half a row above the first and below the last chord puts every sampled centre
    // line strictly inside the polygon's vertical extent, whichever way the rasteriser breaks
    // ties at a vertex.
    std::vector<QPointF> left_side;
    std::vector<QPointF> right_side;
    AppendToSide(left_side, {chords.front().left, chords.front().y - 0.5});
    AppendToSide(right_side, {chords.front().right, chords.front().y - 0.5});
    for (const RowChord& c : chords) {
        AppendToSide(left_side, {c.left, c.y});
        AppendToSide(right_side, {c.right, c.y});
    }
    AppendToSide(left_side, {chords.back().left, chords.back().y + 0.5});
    AppendToSide(right_side, {chords.back().right, chords.back().y + 0.5});
    out.reserve(out.size() + static_cast<qsizetype>(left_side.size() + right_side.size()));
    out.append(QPolygonF(left_side.begin(), left_side.end()));
    out.append(QPolygonF(right_side.rbegin(), right_side.rend()));
}

}  // namespace katalog
