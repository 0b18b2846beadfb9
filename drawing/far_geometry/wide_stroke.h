#pragma once
// The region a round pen paints along a path, for pens too wide for QPainter (it refuses widths
// above 32767) and for paths too long for its stroker: the union of a disc at every vertex and a
// band along every edge, each of them convex and cut exactly to a window around the surface.

#include <functional>
#include <span>

#include <QPointF>

#include "clip.h"

namespace katalog {

// Whether the pen covers all of `window` with a single edge or vertex of the path, which makes
// the rest of the path irrelevant there.
bool StrokeCoversBox(std::span<const QPointF> points, bool closed, double half_width, const Box& window);

// The region a round-capped, round-joined pen of `half_width` paints along `points` (back to the
// first point when `closed`), piece by piece: `disc` gets the box of each vertex's disc that
// reaches `window`, `band` each edge's band cut to `window` as a convex polygon whose left side
// runs down the surface (so that bands and discs overlap with the same sign: their union is their
// nonzero fill).
void ForEachWideStrokePiece(std::span<const QPointF> points, bool closed, double half_width,
                            const Box& window, const std::function<void(const Box&)>& disc,
                            const std::function<void(std::span<const QPointF>)>& band);

}  // namespace katalog
