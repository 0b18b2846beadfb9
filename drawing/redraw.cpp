/*
 * Turns a scene into canvas calls from back to front: background, guides, then the elements layer
 * by layer. An element sets its pen, and its brush if it can be filled, before it draws, because
 * the canvas carries that state on to the next one. Segments, and polygons with a far corner, pass
 * through WorldClip, which needs the pen width already set.
 */
#include "redraw.h"

#include <QPainter>
#include <QVarLengthArray>

#include "guides.h"
#include "world_clip.h"

namespace katalog {

namespace {

constexpr int32_t kWhite = 16777215;
constexpr int32_t kNoFill = -1;

// The clear flag is set both ways, so an unfilled shape does not leave the next one unfilled.
void SetBrushFor(Canvas& canvas, int32_t fill_color) {
    canvas.SetBrushColor(fill_color);
    canvas.SetBrushClear(fill_color == kNoFill);
}

void DrawSegment(Canvas& canvas, const View& view, const TSegment& s) {
    canvas.SetPenWidth(PixelPenWidth(view, s.Width));
    canvas.SetPenColor(s.Color);
    QPointF from, to;
    // The width is read back from the canvas because a negative one leaves the previous pen in
    // force, and the clip must allow for the pen that paints.
    if (!WorldClip(view, canvas.PenWidth()).Segment({s.X1, s.Y1}, {s.X2, s.Y2}, from, to)) return;
    canvas.MoveTo(from.x(), from.y());
    canvas.LineTo(to.x(), to.y());
}

void DrawCircle(Canvas& canvas, const View& view, const TCircle& c) {
    canvas.SetPenWidth(PixelPenWidth(view, c.Width));
    canvas.SetPenColor(c.PenColor);
    SetBrushFor(canvas, c.FillColor);
    // The sums are formed in double: the singles' exact sum, not a rounded one.
    const double x = c.X, y = c.Y, r = c.Radius;
    // World y grows upwards, so y - r is the lower edge: in the default view a circle at (0, 5)
    // with radius 1 gives (280, 320) and (320, 280).
    canvas.Ellipse(ToPixelX(view, x - r), ToPixelY(view, y - r), ToPixelX(view, x + r),
                   ToPixelY(view, y + r));
}

void DrawPoly(Canvas& canvas, const View& view, const TPoly& p) {
    canvas.SetPenWidth(PixelPenWidth(view, p.Width));
    canvas.SetPenColor(p.PenColor);
    SetBrushFor(canvas, p.FillColor);
    auto draw = [&](std::span<const QPointF> points) {
        if (p.Closed)
            canvas.Polygon(points);
        else
            canvas.Polyline(points);
    };
    const WorldClip clip(view, canvas.PenWidth());
    // Most polygons are small and near: their corners stay on the stack.
    QVarLengthArray<QPointF, 64> points;
    points.reserve(static_cast<qsizetype>(p.Points.size()));
    bool near = true;
    for (const TVertex& v : p.Points) {
        points.append(QPointF(ToPixelX(view, v.X), ToPixelY(view, v.Y)));
        near = near && clip.IsNear(points.back());
    }
    // One far corner sends the whole outline through the clip; a polygon without points counts as
    // near.
    if (near) {
        draw(points);
        return;
    }
    std::vector<QPointF> outline;
    clip.Outline(p.Points, p.Closed, outline);
    draw(outline);
}

}  // namespace

void Redraw(Canvas& canvas, const Scene& scene, const View& view) {
    canvas.SetBrushColor(kWhite);
    canvas.FillRect(0, 0, SurfacePixels(view), SurfacePixels(view));
    DrawTrackGuides(canvas, view);
    // The lists are scanned again for each layer, so they need no sorting: a segment on layer 1
    // still covers a polygon on layer 0.
    for (int32_t layer = kFirstDrawnLayer; layer <= kLastDrawnLayer; ++layer) {
        for (const TSegment& s : scene.Segments)
            if (s.Layer == layer) DrawSegment(canvas, view, s);
        for (const TCircle& c : scene.Circles)
            if (c.Layer == layer) DrawCircle(canvas, view, c);
        for (const TPoly& p : scene.Polys)
            if (p.Layer == layer) DrawPoly(canvas, view, p);
    }
}

QImage RenderSurface(const Scene& scene, const View& view) {
    QImage image(SurfacePixels(view), SurfacePixels(view), QImage::Format_RGB32);
    {
        // The painter ends before the image is handed on.
        QPainter painter(&image);
        Canvas canvas(painter, SurfacePixels(view));
        Redraw(canvas, scene, view);
    }
    return image;
}

}  // namespace katalog
