#include "tools/render.h"

#include <ostream>

#include <QFile>
#include <QImage>

#include "drawing/redraw.h"
#include "scene/reader.h"
#include "tools/fault_report.h"
#include "tools/input.h"
#include "tools/svg_output.h"
#include "tools/usage.h"

namespace katalog {

namespace {

bool IsSvgName(const std::string& name) {
    return QFile::decodeName(QByteArray::fromStdString(name)).endsWith(".svg", Qt::CaseInsensitive);
}

bool WritePng(const std::string& path, const Scene& scene, const View& view) {
    return RenderSurface(scene, view).save(QFile::decodeName(QByteArray::fromStdString(path)), "PNG");
}

}  // namespace

int RunRender(const RenderOptions& options, std::ostream& err) {
    Scene scene;
    std::optional<ReadFault> fault;
    try {
        fault = LoadInput(scene, options.file, options.color);
    } catch (const OpenError& error) {
        return ReportFailure(err, error.what());
    }
    const View view{ScaleForPosition(options.zoom), options.shift, options.tracks};
    const bool written = IsSvgName(options.out) ? WriteSvg(options.out, scene, view) : WritePng(options.out, scene, view);
    if (!written) return ReportFailure(err, "cannot write " + options.out);
    if (!fault) return ExitClean;
    err << FaultLine(options.file, *fault);
    return ExitFaulty;
}

}  // namespace katalog
