#pragma once
// The command lines that need no drawing, run alike by both of the tool's programs: the front runs
// them without loading Qt, and the drawing half when it is started directly.

#include <optional>
#include <ostream>
#include <span>
#include <string_view>

#include "options.h"

namespace katalog {

// Reads the command line `args` (the program's name left out) into `command`, and runs it when it
// needs no drawing: help, version, check, dump, diff without a picture, and wrong arguments, which
// are reported on `err` with the synopsis. Returns the exit status, or nothing when `command` is
// one that draws (render, its export, sheet, diff -o). Batch work shows its progress on
// `terminal` when there is one (Progress).
std::optional<int> RunWithoutDrawing(std::span<const std::string_view> args, Command& command,
                                     std::ostream& out, std::ostream& err, std::ostream* terminal);

}  // namespace katalog
