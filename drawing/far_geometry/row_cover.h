#pragma once
// Filling polygons on an image row by row, for shapes that QPainter fills slowly. QPainter keeps
// the crossings of its edges with each row in order by swapping neighbours, so its cost grows
// with the number of places where edges cross one another: a 1000-point star whose edges all
// cross the surface takes it 0.4 s, 3000 points 3.5 s, and the union of a wide pen's 10k pieces
// several seconds. Here each crossing of an edge with a row's centre line is counted at its pixel
// boundary: one step per crossing and one per pixel, however the edges cross each other.

#include <span>
#include <vector>

#include <QColor>
#include <QPointF>
#include <Qt>

#include "clip.h"
#include "ellipse_rows.h"

class QPainter;

namespace katalog {

class RowCover {
public:
    // Counts on a surface of `side` x `side` pixels.
    explicit RowCover(int side);

    // Counts the closed polygon's edges with their direction: inside a polygon whose left side
    // runs down the surface the count rises by one. Its points must lie within a few thousand
    // pixels of the surface (clip them first).
    void AddPolygon(std::span<const QPointF> polygon);
    // Raises the count by one inside the ellipse inscribed in `ellipse` (any size).
    void AddEllipse(const Box& ellipse);

    // Fills with `color` the pixels of the surface whose centres lie inside the polygons counted so
    // far by `rule`, sampled as QPainter samples them (a centre on a left or top edge is outside, on
    // a right or bottom edge inside), one fillRect per run of pixels.
    void Fill(QPainter& painter, const QColor& color, Qt::FillRule rule) const;

private:
    void Touch(int first, int last);

    int side_;
    // Per row, the change of the winding number at each pixel boundary 0..side_.
    std::vector<int> steps_;
    int first_row_;  // the rows counted in so far, so that Fill passes over no others
    int last_row_;
    std::vector<RowChord> chords_;
};

}  // namespace katalog
