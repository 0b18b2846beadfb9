#include <QProcess>
#include <QStringList>

#include "path_text.h"
#include "tool_run.h"

namespace katalog::testing {

bool ProcessLimitsAvailable() { return false; }

ToolRun RunProgram(const std::string& program, const std::filesystem::path& folder,
                   const std::vector<std::string>& args, const std::string& input,
                   const ProcessLimits& limits) {
    if (limits.file_size || limits.ignore_file_size_signal)
        return {.err = "Windows sets no limit on the size of a process's files"};
    // Every argument is UTF-8 text on Windows (a name is letters, not bytes), so QString holds it
    // whole; Qt quotes it as the program's command-line reading takes it apart again.
    QStringList arguments;
    for (const std::string& arg : args) arguments << QString::fromStdString(arg);
    QProcess tool;
    tool.setProgram(QString::fromStdString(program));
    tool.setArguments(arguments);
    tool.setWorkingDirectory(QString::fromStdString(TextOfPath(folder)));
    // Wine now and then fails to create a process ("Process failed to start: Internal error"). A
    // start that failed ran nothing, so it is tried again.
    constexpr int kStarts = 3;
    for (int start = 1;; ++start) {
        ToolRun run = RunPrepared(tool, input);
        const bool not_started = run.status == -1 && tool.error() == QProcess::FailedToStart;
        if (!not_started || start == kStarts) return run;
    }
}

}  // namespace katalog::testing
