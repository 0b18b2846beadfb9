#include "object_files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <algorithm>
#include <cerrno>
#include <memory>
#include <system_error>

#include "ascii_case.h"

namespace katalog {

namespace {

bool FoldedLess(std::string_view a, std::string_view b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return static_cast<unsigned char>(FoldAscii(x)) < static_cast<unsigned char>(FoldAscii(y));
    });
}

struct DirCloser {
    void operator()(DIR* dir) const { ::closedir(dir); }
};

[[noreturn]] void ThrowFolderError(int error, const std::filesystem::path& folder) {
    throw std::system_error(error, std::system_category(), "cannot read folder " + folder.string());
}

}  // namespace

bool ListedBefore(std::string_view a, std::string_view b) {
    if (FoldedLess(a, b)) return true;
    if (FoldedLess(b, a)) return false;
    return a < b;  // compares bytes as unsigned char
}

bool IsObjectFileName(std::string_view name) {
    constexpr std::string_view kSuffix = ".obj";
    if (name.empty() || name.front() == '.' || name.size() <= kSuffix.size()) return false;
    return EndsWithIgnoringCase(name, kSuffix);
}

std::vector<std::string> ListObjectFiles(const std::filesystem::path& folder) {
    const std::unique_ptr<DIR, DirCloser> dir(::opendir(folder.c_str()));
    if (!dir) ThrowFolderError(errno, folder);
    const int dir_fd = ::dirfd(dir.get());

    std::vector<std::string> names;
    for (;;) {
        errno = 0;
        const dirent* entry = ::readdir(dir.get());
        if (entry == nullptr) {
            if (errno != 0) ThrowFolderError(errno, folder);
            break;
        }
        const std::string_view name = entry->d_name;
        if (!IsObjectFileName(name)) continue;
        // Follow symbolic links: a link to a regular file is listed, a dangling one is not.
        struct stat info {};
        if (::fstatat(dir_fd, entry->d_name, &info, 0) != 0 || !S_ISREG(info.st_mode)) continue;
        names.emplace_back(name);
    }
    std::sort(names.begin(), names.end(), ListedBefore);
    return names;
}

}  // namespace katalog
