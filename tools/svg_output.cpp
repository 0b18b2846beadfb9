#include "tools/svg_output.h"

#include <QFile>
#include <QPainter>
#include <QSvgGenerator>

#include "drawing/redraw.h"
#include "scene/caption_text.h"

namespace katalog {

namespace {

// CSS pixels are 1/96 inch: at this resolution the document's size is the surface's 600 pixels.
constexpr int kCssPixelsPerInch = 96;

}  // namespace

bool WriteSvg(const std::string& path, const Scene& scene, const View& view) {
    QFile file(QFile::decodeName(QByteArray::fromStdString(path)));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;

    QSvgGenerator generator;
    generator.setOutputDevice(&file);
    generator.setSize(QSize(SurfaceSize, SurfaceSize));
    generator.setViewBox(QRect(0, 0, SurfaceSize, SurfaceSize));
    generator.setResolution(kCssPixelsPerInch);
    generator.setTitle(QString::fromStdString(DisplayText(scene.ObjCaption)));

    QPainter painter;
    if (!painter.begin(&generator)) return false;
    Canvas canvas(painter);
    Redraw(canvas, scene, view);
    painter.end();
    return file.error() == QFileDevice::NoError;
}

}  // namespace katalog
