/*
 * Passes each request to its POSIX call and turns a failure into -1 plus an error code taken from
 * errno, leaving `error` untouched on success.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "file_pieces.h"

namespace katalog {

namespace {

// Must run right after the failed call, before another one can overwrite errno.
std::error_code LastError() { return std::error_code(errno, std::system_category()); }

}  // namespace

int OpenToRead(const std::filesystem::path& path, std::error_code& error) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        error = LastError();
        return -1;
    }
    struct stat info {};
    // A read-only open succeeds on a folder, so it is caught here and its descriptor closed, since
    // the caller gets only -1.
    if (::fstat(fd, &info) == 0 && S_ISDIR(info.st_mode)) {
        ::close(fd);
        error = std::error_code(EISDIR, std::system_category());
        return -1;
    }
    return fd;
}

void CloseFile(int fd) { ::close(fd); }

std::optional<uint64_t> RegularFileSize(int fd) {
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
    return static_cast<uint64_t>(info.st_size);
}

std::ptrdiff_t ReadPiece(int fd, char* buffer, size_t size, std::error_code& error) {
    for (;;) {
        const ssize_t got = ::read(fd, buffer, size);
        if (got >= 0) return got;
        // EINTR means a signal came before any byte was read, so the same read is repeated.
        if (errno != EINTR) {
            error = LastError();
            return -1;
        }
    }
}

std::ptrdiff_t ReadPieceAt(int fd, char* buffer, size_t size, uint64_t offset, std::error_code& error) {
    for (;;) {
        const ssize_t got = ::pread(fd, buffer, size, static_cast<off_t>(offset));
        if (got >= 0) return got;
        if (errno != EINTR) {
            error = LastError();
            return -1;
        }
    }
}

// POSIX has no text mode to switch off.
void ReadStandardInputAsBytes() {}

}  // namespace katalog
