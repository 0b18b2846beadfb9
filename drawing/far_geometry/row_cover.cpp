#include "row_cover.h"

#include <algorithm>
#include <cmath>
#include <type_traits>

#include <QPainter>
#include <QRect>

#include "view.h"

namespace katalog {
namespace {

// The first row whose centre lies below y (held near the surface, so that it converts safely).
int FirstRowBelow(double y, int side) {
    return static_cast<int>(std::floor(std::clamp(y, -2.0, side + 2.0) - 0.5)) + 1;
}

// The first pixel whose centre lies right of x, up to one past the last. Past the clamp the sum
// is positive, where truncation is floor, and cheaper: this runs once per edge and row, so it is
// inlined where the compiler would call it.
[[gnu::always_inline]] inline int FirstPixelRightOf(double x, int side) {
    const double near = std::clamp(x, -1.0, side + 1.0);
    return std::clamp(static_cast<int>(near + 1.5) - 1, 0, side);
}

struct Rows {
    int first, last;
};

// Counts the polygon's edges into `steps` (rows of side + 1 boundaries) and returns the rows it
// touched. `Side` is an int, or the classic side as a constant, with which the compiler makes the
// loop much faster: a polygon of 100k edges crossing the surface fills in 0.52 s, not 0.72 s.
template <typename Side>
Rows CountEdges(std::span<const QPointF> polygon, Side side, int* steps) {
    Rows touched{side, -1};
    for (size_t i = 0; i < polygon.size(); ++i) {
        const QPointF& a = polygon[i];
        const QPointF& b = polygon[(i + 1) % polygon.size()];
        if (a.y() == b.y()) continue;
        // A row counts the edge when its centre lies in (top, bottom].
        const bool down = a.y() < b.y();
        const QPointF& top = down ? a : b;
        const QPointF& bottom = down ? b : a;
        const int first = std::max(FirstRowBelow(top.y(), side), 0);
        const int last = std::min(FirstRowBelow(bottom.y(), side) - 1, side - 1);
        if (first > last) continue;
        const double slope = (bottom.x() - top.x()) / (bottom.y() - top.y());
        const int step = down ? 1 : -1;
        for (int row = first; row <= last; ++row) {
            const double x = top.x() + (row + 0.5 - top.y()) * slope;
            steps[static_cast<size_t>(row) * (side + 1) + FirstPixelRightOf(x, side)] += step;
        }
        touched = {std::min(touched.first, first), std::max(touched.last, last)};
    }
    return touched;
}

}  // namespace

RowCover::RowCover(int side)
    : side_(side), steps_(static_cast<size_t>(side) * (side + 1), 0), first_row_(side), last_row_(-1) {}

void RowCover::AddPolygon(std::span<const QPointF> polygon) {
    const Rows touched = side_ == kSurfaceSize
                             ? CountEdges(polygon, std::integral_constant<int, kSurfaceSize>(), steps_.data())
                             : CountEdges(polygon, side_, steps_.data());
    if (touched.first <= touched.last) Touch(touched.first, touched.last);
}

void RowCover::AddEllipse(const Box& ellipse) {
    EllipseChords(ellipse, SurfaceBox(side_, 0), chords_);
    if (chords_.empty()) return;
    for (const RowChord& chord : chords_) {
        const auto row = static_cast<size_t>(chord.y);  // the centre line of row j is j + 0.5
        steps_[row * (side_ + 1) + FirstPixelRightOf(chord.left, side_)] += 1;
        steps_[row * (side_ + 1) + FirstPixelRightOf(chord.right, side_)] -= 1;
    }
    Touch(static_cast<int>(chords_.front().y), static_cast<int>(chords_.back().y));
}

void RowCover::Touch(int first, int last) {
    first_row_ = std::min(first_row_, first);
    last_row_ = std::max(last_row_, last);
}

void RowCover::Fill(QPainter& painter, const QColor& color, Qt::FillRule rule) const {
    for (int row = first_row_; row <= last_row_; ++row) {
        const int* steps = &steps_[static_cast<size_t>(row) * (side_ + 1)];
        int winding = 0;
        int run_start = -1;
        for (int x = 0; x <= side_; ++x) {
            winding += steps[x];
            const bool inside = x < side_ && (rule == Qt::OddEvenFill ? winding % 2 != 0 : winding != 0);
            if (inside && run_start < 0) run_start = x;
            if (!inside && run_start >= 0) {
                painter.fillRect(QRect(run_start, row, x - run_start, 1), color);
                run_start = -1;
            }
        }
    }
}

}  // namespace katalog
