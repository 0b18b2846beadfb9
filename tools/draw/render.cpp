#include "tools/draw/render.h"

#include <ostream>

#include "drawing/redraw.h"
#include "scene/reader.h"
#include "tools/draw/file_bytes.h"
#include "tools/draw/png_output.h"
#include "tools/draw/svg_output.h"
#include "tools/front/fault_report.h"
#include "tools/front/input.h"
#include "tools/front/usage.h"

namespace katalog {

int WriteSceneImage(const std::string& out, ImageFormat format, const Scene& scene,
                    const ViewSettings& settings, std::ostream& err) {
    const View view{ScaleForPosition(settings.zoom), settings.shift, settings.tracks, settings.scale};
    const QByteArray image =
        format == ImageFormat::Svg ? ViewSvg(scene, view) : EncodePng(RenderSurface(scene, view));
    return WriteImage(out, image, err);
}

int RenderObject(const std::string& file, const std::string& out, ImageFormat format,
                 const ViewSettings& settings, std::ostream& err) {
    Scene scene;
    std::optional<ReadFault> fault;
    try {
        fault = LoadInput(scene, file, settings.color);
    } catch (const OpenError& error) {
        return ReportFailure(err, error.what());
    }
    if (const int written = WriteSceneImage(out, format, scene, settings, err); written != ExitClean)
        return written;
    if (!fault) return ExitClean;
    err << FaultLine(file, *fault);
    return ExitFaulty;
}

int RunRender(const RenderOptions& options, std::ostream& err) {
    return RenderObject(options.file, options.out, options.format, options.settings, err);
}

}  // namespace katalog
