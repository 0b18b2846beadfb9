#pragma once
// The shell's completion of katalog-tool, made from the option table when the tool is built.

#include <string>
#include <string_view>

namespace katalog {

// `script` with its holes filled: "@FIRST_WORDS@" (the subcommands and the options that stand
// alone), "@VALUE_CASES@" (what each option's value completes to) and "@OPTION_CASES@" (each
// subcommand's options).
std::string BashCompletion(std::string_view script);

// The table as the completion should offer it, a line each: "SUBCOMMAND OPTION..." with the
// options that begin with "--" first, then "= OPTION VALUE..." for each option whose values are
// listed. The completion's test compares the shell's answers with it.
std::string CompletionTable();

}  // namespace katalog
