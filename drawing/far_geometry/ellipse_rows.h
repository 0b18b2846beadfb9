#pragma once
// Ellipses of any size as the pixels they cover. An ellipse far larger than the surface is cut
// to a window around it row by row: each pixel row's centre line meets the ellipse in one chord,
// computed from whichever edge of the ellipse's box or its centre lies nearer, so the few visible
// pixels of an ellipse whose box reaches 1e31 pixels still land where they belong.

#include <vector>

#include <QPolygonF>

#include "clip.h"

namespace katalog {

// Where the centre line `y` of a pixel row runs inside an ellipse, cut to a window.
struct RowChord {
    double y, left, right;
};

// The chords of the ellipse inscribed in `ellipse` at every pixel row centre inside `window`,
// top to bottom, into `out` (overwritten).
void EllipseChords(const Box& ellipse, const Box& window, std::vector<RowChord>& out);

// The part of the ellipse inscribed in `ellipse` that lies inside `window`, as a polygon through
// the chord ends at every pixel row's centre (top and bottom rows padded by half a row), so an
// aliased fill covers exactly the pixels whose centres lie inside the ellipse. Appends nothing
// when no row centre inside the window crosses the ellipse.
void AppendEllipseRows(const Box& ellipse, const Box& window, QPolygonF& out);

}  // namespace katalog
