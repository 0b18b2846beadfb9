#pragma once
// Pens too wide for QPainter (it refuses widths above 32767 and strokes far geometry off by
// pixels): the region such a pen paints along a path is the union of a disc at every vertex and
// a band along every edge, each of them convex and cut exactly to a window around the surface.

#include <span>

#include <QPainterPath>
#include <QPointF>

#include "drawing/clip.h"

namespace katalog {

// Whether the pen covers all of `window` with a single edge or vertex of the path, which makes
// the rest of the path irrelevant there.
bool StrokeCoversBox(std::span<const QPointF> points, bool closed, double half_width, const Box& window);

// The region a round-capped, round-joined pen of `half_width` paints along `points` (back to the
// first point when `closed`), cut to `window`, as a path to fill nonzero: every piece runs the same
// way round.
QPainterPath WideStrokeRegion(std::span<const QPointF> points, bool closed, double half_width,
                              const Box& window);

}  // namespace katalog
