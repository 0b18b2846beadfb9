#pragma once
// Runs the built katalog-tool as a separate process, the way a catalogue maintainer does, and
// captures what it prints and how it ends.

#include <filesystem>
#include <string>
#include <vector>

namespace katalog::testing {

struct ToolRun {
    int status = -1;  // the exit status; -1 when the process did not exit normally
    std::string out;
    std::string err;
};

// Runs katalog-tool with `args` in `folder`, feeding `input` to its standard input, after the shell
// commands `setup` (limits, signal dispositions). Scratch files for the streams go into `folder` too.
ToolRun RunTool(const std::filesystem::path& folder, const std::vector<std::string>& args,
                const std::string& input = {}, const std::string& setup = {});

// The whole file as bytes.
std::string ReadBytes(const std::filesystem::path& file);

}  // namespace katalog::testing
