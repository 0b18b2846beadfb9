#include "tools/draw/render.h"

#include <ostream>

#include "drawing/redraw.h"
#include "tools/draw/file_bytes.h"
#include "tools/draw/png_output.h"
#include "tools/draw/svg_output.h"
#include "tools/front/run_on_input.h"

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
    return RunOnInput(file, settings.color, err, [&](const Scene& scene, const std::optional<ReadFault>&) {
        return WriteSceneImage(out, format, scene, settings, err);
    });
}

int RunRender(const RenderOptions& options, std::ostream& err) {
    return RenderObject(options.file, options.out, options.format, options.settings, err);
}

}  // namespace katalog
