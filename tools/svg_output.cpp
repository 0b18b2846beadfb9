/*
 * Records painting as an SVG document in memory, and writes a scene's view to a file that way.
 * WriteSvg works out title and size, SvgDocument runs the drawing callback on a recorder's
 * painter, and Finish hands back the bytes, so the file is touched only once the document is
 * complete.
 */
#include "tools/svg_output.h"

#include <QBuffer>
#include <QPainter>
#include <QSvgGenerator>

#include "drawing/redraw.h"
#include "scene/caption_text.h"
#include "tools/file_bytes.h"

namespace katalog {

namespace {

// CSS pixels are 1/96 inch: at this resolution the document's size is its size in pixels.
constexpr int kCssPixelsPerInch = 96;

}  // namespace

SvgRecorder::SvgRecorder(QSize size, const QString& title)
    : buffer_(std::make_unique<QBuffer>(&bytes_)), generator_(std::make_unique<QSvgGenerator>()) {
    buffer_->open(QIODevice::WriteOnly);
    generator_->setOutputDevice(buffer_.get());
    generator_->setSize(size);
    generator_->setViewBox(QRect(QPoint(0, 0), size));
    generator_->setResolution(kCssPixelsPerInch);
    generator_->setTitle(title);
    // Comes last because the generator's device, size and resolution must be set before a painter
    // starts on it.
    painter_ = std::make_unique<QPainter>(generator_.get());
}

SvgRecorder::~SvgRecorder() = default;

QPainter& SvgRecorder::painter() { return *painter_; }

QByteArray SvgRecorder::Finish() {
    // The generator writes the document to its device when painting ends, so the bytes are
    // incomplete before this call. The painter cannot be used afterwards.
    painter_->end();
    return bytes_;
}

QByteArray SvgDocument(QSize size, const QString& title, const std::function<void(QPainter&)>& draw) {
    SvgRecorder recorder(size, title);
    draw(recorder.painter());
    return recorder.Finish();
}

bool WriteSvg(const std::string& path, const Scene& scene, const View& view) {
    const QString title = QString::fromStdString(DisplayText(scene.ObjCaption));
    const QSize size(SurfacePixels(view), SurfacePixels(view));
    const QByteArray document = SvgDocument(size, title, [&](QPainter& painter) {
        Canvas canvas(painter, SurfacePixels(view));
        Redraw(canvas, scene, view);
    });
    return WriteFileBytes(path, document);
}

}  // namespace katalog
