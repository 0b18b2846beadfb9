// katalog-tool: check, dump and render object files from the command line. No QGuiApplication:
// reading needs none, and raster and SVG drawing work without one (it would only cost start-up).

#include <iostream>
#include <string_view>
#include <variant>
#include <vector>

#include "tools/check.h"
#include "tools/dump.h"
#include "tools/options.h"
#include "tools/render.h"
#include "tools/usage.h"

namespace {

template <typename... Handlers>
struct Overloaded : Handlers... {
    using Handlers::operator()...;
};

}  // namespace

int main(int argc, char** argv) {
    using namespace katalog;
    std::ios::sync_with_stdio(false);
    const std::vector<std::string_view> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    Command command;
    try {
        command = ParseCommandLine(args);
    } catch (const UsageError& error) {
        std::cerr << "katalog-tool: " << error.what() << '\n' << SynopsisText() << "Try katalog-tool --help\n";
        return ExitFailure;
    }
    return std::visit(Overloaded{
                          [](const HelpRequest&) { return std::cout << UsageText(), int{ExitClean}; },
                          [](const VersionRequest&) { return std::cout << VersionText(), int{ExitClean}; },
                          [](const CheckOptions& check) { return RunCheck(check, std::cout, std::cerr); },
                          [](const DumpOptions& dump) { return RunDump(dump, std::cout, std::cerr); },
                          [](const RenderOptions& render) { return RunRender(render, std::cerr); },
                      },
                      command);
}
