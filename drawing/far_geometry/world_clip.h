#pragma once
// Segments and outlines with corners far beyond the surface, brought near it before they reach the
// canvas. Mapping a far corner to pixels in double loses the line: at 1e20 world units the sum
// 300 + Round(x * Scale) cannot hold the 300, and the line through two such corners misses the
// surface. Here each far edge is solved from its world coordinates instead (the line's implicit
// equation, whose products of two singles are exact in double), and only the part of it inside a
// box around the surface is mapped. The part outside is replaced by a path along the box's edge
// that turns around the surface as the real outline does, so fills keep their inside.
//
// Corners inside the box keep their rounded pixels: geometry near the surface draws exactly as it
// always did, and a line from a near corner to a far one runs from the near corner's pixel in the
// direction of the far one. A line between two far corners is drawn where it really lies, so one
// that passes through points mapping to whole pixels covers the pixels of the same line given with
// those points as its ends.

#include <span>
#include <vector>

#include <QPointF>

#include "scene.h"
#include "view.h"

namespace katalog {

class WorldClip {
public:
    // `pen_width` in pixels: what a stroke paints along the box's edge must stay off the surface.
    WorldClip(const View& view, double pen_width);

    // Whether a mapped pixel lies close enough for the mapping's own rounding to place it.
    bool IsNear(const QPointF& pixel) const;

    // The part of the segment that can show, in pixels; false when none can.
    bool Segment(const TVertex& a, const TVertex& b, QPointF& from, QPointF& to) const;

    // The outline's corners in pixels with far ones replaced as described above; `out` is
    // overwritten.
    void Outline(std::span<const TVertex> corners, bool closed, std::vector<QPointF>& out) const;

private:
    struct Corner;
    struct Edge;

    Corner Place(const TVertex& v) const;
    Edge Solve(const TVertex& a, const Corner& ca, const TVertex& b, const Corner& cb) const;
    void AppendEdge(const TVertex& a, const Corner& ca, const TVertex& b, const Corner& cb,
                    std::vector<QPointF>& out) const;
    void AppendFarPart(const Edge& edge, const Corner& ca, const Corner& cb, std::vector<QPointF>& out) const;
    void AppendAlongBox(const QPointF& to, std::vector<QPointF>& out) const;
    QPointF OnBox(const QPointF& centred) const;
    QPointF ToPixel(const QPointF& centred) const;

    const View& view_;
    double centre_;    // the surface's centre, in pixels from its top left
    double half_box_;  // half the side of the box, centred on the surface, in pixels
};

}  // namespace katalog
