#pragma once
// Where the running program's own file lies, whatever name or link it was started by: the front
// finds its drawing half from there. Each system answers this its own way, in a .cpp of its own.

#include <filesystem>
#include <system_error>

namespace katalog {

// The running program's file as an absolute path with no links in it; empty, with `error` set,
// when the system does not say.
std::filesystem::path OwnLocation(std::error_code& error);

}  // namespace katalog
