#pragma once
// `katalog-tool-draw`: the commands that draw (render, sheet) and everything else the front does
// not run itself. It is installed with the helper programs (libexec/katalog/), and `katalog-tool`
// hands it its command line.

namespace katalog {

// Replaces this process with katalog-tool-draw, found at its fixed place relative to this program's
// own folder, run with the same arguments. Returns only when that fails, after saying why on
// stderr, with ExitFailure.
int RunDrawingTool(char** argv);

}  // namespace katalog
