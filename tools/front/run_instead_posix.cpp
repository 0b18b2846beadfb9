#include "run_instead.h"

#include <unistd.h>

#include <cerrno>

namespace katalog {

std::error_code RunInstead(const std::filesystem::path& program, char** argv) {
    ::execv(program.c_str(), argv);
    return {errno, std::generic_category()};
}

}  // namespace katalog
