#pragma once
// A paint device that records what a QPainter draws as SVG elements, so that an SVG document is
// drawn by the same Canvas, Redraw and label code as a picture, with Qt Gui alone.
//
// It holds what that code draws, exactly: solid pens (any width, flat, square or round caps, bevel
// or round joins) and solid brushes of opaque colours; lines, rectangles, ellipses, polygons under
// either fill rule, polylines and paths; text; translations; rectangular clips; antialiasing on
// or off. Anything else a painter can be asked for (patterns, gradients, dashes, miter joins,
// images, transparency, rotation or scaling, clips of other shapes...) is refused: the first such
// request is kept as Failure() and nothing more is recorded.
//
// The elements are written the same way on every system: numbers in the C locale, rounded to
// thousandths of a pixel, with no trailing zeros; attributes in one fixed order.

#include <functional>
#include <optional>
#include <string>

#include <QBrush>
#include <QByteArray>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPen>
#include <QPointF>
#include <QRect>
#include <QSize>

namespace katalog {

class SvgPaintEngine : public QPaintEngine {
public:
    SvgPaintEngine();

    bool begin(QPaintDevice* device) override;
    bool end() override;
    Type type() const override { return QPaintEngine::User; }
    void updateState(const QPaintEngineState& state) override;

    void drawRects(const QRectF* rects, int count) override;
    void drawLines(const QLineF* lines, int count) override;
    void drawEllipse(const QRectF& rect) override;
    void drawPath(const QPainterPath& path) override;
    void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override;
    void drawTextItem(const QPointF& origin, const QTextItem& item) override;
    void drawPixmap(const QRectF& rect, const QPixmap& pixmap, const QRectF& source) override;
    void drawImage(const QRectF& rect, const QImage& image, const QRectF& source,
                   Qt::ImageConversionFlags flags) override;

    // The elements recorded so far; a clip still open is closed.
    QByteArray Elements() const;
    // What could not be recorded, the first of it; empty when everything was.
    const std::string& Failure() const { return failure_; }

private:
    void Refuse(const std::string& what);
    bool Usable() const { return failure_.empty(); }
    // Opens or closes the clip's nested viewport so that what comes next is clipped as painted.
    void SyncClip();
    void SetClip(Qt::ClipOperation operation, const std::optional<QRectF>& logical);
    enum class Fill { None, OddEven, Winding };
    // One shape as <element .../>: `geometry` appends its own attributes, its points moved by the
    // point it is given; the style comes from the pen and the brush. Nothing is written for a shape
    // that draws nothing, or for one the pen or brush of which cannot be held.
    void AddShape(const char* element, Fill fill, const std::function<void(QPointF)>& geometry);
    bool StrokeUsable();
    bool FillUsable();
    // The style attributes of a shape: fill, then stroke, then rendering.
    void AppendStyle(Fill fill, bool strokes);
    void AppendAttribute(const char* name, double value);
    void AppendNumber(double value);
    void AppendPoint(QPointF p);
    // A one-pixel line drawn without antialiasing runs through the pixels right of and below its
    // points, as QPainter draws it; a wider one is centred on them.
    QPointF StrokeShift() const;

    QByteArray body_;
    std::string failure_;
    QSize device_size_;

    QPen pen_;
    QBrush brush_;
    QPointF offset_;  // the painter's translation
    bool antialiased_ = false;
    bool opaque_background_ = false;

    bool clip_enabled_ = false;
    std::optional<QRectF> clip_;       // in device pixels; none: nothing is clipped
    std::optional<QRectF> open_clip_;  // the clip whose viewport the elements now go into
};

// A device of `size` pixels at 96 per inch, the CSS pixel: one user unit of the document is one
// pixel of the device.
class SvgPaintDevice : public QPaintDevice {
public:
    explicit SvgPaintDevice(QSize size);
    ~SvgPaintDevice() override;

    QPaintEngine* paintEngine() const override;
    const SvgPaintEngine& Engine() const { return engine_; }

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    QSize size_;
    mutable SvgPaintEngine engine_;
};

}  // namespace katalog
