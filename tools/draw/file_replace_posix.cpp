/*
 * Passes each call to its POSIX counterpart, leaving errno to the caller except for the rename,
 * which returns it as an error code.
 */
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "file_replace_calls.h"

namespace katalog::replace_calls {

namespace {

constexpr mode_t kNewFileMode = 0666;  // the kernel takes the umask off, as for any new file

}  // namespace

int CreateNew(const std::filesystem::path& name) {
    // O_EXCL fails with EEXIST when the name is taken, even by a dangling symbolic link;
    // CreateHidden then tries another name.
    return ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, kNewFileMode);
}

long long WriteSome(int fd, std::string_view bytes) { return ::write(fd, bytes.data(), bytes.size()); }

int Close(int fd) { return ::close(fd); }

std::error_code Rename(const std::filesystem::path& from, const std::filesystem::path& to) {
    if (std::rename(from.c_str(), to.c_str()) != 0) return {errno, std::generic_category()};
    return {};
}

void Remove(const std::filesystem::path& name) { ::unlink(name.c_str()); }

}  // namespace katalog::replace_calls
