#pragma once
// Runs the built katalog-tool (or another program the tests drive, such as git) as a separate
// process, the way a catalogue maintainer does, and captures what it prints and how it ends.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

class QProcess;

namespace katalog::testing {

struct ToolRun {
    int status = -1;  // the exit status; -1 when the process did not start or did not exit normally
    std::string out;
    std::string err;
};

// What the tool's process meets besides its arguments: what a shell's ulimit and trap would set.
struct ProcessLimits {
    std::optional<uint64_t> file_size;     // the most bytes it may write into one file (RLIMIT_FSIZE)
    bool ignore_file_size_signal = false;  // SIGXFSZ ignored: a write past the limit fails instead
};

// Whether this system can set ProcessLimits: Windows has no limit on the size of a process's files.
bool ProcessLimitsAvailable();

// Runs `program` (a path, or a name looked up in PATH) with `args`, their bytes exactly, in
// `folder`, feeding `input` to its standard input, under `limits`.
ToolRun RunProgram(const std::string& program, const std::filesystem::path& folder,
                   const std::vector<std::string>& args, const std::string& input = {},
                   const ProcessLimits& limits = {});

// Runs katalog-tool with `args` (their bytes exactly, as a shell would pass them) in `folder`,
// feeding `input` to its standard input, under `limits`.
ToolRun RunTool(const std::filesystem::path& folder, const std::vector<std::string>& args,
                const std::string& input = {}, const ProcessLimits& limits = {});

// Starts `tool`, set up by RunProgram, feeds it `input`, and waits for how it ends: what every
// system's side shares.
ToolRun RunPrepared(QProcess& tool, const std::string& input);

}  // namespace katalog::testing
