#include "drawing/canvas.h"

#include <algorithm>
#include <cmath>

#include <QPainter>

#include "drawing/clip.h"
#include "drawing/view.h"

namespace katalog {

namespace {

// Within these bounds QPainter's raster engine draws lines, ellipses and polygons where they
// belong; past them wide lines drift by pixels and huge shapes fill wrongly or slowly, so such
// geometry is cut down first (clip.h).
constexpr double NearLimit = 8192;
constexpr double WideLimit = 4096;  // QPen itself refuses widths from 32768 on

// Beyond the pen's reach, so that edges added by clipping never show.
constexpr double ClipSlack = 2;

QColor ToQColor(int32_t color) {
    const auto bits = static_cast<uint32_t>(color);
    return QColor(static_cast<int>(bits & 0xFF), static_cast<int>((bits >> 8) & 0xFF),
                  static_cast<int>((bits >> 16) & 0xFF));
}

bool Near(QPointF p) { return std::abs(p.x()) <= NearLimit && std::abs(p.y()) <= NearLimit; }

bool AllNear(std::span<const QPointF> points) {
    return std::all_of(points.begin(), points.end(), Near);
}

}  // namespace

Canvas::Canvas(QPainter& painter) : painter_(painter) {
    painter_.setRenderHint(QPainter::Antialiasing, false);
}

void Canvas::SetPenColor(int32_t color) {
    if (color == penColor_) return;
    penColor_ = color;
    penDirty_ = true;
}

void Canvas::SetPenWidth(double width) {
    if (width < 0 || width == penWidth_) return;
    penWidth_ = width;
    penDirty_ = true;
}

void Canvas::SetBrushColor(int32_t color) {
    if (color != brushColor_ || brushClear_) brushDirty_ = true;
    brushColor_ = color;
    brushClear_ = false;
}

void Canvas::SetBrushClear(bool clear) {
    if (clear == brushClear_) return;
    brushClear_ = clear;
    brushDirty_ = true;
}

void Canvas::ApplyPen() {
    if (!penDirty_) return;
    penDirty_ = false;
    if (!PenVisible()) {
        painter_.setPen(Qt::NoPen);
        return;
    }
    // Widths 0 and 1 are both the one-pixel line; width 1 rather than Qt's cosmetic 0 keeps
    // SVG output visible too.
    QPen pen(ToQColor(penColor_), Thin() ? 1.0 : penWidth_, Qt::SolidLine, Qt::RoundCap,
             Qt::RoundJoin);
    painter_.setPen(pen);
}

void Canvas::ApplyBrush() {
    if (!brushDirty_) return;
    brushDirty_ = false;
    if (brushClear_)
        painter_.setBrush(Qt::NoBrush);
    else
        painter_.setBrush(ToQColor(brushColor_));
}

void Canvas::FillRect(double left, double top, double right, double bottom) {
    if (brushClear_) return;
    const Box surface = Box::AroundSurface(1);
    const double l = std::clamp(std::min(left, right), surface.left, surface.right);
    const double r = std::clamp(std::max(left, right), surface.left, surface.right);
    const double t = std::clamp(std::min(top, bottom), surface.top, surface.bottom);
    const double b = std::clamp(std::max(top, bottom), surface.top, surface.bottom);
    painter_.fillRect(QRectF(l, t, r - l, b - t), ToQColor(brushColor_));
}

void Canvas::MoveTo(double x, double y) { position_ = QPointF(x, y); }

void Canvas::LineTo(double x, double y) {
    const QPointF to(x, y);
    DrawSegment(position_, to);
    position_ = to;
}

void Canvas::DrawSegment(QPointF a, QPointF b) {
    if (!PenVisible()) return;
    ApplyPen();
    if (Near(a) && Near(b) && penWidth_ <= WideLimit) {
        painter_.drawLine(QLineF(a, b));
        return;
    }
    const double half = HalfWidth();
    if (!ClipSegment(a, b, Box::AroundSurface(half + ClipSlack))) return;
    if (penWidth_ <= WideLimit) {
        painter_.drawLine(QLineF(a, b));
        return;
    }
    // A pen this wide is what it paints on the surface: the pixels within reach of the segment.
    if (a == b) return;  // as QPainter does with a line of no length
    const QColor color = ToQColor(penColor_);
    for (const QRect& rect : CoveredPixels(CapsuleShape(a, b, half))) painter_.fillRect(rect, color);
}

void Canvas::Ellipse(double x1, double y1, double x2, double y2) {
    const double left = std::min(x1, x2), right = std::max(x1, x2);
    const double top = std::min(y1, y2), bottom = std::max(y1, y2);
    const double half = PenVisible() ? HalfWidth() : 0;
    const Box reach = Box::AroundSurface(half + ClipSlack);
    if (right < reach.left || left > reach.right || bottom < reach.top || top > reach.bottom) return;

    const bool penCoversInside =
        PenVisible() && !Thin() && penWidth_ > std::min(right - left, bottom - top);
    if (Near({left, top}) && Near({right, bottom}) && penWidth_ <= WideLimit) {
        ApplyPen();
        ApplyBrush();
        if (penCoversInside) {
            // QPainter loses such a ring (a circle of radius 50 with a pen of 1000 vanishes);
            // what the pen paints is the disc out to the pen's outer edge.
            painter_.save();
            painter_.setPen(Qt::NoPen);
            painter_.setBrush(ToQColor(penColor_));
            painter_.drawEllipse(QRectF(left - half, top - half, right - left + 2 * half,
                                        bottom - top + 2 * half));
            painter_.restore();
        } else {
            painter_.drawEllipse(QRectF(left, top, right - left, bottom - top));
        }
        return;
    }

    if (!brushClear_ && !penCoversInside) {
        const QColor fill = ToQColor(brushColor_);
        for (const QRect& rect : CoveredPixels(EllipseShape(left, top, right, bottom)))
            painter_.fillRect(rect, fill);
    }
    if (PenVisible()) {
        const EllipseShape outer(left - half, top - half, right + half, bottom + half);
        const EllipseShape inner(left + half, top + half, right - half, bottom - half);
        const QColor pen = ToQColor(penColor_);
        for (const QRect& rect : CoveredPixels(outer, penCoversInside ? nullptr : &inner))
            painter_.fillRect(rect, pen);
    }
}

void Canvas::Polygon(std::span<const QPointF> points) {
    if (points.empty()) return;
    ApplyPen();
    ApplyBrush();
    if (penWidth_ <= WideLimit && AllNear(points)) {
        painter_.drawPolygon(points.data(), static_cast<int>(points.size()), Qt::OddEvenFill);
        return;
    }
    const bool strokeHere = PenVisible() && penWidth_ <= WideLimit;
    const double margin = (strokeHere ? HalfWidth() : 0) + ClipSlack;
    scratch_ = ClipPolygon(std::vector<QPointF>(points.begin(), points.end()),
                           Box::AroundSurface(margin));
    if (!scratch_.empty()) {
        if (!strokeHere) painter_.setPen(Qt::NoPen);
        painter_.drawPolygon(scratch_.data(), static_cast<int>(scratch_.size()), Qt::OddEvenFill);
        if (!strokeHere) penDirty_ = true;
    }
    if (PenVisible() && !strokeHere) {
        for (size_t i = 0; i < points.size(); ++i)
            DrawSegment(points[i], points[(i + 1) % points.size()]);
    }
}

void Canvas::Polyline(std::span<const QPointF> points) {
    if (points.empty()) return;
    ApplyPen();
    if (penWidth_ <= WideLimit && AllNear(points)) {
        painter_.drawPolyline(points.data(), static_cast<int>(points.size()));
        return;
    }
    // Round caps and joins make a wide polyline the union of its segments' strokes.
    for (size_t i = 1; i < points.size(); ++i) DrawSegment(points[i - 1], points[i]);
}

}  // namespace katalog
