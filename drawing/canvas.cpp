#include "canvas.h"

#include <algorithm>
#include <cmath>

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include "clip.h"
#include "ellipse_rows.h"
#include "row_cover.h"
#include "view.h"
#include "wide_stroke.h"

namespace katalog {
namespace {

// QPainter refuses pens wider than 32767; up to this width, with the ends clipped near the surface,
// it strokes where the geometry says. Wider pens are reduced to the region they paint.
constexpr double kMaxPainterPenWidth = 16384;
// Ellipses whose box, pen included, stays this close to the surface are QPainter's own; larger
// ones go wrong there (the one-pixel outline vanishes from a radius of about 1e5 and costs time
// in proportion to the radius) and are drawn row by row instead.
constexpr double kPainterEllipseReach = 4096;
// Everything drawn without QPainter's own shapes is cut to this window: the surface and a little.
constexpr double kWindowMargin = 2;
// Lines and polygons are clipped this far beyond the reach of the pen, so no cap, join or clip
// edge of theirs shows on the surface.
constexpr double kClipSlack = 2;
// Past this many points QPainter's cost can grow with the square of the count (where edges cross
// each other, in its fills and in the outlines of wide pens); on an image the canvas counts such
// fills and outlines row by row instead (row_cover.h).
constexpr size_t kManyPoints = 256;
// Beyond this squares of distances could overflow; mapped file values stay below 1e42.
constexpr double kUsableLimit = 1e150;

bool IsUsable(double v) { return std::abs(v) <= kUsableLimit; }
bool IsUsable(const QPointF& p) { return IsUsable(p.x()) && IsUsable(p.y()); }

bool AllInside(std::span<const QPointF> points, const Box& box) {
    return std::all_of(points.begin(), points.end(), [&box](const QPointF& p) { return box.Contains(p); });
}

bool AllUsable(std::span<const QPointF> points) {
    return std::all_of(points.begin(), points.end(), [](const QPointF& p) { return IsUsable(p); });
}

bool Encloses(const Box& outer, const Box& inner) {
    return inner.left >= outer.left && inner.right <= outer.right && inner.top >= outer.top &&
           inner.bottom <= outer.bottom;
}

bool Overlaps(const Box& a, const Box& b) {
    return a.left <= b.right && b.left <= a.right && a.top <= b.bottom && b.top <= a.bottom;
}

Box Grown(const Box& box, double by) {
    return {box.left - by, box.top - by, box.right + by, box.bottom + by};
}

Box Moved(const Box& box, double by) {
    return {box.left + by, box.top + by, box.right + by, box.bottom + by};
}

QRectF ToRect(const Box& box) { return QRectF(QPointF(box.left, box.top), QPointF(box.right, box.bottom)); }

// 0x00BBGGRR, low 24 bits.
QColor ColorOf(int32_t bgr) {
    const auto v = static_cast<uint32_t>(bgr);
    return QColor(static_cast<int>(v & 0xFF), static_cast<int>((v >> 8) & 0xFF),
                  static_cast<int>((v >> 16) & 0xFF));
}

}  // namespace

Canvas::Canvas(QPainter& painter, int side) : painter_(painter), side_(side) {
    painter_.setRenderHint(QPainter::Antialiasing, false);
}

Box Canvas::Surface(double margin) const { return SurfaceBox(side_, margin); }

QColor Canvas::PenColor() const { return ColorOf(pen_color_); }
QColor Canvas::BrushColor() const { return ColorOf(brush_color_); }

void Canvas::SetPenColor(int32_t color) {
    if (color == pen_color_) return;
    pen_color_ = color;
    painter_pen_current_ = false;
}

void Canvas::SetPenWidth(double width) {
    if (!(width >= 0)) return;
    const double pixels = std::max(width, 1.0);
    if (pixels == pen_width_) return;
    pen_width_ = pixels;
    painter_pen_current_ = false;
}

void Canvas::SetBrushColor(int32_t color) {
    const int32_t low = color & 0xFFFFFF;
    if (low == brush_color_ && !brush_clear_) return;
    brush_color_ = low;
    brush_clear_ = false;
    painter_brush_current_ = false;
}

void Canvas::SetBrushClear(bool clear) {
    if (clear == brush_clear_) return;
    brush_clear_ = clear;
    painter_brush_current_ = false;
}

void Canvas::UsePen() {
    if (painter_pen_current_) return;
    if (HasOutline()) {
        painter_.setPen(QPen(PenColor(), pen_width_, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    } else {
        painter_.setPen(Qt::NoPen);
    }
    painter_pen_current_ = true;
}

void Canvas::UseBrush() {
    if (painter_brush_current_) return;
    painter_.setBrush(HasFill() ? QBrush(BrushColor()) : QBrush(Qt::NoBrush));
    painter_brush_current_ = true;
}

void Canvas::FillRect(double left, double top, double right, double bottom) {
    if (!HasFill() || !IsUsable(left) || !IsUsable(top) || !IsUsable(right) || !IsUsable(bottom)) {
        return;
    }
    const Box window = Surface(kWindowMargin);
    const Box box{std::clamp(std::min(left, right), window.left, window.right),
                  std::clamp(std::min(top, bottom), window.top, window.bottom),
                  std::clamp(std::max(left, right), window.left, window.right),
                  std::clamp(std::max(top, bottom), window.top, window.bottom)};
    painter_.fillRect(ToRect(box), BrushColor());
}

void Canvas::MoveTo(double x, double y) { position_ = QPointF(x, y); }

void Canvas::LineTo(double x, double y) {
    QPointF from = position_;
    QPointF to(x, y);
    position_ = to;
    if (!HasOutline()) return;
    const Box guard = Surface(HalfPenWidth() + kClipSlack);
    if (guard.Contains(from) && guard.Contains(to) && pen_width_ <= kMaxPainterPenWidth) {
        UsePen();
        painter_.drawLine(from, to);
        return;
    }
    const QPointF ends[] = {from, to};
    Polyline(ends);
}

void Canvas::Ellipse(double x1, double y1, double x2, double y2) {
    if (!IsUsable(x1) || !IsUsable(y1) || !IsUsable(x2) || !IsUsable(y2)) return;
    if (!HasOutline() && !HasFill()) return;
    const Box box{std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
    const double reach = HasOutline() ? HalfPenWidth() : 0;
    const Box painted = Grown(box, reach);
    if (!Overlaps(painted, Surface(kWindowMargin))) return;

    // A pen wider than the diameter leaves no hole: it paints the disc of the outer edge.
    if (HasOutline() && pen_width_ > 1 && pen_width_ > std::min(box.right - box.left, box.bottom - box.top)) {
        FillEllipse(painted, PenColor());
        return;
    }
    if (Encloses(Surface(kPainterEllipseReach), painted)) {
        UsePen();
        UseBrush();
        painter_.drawEllipse(ToRect(box));
        return;
    }
    if (HasFill()) FillEllipse(box, BrushColor());
    if (HasOutline()) StrokeLargeEllipse(box);
}

void Canvas::FillEllipse(const Box& box, const QColor& color) {
    if (Encloses(Surface(kPainterEllipseReach), box)) {
        painter_.setPen(Qt::NoPen);
        painter_.setBrush(color);
        painter_pen_current_ = false;
        painter_brush_current_ = false;
        painter_.drawEllipse(ToRect(box));
        return;
    }
    QPolygonF rows;
    AppendEllipseRows(box, Surface(kWindowMargin), rows);
    QPainterPath region;
    region.addPolygon(rows);
    FillRegion(region, color);
}

// The outline as the ring between the ellipses half a pen width outside and inside. The
// one-pixel line is moved half a pixel right and down, where QPainter puts its thin lines.
void Canvas::StrokeLargeEllipse(const Box& box) {
    const double half = HalfPenWidth();
    const double offset = pen_width_ <= 1 ? 0.5 : 0.0;
    const Box window = Surface(kWindowMargin);
    QPolygonF outer;
    QPolygonF inner;
    AppendEllipseRows(Moved(Grown(box, half), offset), window, outer);
    AppendEllipseRows(Moved(Grown(box, -half), offset), window, inner);
    QPainterPath ring;
    ring.setFillRule(Qt::OddEvenFill);
    ring.addPolygon(outer);
    ring.closeSubpath();
    ring.addPolygon(inner);
    ring.closeSubpath();
    FillRegion(ring, PenColor());
}

void Canvas::Polygon(std::span<const QPointF> points) {
    if (points.size() < 2 || (!HasOutline() && !HasFill())) return;
    const Box guard = Surface((HasOutline() ? HalfPenWidth() : 0) + kClipSlack);
    const bool inside = AllInside(points, guard);
    if (!inside && !AllUsable(points)) return;
    if (HasOutline() && FillSurfaceIfStrokeCoversIt(points, true)) return;
    if (HasOutline() && pen_width_ > kMaxPainterPenWidth) {
        if (HasFill()) FillClippedPolygon(points, BrushColor());
        FillStrokeRegion(points, true);
        return;
    }
    if (!inside) {
        ClipPolygon(points, guard, clipped_);
        if (clipped_.empty()) return;
        points = clipped_;
    }
    if (points.size() > kManyPoints && DrawsOnImage()) {
        if (HasFill()) {
            RowCover cover(side_);
            cover.AddPolygon(points);
            cover.Fill(painter_, BrushColor(), Qt::OddEvenFill);
        }
        if (!HasOutline()) return;
        if (pen_width_ > 1) {
            FillStrokeRegion(points, true);
            return;
        }
        // The one-pixel outline costs QPainter one step per pixel; only its fill is slow.
        UsePen();
        painter_.setBrush(Qt::NoBrush);
        painter_brush_current_ = false;
        painter_.drawPolygon(points.data(), static_cast<int>(points.size()));
        return;
    }
    UsePen();
    UseBrush();
    painter_.drawPolygon(points.data(), static_cast<int>(points.size()), Qt::OddEvenFill);
}

void Canvas::Polyline(std::span<const QPointF> points) {
    if (points.size() < 2 || !HasOutline()) return;
    const Box guard = Surface(HalfPenWidth() + kClipSlack);
    const bool inside = AllInside(points, guard);
    if (!inside && !AllUsable(points)) return;
    if (FillSurfaceIfStrokeCoversIt(points, false)) return;
    if (pen_width_ > kMaxPainterPenWidth) {
        FillStrokeRegion(points, false);
        return;
    }
    if (inside) {
        StrokeOpen(points);
        return;
    }
    ForEachRunInside(points, guard, [this](std::span<const QPointF> run) { StrokeOpen(run); });
}

void Canvas::StrokeOpen(std::span<const QPointF> points) {
    if (points.size() > kManyPoints && pen_width_ > 1 && DrawsOnImage()) {
        FillStrokeRegion(points, false);
        return;
    }
    UsePen();
    painter_.drawPolyline(points.data(), static_cast<int>(points.size()));
}

bool Canvas::DrawsOnImage() const {
    return painter_.device() != nullptr && painter_.device()->devType() == QInternal::Image;
}

void Canvas::FillClippedPolygon(std::span<const QPointF> points, const QColor& color) {
    ClipPolygon(points, Surface(kWindowMargin), clipped_);
    if (clipped_.empty()) return;
    QPainterPath region;
    region.setFillRule(Qt::OddEvenFill);
    region.addPolygon(QPolygonF(clipped_.begin(), clipped_.end()));
    FillRegion(region, color);
}

// One edge of a wide enough pen can cover the whole surface; then nothing else of the path
// shows, and QPainter is spared stroking it (a 10k-point polyline 5000 pixels wide costs it
// about 0.1 s).
bool Canvas::FillSurfaceIfStrokeCoversIt(std::span<const QPointF> points, bool closed) {
    // Half the window's diagonal: no narrower pen covers the window with one edge.
    if (HalfPenWidth() < (side_ + 2 * kWindowMargin) * M_SQRT1_2) return false;
    const Box window = Surface(kWindowMargin);
    if (!StrokeCoversBox(points, closed, HalfPenWidth(), window)) return false;
    painter_.fillRect(ToRect(window), PenColor());
    return true;
}

// What a round pen paints along the path, as the union of its pieces (wide_stroke.h): counted
// row by row on an image, where QPainter's cost would grow with the square of the number of
// pieces; one path on a vector device.
void Canvas::FillStrokeRegion(std::span<const QPointF> points, bool closed) {
    const Box window = Surface(kWindowMargin);
    if (DrawsOnImage()) {
        RowCover cover(side_);
        ForEachWideStrokePiece(
            points, closed, HalfPenWidth(), window, [&cover](const Box& disc) { cover.AddEllipse(disc); },
            [&cover](std::span<const QPointF> band) { cover.AddPolygon(band); });
        cover.Fill(painter_, PenColor(), Qt::WindingFill);
        return;
    }
    QPainterPath region;
    region.setFillRule(Qt::WindingFill);
    auto add = [&region](std::span<const QPointF> piece) {
        region.moveTo(piece.front());
        for (const QPointF& p : piece.subspan(1)) region.lineTo(p);
        region.closeSubpath();
    };
    QPolygonF rows;
    ForEachWideStrokePiece(
        points, closed, HalfPenWidth(), window,
        [&](const Box& disc) {
            rows.clear();
            AppendEllipseRows(disc, window, rows);  // runs down its left side, as the bands do
            if (!rows.isEmpty()) add(rows);
        },
        add);
    FillRegion(region, PenColor());
}

void Canvas::FillRegion(const QPainterPath& region, const QColor& color) {
    if (!region.isEmpty()) painter_.fillPath(region, color);
}

}  // namespace katalog
