#include <windows.h>

#include <string>

#include "own_location.h"

namespace katalog {

std::filesystem::path OwnLocation(std::error_code& error) {
    // The name is cut short, without an error, when the buffer is too small: grow it until it fits.
    std::wstring name(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = ::GetModuleFileNameW(nullptr, name.data(), static_cast<DWORD>(name.size()));
        if (length == 0) {
            error.assign(static_cast<int>(::GetLastError()), std::system_category());
            return {};
        }
        if (length < name.size()) {
            error.clear();
            return name.substr(0, length);
        }
        name.resize(name.size() * 2);
    }
}

}  // namespace katalog
