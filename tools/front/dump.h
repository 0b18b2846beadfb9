#pragma once
// `katalog-tool dump`: the scene read from one file, as one JSON object.

#include <iosfwd>

#include "options.h"

namespace katalog {

// Prints the JSON ({"caption", "segments", "circles", "polys", "error"}, written element by element
// so that a large scene never becomes one large string) to `out` (also for a faulty file) and the fault line
// to `err`.
int RunDump(const DumpOptions& options, std::ostream& out, std::ostream& err);

}  // namespace katalog
