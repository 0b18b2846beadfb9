#include "options.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <utility>

#include "ascii_case.h"
#include "input.h"

namespace katalog {

namespace {

struct OptionRule {
    std::string_view name;
    bool takes_value;
};

struct Option {
    std::string_view name;
    std::string_view value;
};

// A subcommand's arguments split into options and operands, each in the order given. "--name=value" and
// "--name value" both work; "--" ends the options, and "-" alone is an operand (standard input).
struct OptionsAndOperands {
    std::vector<Option> options;
    std::vector<std::string> operands;
};

const OptionRule* FindRule(std::span<const OptionRule> rules, std::string_view name) {
    const auto found =
        std::find_if(rules.begin(), rules.end(), [&](const OptionRule& r) { return r.name == name; });
    return found == rules.end() ? nullptr : &*found;
}

OptionsAndOperands SplitArguments(std::span<const std::string_view> args, std::span<const OptionRule> rules,
                                  std::string_view subcommand) {
    OptionsAndOperands split;
    bool options_ended = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        if (options_ended || arg == "-" || !arg.starts_with('-')) {
            split.operands.emplace_back(arg);
            continue;
        }
        if (arg == "--") {
            options_ended = true;
            continue;
        }
        const size_t equals = arg.starts_with("--") ? arg.find('=') : std::string_view::npos;
        const std::string_view name = arg.substr(0, equals);
        const OptionRule* rule = FindRule(rules, name);
        if (rule == nullptr) {
            throw UsageError("unknown option " + std::string(name) + " for " + std::string(subcommand));
        }
        if (!rule->takes_value) {
            if (equals != std::string_view::npos) throw UsageError(std::string(name) + " takes no value");
            split.options.push_back({name, {}});
        } else if (equals != std::string_view::npos) {
            split.options.push_back({name, arg.substr(equals + 1)});
        } else if (i + 1 < args.size()) {
            split.options.push_back({name, args[++i]});
        } else {
            throw UsageError(std::string(name) + " needs a value");
        }
    }
    return split;
}

int IntegerIn(const Option& option, int low, int high) {
    int value = 0;
    const char* end = option.value.data() + option.value.size();
    const auto [stop, error] = std::from_chars(option.value.data(), end, value);
    if (option.value.empty() || error != std::errc() || stop != end || value < low || value > high) {
        throw UsageError(std::string(option.name) + " wants a whole number from " + std::to_string(low) +
                         " to " + std::to_string(high) + ", not \"" + std::string(option.value) + "\"");
    }
    return value;
}

// A real written with "." as the viewer's shift field would hold it: rounded to a single.
float ShiftValue(const Option& option) {
    float value = 0;
    const char* end = option.value.data() + option.value.size();
    const auto [stop, error] = std::from_chars(option.value.data(), end, value, std::chars_format::general);
    if (option.value.empty() || error != std::errc() || stop != end || !std::isfinite(value)) {
        throw UsageError(std::string(option.name) + " wants a real number written with \".\", not \"" +
                         std::string(option.value) + "\"");
    }
    return value;
}

// A device pixel ratio written with ".": 1 to MaxRenderScale.
double ScaleValue(const Option& option) {
    double value = 0;
    const char* end = option.value.data() + option.value.size();
    const auto [stop, error] = std::from_chars(option.value.data(), end, value, std::chars_format::fixed);
    const bool read = !option.value.empty() && error == std::errc() && stop == end;
    if (!read || !(value >= 1 && value <= kMaxRenderScale)) {
        throw UsageError(std::string(option.name) +
                         " wants a real number from 1 to 4 written with \".\", not \"" +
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
    if (option.name != "--color" && option.name != "--mono") return false;
    const Section wanted = option.name == "--color" ? Section::Colored : Section::Monochrome;
    if (variants != Section::Both && variants != wanted) {
        throw UsageError("--color and --mono exclude each other; name neither to " + std::string(subcommand) +
                         " both variants");
    }
    variants = wanted;
    return true;
}

// --warn NAME and --no-warn NAME turn one warning on or off ("all": every one), --no-warnings
// turns them all off; later options win.
bool TakeWarningOption(const Option& option, WarningSet& warnings) {
    if (option.name == "--no-warnings") {
        warnings.reset();
        return true;
    }
    if (option.name != "--warn" && option.name != "--no-warn") return false;
    const bool on = option.name == "--warn";
    if (option.value == "all") {
        on ? warnings.set() : warnings.reset();
        return true;
    }
    const std::optional<Warning> warning = FindWarning(option.value);
    if (!warning) {
        std::string names;
        for (const WarningRule& rule : WarningRules()) names += std::string(rule.name) + ", ";
        throw UsageError(std::string(option.name) + " wants one of " + names + "or all, not \"" +
                         std::string(option.value) + "\"");
    }
    warnings[static_cast<size_t>(*warning)] = on;
    return true;
}

CheckOptions ParseCheck(std::span<const std::string_view> args) {
    static constexpr OptionRule kRules[] = {{"--color", false},       {"--mono", false}, {"--strict", false},
                                            {"--no-warnings", false}, {"--warn", true},  {"--no-warn", true}};
    OptionsAndOperands split = SplitArguments(args, kRules, "check");
    CheckOptions check;
    for (const Option& option : split.options) {
        if (option.name == "--strict")
            check.strict = true;
        else if (!TakeWarningOption(option, check.warnings))
            TakeVariantOption(option, check.variants, "check");
    }
    if (split.operands.empty()) throw UsageError("check needs at least one PATH");
    check.paths = std::move(split.operands);
    return check;
}

DumpOptions ParseDump(std::span<const std::string_view> args) {
    static constexpr OptionRule kRules[] = {{"--color", false}, {"--text", false}};
    const OptionsAndOperands split = SplitArguments(args, kRules, "dump");
    DumpOptions dump{.file = OneOperand(split, "dump")};
    for (const Option& option : split.options) (option.name == "--text" ? dump.text : dump.color) = true;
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
    if (option.value == "png") return ImageFormat::Png;
    if (option.value == "svg") return ImageFormat::Svg;
    throw UsageError("--format wants png or svg, not \"" + std::string(option.value) + "\"");
}

// The view options of render and diff: what the viewer's slider, shift field and track drop-down
// would hold.
constexpr OptionRule kViewRules[] = {
    {"--zoom", true}, {"--shift", true}, {"--tracks", true}, {"--scale", true}};

bool TakeViewOption(const Option& option, ViewSettings& settings) {
    if (option.name == "--zoom")
        settings.zoom = IntegerIn(option, 0, kMaxZoomPosition);
    else if (option.name == "--shift")
        settings.shift = ShiftValue(option);
    else if (option.name == "--tracks")
        settings.tracks = IntegerIn(option, 0, kTrackLayoutCount - 1);
    else if (option.name == "--scale")
        settings.scale = ScaleValue(option);
    else
        return false;
    return true;
}

// The view options and a subcommand's own.
std::vector<OptionRule> WithViewRules(std::span<const OptionRule> own) {
    std::vector<OptionRule> rules(std::begin(kViewRules), std::end(kViewRules));
    rules.insert(rules.end(), own.begin(), own.end());
    return rules;
}

// One image (-o OUT FILE) or one image per object (--out-dir DIR PATH...), with the same view.
Command ParseRender(std::span<const std::string_view> args) {
    static constexpr OptionRule kRules[] = {
        {"--color", false}, {"-o", true}, {"--out-dir", true}, {"--format", true}};
    OptionsAndOperands split = SplitArguments(args, WithViewRules(kRules), "render");
    ViewSettings settings;
    std::string out;
    std::optional<std::string> out_dir;
    std::optional<ImageFormat> format;
    for (const Option& option : split.options) {
        if (TakeViewOption(option, settings)) continue;
        if (option.name == "--color")
            settings.color = true;
        else if (option.name == "--format")
            format = FormatValue(option);
        else if (option.name == "--out-dir")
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

SheetOptions ParseSheet(std::span<const std::string_view> args) {
    static constexpr OptionRule kRules[] = {
        {"--color", false}, {"--columns", true}, {"--cell", true}, {"--rows", true}, {"-o", true}};
    OptionsAndOperands split = SplitArguments(args, kRules, "sheet");
    SheetOptions sheet;
    // The cell size bounds the columns and rows (pages stay within MaxPageSide), so it is read first.
    for (const Option& option : split.options) {
        if (option.name == "--cell") sheet.cell = IntegerIn(option, kMinCellSize, kMaxCellSize);
    }
    sheet.rows = std::min(kDefaultRowsPerPage, MaxRowsPerPage(sheet.cell));
    for (const Option& option : split.options) {
        if (option.name == "--color")
            sheet.color = true;
        else if (option.name == "--columns")
            sheet.columns = IntegerIn(option, 1, MaxColumns(sheet.cell));
        else if (option.name == "--rows")
            sheet.rows = IntegerIn(option, 1, MaxRowsPerPage(sheet.cell));
        else if (option.name == "-o")
            sheet.out = std::string(option.value);
    }
    sheet.format = OutputFormat(sheet.out, "sheet");
    if (split.operands.size() != 1) throw UsageError("sheet draws exactly one FOLDER");
    sheet.folder = std::move(split.operands.front());
    return sheet;
}

DiffOptions ParseDiff(std::span<const std::string_view> args) {
    static constexpr OptionRule kRules[] = {{"--color", false}, {"--mono", false}, {"-o", true}};
    OptionsAndOperands split = SplitArguments(args, WithViewRules(kRules), "diff");
    DiffOptions diff;
    for (const Option& option : split.options) {
        if (TakeViewOption(option, diff.settings) || TakeVariantOption(option, diff.variants, "compare"))
            continue;
        diff.out = std::string(option.value);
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

}  // namespace

Command ParseCommandLine(std::span<const std::string_view> args) {
    if (std::find(args.begin(), args.end(), "--help") != args.end()) return HelpRequest{};
    if (args.empty()) throw UsageError("no subcommand given");
    const std::string_view subcommand = args.front();
    const std::span<const std::string_view> rest = args.subspan(1);
    if (subcommand == "--version") return VersionRequest{};
    if (subcommand == "check") return ParseCheck(rest);
    if (subcommand == "dump") return ParseDump(rest);
    if (subcommand == "render") return ParseRender(rest);
    if (subcommand == "sheet") return ParseSheet(rest);
    if (subcommand == "diff") return ParseDiff(rest);
    throw UsageError("unknown subcommand \"" + std::string(subcommand) + "\"");
}

}  // namespace katalog
