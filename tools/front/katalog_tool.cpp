// katalog-tool: help, version, wrong arguments, check, dump and diff without a picture need no
// drawing, so they run here, in a program that links no Qt: a lint of a large catalogue then
// costs what reading it costs, not the start-up of Qt's libraries too, and a build without the
// drawing half (no Qt) still runs them. The command lines that draw (render, its export, sheet,
// diff -o) are handed unchanged to katalog-tool-draw.

#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "command_line.h"
#include "drawing_tool.h"
#include "front_commands.h"
#include "options.h"
#include "terminal.h"

int main(int argc, char** argv) {
    using namespace katalog;
    std::ios::sync_with_stdio(false);
    PrepareStandardStreams();
    const std::vector<std::string> command_line = CommandLineArguments(argc, argv);
    const std::vector<std::string_view> args(command_line.begin() + (command_line.empty() ? 0 : 1),
                                             command_line.end());
    Command command;
    std::ostream* const terminal = StandardErrorIsTerminal() ? &std::cerr : nullptr;
    if (const std::optional<int> status = RunWithoutDrawing(args, command, std::cout, std::cerr, terminal))
        return *status;
    return RunDrawingTool(command_line);
}
