#pragma once
// `katalog-tool render`: one object file drawn onto the viewer's surface, saved as PNG or SVG.

#include <iosfwd>

#include "tools/options.h"

namespace katalog {

// Writes the image (also for a faulty file: what was read) and reports faults and failures on
// `err`.
int RunRender(const RenderOptions& options, std::ostream& err);

}  // namespace katalog
