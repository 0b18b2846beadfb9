#pragma once
// Handing this process over to another program: the front's way of starting its drawing half.
// Each system does this its own way, in a .cpp of its own.

#include <filesystem>
#include <system_error>

namespace katalog {

// Runs `program` with `argv` (a null-terminated list, the program's name first) in place of this
// program, with its standard streams, and ends with its exit status. Returns only when the program
// could not be started, with the reason.
std::error_code RunInstead(const std::filesystem::path& program, char** argv);

}  // namespace katalog
