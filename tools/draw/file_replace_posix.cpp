#include "file_replace.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <random>

namespace katalog {

namespace {

constexpr int kNameTries = 100;
constexpr mode_t kNewFileMode = 0666;  // the kernel takes the umask off, as for any new file

std::error_code LastError() { return {errno, std::generic_category()}; }

// ".NAME." beside `path`, to be followed by six random letters.
std::string HiddenPrefix(const std::string& path) {
    const std::filesystem::path target(path);
    return (target.parent_path() / ("." + target.filename().string() + ".")).string();
}

// Opens a new file named `prefix` and six random letters, exclusively; sets `name` to it.
int CreateHidden(const std::string& prefix, std::string& name) {
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::random_device seed;
    std::minstd_rand random(seed());
    std::uniform_int_distribution<size_t> letter(0, sizeof kLetters - 2);
    for (int tries = 0; tries < kNameTries; ++tries) {
        name = prefix;
        for (int k = 0; k < 6; ++k) name += kLetters[letter(random)];
        const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, kNewFileMode);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;  // errno is still EEXIST
}

std::error_code WriteAll(int fd, std::string_view bytes) {
    const char* data = bytes.data();
    size_t left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, left);
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) return LastError();
        data += written;
        left -= static_cast<size_t>(written);
    }
    return {};
}

}  // namespace

std::error_code ReplaceFileBytes(const std::string& path, std::string_view bytes) {
    std::string hidden;
    const int fd = CreateHidden(HiddenPrefix(path), hidden);
    if (fd < 0) return LastError();
    std::error_code error = WriteAll(fd, bytes);
    if (::close(fd) != 0 && !error) error = LastError();
    if (!error && ::rename(hidden.c_str(), path.c_str()) != 0) error = LastError();
    if (error) ::unlink(hidden.c_str());
    return error;
}

}  // namespace katalog
