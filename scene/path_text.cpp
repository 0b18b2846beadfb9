#include "path_text.h"

namespace katalog {

namespace {

// Windows takes both separators, and "C:" names a drive's current folder, which takes no
// separator before a name.
#ifdef _WIN32
constexpr std::string_view kSeparators = "/\\";
constexpr std::string_view kNoSeparatorAfter = "/\\:";
#else
constexpr std::string_view kSeparators = "/";
constexpr std::string_view kNoSeparatorAfter = "/";
#endif

}  // namespace

std::filesystem::path PathOfText(std::string_view text) {
    // A char8_t string is taken as UTF-8 on every system; on POSIX its bytes stay as they are.
    return std::u8string(text.begin(), text.end());
}

std::string TextOfPath(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

std::string JoinedPath(std::string_view folder, std::string_view name) {
    std::string joined(folder);
    if (!joined.empty() && kNoSeparatorAfter.find(joined.back()) == std::string_view::npos) {
        const size_t last = joined.find_last_of(kSeparators);
        joined += last == std::string::npos ? '/' : joined[last];
    }
    return joined += name;
}

}  // namespace katalog
