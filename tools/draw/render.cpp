/*
 * Turns one object file into a PNG or SVG: the scene RunOnInput hands over is drawn and encoded in
 * memory, then written out by a single call.
 */
#include "render.h"

#include <ostream>

#include "file_bytes.h"
#include "png_output.h"
#include "redraw.h"
#include "run_on_input.h"
#include "svg_output.h"

namespace katalog {

int WriteSceneImage(const std::string& out, ImageFormat format, const Scene& scene,
                    const ViewSettings& settings, std::ostream& err) {
    const View view{ScaleForPosition(settings.zoom), settings.shift, settings.tracks, settings.scale};
    const QByteArray image =
        format == ImageFormat::Svg ? ViewSvg(scene, view) : EncodePng(RenderSurface(scene, view));
    // A PNG that EncodePng could not make arrives here as empty bytes, with nothing yet reported
    // on `err`.
    return WriteImage(out, image, err);
}

int RenderObject(const std::string& file, const std::string& out, ImageFormat format,
                 const ViewSettings& settings, std::ostream& err) {
    // The callback ignores the fault, so a partly read scene is drawn like a whole one. Colour is
    // applied here, not in the View.
    return RunOnInput(file, settings.color, err, [&](const Scene& scene, const std::optional<ReadFault>&) {
        return WriteSceneImage(out, format, scene, settings, err);
    });
}

int RunRender(const RenderOptions& options, std::ostream& err) {
    return RenderObject(options.file, options.out, options.format, options.settings, err);
}

}  // namespace katalog
