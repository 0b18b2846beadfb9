#pragma once
// SVG documents drawn through QPainter: the view as a file (the same Canvas and Redraw as the
// viewer's surface, recorded as vectors on a square user space of SurfacePixels(view)), and the
// documents a sheet is put together from.

#include <functional>
#include <memory>

#include <QByteArray>
#include <QSize>
#include <QString>

#include "scene.h"
#include "view.h"

class QBuffer;
class QPainter;
class QSvgGenerator;

namespace katalog {

// Records what a painter draws as a document of `size` pixels, with user units equal to pixels.
// The recorder writes the title itself, escaped: the generator would copy it into the document as
// it stands, markup and all.
class SvgRecorder {
public:
    SvgRecorder(QSize size, const QString& title);
    ~SvgRecorder();
    SvgRecorder(const SvgRecorder&) = delete;
    SvgRecorder& operator=(const SvgRecorder&) = delete;

    QPainter& Painter();
    // Ends the drawing and gives the document.
    QByteArray Finish();

private:
    QByteArray bytes_;
    QString title_;
    std::unique_ptr<QBuffer> buffer_;
    std::unique_ptr<QSvgGenerator> generator_;
    std::unique_ptr<QPainter> painter_;
};

// A document of `size` pixels drawn by `draw`.
QByteArray SvgDocument(QSize size, const QString& title, const std::function<void(QPainter&)>& draw);

// The view as a document: what `render` writes.
QByteArray ViewSvg(const Scene& scene, const View& view);

}  // namespace katalog
