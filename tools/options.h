#pragma once
// The command line of `katalog-tool`: which subcommand, with which settings. Parsing only; the
// subcommands themselves live in check.h, dump.h and render.h.

#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "drawing/view.h"

namespace katalog {

// Which variants `check` reads a file for.
enum class Variants { Both, Monochrome, Color };

struct CheckOptions {
    Variants variants = Variants::Both;
    std::vector<std::string> paths;  // files and folders; "-" is standard input
};

struct DumpOptions {
    bool color = false;
    std::string file;
};

struct RenderOptions {
    bool color = false;
    int zoom = DefaultZoomPosition;  // the slider position, 0 to MaxZoomPosition
    float shift = 0.0f;
    int tracks = 0;                  // the track layout index, 0 to 7
    std::string out;                 // ends in ".png" or ".svg"
    std::string file;
};

struct HelpRequest {};
struct VersionRequest {};

using Command = std::variant<HelpRequest, VersionRequest, CheckOptions, DumpOptions, RenderOptions>;

// Wrong arguments: `what()` says which, for stderr before the usage.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// `args` are the arguments after the program name. "--help" anywhere asks for help.
Command ParseCommandLine(std::span<const std::string_view> args);

}  // namespace katalog
