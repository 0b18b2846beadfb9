#pragma once
// The drawing surface the scene is painted through: a pen and a brush whose state persists from
// one call to the next, and the handful of operations the drawing needs, over a QPainter (on a
// QImage or an SVG generator).
//
// Rules kept here: a pen width of 0 or 1 draws the one-pixel line; a negative width is ignored
// (the pen keeps its width); setting the brush colour makes a clear brush solid; a clear brush
// fills nothing. Colours are 0x00BBGGRR; a negative pen colour draws no outline, and colours above
// 0xFFFFFF use their low 24 bits. Lines are aliased and solid with round caps and joins; polygons
// fill odd-even.
//
// Coordinates come in as doubles in pixels (already rounded by the view mapping) and may hold
// anything a file can produce: geometry far outside the surface is clipped or reduced to what it
// looks like on the surface before QPainter sees it, so every value draws where it geometrically
// is, in bounded time.

#include <cstdint>
#include <span>
#include <vector>

#include <QPointF>

class QPainter;

namespace katalog {

class Canvas {
public:
    // `painter` must be active on a device of SurfaceSize x SurfaceSize pixels.
    explicit Canvas(QPainter& painter);

    void SetPenColor(int32_t color);
    void SetPenWidth(double width);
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
    // Hands the pen and brush to the painter only when they changed since the last call.
    void ApplyPen();
    void ApplyBrush();
    void DrawSegment(QPointF a, QPointF b);
    bool PenVisible() const { return penColor_ >= 0; }
    bool Thin() const { return penWidth_ <= 1; }
    double HalfWidth() const { return Thin() ? 0.5 : penWidth_ / 2; }

    QPainter& painter_;
    int32_t penColor_ = 0;
    double penWidth_ = 1;
    int32_t brushColor_ = 16777215;
    bool brushClear_ = false;
    bool penDirty_ = true;
    bool brushDirty_ = true;
    QPointF position_;
    std::vector<QPointF> scratch_;
};

}  // namespace katalog
