#pragma once
// `katalog-tool render`: an object file drawn onto the viewer's surface, saved as PNG or SVG.

#include <iosfwd>
#include <string>

#include "options.h"
#include "scene.h"

namespace katalog {

// Draws `scene` as the viewer would with `settings` (its colour aside: the scene is read) and
// writes it to `out`; reports on `err` why it cannot be written. Returns the ExitStatus.
int WriteSceneImage(const std::string& out, ImageFormat format, const Scene& scene,
                    const ViewSettings& settings, std::ostream& err);

// Draws `file` ("-": standard input) as the viewer would with `settings` and writes it to `out`
// (also for a faulty file: what was read). Reports faults and failures on `err` and returns the
// ExitStatus.
int RenderObject(const std::string& file, const std::string& out, ImageFormat format,
                 const ViewSettings& settings, std::ostream& err);

int RunRender(const RenderOptions& options, std::ostream& err);

}  // namespace katalog
