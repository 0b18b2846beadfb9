#pragma once
// `katalog-tool check`: lints files and folders, one report line per faulty line.

#include <iosfwd>

#include "options.h"

namespace katalog {

// Faults go to `out`, files that cannot be opened to `err`; every path is tried. The files of a
// folder are read on `workers` threads and reported in order, as with one. Returns the highest
// ExitStatus met.
int RunCheck(const CheckOptions& options, std::ostream& out, std::ostream& err, unsigned workers);

}  // namespace katalog
