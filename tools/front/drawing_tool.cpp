#include "tools/front/drawing_tool.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <system_error>

#include "tools/front/usage.h"

namespace katalog {

int RunDrawingTool(char** argv) {
    // Where this program really lies, whatever name or link it was started by.
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    const std::filesystem::path tool =
        ((error ? std::filesystem::path() : self.parent_path()) / KATALOG_DRAWING_HALF).lexically_normal();
    ::execv(tool.c_str(), argv);
    std::cerr << "katalog-tool: cannot start " << tool.string() << ": " << std::strerror(errno) << '\n';
    return ExitFailure;
}

}  // namespace katalog
