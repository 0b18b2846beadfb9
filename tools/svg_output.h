#pragma once
// The view as an SVG file: the same Canvas and Redraw as the viewer's surface, recorded as
// vectors on a 600 x 600 user space.

#include <string>

#include "drawing/view.h"
#include "scene/scene.h"

namespace katalog {

// Returns false when the file cannot be written.
bool WriteSvg(const std::string& path, const Scene& scene, const View& view);

}  // namespace katalog
