#pragma once
// What `katalog-tool --help`, `--version` and wrong arguments print, and the exit statuses every
// subcommand uses.

#include <ostream>
#include <string_view>

namespace katalog {

enum ExitStatus : int {
    ExitClean = 0,      // everything read cleanly
    ExitFaulty = 1,     // a faulty line was found; the output shows what was read
    ExitDifferent = 1,  // diff: the two differ
    ExitFailure = 2,    // a file could not be opened or written, or the arguments are wrong
};

// The synopsis alone, for wrong arguments.
std::string_view SynopsisText();

// The synopsis, then every subcommand, option and exit status.
std::string_view UsageText();

// "katalog-tool VERSION".
std::string_view VersionText();

// Wrong arguments: says `what` was wrong, with the synopsis, on `err`; returns ExitFailure.
int ReportUsageError(std::string_view what, std::ostream& err);

}  // namespace katalog
