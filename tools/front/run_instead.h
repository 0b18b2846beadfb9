#pragma once
// Handing this process over to another program: the front's way of starting its drawing half.
// Each system does this its own way, in a .cpp of its own.

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace katalog {

// Runs `program` with `argv` (UTF-8, the program's name first) in place of this program, with its
// standard streams, and ends with its exit status. Returns only when the program could not be
// started, with the reason (a missing program as std::errc::no_such_file_or_directory).
std::error_code RunInstead(const std::filesystem::path& program, const std::vector<std::string>& argv);

}  // namespace katalog
