/*
 * Turns the words of a command line into one typed command, or throws UsageError with the text to
 * show. ParseCommandLine picks a parser by the first word; the parser has SplitArguments sort the
 * rest into options and operands against the option table, then converts the values and checks the
 * combination. The table decides which options a subcommand accepts, and a parser's last `else`
 * relies on that: an option added to a row's subcommands needs a branch in that parser too. The
 * help text is filled from the same rows, so the limits and defaults it prints follow the table.
 */
#include "options.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <utility>

#include "ascii_case.h"
#include "fields.h"
#include "input.h"
#include "track_layout_names.h"

namespace katalog {

namespace {

constexpr std::string_view kEverySubcommand = "check dump render sheet diff";

// clang-format off
constexpr OptionRow kOptionTable[] = {
    {OptionId::Color, "--color", "", ValueKind::None, kEverySubcommand, 0, 0, 0, "",
     "read the colour variant (dump, render, sheet; check, diff: only the\ncolour variant)"},
    {OptionId::Mono, "--mono", "", ValueKind::None, "check diff", 0, 0, 0, "",
     "check, diff: only the monochrome variant"},
    {OptionId::Text, "--text", "", ValueKind::None, "dump", 0, 0, 0, "",
     "dump: the file in one spelling instead of JSON"},
    {OptionId::Strict, "--strict", "", ValueKind::None, "check", 0, 0, 0, "",
     "check: a warning makes the exit status 1"},
    {OptionId::NoWarnings, "--no-warnings", "", ValueKind::None, "check", 0, 0, 0, "",
     "check: no warnings"},
    // The choices are the names of the warnings' table (WarningRules), and "all".
    {OptionId::Warn, "--warn", "NAME", ValueKind::Choice, "check", 0, 0, 0,
     "all misspelt-keyword whitespace extra-fields layer-range negative-radius negative-width out-of-view",
     "check: turn warning NAME on (\"all\": every one); later options win"},
    {OptionId::NoWarn, "--no-warn", "NAME", ValueKind::Choice, "check", 0, 0, 0,
     "all misspelt-keyword whitespace extra-fields layer-range negative-radius negative-width out-of-view",
     "check: turn warning NAME off"},
    {OptionId::Zoom, "--zoom", "P", ValueKind::Integer, "render diff", 0, kMaxZoomPosition, kDefaultZoomPosition, "",
     "the zoom slider position, {low} to {high} (default {default})"},
    {OptionId::Shift, "--shift", "S", ValueKind::Real, "render diff", 0, 0, 0, "",
     "the sideways shift in world units, a real number written with \".\"\nor \",\" (default {default})"},
    {OptionId::Tracks, "--tracks", "N", ValueKind::Choice, "render diff", 0, kTrackLayoutCount - 1, 0, "",
     "the track guides, by the viewer's drop-down: its position from {low} or\n"
     "its text; 0 or \"--\" none, 1 or \"międzytorze\" two tracks either side\n"
     "of the object, 2 \"1 tor\", 3 \"2 tory\", 4 \"3 tory\", 5 \"4 tory\",\n"
     "6 \"5 torów\", 7 \"6 torów\" (default {default}); --tracks 3 is \"2 tory\""},
    {OptionId::Out, "-o", "OUT", ValueKind::Image, "render sheet diff", 0, 0, 0, "",
     "the image to write: OUT.png or OUT.svg (sheet: its first page)"},
    {OptionId::OutDir, "--out-dir", "DIR", ValueKind::Folder, "render", 0, 0, 0, "",
     "render: the folder for one image per object"},
    {OptionId::Scale, "--scale", "K", ValueKind::Real, "render diff", 1, kMaxRenderScale, 1, "",
     "render: the device pixel ratio of the screen to draw for, a real\n"
     "number from {low} to {high} written with \".\" (default {default}): the surface is\n"
     "drawn as the viewer draws it on such a screen, Round(300 K) x 2\n"
     "pixels wide (K = 2: 1200 x 1200), never stretched"},
    {OptionId::Format, "--format", "F", ValueKind::Choice, "render", 0, 0, 0, "png svg",
     "render --out-dir: png (default) or svg"},
    // The most columns and rows depend on the cell size (MaxColumns, MaxRowsPerPage).
    {OptionId::Columns, "--columns", "N", ValueKind::Integer, "sheet", 1, 0, kDefaultSheetColumns, "",
     "sheet: cells in a row (default {default}, or as many as there are objects)"},
    {OptionId::Cell, "--cell", "PX", ValueKind::Integer, "sheet", kMinCellSize, kMaxCellSize, kDefaultCellSize, "",
     "sheet: the width of a cell in pixels, {low} to {high} (default {default}); the\n"
     "object is fitted into a square 20 pixels smaller, the labels go below"},
    {OptionId::Rows, "--rows", "R", ValueKind::Integer, "sheet", 1, 0, kDefaultRowsPerPage, "",
     "sheet: rows on a page (default {default}, or as many as fit); pages stay\n"
     "within {page} pixels each way, which bounds N and R for a given PX"},
    {OptionId::Help, "--help", "", ValueKind::None, "", 0, 0, 0, "", "this text"},
    {OptionId::Version, "--version", "", ValueKind::None, "", 0, 0, 0, "", "the version"},
};
// clang-format on

struct Option {
    const OptionRow* row;
    // A view of the caller's argument, not a copy: the parsers make a std::string of the text they
    // keep, so the arguments need to live only until parsing ends.
    std::string_view value;

    OptionId Id() const { return row->id; }
    std::string Name() const { return std::string(row->name); }
};

// A subcommand's arguments split into options and operands, each in the order given. "--name=value" and
// "--name value" both work; "--" ends the options, and "-" alone is an operand (standard input).
struct OptionsAndOperands {
    std::vector<Option> options;
    std::vector<std::string> operands;
};

const OptionRow* FindRow(std::string_view name, std::string_view subcommand) {
    const auto found =
        std::find_if(std::begin(kOptionTable), std::end(kOptionTable),
                     [&](const OptionRow& r) { return r.name == name && TakesOption(r, subcommand); });
    // Null both for a name that no row has and for an option of another subcommand: "dump --zoom
    // 3" ends as an unknown option for dump. --help and --version list no subcommand, so they are
    // not found here either.
    return found == std::end(kOptionTable) ? nullptr : &*found;
}

OptionsAndOperands SplitArguments(std::span<const std::string_view> args, std::string_view subcommand) {
    OptionsAndOperands split;
    bool options_ended = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        // "-" has to be let through before the option branch, since it starts with a dash too.
        // After "--" everything is an operand, so a file called "-x" can be named.
        if (options_ended || arg == "-" || !arg.starts_with('-')) {
            split.operands.emplace_back(arg);
            continue;
        }
        if (arg == "--") {
            options_ended = true;
            continue;
        }
        // Only a double-dash option can carry its value after "=": "--zoom=3" gives the name
        // "--zoom", while "-o=a.png" is looked up whole and is unknown. With no "=", `equals` is
        // npos and substr takes the whole word.
        const size_t equals = arg.starts_with("--") ? arg.find('=') : std::string_view::npos;
        const std::string_view name = arg.substr(0, equals);
        const OptionRow* row = FindRow(name, subcommand);
        if (row == nullptr) {
            throw UsageError("unknown option " + std::string(name) + " for " + std::string(subcommand));
        }
        if (row->kind == ValueKind::None) {
            if (equals != std::string_view::npos) throw UsageError(std::string(name) + " takes no value");
            split.options.push_back({row, {}});
        } else if (equals != std::string_view::npos) {
            split.options.push_back({row, arg.substr(equals + 1)});
        } else if (i + 1 < args.size()) {
            // The next word is the value whatever it looks like, so "--shift -5" and "--tracks --"
            // pass "-5" and "--" on. The increment keeps the loop from reading that word again as
            // an argument of its own.
            split.options.push_back({row, args[++i]});
        } else {
            throw UsageError(std::string(name) + " needs a value");
        }
    }
    return split;
}

// A whole number within the row's range, or up to `high` where the range depends on other options.
int IntegerIn(const Option& option, int high) {
    const int low = static_cast<int>(option.row->low);
    int value = 0;
    const char* end = option.value.data() + option.value.size();
    const auto [stop, error] = std::from_chars(option.value.data(), end, value);
    // `stop != end` refuses trailing text ("12x"); `error` covers words that do not start with a
    // number and values too big for int. from_chars skips no leading space and takes no "+", so
    // those are refused too.
    if (option.value.empty() || error != std::errc() || stop != end || value < low || value > high) {
        throw UsageError(option.Name() + " wants a whole number from " + std::to_string(low) + " to " +
                         std::to_string(high) + ", not \"" + std::string(option.value) + "\"");
    }
    return value;
}

// For rows whose upper limit stands in the table. --columns and --rows have 1 and 0 there, so this
// form would refuse every number; they need the one above with a computed limit.
int IntegerIn(const Option& option) { return IntegerIn(option, static_cast<int>(option.row->high)); }

// A real as the viewer's shift field reads it: the object files' grammar, with "." or "," as its
// separator, rounded to a single.
float ShiftValue(const Option& option) {
    float value = 0;
    if (ReadReal(option.value, value) != FieldError::None) {
        throw UsageError(option.Name() + " wants a real number written with \".\" or \",\", not \"" +
                         std::string(option.value) + "\"");
    }
    return value;
}

// A layout by its number or by its drop-down text, written exactly ("2 tory" is 3).
int TrackLayoutValue(const Option& option) {
    // The texts go first and must match whole: "3" is the layout at position 3 ("2 tory"), while
    // "3 tory" is position 4.
    for (int layout = 0; layout < kTrackLayoutCount; ++layout) {
        if (option.value == kTrackLayoutNames[layout]) return layout;
    }
    try {
        return IntegerIn(option);
    } catch (const UsageError&) {
        throw UsageError(
            option.Name() + " wants a number from 0 to " + std::to_string(kTrackLayoutCount - 1) +
            " or the viewer's text for the layout (\"2 tory\"), not \"" + std::string(option.value) + "\"");
    }
}

// A device pixel ratio written with ".", within the row's range.
double ScaleValue(const Option& option) {
    double value = 0;
    const char* end = option.value.data() + option.value.size();
    // The fixed format stops at an exponent, so "1e1" leaves `stop` short of `end` and is refused;
    // a decimal comma is refused in the same way.
    const auto [stop, error] = std::from_chars(option.value.data(), end, value, std::chars_format::fixed);
    const bool read = !option.value.empty() && error == std::errc() && stop == end;
    // from_chars also reads "nan" and "inf". The range is tested as a negated "within" because
    // comparisons of NaN with a limit are false: NaN fails here but would slip past `value < low
    // || value > high`.
    if (!read || !(value >= option.row->low && value <= option.row->high)) {
        throw UsageError(option.Name() + " wants a real number from " + NumberText(option.row->low) + " to " +
                         NumberText(option.row->high) + " written with \".\", not \"" +
                         std::string(option.value) + "\"");
    }
    return value;
}

std::string OneOperand(const OptionsAndOperands& split, std::string_view subcommand) {
    if (split.operands.size() != 1) {
        throw UsageError(std::string(subcommand) + " reads exactly one FILE (\"-\" for standard input)");
    }
    return split.operands.front();
}

// --color or --mono narrows `variants` to one; naming both is an error.
bool TakeVariantOption(const Option& option, Section& variants, std::string_view subcommand) {
    if (option.Id() != OptionId::Color && option.Id() != OptionId::Mono) return false;
    const Section wanted = option.Id() == OptionId::Color ? Section::Colored : Section::Monochrome;
    // `variants` still at Both means that no variant was named yet. Naming the same one twice
    // passes; --color followed by --mono stops here.
    if (variants != Section::Both && variants != wanted) {
        throw UsageError(std::string(RowOf(OptionId::Color).name) + " and " +
                         std::string(RowOf(OptionId::Mono).name) + " exclude each other; name neither to " +
                         std::string(subcommand) + " both variants");
    }
    variants = wanted;
    return true;
}

// --warn NAME and --no-warn NAME turn one warning on or off ("all": every one), --no-warnings
// turns them all off; later options win.
bool TakeWarningOption(const Option& option, WarningSet& warnings) {
    // The set is changed at once for each option, so order counts: "--no-warnings --warn
    // whitespace" leaves only whitespace on, the reverse order leaves nothing on.
    if (option.Id() == OptionId::NoWarnings) {
        warnings.reset();
        return true;
    }
    if (option.Id() != OptionId::Warn && option.Id() != OptionId::NoWarn) return false;
    const bool on = option.Id() == OptionId::Warn;
    if (option.value == "all") {
        on ? warnings.set() : warnings.reset();
        return true;
    }
    const std::optional<Warning> warning = FindWarning(option.value);
    if (!warning) {
        std::string names;
        // The message takes the names from the rules themselves, so it follows a new warning
        // without an edit here; the choices in the option table are a text of their own and need
        // one.
        for (const WarningRule& rule : WarningRules()) names += std::string(rule.name) + ", ";
        throw UsageError(option.Name() + " wants one of " + names + "or all, not \"" +
                         std::string(option.value) + "\"");
    }
    warnings[static_cast<size_t>(*warning)] = on;
    return true;
}

Command ParseCheck(std::span<const std::string_view> args) {
    OptionsAndOperands split = SplitArguments(args, "check");
    CheckOptions check;
    for (const Option& option : split.options) {
        // Once --strict and the warning options are taken, the table leaves only --color and
        // --mono for check, so the result of the last call can be ignored.
        if (option.Id() == OptionId::Strict)
            check.strict = true;
        else if (!TakeWarningOption(option, check.warnings))
            TakeVariantOption(option, check.variants, "check");
    }
    if (split.operands.empty()) throw UsageError("check needs at least one PATH");
    check.paths = std::move(split.operands);
    return check;
}

Command ParseDump(std::span<const std::string_view> args) {
    const OptionsAndOperands split = SplitArguments(args, "dump");
    DumpOptions dump{.file = OneOperand(split, "dump")};
    // dump accepts two options, --text and --color, so whatever is not --text counts as --color; a
    // third one in the table would set `color` as well.
    for (const Option& option : split.options)
        (option.Id() == OptionId::Text ? dump.text : dump.color) = true;
    if (dump.text && dump.color)
        throw UsageError("dump --text writes both variants; --color goes with the JSON");
    return dump;
}

// The ending of an image name given with -o.
ImageFormat OutputFormat(const std::string& out, std::string_view subcommand) {
    if (out.empty()) throw UsageError(std::string(subcommand) + " needs -o OUT.png or -o OUT.svg");
    if (EndsWithIgnoringCase(out, ".png")) return ImageFormat::Png;
    if (EndsWithIgnoringCase(out, ".svg")) return ImageFormat::Svg;
    throw UsageError(std::string(subcommand) + " writes .png or .svg, not \"" + out + "\"");
}

ImageFormat FormatValue(const Option& option) {
    // Compared exactly, unlike the ending of a file name: "--format PNG" is refused while "-o
    // a.PNG" is accepted.
    if (option.value == "png") return ImageFormat::Png;
    if (option.value == "svg") return ImageFormat::Svg;
    throw UsageError(option.Name() + " wants png or svg, not \"" + std::string(option.value) + "\"");
}

// The view options of render and diff: what the viewer's slider, shift field and track drop-down
// would hold.
bool TakeViewOption(const Option& option, ViewSettings& settings) {
    // A repeated option overwrites the earlier value, so the last one wins. False leaves the
    // option to the caller's own branches.
    switch (option.Id()) {
        case OptionId::Zoom:
            settings.zoom = IntegerIn(option);
            return true;
        case OptionId::Shift:
            settings.shift = ShiftValue(option);
            return true;
        case OptionId::Tracks:
            settings.tracks = TrackLayoutValue(option);
            return true;
        case OptionId::Scale:
            settings.scale = ScaleValue(option);
            return true;
        default:
            return false;
    }
}

// One image (-o OUT FILE) or one image per object (--out-dir DIR PATH...), with the same view.
Command ParseRender(std::span<const std::string_view> args) {
    OptionsAndOperands split = SplitArguments(args, "render");
    ViewSettings settings;
    std::string out;
    // Optional, so that an absent --out-dir (one image) can be told from an empty folder name,
    // which is an error.
    std::optional<std::string> out_dir;
    // Stays empty until --format is seen, because --format without --out-dir must be refused; png
    // is filled in only at the end.
    std::optional<ImageFormat> format;
    for (const Option& option : split.options) {
        if (TakeViewOption(option, settings)) continue;
        if (option.Id() == OptionId::Color)
            settings.color = true;
        else if (option.Id() == OptionId::Format)
            format = FormatValue(option);
        else if (option.Id() == OptionId::OutDir)
            out_dir = std::string(option.value);
        else
            out = std::string(option.value);
    }
    if (!out_dir) {
        if (format)
            throw UsageError("--format goes with --out-dir; with -o the ending of OUT says the format");
        const ImageFormat out_format = OutputFormat(out, "render");
        return RenderOptions{settings, out_format, std::move(out), OneOperand(split, "render")};
    }
    if (!out.empty()) throw UsageError("render writes either -o OUT or --out-dir DIR, not both");
    if (out_dir->empty()) throw UsageError("--out-dir needs a folder");
    if (split.operands.empty()) throw UsageError("render --out-dir needs at least one FILE or FOLDER");
    if (std::find(split.operands.begin(), split.operands.end(), kStandardInputName) != split.operands.end()) {
        throw UsageError("render --out-dir names each image after its file; standard input has no name");
    }
    return ExportOptions{settings, format.value_or(ImageFormat::Png), std::move(*out_dir),
                         std::move(split.operands)};
}

Command ParseSheet(std::span<const std::string_view> args) {
    OptionsAndOperands split = SplitArguments(args, "sheet");
    SheetOptions sheet;
    // The cell size bounds the columns and rows (pages stay within MaxPageSide), so it is read first.
    for (const Option& option : split.options) {
        if (option.Id() == OptionId::Cell) sheet.cell = IntegerIn(option);
    }
    // The default gives way to a large cell, whereas a --rows above the same limit is an error
    // below. It is set before the second pass so that --rows can replace it.
    sheet.rows = std::min(kDefaultRowsPerPage, MaxRowsPerPage(sheet.cell));
    for (const Option& option : split.options) {
        if (option.Id() == OptionId::Color)
            sheet.color = true;
        else if (option.Id() == OptionId::Columns)
            sheet.columns = IntegerIn(option, MaxColumns(sheet.cell));
        else if (option.Id() == OptionId::Rows)
            sheet.rows = IntegerIn(option, MaxRowsPerPage(sheet.cell));
        else if (option.Id() == OptionId::Out)
            sheet.out = std::string(option.value);
    }
    sheet.format = OutputFormat(sheet.out, "sheet");
    if (split.operands.size() != 1) throw UsageError("sheet draws exactly one FOLDER");
    sheet.folder = std::move(split.operands.front());
    return sheet;
}

Command ParseDiff(std::span<const std::string_view> args) {
    OptionsAndOperands split = SplitArguments(args, "diff");
    DiffOptions diff;
    for (const Option& option : split.options) {
        // "compare" is the verb for the message about naming both variants, not the subcommand's
        // name: "name neither to compare both variants".
        if (TakeViewOption(option, diff.settings) || TakeVariantOption(option, diff.variants, "compare"))
            continue;
        diff.out = std::string(option.value);
        // OutputFormat refuses an empty name, so `out` stays empty only when -o is absent, which
        // RunWithoutDrawing takes as a diff without a picture. Calling it after the loop, as sheet
        // does, would make -o compulsory.
        diff.format = OutputFormat(diff.out, "diff");
    }
    diff.settings.color = diff.variants == Section::Colored;
    if (split.operands.size() != 2)
        throw UsageError("diff compares exactly two files or two folders: OLD NEW");
    if (split.operands[0] == kStandardInputName && split.operands[1] == kStandardInputName) {
        throw UsageError("diff reads standard input for OLD or for NEW, not for both");
    }
    diff.before = std::move(split.operands[0]);
    diff.after = std::move(split.operands[1]);
    return diff;
}

Command ParseFind(std::span<const std::string_view> args) {
    OptionsAndOperands split = SplitArguments(args, "find");
    if (split.operands.size() < 2) throw UsageError("find needs at least one QUERY word and a FOLDER");
    FindOptions find;
    // The folder comes last and has to leave the list before the words are joined: "find red
    // engine objs" searches the folder objs for "red engine".
    find.folder = std::move(split.operands.back());
    split.operands.pop_back();
    for (const std::string& word : split.operands) find.query += (find.query.empty() ? "" : " ") + word;
    return find;
}

struct SubcommandRow {
    std::string_view name;
    Command (*parse)(std::span<const std::string_view>);
};

// A new subcommand needs a row here, which also makes Subcommands() list it, and its name in the
// subcommands of the option rows it takes.
constexpr SubcommandRow kSubcommandTable[] = {{"check", ParseCheck},   {"dump", ParseDump},
                                              {"render", ParseRender}, {"sheet", ParseSheet},
                                              {"diff", ParseDiff},     {"find", ParseFind}};

// Replaces each `hole` in `text` with `number`.
void FillHole(std::string& text, std::string_view hole, double number) {
    // The search goes on at the place just filled, so further holes in the same text are found. It
    // ends because the text of a number contains no hole.
    for (size_t at = text.find(hole); at != std::string::npos; at = text.find(hole, at)) {
        text.replace(at, hole.size(), NumberText(number));
    }
}

}  // namespace

std::span<const OptionRow> OptionTable() { return kOptionTable; }

const OptionRow& RowOf(OptionId id) {
    // Dereferenced without a test for the end, so an id passed here must have a row in the table.
    return *std::find_if(std::begin(kOptionTable), std::end(kOptionTable),
                         [&](const OptionRow& r) { return r.id == id; });
}

std::span<const std::string_view> Subcommands() {
    // Built on the first call and kept until the program ends, so the returned span stays valid;
    // the names themselves are literals.
    static const std::vector<std::string_view> kNames = [] {
        std::vector<std::string_view> list;
        for (const SubcommandRow& row : kSubcommandTable) list.push_back(row.name);
        return list;
    }();
    return kNames;
}

bool TakesOption(const OptionRow& row, std::string_view subcommand) {
    // Cuts one word off the front per round. With "render diff" and the subcommand "diff",
    // "render" fails, `rest` becomes "diff" and matches. An empty list matches nothing.
    std::string_view rest = row.subcommands;
    while (!rest.empty()) {
        const size_t space = rest.find(' ');
        if (rest.substr(0, space) == subcommand) return true;
        rest = space == std::string_view::npos ? std::string_view() : rest.substr(space + 1);
    }
    return false;
}

std::string NumberText(double value) {
    char text[32];
    // Without a format, to_chars gives the shortest text that reads back to the same double: 4.0
    // becomes "4" and 0.5 stays "0.5". It writes no terminating zero, hence the end pointer.
    const auto [end, error] = std::to_chars(std::begin(text), std::end(text), value);
    return error == std::errc() ? std::string(text, end) : std::string();
}

std::string OptionsHelp() {
    constexpr size_t kNameWidth = 11;  // the widest name and value that keeps the texts in one column
    // Two spaces, the name column of 11 and two more make 15, the column where the text starts
    // after a head that fits.
    const std::string indent(2 + kNameWidth + 2, ' ');
    std::string help;
    for (const OptionRow& row : kOptionTable) {
        std::string head(row.name);
        if (!row.value.empty()) head += " " + std::string(row.value);
        // max keeps resize from cutting a longer head: "--out-dir DIR" has 13 characters, so its
        // text starts two columns further right.
        head.resize(std::max(head.size(), kNameWidth), ' ');
        std::string text(row.help);
        FillHole(text, "{low}", row.low);
        FillHole(text, "{high}", row.high);
        FillHole(text, "{default}", row.fallback);
        FillHole(text, "{page}", kMaxPageSide);
        // Searching from `at + 1` steps past the line break just handled; without it the loop
        // would find the same one for ever.
        for (size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 1)) {
            text.insert(at + 1, indent);
        }
        help += "  " + head + "  " + text + "\n";
    }
    return help;
}

Command ParseCommandLine(std::span<const std::string_view> args) {
    // Looked for among all the words before anything else is parsed, so "check --help" gives the
    // help even when the rest is wrong, and so does "-o --help". --version counts only as the
    // first word.
    if (std::find(args.begin(), args.end(), RowOf(OptionId::Help).name) != args.end()) return HelpRequest{};
    if (args.empty()) throw UsageError("no subcommand given");
    const std::string_view subcommand = args.front();
    if (subcommand == RowOf(OptionId::Version).name) return VersionRequest{};
    for (const SubcommandRow& row : kSubcommandTable) {
        if (row.name == subcommand) return row.parse(args.subspan(1));
    }
    throw UsageError("unknown subcommand \"" + std::string(subcommand) + "\"");
}

}  // namespace katalog
