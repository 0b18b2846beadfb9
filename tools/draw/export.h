#pragma once
// `katalog-tool render --out-dir`: one image per object, each named after its file, the way a
// catalogue is published. Every object is drawn as a single `render` would draw it.

#include <iosfwd>

#include "options.h"

namespace katalog {

// Draws every FILE and every object file of every FOLDER into the output folder (made when
// missing). A file that cannot be read, or whose image name another file already took, is
// reported and skipped; the others are still written. Files are drawn on `workers` threads and
// reported in order, as with one. The progress and the summary go to `terminal` when there is
// one (Progress). Returns the highest ExitStatus met.
int RunExport(const ExportOptions& options, std::ostream& err, unsigned workers,
              std::ostream* terminal = nullptr);

}  // namespace katalog
