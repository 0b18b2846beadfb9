#pragma once
// check's warnings: likely mistakes on lines that read without a fault. A warning never changes
// what is read or drawn; each has a stable name, and each can be turned on or off by it.

#include <bitset>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "line_watch.h"

namespace katalog {

// In the order a line is judged: a line gets at most one warning, the first that applies.
enum class Warning {
    MisspeltKeyword,
    Whitespace,
    ExtraFields,
    LayerRange,
    NegativeRadius,
    NegativeWidth,
    OutOfView,
};
inline constexpr size_t kWarningCount = 7;

struct WarningRule {
    Warning warning;
    std::string_view name;  // as printed in "[name]" and given to --warn
    bool on_by_default;
    std::string_view why;  // what it catches and why it is on or off, for --help
};

// Every warning, in the order above.
std::span<const WarningRule> WarningRules();

// The warning of that name, or nothing.
std::optional<Warning> FindWarning(std::string_view name);

using WarningSet = std::bitset<kWarningCount>;

WarningSet DefaultWarnings();

struct LineWarning {
    Warning warning;
    std::string detail;
};

// The first warning of `on` that applies to `seen`, or nothing.
std::optional<LineWarning> WarningOf(const SeenLine& seen, const WarningSet& on);

// "PATH:LINE: warning: DETAIL [name]" and a newline.
std::string WarningLine(std::string_view path, uint64_t line, const LineWarning& warning);

}  // namespace katalog
