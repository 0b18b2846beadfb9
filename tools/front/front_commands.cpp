#include "tools/front/front_commands.h"

#include "tools/front/check.h"
#include "tools/front/diff.h"
#include "tools/front/dump.h"
#include "tools/front/in_order.h"
#include "tools/front/usage.h"

namespace katalog {

std::optional<int> RunWithoutDrawing(const Command& command, std::ostream& out, std::ostream& err) {
    if (std::holds_alternative<HelpRequest>(command)) {
        out << UsageText();
        return ExitClean;
    }
    if (std::holds_alternative<VersionRequest>(command)) {
        out << VersionText();
        return ExitClean;
    }
    if (const auto* check = std::get_if<CheckOptions>(&command))
        return RunCheck(*check, out, err, MachineCores());
    if (const auto* dump = std::get_if<DumpOptions>(&command)) return RunDump(*dump, out, err);
    if (const auto* diff = std::get_if<DiffOptions>(&command); diff && diff->out.empty()) {
        return RunDiff(*diff, out, err, nullptr, MachineCores());
    }
    return std::nullopt;
}

}  // namespace katalog
