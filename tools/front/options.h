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

// find QUERY... FOLDER: the objects of FOLDER whose names or captions hold every word.
struct FindOptions {
    std::string query;  // the QUERY words joined by spaces
    std::string folder;
};

struct HelpRequest {};
struct VersionRequest {};

using Command = std::variant<HelpRequest, VersionRequest, CheckOptions, DumpOptions, RenderOptions,
                             ExportOptions, SheetOptions, DiffOptions, FindOptions>;

// Wrong arguments: `what()` says which, for stderr before the usage.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// `args` are the arguments after the program name. "--help" anywhere asks for help.
Command ParseCommandLine(std::span<const std::string_view> args);

// The options of the command line, one row each: parsing, the usage's option list, the errors and
// the shell's completion all read them from here, so adding an option is adding a row.
enum class OptionId {
    Color,
    Mono,
    Text,
    Strict,
    NoWarnings,
    Warn,
    NoWarn,
    Zoom,
    Shift,
    Tracks,
    Out,
    OutDir,
    Scale,
    Format,
    Columns,
    Cell,
    Rows,
    Help,
    Version
};

// What an option's value is, which is also what the shell offers for it.
enum class ValueKind {
    None,     // a switch
    Integer,  // a whole number from `low` to `high`
    Real,     // a real number written with "."
    Choice,   // one of `choices`, or when they are empty one of the whole numbers `low` to `high`
    Image,    // an image file to write
    Folder,
};

struct OptionRow {
    OptionId id;
    std::string_view name;
    std::string_view value;  // the value's name in the usage; empty for a switch
    ValueKind kind;
    std::string_view subcommands;  // those that take it, separated by spaces; empty: none, it stands alone
    double low = 0;                // the range of a number, and its default, for the usage and the errors
    double high = 0;
    double fallback = 0;
    std::string_view choices;  // separated by spaces
    // The usage's text; "{low}", "{high}", "{default}" and "{page}" stand for the numbers, and each
    // "\n" starts a line under the first.
    std::string_view help;
};

std::span<const OptionRow> OptionTable();
const OptionRow& RowOf(OptionId id);
// The subcommands, in the order the usage and the completion list them.
std::span<const std::string_view> Subcommands();
// Whether `row` belongs to `subcommand`.
bool TakesOption(const OptionRow& row, std::string_view subcommand);
// A number as the usage writes it: "4", "0.5".
std::string NumberText(double value);
// The option list of the usage, from the table.
std::string OptionsHelp();

}  // namespace katalog
