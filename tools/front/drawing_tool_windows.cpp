/*
 * Starts the drawing program as a child process, waits for it to end and returns its exit status.
 * The program's path is built from this executable's own folder. Since CreateProcessW takes a
 * single command line instead of an argument array, each argument is quoted so that the child
 * splits the line back into the same strings.
 */
#include <windows.h>

#include <cerrno>
#include <filesystem>
#include <iostream>
#include <string>
#include <system_error>

#include "scene/path_text.h"
#include "tools/front/drawing_tool.h"
#include "tools/front/usage.h"

namespace katalog {

namespace {

// Where this program lies, whatever name it was started by; empty when Windows will not say.
std::filesystem::path OwnLocation() {
    std::wstring name(MAX_PATH, L'\0');
    for (;;) {
        // A result equal to the buffer size means the path was cut off, so the buffer doubles
        // (260, 520, 1040) until the length is smaller than it.
        const DWORD length = ::GetModuleFileNameW(nullptr, name.data(), static_cast<DWORD>(name.size()));
        if (length == 0) return {};
        if (length < name.size()) return name.substr(0, length);
        name.resize(name.size() * 2);
    }
}

// One argument as CommandLineToArgvW reads it back: quoted, with a quote's backslashes doubled
// and escaped, and the backslashes before the closing quote doubled.
void AppendQuoted(std::wstring& line, const std::wstring& argument) {
    line += L'"';
    size_t backslashes = 0;
    for (const wchar_t c : argument) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        // Backslashes are held back until the next character is known, because they are special
        // only before a quote: a\b keeps its one, while a\"b gets 2 * 1 + 1 = 3 before the quote.
        line.append(c == L'"' ? 2 * backslashes + 1 : backslashes, L'\\');
        backslashes = 0;
        line += c;
    }
    // Without the doubling, an argument ending in a backslash would escape its own closing quote
    // and swallow the next one.
    line.append(2 * backslashes, L'\\');
    line += L'"';
}

}  // namespace

int RunDrawingTool(const std::vector<std::string>& arguments) {
    const std::filesystem::path self = OwnLocation();
    const std::filesystem::path tool =
        ((self.empty() ? self : self.parent_path()) / KATALOG_DRAWING_HALF).lexically_normal();
    std::wstring line;
    // The child takes the first string as its program name, which `arguments` leaves out.
    AppendQuoted(line, tool.wstring());
    for (const std::string& argument : arguments) {
        line += L' ';
        AppendQuoted(line, PathOfText(argument).wstring());
    }
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    // The line is passed through data() because CreateProcessW may write into that buffer. TRUE
    // lets the child inherit inheritable handles.
    if (!::CreateProcessW(tool.c_str(), line.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup,
                          &process)) {
        // Read at once, before another call can overwrite the thread's last error.
        const DWORD error = ::GetLastError();
        const std::error_code code = error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND
                                         ? std::error_code(ENOENT, std::generic_category())
                                         : std::error_code(static_cast<int>(error), std::system_category());
        std::cerr << "katalog-tool: cannot start " << TextOfPath(tool) << ": " << code.message() << '\n';
        return ExitFailure;
    }
    ::CloseHandle(process.hThread);
    ::WaitForSingleObject(process.hProcess, INFINITE);
    // Stays the result if the exit code cannot be fetched.
    DWORD status = ExitFailure;
    ::GetExitCodeProcess(process.hProcess, &status);
    ::CloseHandle(process.hProcess);
    return static_cast<int>(status);
}

}  // namespace katalog
