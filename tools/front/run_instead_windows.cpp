#include <windows.h>

#include <cstdlib>
#include <iostream>
#include <string>

#include "path_text.h"
#include "run_instead.h"
#include "usage.h"

namespace katalog {

namespace {

// One argument as CommandLineToArgvW reads it back: quoted, a quote escaped with its backslashes
// doubled, and the backslashes before the closing quote doubled.
void AppendQuoted(std::wstring& line, const std::wstring& argument) {
    line += L'"';
    size_t backslashes = 0;
    for (const wchar_t c : argument) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        line.append(c == L'"' ? 2 * backslashes + 1 : backslashes, L'\\');
        backslashes = 0;
        line += c;
    }
    line.append(2 * backslashes, L'\\');
    line += L'"';
}

}  // namespace

std::error_code RunInstead(const std::filesystem::path& program, const std::vector<std::string>& argv) {
    // Windows cannot replace a process with another: the child gets this one's standard streams,
    // and this one waits for it and ends with its status.

    // The program's name is read up to the next quote, with no escapes in it.
    std::wstring line = argv.empty() ? std::wstring() : L'"' + PathOfText(argv.front()).wstring() + L'"';
    for (size_t i = 1; i < argv.size(); ++i) {
        line += L' ';
        AppendQuoted(line, PathOfText(argv[i]).wstring());
    }
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!::CreateProcessW(program.c_str(), line.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup,
                          &process)) {
        const DWORD error = ::GetLastError();
        if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND) {
            return std::make_error_code(std::errc::no_such_file_or_directory);
        }
        return {static_cast<int>(error), std::system_category()};
    }
    ::CloseHandle(process.hThread);
    // A status read before the program ended, or not read at all, would end this one early with a
    // made-up status while the program still writes: say so and fail instead.
    DWORD status = 0;
    if (::WaitForSingleObject(process.hProcess, INFINITE) != WAIT_OBJECT_0 ||
        !::GetExitCodeProcess(process.hProcess, &status) || status == STILL_ACTIVE) {
        const std::error_code error(static_cast<int>(::GetLastError()), std::system_category());
        std::cerr << "katalog-tool: lost track of " << TextOfPath(program) << ": " << error.message() << '\n';
        std::exit(ExitFailure);
    }
    ::CloseHandle(process.hProcess);
    std::exit(static_cast<int>(status));
}

}  // namespace katalog
