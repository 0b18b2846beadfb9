#pragma once
// The front's start of `katalog-tool-draw`, the drawing half, which runs the commands that draw
// (render, sheet, diff -o): it is installed with the helper programs (libexec/katalog/), and
// `katalog-tool` hands it its command line.

#include <string>
#include <vector>

namespace katalog {

// Runs katalog-tool-draw, found at its fixed place relative to this program's own folder, with
// `arguments` (UTF-8, the program's name left out): POSIX replaces this process with it, Windows
// waits for its exit status. Returns ExitFailure when it cannot be started, after saying why on
// stderr.
int RunDrawingTool(const std::vector<std::string>& arguments);

}  // namespace katalog
