// katalog-tool: check, dump and diff without a picture only read, so they run here, in a program
// that links no Qt: a lint of a large catalogue then costs what reading it costs, not the start-up
// of Qt's libraries too. Every other command line (render, sheet, diff -o, help, version, and
// arguments that do not parse) is handed unchanged to katalog-tool-draw, which runs them all.

#include <iostream>
#include <string_view>
#include <variant>
#include <vector>

#include "tools/front/check.h"
#include "tools/front/diff.h"
#include "tools/front/drawing_tool.h"
#include "tools/front/dump.h"
#include "tools/front/in_order.h"
#include "tools/front/options.h"

int main(int argc, char** argv) {
    using namespace katalog;
    std::ios::sync_with_stdio(false);
    const std::vector<std::string_view> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    try {
        const Command command = ParseCommandLine(args);
        if (const auto* check = std::get_if<CheckOptions>(&command))
            return RunCheck(*check, std::cout, std::cerr, MachineCores());
        if (const auto* dump = std::get_if<DumpOptions>(&command))
            return RunDump(*dump, std::cout, std::cerr);
        if (const auto* diff = std::get_if<DiffOptions>(&command); diff && diff->out.empty()) {
            return RunDiff(*diff, std::cout, std::cerr, nullptr, MachineCores());
        }
    } catch (const UsageError&) {
        // The drawing tool reports wrong arguments, with the usage, as for any command.
    }
    return RunDrawingTool(argv);
}
