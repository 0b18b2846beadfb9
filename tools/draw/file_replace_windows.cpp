#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <windows.h>

#include <algorithm>

#include "file_replace_calls.h"

namespace katalog::replace_calls {

namespace {

// One write takes at most what the runtime's unsigned int counts.
constexpr size_t kLargestWrite = size_t{1} << 30;

}  // namespace

// Binary: text mode would turn every LF into CR LF.
int CreateNew(const std::filesystem::path& name) {
    return ::_wopen(name.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY | _O_NOINHERIT,
                    _S_IREAD | _S_IWRITE);
}

long long WriteSome(int fd, std::string_view bytes) {
    return ::_write(fd, bytes.data(), static_cast<unsigned>(std::min(bytes.size(), kLargestWrite)));
}

int Close(int fd) { return ::_close(fd); }

// Unlike rename, MoveFileExW replaces a file that is already there.
std::error_code Rename(const std::filesystem::path& from, const std::filesystem::path& to) {
    if (!::MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING))
        return {static_cast<int>(::GetLastError()), std::system_category()};
    return {};
}

void Remove(const std::filesystem::path& name) { ::_wunlink(name.c_str()); }

}  // namespace katalog::replace_calls
