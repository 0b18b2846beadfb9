#include "tools/front/drawing_tool.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <system_error>

#include "tools/front/usage.h"

namespace katalog {

int RunDrawingTool(const std::vector<std::string>& arguments) {
    // Where this program really lies, whatever name or link it was started by.
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    const std::filesystem::path tool =
        ((error ? std::filesystem::path() : self.parent_path()) / KATALOG_DRAWING_HALF).lexically_normal();
    std::vector<char*> argv{const_cast<char*>(tool.c_str())};
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    ::execv(tool.c_str(), argv.data());
    std::cerr << "katalog-tool: cannot start " << tool.string() << ": " << std::strerror(errno) << '\n';
    return ExitFailure;
}

}  // namespace katalog
