/*
 * Starts an already set-up process, feeds it the whole input and waits without a time limit, then
 * collects its exit code and both outputs.
 */
#include "tool_run.h"

#include <QProcess>

namespace katalog::testing {

ToolRun RunPrepared(QProcess& tool, const std::string& input) {
    ToolRun run;
    tool.start();
    if (!tool.waitForStarted(-1)) {
        run.err = tool.errorString().toStdString();
        return run;
    }
    tool.write(input.data(), static_cast<qint64>(input.size()));
    // The channel closes once the pending input is written; left open, a program reading to end of
    // input would hang the wait below.
    tool.closeWriteChannel();
    tool.waitForFinished(-1);
    // After a crash exitCode() is not valid, so status stays -1.
    if (tool.exitStatus() == QProcess::NormalExit) run.status = tool.exitCode();
    run.out = tool.readAllStandardOutput().toStdString();
    run.err = tool.readAllStandardError().toStdString();
    return run;
}

ToolRun RunTool(const std::filesystem::path& folder, const std::vector<std::string>& args,
                const std::string& input, const ProcessLimits& limits) {
    return RunProgram(KATALOG_TOOL, folder, args, input, limits);
}

}  // namespace katalog::testing
