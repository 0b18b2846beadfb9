/*
 * Replaces the process image through execv, so the return statement is reached only when that call
 * failed and errno holds the reason.
 */
#include "run_instead.h"

#include <unistd.h>

#include <cerrno>

namespace katalog {

std::error_code RunInstead(const std::filesystem::path& program, const std::vector<std::string>& argv) {
    std::vector<char*> pointers;
    for (const std::string& argument : argv) pointers.push_back(const_cast<char*>(argument.c_str()));
    pointers.push_back(nullptr);
    ::execv(program.c_str(), pointers.data());
    return {errno, std::generic_category()};
}

}  // namespace katalog
