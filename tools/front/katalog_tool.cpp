// katalog-tool: check, dump and diff without a picture only read, so they run here, in a program
// that links no Qt: a lint of a large catalogue then costs what reading it costs, not the start-up
// of Qt's libraries too. Help, the version and wrong arguments are answered here as well, so that
// a build without the drawing half (Windows) still says them. The commands that draw (render,
// sheet, diff -o) are handed unchanged to katalog-tool-draw.

#include <iostream>
#include <string_view>
#include <variant>
#include <vector>

#include "tools/front/check.h"
#include "tools/front/command_line.h"
#include "tools/front/diff.h"
#include "tools/front/drawing_tool.h"
#include "tools/front/dump.h"
#include "tools/front/in_order.h"
#include "tools/front/options.h"
#include "tools/front/usage.h"

int main(int argc, char** argv) {
    using namespace katalog;
    std::ios::sync_with_stdio(false);
    PrepareStandardStreams();
    const std::vector<std::string> arguments = CommandLineArguments(argc, argv);
    Command command;
    try {
        command = ParseCommandLine(std::vector<std::string_view>(arguments.begin(), arguments.end()));
    } catch (const UsageError& error) {
        return ReportUsageError(std::cerr, error.what());
    }
    if (std::holds_alternative<HelpRequest>(command)) return std::cout << UsageText(), int{ExitClean};
    if (std::holds_alternative<VersionRequest>(command)) return std::cout << VersionText(), int{ExitClean};
    if (const auto* check = std::get_if<CheckOptions>(&command))
        return RunCheck(*check, std::cout, std::cerr, MachineCores());
    if (const auto* dump = std::get_if<DumpOptions>(&command)) return RunDump(*dump, std::cout, std::cerr);
    if (const auto* diff = std::get_if<DiffOptions>(&command); diff && diff->out.empty()) {
        return RunDiff(*diff, std::cout, std::cerr, nullptr, MachineCores());
    }
    return RunDrawingTool(arguments);
}
