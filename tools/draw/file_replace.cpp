/*
 * Creates a hidden file in the target's own folder, writes and closes it, then renames it over the
 * target. Most calls leave their reason in errno, which must be read before another call changes
 * it; the rename returns its own. The first error is the one returned, and the hidden file is then
 * removed.
 */
#include "file_replace.h"

#include <cerrno>
#include <iterator>
#include <random>

#include "file_replace_calls.h"
#include "path_text.h"

namespace katalog {

namespace {

namespace fs = std::filesystem;

constexpr int kNameTries = 100;

std::error_code LastError() { return {errno, std::generic_category()}; }

// Opens a new file named ".NAME." beside `target` and six random letters, exclusively; sets `name`
// to it.
int CreateHidden(const fs::path& target, fs::path& name) {
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::random_device seed;
    std::minstd_rand random(seed());
    // The array's size of 63 counts the closing NUL, so the last usable index is 61.
    std::uniform_int_distribution<size_t> letter(0, std::size(kLetters) - 2);
    for (int tries = 0; tries < kNameTries; ++tries) {
        std::string letters;
        for (int k = 0; k < 6; ++k) letters += kLetters[letter(random)];
        fs::path hidden(".");
        hidden += target.filename();
        hidden += "." + letters;
        name = target.parent_path() / hidden;
        const int fd = replace_calls::CreateNew(name);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;  // errno is still EEXIST
}

std::error_code WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const long long written = replace_calls::WriteSome(fd, bytes);
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) return LastError();
        // One call may take only a part: of 10 bytes with 4 written, 6 are left for the next
        // round.
        bytes.remove_prefix(static_cast<size_t>(written));
    }
    return {};
}

}  // namespace

std::error_code ReplaceFileBytes(const std::string& path, std::string_view bytes) {
    const fs::path target = PathOfText(path);
    fs::path hidden;
    const int fd = CreateHidden(target, hidden);
    if (fd < 0) return LastError();
    std::error_code error = WriteAll(fd, bytes);
    // Closed even after a failed write, whose error is kept; closing can itself report a late
    // write error.
    if (replace_calls::Close(fd) != 0 && !error) error = LastError();
    if (!error) error = replace_calls::Rename(hidden, target);
    if (error) replace_calls::Remove(hidden);
    return error;
}

}  // namespace katalog
