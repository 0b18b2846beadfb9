#pragma once
// The command line of `katalog-tool`: which subcommand, with which settings. Parsing only; the
// subcommands themselves live in check.h, dump.h, render.h, export.h and sheet.h.

#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "read_fault.h"
#include "sheet_limits.h"
#include "view_geometry.h"
#include "warnings.h"

namespace katalog {

struct CheckOptions {
    Section variants = Section::Both;  // both, or the one --mono or --color names
    WarningSet warnings = DefaultWarnings();
    bool strict = false;             // a warning makes the exit status 1
    std::vector<std::string> paths;  // files and folders; "-" is standard input
};

struct DumpOptions {
    bool color = false;
    bool text = false;  // the file in one spelling, both variants, in place of the JSON
    std::string file;
};

enum class ImageFormat { Png, Svg };

// What the viewer's controls would hold: the "kolor" box, the slider, the shift field and the
// track drop-down.
struct ViewSettings {
    bool color = false;
    int zoom = kDefaultZoomPosition;  // the slider position, 0 to MaxZoomPosition
    float shift = 0.0f;
    int tracks = 0;    // the track layout index, 0 to TrackLayoutCount - 1
    double scale = 1;  // the screen's device pixel ratio, 1 to MaxRenderScale
};

inline constexpr double kMaxRenderScale = 4;

// render -o OUT FILE: one object, one image.
struct RenderOptions {
    ViewSettings settings;
    ImageFormat format = ImageFormat::Png;  // from the ending of `out`
    std::string out;
    std::string file;  // "-" is standard input
};

// render --out-dir DIR PATH...: one image per object, named after its file.
struct ExportOptions {
    ViewSettings settings;
    ImageFormat format = ImageFormat::Png;
    std::string out_dir;
    std::vector<std::string> paths;  // files and folders
};

// sheet -o OUT FOLDER: every object of the folder fitted into a grid cell, page after page.
struct SheetOptions {
    bool color = false;
    int columns = kDefaultSheetColumns;
    int cell = kDefaultCellSize;
    int rows = kDefaultRowsPerPage;         // rows per page; fewer for large cells (MaxRowsPerPage)
    ImageFormat format = ImageFormat::Png;  // from the ending of `out`
    std::string out;                        // the first page; the others are OUT-2, OUT-3, ...
    std::string folder;
};

// diff OLD NEW: two files or two folders compared by what was read; -o draws the changes.
struct DiffOptions {
    Section variants = Section::Both;       // as for check
    ViewSettings settings;                  // the picture's view; its colour follows --color
    ImageFormat format = ImageFormat::Png;  // from the ending of `out`
    std::string out;                        // empty: no picture
    std::string before;                     // OLD
    std::string after;                      // NEW
};

struct HelpRequest {};
struct VersionRequest {};

using Command = std::variant<HelpRequest, VersionRequest, CheckOptions, DumpOptions, RenderOptions,
                             ExportOptions, SheetOptions, DiffOptions>;

// Wrong arguments: `what()` says which, for stderr before the usage.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// `args` are the arguments after the program name. "--help" anywhere asks for help.
Command ParseCommandLine(std::span<const std::string_view> args);

}  // namespace katalog
