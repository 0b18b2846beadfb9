/*
 * Writes the bytes to a randomly named temporary file and rewinds it for reading; a short write
 * closes it and returns -1.
 */
#include <fcntl.h>
#include <io.h>
#include <share.h>
#include <sys/stat.h>

#include <filesystem>
#include <random>
#include <string>

#include "memory_file.h"

namespace katalog::fuzzing {

int MemoryFile(std::string_view bytes) {
    std::random_device random;
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("katalog-fuzz-" + std::to_string(random()));
    int fd = -1;
    // _O_EXCL makes a name already taken fail instead of opening that file, and _O_BINARY keeps
    // each newline byte from being written as two.
    if (::_wsopen_s(&fd, file.c_str(), _O_CREAT | _O_EXCL | _O_RDWR | _O_BINARY | _O_TEMPORARY, _SH_DENYNO,
                    _S_IREAD | _S_IWRITE) != 0)
        return -1;
    if (::_write(fd, bytes.data(), static_cast<unsigned>(bytes.size())) != static_cast<int>(bytes.size()) ||
        ::_lseek(fd, 0, SEEK_SET) != 0) {
        ::_close(fd);
        return -1;
    }
    return fd;
}

}  // namespace katalog::fuzzing
