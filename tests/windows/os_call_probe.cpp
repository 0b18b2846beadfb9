// Calls the fence must find outside a seam, each as a careless change would bring it in. Compiled,
// never linked or run.

#include <dirent.h>
#include <fcntl.h>
#include <io.h>
#include <process.h>
#include <windows.h>

#include <filesystem>

namespace katalog {

int ProbeOpen(const char* path) { return ::open(path, O_RDONLY); }

bool ProbeListing(const char* folder) {
    DIR* listing = ::opendir(folder);
    return listing != nullptr && ::readdir(listing) != nullptr;
}

void ProbeStart(const char* program, char* const* argv) { ::execv(program, argv); }

bool ProbeAttributes(const wchar_t* path) { return ::GetFileAttributesW(path) != INVALID_FILE_ATTRIBUTES; }

std::filesystem::path ProbeOwnPlace() { return std::filesystem::read_symlink("/proc/self/exe"); }

}  // namespace katalog
