/*
 * Copies the bytes into an anonymous memory file and rewinds it, since the write leaves the offset
 * at the end; a short write counts as failure.
 */
#include <sys/mman.h>
#include <unistd.h>

#include "memory_file.h"

namespace katalog::fuzzing {

int MemoryFile(std::string_view bytes) {
    const int fd = ::memfd_create("fuzz-input", MFD_CLOEXEC);
    if (fd < 0) return -1;
    if (::write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()) ||
        ::lseek(fd, 0, SEEK_SET) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

}  // namespace katalog::fuzzing
