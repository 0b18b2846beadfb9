#pragma once
// The drawing surface the scene is painted through: a pen and a brush whose state persists from
// one call to the next, and the handful of operations the drawing needs, over a QPainter (on a
// QImage or the SVG paint device of tools/draw).
//
// Rules kept here: a pen width of 0 or 1 draws the one-pixel line; a negative width is ignored
// (the pen keeps its width); setting the brush colour makes a clear brush solid; a clear brush
// fills nothing. Colours are 0x00BBGGRR; a negative pen colour draws no outline, and colours above
// 0xFFFFFF use their low 24 bits. Lines are aliased and solid with round caps and joins; polygons
// fill odd-even. A fresh canvas has a black one-pixel pen and a solid white brush.
//
// Coordinates come in as doubles in pixels (already rounded by the view mapping) and may hold
// anything a file can produce: geometry far outside the surface is clipped or reduced to what it
// looks like on the surface before QPainter sees it, so every value draws where it geometrically
// is, in bounded time: QPainter draws ordinary geometry itself, the rest arrives as clipped
// polygons or as regions sampled at pixel centres, QPainter's own rule for aliased fills. A
// shape with a coordinate beyond 1e150 pixels (mapped file values stay below 1e42) or a
// non-finite one draws nothing. `Ellipse` is meant for circles: an outline too large for
// QPainter is the ring between the ellipses half a pen width inside and outside.

#include <cstdint>
#include <span>
#include <vector>

#include <QColor>
#include <QPointF>

#include "view.h"

class QPainter;
class QPainterPath;

namespace katalog {

struct Box;

class Canvas {
public:
    // `painter` must be active on a device of `side` x `side` pixels (SurfacePixels of the view).
    explicit Canvas(QPainter& painter, int side = kSurfaceSize);

    void SetPenColor(int32_t color);
    void SetPenWidth(double width);
    double PenWidth() const { return pen_width_; }  // pixels, at least 1
    void SetBrushColor(int32_t color);
    void SetBrushClear(bool clear);

    // Fills the rectangle from (left, top) up to, not including, (right, bottom) with the brush.
    void FillRect(double left, double top, double right, double bottom);
    void MoveTo(double x, double y);
    void LineTo(double x, double y);
    // The ellipse inscribed in the rectangle between the two corners, outline with the pen,
    // inside with the brush.
    void Ellipse(double x1, double y1, double x2, double y2);
    void Polygon(std::span<const QPointF> points);
    void Polyline(std::span<const QPointF> points);

private:
    Box Surface(double margin) const;
    bool HasOutline() const { return pen_color_ >= 0; }
    bool HasFill() const { return !brush_clear_; }
    double HalfPenWidth() const { return 0.5 * pen_width_; }
    QColor PenColor() const;
    QColor BrushColor() const;

    // Bring the painter's pen or brush in line with the canvas's, unless it already is.
    void UsePen();
    void UseBrush();

    void FillEllipse(const Box& box, const QColor& color);
    void StrokeLargeEllipse(const Box& box);
    void FillClippedPolygon(std::span<const QPointF> points, const QColor& color);
    bool FillSurfaceIfStrokeCoversIt(std::span<const QPointF> points, bool closed);
    void FillStrokeRegion(std::span<const QPointF> points, bool closed);
    void StrokeOpen(std::span<const QPointF> points);
    bool DrawsOnImage() const;
    void FillRegion(const QPainterPath& region, const QColor& color);

    QPainter& painter_;
    int side_;
    int32_t pen_color_ = 0;
    double pen_width_ = 1;  // pixels; the one-pixel line is 1
    int32_t brush_color_ = 0xFFFFFF;
    bool brush_clear_ = false;
    QPointF position_;
    bool painter_pen_current_ = false;
    bool painter_brush_current_ = false;
    std::vector<QPointF> clipped_;  // scratch for clipping, kept to spare an allocation per call
};

}  // namespace katalog
