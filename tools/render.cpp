/*
 * Loads one object file into a Scene, draws it with the given view settings and writes it as SVG
 * or PNG. A reading fault is held back until the image is written, so a faulty file still yields a
 * picture, while a file that cannot be opened ends the run before any output.
 */
#include "tools/render.h"

#include <ostream>

#include "drawing/redraw.h"
#include "scene/reader.h"
#include "tools/fault_report.h"
#include "tools/input.h"
#include "tools/png_output.h"
#include "tools/svg_output.h"
#include "tools/usage.h"

namespace katalog {

bool WriteSceneImage(const std::string& out, ImageFormat format, const Scene& scene, const ViewSettings& settings) {
    const View view{ScaleForPosition(settings.zoom), settings.shift, settings.tracks};
    return format == ImageFormat::Svg ? WriteSvg(out, scene, view) : WritePng(out, RenderSurface(scene, view));
}

int RenderObject(const std::string& file, const std::string& out, ImageFormat format, const ViewSettings& settings,
                 std::ostream& err) {
    Scene scene;
    std::optional<ReadFault> fault;
    try {
        fault = LoadInput(scene, file, settings.color);
    } catch (const OpenError& error) {
        return ReportFailure(err, error.what());
    }
    // A failed write takes precedence: its status is returned and the reading fault is not
    // printed.
    if (!WriteSceneImage(out, format, scene, settings)) return ReportFailure(err, "cannot write " + out);
    if (!fault) return ExitClean;
    err << FaultLine(file, *fault);
    return ExitFaulty;
}

int RunRender(const RenderOptions& options, std::ostream& err) {
    return RenderObject(options.file, options.out, options.format, options.settings, err);
}

}  // namespace katalog
