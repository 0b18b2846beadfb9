#pragma once
// `katalog-tool check`: lints files and folders, one report line per faulty line.

#include <iosfwd>

#include "options.h"

namespace katalog {

// Faults go to `out`, files that cannot be opened to `err`; every path is tried. The files of a
// folder are read on `workers` threads and reported in order, as with one. Returns the highest
// ExitStatus met. A folder's progress and its summary go to `terminal` when there is one (Progress).
int RunCheck(const CheckOptions& options, std::ostream& out, std::ostream& err, unsigned workers,
             std::ostream* terminal = nullptr);

}  // namespace katalog
