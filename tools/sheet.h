#pragma once
// `katalog-tool sheet`: the catalogue at a glance. Every object file of a folder, in the viewer's
// list order, fitted into a cell of a grid with its file name and caption under it; faulty and
// unreadable files are drawn as far as they were read and framed in red. A catalogue larger than
// a page goes on as OUT-2, OUT-3, ...

#include <iosfwd>

#include "tools/options.h"

namespace katalog {

// Needs a QGuiApplication for the labels' fonts. Reports faults and failures on `err` and
// returns the highest ExitStatus met.
int RunSheet(const SheetOptions& options, std::ostream& err);

}  // namespace katalog
