// katalog-tool: help, version, wrong arguments, check, dump and diff without a picture need no
// drawing, so they run here, in a program that links no Qt: a lint of a large catalogue then
// costs what reading it costs, not the start-up of Qt's libraries too. The command lines that draw
// (render, its export, sheet, diff -o) are handed unchanged to katalog-tool-draw.

#include <iostream>
#include <optional>
#include <string_view>
#include <vector>

#include "drawing_tool.h"
#include "front_commands.h"
#include "options.h"
#include "usage.h"

int main(int argc, char** argv) {
    using namespace katalog;
    std::ios::sync_with_stdio(false);
    const std::vector<std::string_view> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    Command command;
    try {
        command = ParseCommandLine(args);
    } catch (const UsageError& error) {
        return ReportUsageError(error.what(), std::cerr);
    }
    if (const std::optional<int> status = RunWithoutDrawing(command, std::cout, std::cerr)) return *status;
    return RunDrawingTool(argv);
}
