#include "object_files.h"

#include <algorithm>
#include <system_error>

#include "ascii_case.h"
#include "path_text.h"

namespace katalog {

namespace {

bool FoldedLess(std::string_view a, std::string_view b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return static_cast<unsigned char>(FoldAscii(x)) < static_cast<unsigned char>(FoldAscii(y));
    });
}

[[noreturn]] void ThrowFolderError(std::error_code error, const std::filesystem::path& folder) {
    throw std::system_error(error, "cannot read folder " + TextOfPath(folder));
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
    std::error_code error;
    std::filesystem::directory_iterator entry(folder, error);
    if (error) ThrowFolderError(error, folder);

    std::vector<std::string> names;
    for (; entry != std::filesystem::directory_iterator(); entry.increment(error)) {
        // The name's UTF-8 form: on Windows converted from UTF-16, elsewhere its bytes as they are.
        std::string name = TextOfPath(entry->path().filename());
        if (!IsObjectFileName(name)) continue;
        // Follow symbolic links: a link to a regular file is listed, a dangling one is not.
        std::error_code ignored;
        if (entry->is_regular_file(ignored)) names.push_back(std::move(name));
    }
    if (error) ThrowFolderError(error, folder);
    std::sort(names.begin(), names.end(), ListedBefore);
    return names;
}

}  // namespace katalog
