/*
 * Records painting as SVG text. QPainter reports changed state through updateState, which keeps
 * the pen, brush, translation and clip; the draw calls that follow append elements to body_ in
 * device coordinates. Shapes go through AddShape, which checks pen and brush, brings the clip up
 * to date and lets a callback write the geometry; text does the same steps itself. Drawing that is
 * not supported is noted by Refuse, and the reason is read once painting is over. A clip is a
 * nested svg element left open across shapes, so Elements() has to supply its end tag.
 */
#include "svg_paint_engine.h"

#include <array>
#include <charconv>
#include <climits>
#include <cmath>
#include <span>
#include <string_view>

#include <QPainterPath>
#include <QRegion>
#include <QTextItem>

#include "xml_text.h"

namespace katalog {

namespace {

// Enough for any finite double written out in full with three decimals.
constexpr size_t kNumberChars = 400;

bool IsOpaque(const QColor& color) { return color.alpha() == 255; }

bool IsSolid(const QBrush& brush) { return brush.style() == Qt::SolidPattern; }

// SVG's name for a width of face; none for the normal width, or for one SVG has no name for.
const char* StretchKeyword(int stretch) {
    // Only exact values match: Condensed is 75, so a stretch of 80 gets no keyword.
    switch (stretch) {
        case QFont::UltraCondensed:
            return "ultra-condensed";
        case QFont::ExtraCondensed:
            return "extra-condensed";
        case QFont::Condensed:
            return "condensed";
        case QFont::SemiCondensed:
            return "semi-condensed";
        case QFont::SemiExpanded:
            return "semi-expanded";
        case QFont::Expanded:
            return "expanded";
        case QFont::ExtraExpanded:
            return "extra-expanded";
        case QFont::UltraExpanded:
            return "ultra-expanded";
        default:
            return nullptr;
    }
}

// Alpha is dropped here, so callers test the colour with IsOpaque first. Each channel gives two
// digits: 200 is 12 * 16 + 8, written "c8".
void AppendColor(QByteArray& out, const QColor& color) {
    static constexpr char kHex[] = "0123456789abcdef";
    const QRgb rgb = color.rgb();
    out += '#';
    for (const int channel : {qRed(rgb), qGreen(rgb), qBlue(rgb)}) {
        out += kHex[channel >> 4];
        out += kHex[channel & 0xF];
    }
}

// A path made of one closed axis-aligned rectangle, as QPainterPath::addRect makes it.
bool IsRectangle(const QPainterPath& path) {
    // addRect makes one move and four lines, the last back to the start.
    if (path.elementCount() != 5) return false;
    const QRectF box = path.boundingRect();
    for (int i = 0; i < 5; ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        if ((i == 0) != e.isMoveTo() || !(i == 0 || e.isLineTo())) return false;
        // Each point must be a corner of the bounding box. A square standing on its tip touches
        // the box halfway along the sides and fails here.
        if ((e.x != box.left() && e.x != box.right()) || (e.y != box.top() && e.y != box.bottom()))
            return false;
    }
    return true;
}

// Null means there is no SVG counterpart. StrokeUsable refuses such pens, so AppendStyle can
// append the name without a test.
const char* CapName(Qt::PenCapStyle cap) {
    switch (cap) {
        case Qt::FlatCap:
            return "butt";
        case Qt::SquareCap:
            return "square";
        case Qt::RoundCap:
            return "round";
        default:
            return nullptr;
    }
}

const char* JoinName(Qt::PenJoinStyle join) {
    switch (join) {
        case Qt::BevelJoin:
            return "bevel";
        case Qt::RoundJoin:
            return "round";
        default:
            return nullptr;  // a miter's limit is measured differently; nothing here draws one
    }
}

// Numbers as the document holds them: C locale, thousandths, no trailing zeros, no "-0".
void AppendDecimal(QByteArray& out, double value) {
    // The value must be finite, which AppendNumber sees to. to_chars ignores the locale, so the
    // decimal sign is a point on any system.
    std::array<char, kNumberChars> text{};
    const auto end =
        std::to_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed, 3).ptr;
    // Three decimals are always written, so stripping zeros stops at the point and never eats into
    // the whole part: "100.000" becomes "100." and then "100". -0.0001 is written "-0.000",
    // shrinks to "-0" and ends as "0".
    auto* last = end;
    while (last[-1] == '0') --last;
    if (last[-1] == '.') --last;
    const std::string_view written(text.data(), static_cast<size_t>(last - text.data()));
    out += written == "-0" ? std::string_view("0") : written;
}

}  // namespace

// With all features claimed, QPainter passes on things like opacity and patterns instead of
// emulating them, so they can be seen and refused here.
SvgPaintEngine::SvgPaintEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}

bool SvgPaintEngine::begin(QPaintDevice* device) {
    device_size_ = QSize(device->width(), device->height());
    return true;
}

bool SvgPaintEngine::end() { return true; }

// Keeps the first reason only. Nothing is thrown while a painter is active; SvgRecorder::Finish
// throws after it has ended.
void SvgPaintEngine::Refuse(const std::string& what) {
    if (failure_.empty()) failure_ = what;
}

void SvgPaintEngine::updateState(const QPaintEngineState& painter_state) {
    // Only the parts flagged as changed are read; the other members keep their values from earlier
    // updates.
    const DirtyFlags dirty = painter_state.state();
    if (dirty & DirtyPen) pen_ = painter_state.pen();
    if (dirty & DirtyBrush) brush_ = painter_state.brush();
    if (dirty & DirtyHints) antialiased_ = painter_state.renderHints().testFlag(QPainter::Antialiasing);
    if (dirty & DirtyBackgroundMode) opaque_background_ = painter_state.backgroundMode() == Qt::OpaqueMode;
    if ((dirty & DirtyCompositionMode) &&
        painter_state.compositionMode() != QPainter::CompositionMode_SourceOver)
        Refuse("a composition mode other than drawing over");
    if ((dirty & DirtyOpacity) && painter_state.opacity() != 1) Refuse("transparency");
    // Has to come before the clip parts below: SetClip moves the clip by offset_, so a translation
    // arriving in the same update must already be stored.
    if (dirty & DirtyTransform) {
        const QTransform transform = painter_state.transform();
        if (transform.type() > QTransform::TxTranslate) Refuse("a transformation other than a translation");
        offset_ = QPointF(transform.dx(), transform.dy());
    }
    if (dirty & DirtyClipEnabled) clip_enabled_ = painter_state.isClipEnabled();
    if (dirty & DirtyClipRegion) {
        const QRegion region = painter_state.clipRegion();
        // An empty region has no rectangles and is passed on as an empty clip, which hides
        // everything, not as the lack of a clip.
        if (region.rectCount() > 1)
            Refuse("a clip that is not a rectangle");
        else
            SetClip(painter_state.clipOperation(), QRectF(region.boundingRect()));
    }
    if (dirty & DirtyClipPath) {
        const QPainterPath path = painter_state.clipPath();
        if (painter_state.clipOperation() == Qt::NoClip)
            SetClip(Qt::NoClip, std::nullopt);
        else if (path.isEmpty() || IsRectangle(path))
            SetClip(painter_state.clipOperation(), path.boundingRect());
        else
            Refuse("a clip that is not a rectangle");
    }
}

// The clip is stored in device coordinates, so a later translation does not move it. With offset_
// at 10,20, a logical clip of 50 x 30 at 0,0 is kept as 50 x 30 at 10,20.
void SvgPaintEngine::SetClip(Qt::ClipOperation operation, const std::optional<QRectF>& logical) {
    if (operation == Qt::NoClip || !logical) {
        clip_.reset();
        return;
    }
    const QRectF device = logical->normalized().translated(offset_);
    // Intersecting narrows an existing clip; without one, the new rectangle becomes the clip.
    clip_ = operation == Qt::IntersectClip && clip_ ? clip_->intersected(device) : device;
}

// Called just before an element is written, so clip changes that nothing is drawn under leave no
// trace. Wrappers are never nested: the open one is closed before another starts, as clip_ already
// holds the combined rectangle.
void SvgPaintEngine::SyncClip() {
    std::optional<QRectF> wanted;
    // A clip holding the whole device clips nothing.
    if (clip_enabled_ && clip_ && !clip_->contains(QRectF(QPointF(0, 0), QSizeF(device_size_))))
        wanted = clip_;
    // Consecutive elements under an equal clip share one wrapper.
    if (wanted == open_clip_) return;
    if (open_clip_) body_ += "</svg>\n";
    open_clip_ = wanted;
    if (!wanted) return;
    // A nested viewport shows only what lies inside it; its user space stays the device's.
    body_ += "<svg";
    AppendAttribute("x", wanted->x());
    AppendAttribute("y", wanted->y());
    AppendAttribute("width", wanted->width());
    AppendAttribute("height", wanted->height());
    // The view box repeats the viewport's place and size, so the scale is 1. With both at 10 20 50
    // 30, the point 12,25 stays at 12,25.
    body_ += " viewBox=\"";
    for (const double value : {wanted->x(), wanted->y(), wanted->width(), wanted->height()}) {
        AppendNumber(value);
        body_ += ' ';
    }
    body_.chop(1);
    body_ += "\">\n";
}

// The end tag goes onto a copy; body_ is unchanged, and drawing could go on inside the open clip.
QByteArray SvgPaintEngine::Elements() const { return open_clip_ ? body_ + "</svg>\n" : body_; }

// Must not be asked about Qt::NoPen, which would be refused as not solid; AddShape asks only when
// there is an outline.
bool SvgPaintEngine::StrokeUsable() {
    if (pen_.style() != Qt::SolidLine) {
        Refuse("a pen that is not solid");
    } else if (!IsSolid(pen_.brush()) || !IsOpaque(pen_.color())) {
        Refuse("a pen of a pattern or a transparent colour");
    } else if (!CapName(pen_.capStyle()) || !JoinName(pen_.joinStyle())) {
        Refuse("a pen with miter joins or custom ends");
    }
    return Usable();
}

bool SvgPaintEngine::FillUsable() {
    // Qt::NoBrush is not solid either, so AddShape turns it into Fill::None before asking.
    if (!IsSolid(brush_) || !IsOpaque(brush_.color()))
        Refuse("a brush of a pattern, a gradient or a transparent colour");
    return Usable();
}

QPointF SvgPaintEngine::StrokeShift() const { return QPointF(); }

void SvgPaintEngine::AppendNumber(double value) {
    if (!std::isfinite(value)) {
        Refuse("a coordinate that is not a finite number");
        // The 0 only keeps the text well formed; the refusal above marks the whole recording as
        // failed.
        value = 0;
    }
    AppendDecimal(body_, value);
}

void SvgPaintEngine::AppendPoint(QPointF p) {
    AppendNumber(p.x());
    body_ += ',';
    AppendNumber(p.y());
}

void SvgPaintEngine::AppendAttribute(const char* name, double value) {
    body_ += ' ';
    body_ += name;
    body_ += "=\"";
    AppendNumber(value);
    body_ += '"';
}

void SvgPaintEngine::AppendStyle(Fill fill, bool strokes) {
    // Written out because SVG fills shapes in black by default. A missing stroke needs no
    // attribute, its default being none, and neither does winding fill, as nonzero is the default
    // rule.
    if (fill == Fill::None) {
        body_ += " fill=\"none\"";
    } else {
        body_ += " fill=\"";
        AppendColor(body_, brush_.color());
        body_ += fill == Fill::OddEven ? "\" fill-rule=\"evenodd\"" : "\"";
    }
    if (strokes) {
        body_ += " stroke=\"";
        AppendColor(body_, pen_.color());
        body_ += '"';
        // Width 0 is the cosmetic pen, one pixel wide.
        AppendAttribute("stroke-width", std::max(pen_.widthF(), 1.0));
        body_ += " stroke-linecap=\"";
        body_ += CapName(pen_.capStyle());
        body_ += "\" stroke-linejoin=\"";
        body_ += JoinName(pen_.joinStyle());
        body_ += '"';
    }
    // The document's root draws without antialiasing (crisp edges), as the painter does by default.
    if (antialiased_) body_ += " shape-rendering=\"geometricPrecision\"";
}

// `geometry` writes the element's own attributes and must add the point it is given to its
// coordinates. Pen and brush are checked before anything is appended, so a refused one leaves no
// half-written element or needless clip wrapper behind.
void SvgPaintEngine::AddShape(const char* element, Fill fill, const std::function<void(QPointF)>& geometry) {
    if (!Usable()) return;
    const bool strokes = pen_.style() != Qt::NoPen;
    if (fill != Fill::None && brush_.style() == Qt::NoBrush) fill = Fill::None;
    if ((fill == Fill::None && !strokes) || (strokes && !StrokeUsable()) ||
        (fill != Fill::None && !FillUsable()))
        return;
    SyncClip();
    auto add = [&](Fill part_fill, bool part_strokes, QPointF shift) {
        body_ += '<';
        body_ += element;
        geometry(offset_ + shift);
        AppendStyle(part_fill, part_strokes);
        body_ += "/>\n";
    };
    const QPointF shift = strokes ? StrokeShift() : QPointF();
    // A shifted outline cannot share its element with a fill, which stays where it is.
    if (fill != Fill::None && strokes && !shift.isNull()) {
        add(fill, false, QPointF());
        add(Fill::None, true, shift);
    } else {
        add(fill, strokes, shift);
    }
}

void SvgPaintEngine::drawRects(const QRectF* rects, int count) {
    for (const QRectF& rect : std::span(rects, static_cast<size_t>(count))) {
        // SVG allows no negative sizes: x 10 with width -4 becomes x 6 with width 4.
        const QRectF r = rect.normalized();
        AddShape("rect", Fill::Winding, [&](QPointF at) {
            AppendAttribute("x", r.x() + at.x());
            AppendAttribute("y", r.y() + at.y());
            AppendAttribute("width", r.width());
            AppendAttribute("height", r.height());
        });
    }
}

void SvgPaintEngine::drawLines(const QLineF* lines, int count) {
    for (const QLineF& line : std::span(lines, static_cast<size_t>(count))) {
        AddShape("line", Fill::None, [&](QPointF at) {
            AppendAttribute("x1", line.x1() + at.x());
            AppendAttribute("y1", line.y1() + at.y());
            AppendAttribute("x2", line.x2() + at.x());
            AppendAttribute("y2", line.y2() + at.y());
        });
    }
}

void SvgPaintEngine::drawEllipse(const QRectF& rect) {
    const QRectF r = rect.normalized();
    AddShape("ellipse", Fill::Winding, [&](QPointF at) {
        // SVG wants centre and radii: a 40 x 30 box at 10,20 gives centre 30,35 and radii 20 and
        // 15.
        AppendAttribute("cx", r.center().x() + at.x());
        AppendAttribute("cy", r.center().y() + at.y());
        AppendAttribute("rx", r.width() / 2);
        AppendAttribute("ry", r.height() / 2);
    });
}

void SvgPaintEngine::drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) {
    const bool open = mode == PolylineMode;
    // A polyline is never filled, even with a brush set. Convex polygons take the winding rule,
    // which gives them the same area as the other one.
    const Fill fill = open ? Fill::None : mode == OddEvenMode ? Fill::OddEven : Fill::Winding;
    AddShape(open ? "polyline" : "polygon", fill, [&](QPointF at) {
        body_ += " points=\"";
        for (const QPointF& p : std::span(points, static_cast<size_t>(count))) {
            AppendPoint(p + at);
            body_ += ' ';
        }
        // Drops the space after the last point. Without points there is none, and chopping would
        // remove the opening quote.
        if (count > 0) body_.chop(1);
        body_ += '"';
    });
}

// A 10 x 10 rectangle at the origin comes out as "M0,0L10,0L10,10L0,10L0,0Z".
void SvgPaintEngine::drawPath(const QPainterPath& path) {
    const Fill fill = path.fillRule() == Qt::OddEvenFill ? Fill::OddEven : Fill::Winding;
    AddShape("path", fill, [&](QPointF at) {
        body_ += " d=\"";
        QPointF start;
        for (int i = 0; i < path.elementCount(); ++i) {
            const QPainterPath::Element e = path.elementAt(i);
            const QPointF p = QPointF(e) + at;
            switch (e.type) {
                case QPainterPath::MoveToElement:
                    body_ += 'M';
                    start = p;
                    break;
                case QPainterPath::LineToElement:
                    body_ += 'L';
                    break;
                // QPainterPath stores a cubic curve as this element and two data elements: the
                // first control point, the second, and the end. They become one C command with its
                // three points parted by spaces.
                case QPainterPath::CurveToElement:
                    body_ += 'C';
                    break;
                case QPainterPath::CurveToDataElement:
                    body_ += ' ';
                    break;
            }
            AppendPoint(p);
            // A subpath back at its start is closed, so its outline joins there as the painter's does.
            const bool ends_subpath = i + 1 == path.elementCount() || path.elementAt(i + 1).isMoveTo();
            // A lone move is not closed, though it trivially lies at its own start.
            if (ends_subpath && !e.isMoveTo() && p == start) body_ += 'Z';
        }
        body_ += '"';
    });
}

void SvgPaintEngine::drawTextItem(const QPointF& origin, const QTextItem& item) {
    // QPainter draws text in the pen's colour, so no pen means no text, and the brush plays no
    // part.
    if (!Usable() || pen_.style() == Qt::NoPen) return;
    const QFont font = item.font();
    if (opaque_background_) Refuse("text on an opaque background");
    if (font.underline() || font.overline() || font.strikeOut()) Refuse("underlined or struck out text");
    if (!IsSolid(pen_.brush()) || !IsOpaque(pen_.color()))
        Refuse("text in a pattern or a transparent colour");
    // The tests above only note their reasons; this one check stops before anything is appended.
    if (!Usable()) return;
    SyncClip();
    body_ += "<text";
    AppendAttribute("x", origin.x() + offset_.x());
    AppendAttribute("y", origin.y() + offset_.y());
    body_ += " font-family=\"" + XmlEscaped(font.family()) + '"';
    // Point sizes are of the device's 96 pixels per inch.
    AppendAttribute("font-size", font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF() * 96 / 72);
    if (font.weight() != QFont::Normal) AppendAttribute("font-weight", font.weight());
    // Oblique faces are written as italic too.
    if (font.style() != QFont::StyleNormal) body_ += " font-style=\"italic\"";
    if (const char* stretch = StretchKeyword(font.stretch()))
        body_ += QByteArray(" font-stretch=\"") + stretch + '"';
    body_ += " fill=\"";
    AppendColor(body_, pen_.color());
    // Without xml:space, runs of spaces would collapse and the text would come out narrower than
    // painted.
    body_ += "\" xml:space=\"preserve\">" + XmlEscaped(item.text()) + "</text>\n";
}

void SvgPaintEngine::drawPixmap(const QRectF&, const QPixmap&, const QRectF&) { Refuse("an image"); }

void SvgPaintEngine::drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) {
    Refuse("an image");
}

SvgPaintDevice::SvgPaintDevice(QSize size) : size_(size) {}

SvgPaintDevice::~SvgPaintDevice() = default;

// The engine belongs to the device, so what it recorded can still be read after the painter has
// ended.
QPaintEngine* SvgPaintDevice::paintEngine() const { return &engine_; }

int SvgPaintDevice::metric(PaintDeviceMetric metric) const {
    // Has to agree with the 96 in drawTextItem's font size, so that a 9 point font is 9 * 96 / 72
    // = 12 pixels both when measured and in the document.
    constexpr int kDotsPerInch = 96;
    constexpr double kMillimetresPerInch = 25.4;
    switch (metric) {
        case PdmWidth:
            return size_.width();
        case PdmHeight:
            return size_.height();
        case PdmWidthMM:
            // 960 pixels are 10 inches, or 254 mm.
            return qRound(size_.width() * kMillimetresPerInch / kDotsPerInch);
        case PdmHeightMM:
            return qRound(size_.height() * kMillimetresPerInch / kDotsPerInch);
        case PdmNumColors:
            return INT_MAX;
        case PdmDepth:
            return 32;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return kDotsPerInch;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            // Qt's fixed-point form of the ratio: the value 1 from above times Qt's own scale
            // factor.
            return static_cast<int>(devicePixelRatioFScale());
    }
    // Reached for metrics not listed above.
    return 0;
}

}  // namespace katalog
