#include "tool_run.h"

#include <sys/wait.h>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace katalog::testing {

namespace {

// One argument for /bin/sh, taken literally whatever bytes it holds.
std::string ShellQuoted(const std::string& text) {
    std::string quoted = "'";
    for (const char c : text) {
        if (c == '\'')
            quoted += "'\\''";
        else
            quoted += c;
    }
    return quoted + "'";
}

void WriteBytes(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary);
    out << bytes;
    if (!out) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace

std::string ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

ToolRun RunTool(const std::filesystem::path& folder, const std::vector<std::string>& args,
                const std::string& input, const std::string& setup) {
    const std::filesystem::path in = folder / ".tool-stdin";
    const std::filesystem::path out = folder / ".tool-stdout";
    const std::filesystem::path err = folder / ".tool-stderr";
    WriteBytes(in, input);

    std::string command =
        "cd " + ShellQuoted(folder.string()) + " && " + setup + " " + ShellQuoted(KATALOG_TOOL);
    for (const std::string& arg : args) command += " " + ShellQuoted(arg);
    command += " <" + ShellQuoted(in.string()) + " >" + ShellQuoted(out.string()) + " 2>" +
               ShellQuoted(err.string());

    const int raw = std::system(command.c_str());
    ToolRun run;
    run.status = raw != -1 && WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    run.out = ReadBytes(out);
    run.err = ReadBytes(err);
    for (const auto& scratch : {in, out, err}) std::filesystem::remove(scratch);
    return run;
}

}  // namespace katalog::testing
