#include "drawing_tool.h"

#include <filesystem>
#include <iostream>
#include <system_error>

#include "own_location.h"
#include "path_text.h"
#include "run_instead.h"
#include "usage.h"

namespace katalog {

int RunDrawingTool(const std::vector<std::string>& argv) {
    // Never looked for on the search path or in the working directory: only the one installed
    // with this front matches its command line.
    std::error_code error;
    const std::filesystem::path self = OwnLocation(error);
    if (error) {
        std::cerr << "katalog-tool: cannot find the drawing half: this program's own place is unknown: "
                  << error.message() << '\n';
        return ExitFailure;
    }
    const std::filesystem::path half = (self.parent_path() / KATALOG_DRAWING_HALF).lexically_normal();
    error = RunInstead(half, argv);
    if (error == std::errc::no_such_file_or_directory) {
        std::cerr << "katalog-tool: the drawing half is missing: " << TextOfPath(half) << ": "
                  << error.message()
                  << "\nkatalog-tool: render, sheet and diff -o need it; reinstall katalog\n";
    } else {
        std::cerr << "katalog-tool: cannot start the drawing half " << TextOfPath(half) << ": "
                  << error.message() << '\n';
    }
    return ExitFailure;
}

}  // namespace katalog
