#include "svg_output.h"

#include <QBuffer>
#include <QPainter>
#include <QSvgGenerator>

#include "display_qstring.h"
#include "redraw.h"
#include "xml_text.h"

namespace katalog {

namespace {

// CSS pixels are 1/96 inch: at this resolution the document's size is its size in pixels.
constexpr int kCssPixelsPerInch = 96;

// `document` with a <title> holding `title` as the root element's first child.
QByteArray WithTitle(QByteArray document, const QString& title) {
    if (title.isEmpty()) return document;
    const qsizetype root_end = document.indexOf('>', document.indexOf("<svg"));
    return document.insert(root_end + 1, QByteArrayLiteral("\n<title>") + XmlEscaped(title) + "</title>");
}

}  // namespace

SvgRecorder::SvgRecorder(QSize size, const QString& title)
    : title_(title),
      buffer_(std::make_unique<QBuffer>(&bytes_)),
      generator_(std::make_unique<QSvgGenerator>()) {
    buffer_->open(QIODevice::WriteOnly);
    generator_->setOutputDevice(buffer_.get());
    generator_->setSize(size);
    generator_->setViewBox(QRect(QPoint(0, 0), size));
    generator_->setResolution(kCssPixelsPerInch);
    // Left empty, the generator writes no title or description of its own: it copies a title into
    // the document unescaped, and without one it fills both with its own name.
    generator_->setTitle(QString());
    generator_->setDescription(QString());
    painter_ = std::make_unique<QPainter>(generator_.get());
}

SvgRecorder::~SvgRecorder() = default;

QPainter& SvgRecorder::Painter() { return *painter_; }

QByteArray SvgRecorder::Finish() {
    painter_->end();
    return WithTitle(bytes_, title_);
}

QByteArray SvgDocument(QSize size, const QString& title, const std::function<void(QPainter&)>& draw) {
    SvgRecorder recorder(size, title);
    draw(recorder.Painter());
    return recorder.Finish();
}

QByteArray ViewSvg(const Scene& scene, const View& view) {
    const QString title = DisplayQString(scene.ObjCaption);
    const QSize size(SurfacePixels(view), SurfacePixels(view));
    return SvgDocument(size, title, [&](QPainter& painter) {
        Canvas canvas(painter, SurfacePixels(view));
        Redraw(canvas, scene, view);
    });
}

}  // namespace katalog
