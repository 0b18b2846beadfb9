#pragma once
// `katalog-tool-draw`: the commands that draw (render, sheet) and everything else the front does
// not run itself. It is installed with the helper programs (libexec/katalog/), and `katalog-tool`
// hands it its command line.

#include <string>
#include <vector>

#include <string>
#include <vector>

namespace katalog {

// Runs katalog-tool-draw, found at its fixed place relative to this program's own folder, with
// `arguments` (UTF-8, the program's name left out): POSIX replaces this process with it, Windows
// waits for its exit status. Returns ExitFailure when it cannot be started, after saying why on
// stderr.
int RunDrawingTool(const std::vector<std::string>& arguments);

}  // namespace katalog
