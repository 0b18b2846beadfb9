#include "svg_output.h"

#include <stdexcept>
#include <string>

#include "display_qstring.h"
#include "redraw.h"
#include "xml_text.h"

namespace katalog {

namespace {

QByteArray Number(int value) { return QByteArray::number(value); }

// Without antialiasing a pixel is painted when its centre lies inside a shape, and an edge that
// runs exactly through centres (an odd pen width on whole pixels, say) leaves the choice to the
// renderer: QPainter paints the centres on a right or bottom edge and leaves those on a left or top
// one. Seen 1/64 pixel right of and below its place, the drawing puts no edge on a centre, and every
// renderer paints what QPainter does; 1/64 is far below what shows and above the 1/256 pixel grid
// some renderers round to.
constexpr const char* kTieBreakOrigin = "-0.015625";

// The attributes of an <svg> of `size`, the top left corner of its view at (`origin`, `origin`), and
// its title. Shapes are drawn without antialiasing unless an element says otherwise, as the painter
// draws them by default.
QByteArray Opening(const QByteArray& place, QSize size, const QByteArray& origin, const QString& title) {
    QByteArray opening = "<svg" + place + " width=\"" + Number(size.width()) + "\" height=\"" +
                         Number(size.height()) + "\" viewBox=\"" + origin + ' ' + origin + ' ' +
                         Number(size.width()) + ' ' + Number(size.height()) +
                         "\" shape-rendering=\"crispEdges\">\n";
    if (!title.isEmpty()) opening += "<title>" + XmlEscaped(title) + "</title>\n";
    return opening;
}

}  // namespace

SvgRecorder::SvgRecorder(QSize size) : device_(size), painter_(&device_) {}

QByteArray SvgRecorder::Finish() {
    painter_.end();
    const std::string& failure = device_.Engine().Failure();
    if (!failure.empty()) throw std::logic_error("an SVG document cannot hold " + failure);
    return device_.Engine().Elements();
}

QByteArray SvgElements(QSize size, const std::function<void(QPainter&)>& draw) {
    SvgRecorder recorder(size);
    draw(recorder.Painter());
    return recorder.Finish();
}

QByteArray SvgDocument(QSize size, const QString& title, const QByteArray& elements) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" +
           Opening(" xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\"", size, kTieBreakOrigin, title) +
           elements + "</svg>\n";
}

QByteArray NestedSvg(QPoint at, QSize size, const QString& title, const QByteArray& elements) {
    return Opening(" x=\"" + Number(at.x()) + "\" y=\"" + Number(at.y()) + '"', size, "0", title) + elements +
           "</svg>\n";
}

QByteArray ViewSvg(const Scene& scene, const View& view) {
    const QSize size(SurfacePixels(view), SurfacePixels(view));
    return SvgDocument(size, DisplayQString(scene.ObjCaption), SvgElements(size, [&](QPainter& painter) {
                           Canvas canvas(painter, SurfacePixels(view));
                           Redraw(canvas, scene, view);
                       }));
}

}  // namespace katalog
