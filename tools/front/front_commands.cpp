/*
 * Parses a command line once and then tries the parsed alternatives one after another; the first
 * that matches runs and its result becomes the exit status. A command that no branch takes leaves
 * through the empty optional, with `command` already filled in.
 */
#include "front_commands.h"

#include "check.h"
#include "diff.h"
#include "dump.h"
#include "find.h"
#include "in_order.h"
#include "usage.h"

namespace katalog {

std::optional<int> RunWithoutDrawing(std::span<const std::string_view> args, Command& command,
                                     std::ostream& out, std::ostream& err, std::ostream* terminal) {
    try {
        command = ParseCommandLine(args);
    } catch (const UsageError& error) {
        return ReportUsageError(error.what(), err);
    }
    if (std::holds_alternative<HelpRequest>(command)) {
        out << UsageText();
        return ExitClean;
    }
    if (std::holds_alternative<VersionRequest>(command)) {
        out << VersionText();
        return ExitClean;
    }
    if (const auto* check = std::get_if<CheckOptions>(&command))
        return RunCheck(*check, out, err, MachineCores(), terminal);
    if (const auto* dump = std::get_if<DumpOptions>(&command)) return RunDump(*dump, out, err);
    // Parsing refuses an empty OUT, so an empty `out` means that -o was not given; a diff with a
    // picture falls through.
    if (const auto* diff = std::get_if<DiffOptions>(&command); diff && diff->out.empty()) {
        return RunDiff(*diff, out, err, nullptr, MachineCores(), terminal);
    }
    if (const auto* find = std::get_if<FindOptions>(&command))
        return RunFind(*find, out, err, MachineCores());
    return std::nullopt;
}

}  // namespace katalog
