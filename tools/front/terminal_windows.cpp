#include <io.h>
#include <windows.h>

#include <cstdint>
#include <cstdio>

#include "terminal.h"

namespace katalog {

// _isatty is true for any character device, NUL among them, where nobody watches: only a console
// has a console mode.
bool StandardErrorIsTerminal() {
    const intptr_t handle = ::_get_osfhandle(::_fileno(stderr));
    DWORD mode = 0;
    return handle != -1 && ::GetConsoleMode(reinterpret_cast<HANDLE>(handle), &mode) != 0;
}

}  // namespace katalog
