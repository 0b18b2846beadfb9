/*
 * Takes the arguments from the process's own command line, ignoring those of main, and sets up
 * console and streams for UTF-8 bytes.
 */
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <shellapi.h>  // after windows.h, which it needs

#include <cstdio>
#include <memory>

#include "command_line.h"
#include "path_text.h"

namespace katalog {

std::vector<std::string> CommandLineArguments(int, char**) {
    int count = 0;
    // The array is one block that LocalFree releases; on failure it is null and no arguments are
    // returned.
    const std::unique_ptr<LPWSTR, decltype(&::LocalFree)> wide(
        ::CommandLineToArgvW(::GetCommandLineW(), &count), &::LocalFree);
    std::vector<std::string> arguments;
    for (int i = 0; wide && i < count; ++i) arguments.push_back(TextOfPath(wide.get()[i]));
    return arguments;
}

void PrepareStandardStreams() {
    ::SetConsoleOutputCP(CP_UTF8);
    ::_setmode(::_fileno(stdout), _O_BINARY);
    ::_setmode(::_fileno(stderr), _O_BINARY);
}

}  // namespace katalog
