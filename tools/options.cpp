/*
 * Turns the arguments after the program name into one Command, or throws UsageError with the text
 * to print. ParseCommandLine picks the subcommand and passes the remaining arguments to its
 * parser. That parser lists the options it accepts in a small table, has Sort split the arguments
 * into options and operands, then converts the values and checks them against each other. Files
 * are not opened here, so an operand is only counted, not tested.
 */
#include "tools/options.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>

namespace katalog {

namespace {

struct OptionSpec {
    std::string_view name;
    bool takesValue;
};

// Both views point into the caller's arguments and own nothing. The value stays empty for an
// option that takes none.
struct Option {
    std::string_view name;
    std::string_view value;
};

// A subcommand's arguments sorted into options and operands. "--name=value" and "--name value"
// both work; "--" ends the options, and "-" alone is an operand (standard input).
struct SortedArguments {
    std::vector<Option> options;
    std::vector<std::string> operands;
};

const OptionSpec* FindSpec(std::span<const OptionSpec> specs, std::string_view name) {
    const auto found = std::find_if(specs.begin(), specs.end(), [&](const OptionSpec& s) { return s.name == name; });
    return found == specs.end() ? nullptr : &*found;
}

// Options keep the order they were given in and repeats are kept too, so each parser decides what
// a repeat means. Throws at the first unknown option, unwanted value or missing value.
SortedArguments Sort(std::span<const std::string_view> args, std::span<const OptionSpec> specs,
                     std::string_view subcommand) {
    SortedArguments sorted;
    bool options_ended = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        // An empty argument does not start with '-', so it counts as an operand.
        if (options_ended || arg == "-" || !arg.starts_with('-')) {
            sorted.operands.emplace_back(arg);
            continue;
        }
        if (arg == "--") {
            options_ended = true;
            continue;
        }
        // Only long options are split at "=": "--zoom=5" gives the name "--zoom", while "-o=a.png"
        // is looked up whole and is unknown. With npos, substr below returns the whole argument.
        const size_t equals = arg.starts_with("--") ? arg.find('=') : std::string_view::npos;
        const std::string_view name = arg.substr(0, equals);
        const OptionSpec* spec = FindSpec(specs, name);
        if (spec == nullptr) {
            throw UsageError("unknown option " + std::string(name) + " for " + std::string(subcommand));
        }
        if (!spec->takesValue) {
            if (equals != std::string_view::npos) throw UsageError(std::string(name) + " takes no value");
            sorted.options.push_back({name, {}});
        } else if (equals != std::string_view::npos) {
            sorted.options.push_back({name, arg.substr(equals + 1)});
        } else if (i + 1 < args.size()) {
            // The next argument is taken whatever it looks like, which lets "--shift -1.5" work.
            // Stepping i keeps it from being read again as an option or operand.
            sorted.options.push_back({name, args[++i]});
        } else {
            throw UsageError(std::string(name) + " needs a value");
        }
    }
    return sorted;
}

// The whole value must be digits with an optional minus: "13x" fails because parsing stops before
// the end, and a number too big for int fails through the error code. Both bounds are allowed.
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
    // from_chars also reads "inf" and "nan", so finiteness needs its own test. An exponent is
    // fine: "1e3" gives 1000.
    if (option.value.empty() || error != std::errc() || stop != end || !std::isfinite(value)) {
        throw UsageError(std::string(option.name) + " wants a real number written with \".\", not \"" +
                         std::string(option.value) + "\"");
    }
    return value;
}

std::string OneOperand(const SortedArguments& sorted, std::string_view subcommand) {
    if (sorted.operands.size() != 1) {
        throw UsageError(std::string(subcommand) + " reads exactly one FILE (\"-\" for standard input)");
    }
    return sorted.operands.front();
}

// Folds only the ASCII capitals of the text, so the ending must be passed in lower case: "A.PNG"
// matches ".png".
bool EndsWithIgnoringCase(std::string_view text, std::string_view ending) {
    return text.size() >= ending.size() &&
           std::equal(ending.begin(), ending.end(), text.end() - static_cast<std::ptrdiff_t>(ending.size()),
                      [](char wanted, char c) { return wanted == (c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c); });
}

CheckOptions ParseCheck(std::span<const std::string_view> args) {
    static constexpr OptionSpec kSpecs[] = {{"--color", false}, {"--mono", false}};
    SortedArguments sorted = Sort(args, kSpecs, "check");
    CheckOptions check;
    for (const Option& option : sorted.options) {
        const Variants wanted = option.name == "--color" ? Variants::Color : Variants::Monochrome;
        // Both means that no variant has been named yet. Repeating one option is harmless, but the
        // second of two different ones throws.
        if (check.variants != Variants::Both && check.variants != wanted) {
            throw UsageError("--color and --mono exclude each other; name neither to check both variants");
        }
        check.variants = wanted;
    }
    if (sorted.operands.empty()) throw UsageError("check needs at least one PATH");
    check.paths = std::move(sorted.operands);
    return check;
}

DumpOptions ParseDump(std::span<const std::string_view> args) {
    static constexpr OptionSpec kSpecs[] = {{"--color", false}};
    const SortedArguments sorted = Sort(args, kSpecs, "dump");
    // The table holds only --color, so any sorted option at all means that it was given.
    return DumpOptions{.color = !sorted.options.empty(), .file = OneOperand(sorted, "dump")};
}

RenderOptions ParseRender(std::span<const std::string_view> args) {
    static constexpr OptionSpec kSpecs[] = {
        {"--color", false}, {"--zoom", true}, {"--shift", true}, {"--tracks", true}, {"-o", true}};
    const SortedArguments sorted = Sort(args, kSpecs, "render");
    RenderOptions render;
    // Later options overwrite earlier ones: "--zoom 3 --zoom 9" gives 9. Sort has refused names
    // outside the table, so the last branch can only be -o.
    for (const Option& option : sorted.options) {
        if (option.name == "--color") render.color = true;
        else if (option.name == "--zoom") render.zoom = IntegerIn(option, 0, MaxZoomPosition);
        else if (option.name == "--shift") render.shift = ShiftValue(option);
        else if (option.name == "--tracks") render.tracks = IntegerIn(option, 0, 7);
        else render.out = std::string(option.value);
    }
    // Also catches an -o given with an empty value.
    if (render.out.empty()) throw UsageError("render needs -o OUT.png or -o OUT.svg");
    if (!EndsWithIgnoringCase(render.out, ".png") && !EndsWithIgnoringCase(render.out, ".svg")) {
        throw UsageError("render writes .png or .svg, not \"" + render.out + "\"");
    }
    render.file = OneOperand(sorted, "render");
    return render;
}

}  // namespace

Command ParseCommandLine(std::span<const std::string_view> args) {
    // Looked for before anything else, so help wins over a missing subcommand or wrong arguments,
    // even when "--help" stands after "--" or where a value belongs.
    if (std::find(args.begin(), args.end(), "--help") != args.end()) return HelpRequest{};
    if (args.empty()) throw UsageError("no subcommand given");
    const std::string_view subcommand = args.front();
    const std::span<const std::string_view> rest = args.subspan(1);
    // Recognised only as the first argument; whatever follows it is ignored.
    if (subcommand == "--version") return VersionRequest{};
    if (subcommand == "check") return ParseCheck(rest);
    if (subcommand == "dump") return ParseDump(rest);
    if (subcommand == "render") return ParseRender(rest);
    throw UsageError("unknown subcommand \"" + std::string(subcommand) + "\"");
}

}  // namespace katalog
