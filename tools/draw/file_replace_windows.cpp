#include "file_replace.h"

#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <windows.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <iterator>
#include <random>

#include "path_text.h"

namespace katalog {

namespace {

constexpr int kNameTries = 100;

// One write takes at most what the runtime's unsigned int counts.
constexpr size_t kLargestWrite = size_t{1} << 30;

std::error_code LastError() { return {errno, std::generic_category()}; }

// Opens a new file named ".NAME." beside `target` and six random letters, exclusively, in binary
// mode (text mode would turn every LF into CR LF); sets `name` to it.
int CreateHidden(const std::filesystem::path& target, std::filesystem::path& name) {
    static constexpr wchar_t kLetters[] = L"abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::random_device seed;
    std::minstd_rand random(seed());
    std::uniform_int_distribution<size_t> letter(0, std::size(kLetters) - 2);
    for (int tries = 0; tries < kNameTries; ++tries) {
        std::wstring hidden = L"." + target.filename().wstring() + L".";
        for (int k = 0; k < 6; ++k) hidden += kLetters[letter(random)];
        name = target.parent_path() / hidden;
        const int fd = ::_wopen(name.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY | _O_NOINHERIT,
                                _S_IREAD | _S_IWRITE);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;  // errno is still EEXIST
}

std::error_code WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const int written =
            ::_write(fd, bytes.data(), static_cast<unsigned>(std::min(bytes.size(), kLargestWrite)));
        if (written < 0) return LastError();
        bytes.remove_prefix(static_cast<size_t>(written));
    }
    return {};
}

}  // namespace

std::error_code ReplaceFileBytes(const std::string& path, std::string_view bytes) {
    const std::filesystem::path target = PathOfText(path);
    std::filesystem::path hidden;
    const int fd = CreateHidden(target, hidden);
    if (fd < 0) return LastError();
    std::error_code error = WriteAll(fd, bytes);
    if (::_close(fd) != 0 && !error) error = LastError();
    // Unlike rename, MoveFileExW replaces a file that is already there.
    if (!error && !::MoveFileExW(hidden.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING)) {
        error = std::error_code(static_cast<int>(::GetLastError()), std::system_category());
    }
    if (error) ::_wunlink(hidden.c_str());
    return error;
}

}  // namespace katalog
