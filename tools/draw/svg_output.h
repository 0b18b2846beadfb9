#pragma once
// SVG documents drawn through QPainter on the project's own paint device (svg_paint_engine.h): the
// view as a file (the same Canvas and Redraw as the viewer's surface, recorded as vectors on a
// square user space of SurfacePixels(view)), and the documents a sheet is put together from.

#include <functional>
#include <memory>

#include <QByteArray>
#include <QPainter>
#include <QPoint>
#include <QSize>
#include <QString>

#include "scene.h"
#include "svg_paint_engine.h"
#include "view.h"

namespace katalog {

// Records what a painter draws on `size` pixels as SVG elements, user units equal to pixels.
class SvgRecorder {
public:
    explicit SvgRecorder(QSize size);
    SvgRecorder(const SvgRecorder&) = delete;
    SvgRecorder& operator=(const SvgRecorder&) = delete;

    QPainter& Painter() { return painter_; }
    // Ends the drawing and gives the elements drawn. Throws std::logic_error when the painter was
    // asked for something a document cannot hold as drawn: a fault of the drawing code, not of any
    // input, which must not go out as a wrong picture.
    QByteArray Finish();

private:
    SvgPaintDevice device_;
    QPainter painter_;
};

// What `draw` paints on `size` pixels, as elements.
QByteArray SvgElements(QSize size, const std::function<void(QPainter&)>& draw);

// A document of `size` pixels holding `elements`, titled `title` unless it is empty.
QByteArray SvgDocument(QSize size, const QString& title, const QByteArray& elements);
// The same as an element of a larger document, its top left corner at `at`.
QByteArray NestedSvg(QPoint at, QSize size, const QString& title, const QByteArray& elements);

// The view as a document: what `render` writes.
QByteArray ViewSvg(const Scene& scene, const View& view);

}  // namespace katalog
