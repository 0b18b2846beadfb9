#pragma once
// Geometry in double pixels, for shapes that reach far beyond the surface: clipping to a box
// around it, and the pixel spans that a wide pen or a huge circle covers on it. QPainter gets
// only the result, which lies within a few thousand pixels of the surface.

#include <vector>

#include <QPointF>
#include <QRect>

namespace katalog {

struct Box {
    double left, top, right, bottom;

    // The surface widened by `margin` on every side.
    static Box AroundSurface(double margin);
    bool Contains(QPointF p) const {
        return p.x() >= left && p.x() <= right && p.y() >= top && p.y() <= bottom;
    }
};

// Cuts the segment a-b to `box` (Liang-Barsky). False when nothing of it lies inside.
bool ClipSegment(QPointF& a, QPointF& b, const Box& box);

// The part of a polygon inside `box` (Sutherland-Hodgman). Inside the box every point keeps its
// winding number, so odd-even and nonzero fills look the same there; the edges the cut adds run
// along the box's border.
std::vector<QPointF> ClipPolygon(const std::vector<QPointF>& points, const Box& box);

// Whole-pixel rectangles covering the pixels of the surface (plus a pixel around it) that lie
// inside a shape. The shapes are convex or the ring between two convex shapes;
// rows with the same span merge into one rectangle.
class SpanShape {
public:
    virtual ~SpanShape() = default;
    // The x-interval of the shape on the horizontal line at height y; false when empty.
    virtual bool Row(double y, double& left, double& right) const = 0;
};

// The ellipse inscribed in the rectangle (left, top)-(right, bottom), computed from its edges so
// that a circle of radius 1e30 is still exact where it crosses the surface.
class EllipseShape : public SpanShape {
public:
    EllipseShape(double left, double top, double right, double bottom);
    bool Row(double y, double& left, double& right) const override;

private:
    double left_, top_, right_, bottom_;
};

// The points within `radius` of the segment a-b: what a round-capped pen paints.
class CapsuleShape : public SpanShape {
public:
    CapsuleShape(QPointF a, QPointF b, double radius);
    bool Row(double y, double& left, double& right) const override;

private:
    QPointF a_, b_;
    double radius_;
};

// The rectangles of `outer` minus `inner` (inner may be null).
std::vector<QRect> CoveredPixels(const SpanShape& outer, const SpanShape* inner = nullptr);

}  // namespace katalog
