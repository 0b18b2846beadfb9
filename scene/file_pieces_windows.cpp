#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <windows.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>

#include "file_pieces.h"

namespace katalog {

namespace {

// The C runtime's errno values, with its own texts: the same words as on Linux for the usual
// failures (no such file, permission denied, is a directory).
std::error_code LastError() { return std::error_code(errno, std::generic_category()); }

// One read takes at most what a DWORD and the runtime's int can count.
constexpr size_t kLargestRead = size_t{1} << 30;

}  // namespace

int OpenToRead(const std::filesystem::path& path, std::error_code& error) {
    // The wide path opens every name the folder holds, whatever the ANSI code page.
    const int fd = ::_wopen(path.c_str(), _O_RDONLY | _O_BINARY | _O_NOINHERIT);
    if (fd >= 0) return fd;
    error = LastError();
    // Windows refuses to open a folder as "permission denied"; say what it is, as POSIX does.
    const DWORD attributes = ::GetFileAttributesW(path.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        error = std::error_code(EISDIR, std::generic_category());
    }
    return -1;
}

void CloseFile(int fd) { ::_close(fd); }

std::optional<uint64_t> RegularFileSize(int fd) {
    struct _stat64 info {};
    if (::_fstat64(fd, &info) != 0 || (info.st_mode & _S_IFMT) != _S_IFREG) return std::nullopt;
    return static_cast<uint64_t>(info.st_size);
}

std::ptrdiff_t ReadPiece(int fd, char* buffer, size_t size, std::error_code& error) {
    const int got = ::_read(fd, buffer, static_cast<unsigned>(std::min(size, kLargestRead)));
    if (got < 0) error = LastError();
    return got;
}

std::ptrdiff_t ReadPieceAt(int fd, char* buffer, size_t size, uint64_t offset, std::error_code& error) {
    const auto handle = reinterpret_cast<HANDLE>(::_get_osfhandle(fd));
    OVERLAPPED at{};
    at.Offset = static_cast<DWORD>(offset);
    at.OffsetHigh = static_cast<DWORD>(offset >> 32);
    DWORD got = 0;
    if (::ReadFile(handle, buffer, static_cast<DWORD>(std::min(size, kLargestRead)), &got, &at)) return got;
    if (::GetLastError() == ERROR_HANDLE_EOF) return 0;
    error = std::error_code(EIO, std::generic_category());
    return -1;
}

void ReadStandardInputAsBytes() { ::_setmode(::_fileno(stdin), _O_BINARY); }

}  // namespace katalog
