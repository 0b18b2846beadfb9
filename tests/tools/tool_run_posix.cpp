#include <sys/resource.h>
#include <unistd.h>

#include <csignal>

#include <QProcess>

#include "tool_run.h"

namespace katalog::testing {

namespace {

// Runs in the child between fork and exec. Qt may start the child sharing the parent's memory, as
// vfork does, and the child never returns from here: marks AddressSanitizer put on this frame's
// stack would stay behind for the parent to trip over later, so the frame carries none.
[[gnu::no_sanitize_address]] [[noreturn]] void StartInChild(char* const* argv, const ProcessLimits& limits) {
    if (limits.file_size) {
        const rlimit size{*limits.file_size, *limits.file_size};
        ::setrlimit(RLIMIT_FSIZE, &size);
    }
    if (limits.ignore_file_size_signal) std::signal(SIGXFSZ, SIG_IGN);
    ::execvp(argv[0], argv);
    ::_exit(127);  // as a shell ends when it cannot run the command
}

}  // namespace

bool ProcessLimitsAvailable() { return true; }

ToolRun RunProgram(const std::string& program, const std::filesystem::path& folder,
                   const std::vector<std::string>& args, const std::string& input,
                   const ProcessLimits& limits) {
    // A QString cannot carry an argument that is not UTF-8 (a Windows-1250 file name), so the
    // child starts the program with the arguments' bytes itself, once its limits are set. Everything
    // it calls there is async-signal-safe; the vector is made here, before the fork.
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);

    QProcess tool;
    tool.setProgram(QString::fromStdString(program));
    tool.setWorkingDirectory(QString::fromStdString(folder.string()));
    tool.setChildProcessModifier([&argv, &limits] { StartInChild(argv.data(), limits); });
    return RunPrepared(tool, input);
}

}  // namespace katalog::testing
