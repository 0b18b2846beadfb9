#pragma once
// `katalog-tool dump`: the scene read from one file, as one JSON object.

#include <iosfwd>
#include <optional>

#include "options.h"
#include "read_fault.h"
#include "scene.h"

namespace katalog {

// {"caption", "segments", "circles", "polys", "error"} written to `out` element by element, so
// a large scene never becomes one large string.
void WriteSceneJson(std::ostream& out, const Scene& scene, const std::optional<ReadFault>& fault);

// Prints the JSON to `out` (also for a faulty file) and the fault line to `err`.
int RunDump(const DumpOptions& options, std::ostream& out, std::ostream& err);

}  // namespace katalog
