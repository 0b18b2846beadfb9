/*
 * Generates bash completion from the option table, so the script's template holds no option lists
 * of its own. BashCompletion fills three holes, with FirstWords, ValueCases and OptionCases making
 * one text each, while CompletionTable writes the same table as plain lines. Both take the values
 * of an option from ListedValues, so script and table agree on them.
 */
#include "completion.h"

#include <vector>

#include "options.h"

namespace katalog {

namespace {

// The values the shell offers for `row`, separated by spaces; empty when it lists none.
std::string ListedValues(const OptionRow& row) {
    // A choice without listed words is a range of whole numbers, both ends included: low 1 and
    // high 3 give "1 2 3".
    if (row.kind != ValueKind::Choice) return {};
    if (!row.choices.empty()) return std::string(row.choices);
    std::string values;
    for (int value = static_cast<int>(row.low); value <= static_cast<int>(row.high); ++value) {
        values += (values.empty() ? "" : " ") + std::to_string(value);
    }
    return values;
}

std::string SubcommandOptions(std::string_view subcommand) {
    std::string options;
    for (const OptionRow& row : OptionTable()) {
        if (TakesOption(row, subcommand)) options += std::string(row.name) + " ";
    }
    // Help comes last, without a space; the space after each earlier name keeps them apart.
    return options + std::string(RowOf(OptionId::Help).name);
}

std::string Case(std::string_view pattern, std::string_view body) {
    return "        " + std::string(pattern) + ")\n            " + std::string(body) +
           "\n            return\n            ;;\n";
}

std::string ValueCases() {
    std::string cases;
    // Options that take a number share one case, their names joined as "--a | --b", which returns
    // without offering anything.
    std::string numbers;
    for (const OptionRow& row : OptionTable()) {
        const std::string name(row.name);
        switch (row.kind) {
            case ValueKind::None:
                break;
            case ValueKind::Choice:
                cases += Case(name, "COMPREPLY=($(compgen -W '" + ListedValues(row) + "' -- \"$cur\"))");
                break;
            case ValueKind::Image: {
                std::string endings(RowOf(OptionId::Format).choices);
                // The choices become alternatives of a shell pattern: "png svg" gives @(png|svg).
                for (char& c : endings) c = c == ' ' ? '|' : c;
                cases += Case(name, "_filedir '@(" + endings + ")'");
                break;
            }
            case ValueKind::Folder:
                cases += Case(name, "_filedir -d");
                break;
            case ValueKind::Integer:
            case ValueKind::Real:
                numbers += (numbers.empty() ? "" : " | ") + name;
                break;
        }
    }
    if (!numbers.empty()) {
        cases += "        " + numbers +
                 ")\n            return # a number, which no list helps with\n            ;;\n";
    }
    return cases;
}

std::string OptionCases() {
    std::string cases;
    for (std::string_view subcommand : Subcommands()) {
        cases +=
            "        " + std::string(subcommand) + ") options='" + SubcommandOptions(subcommand) + "' ;;\n";
    }
    return cases;
}

std::string FirstWords() {
    std::string words;
    for (std::string_view subcommand : Subcommands()) words += std::string(subcommand) + " ";
    for (const OptionRow& row : OptionTable()) {
        if (row.subcommands.empty()) words += std::string(row.name) + " ";
    }
    // Drops the space after the last word; there must be at least one word, since pop_back on an
    // empty string is undefined.
    words.pop_back();
    return words;
}

// Replaces the first occurrence only; a script without the hole stays as it is.
void Fill(std::string& text, std::string_view hole, const std::string& with) {
    const size_t at = text.find(hole);
    if (at != std::string::npos) text.replace(at, hole.size(), with);
}

}  // namespace

std::string BashCompletion(std::string_view script) {
    std::string text(script);
    Fill(text, "@FIRST_WORDS@", FirstWords());
    // The hole includes its line feed because each generated case ends with its own; otherwise an
    // empty line would remain.
    Fill(text, "@VALUE_CASES@\n", ValueCases());
    Fill(text, "@OPTION_CASES@\n", OptionCases());
    return text;
}

std::string CompletionTable() {
    std::string table;
    for (std::string_view subcommand : Subcommands()) {
        std::string long_ones;
        std::string short_ones;
        for (const OptionRow& row : OptionTable()) {
            // Help is let through for every subcommand, as SubcommandOptions adds it to each.
            if (!TakesOption(row, subcommand) && row.id != OptionId::Help) continue;
            (row.name.starts_with("--") ? long_ones : short_ones) += " " + std::string(row.name);
        }
        table += std::string(subcommand) + long_ones + short_ones + "\n";
    }
    for (const OptionRow& row : OptionTable()) {
        const std::string values = ListedValues(row);
        if (!values.empty()) table += "= " + std::string(row.name) + " " + values + "\n";
    }
    return table;
}

}  // namespace katalog
