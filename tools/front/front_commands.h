#pragma once
// The command lines that need no drawing, run alike by both of the tool's programs: the front runs
// them without loading Qt, and the drawing half when it is started directly.

#include <optional>
#include <ostream>

#include "options.h"

namespace katalog {

// Runs help, version, check, dump and diff without a picture, and returns the exit status; returns
// nothing for a command that draws (render, its export, sheet, diff -o).
std::optional<int> RunWithoutDrawing(const Command& command, std::ostream& out, std::ostream& err);

}  // namespace katalog
