#pragma once
// Splitting a line into tokens: exactly one space separates two tokens, so two spaces make an
// empty token and a tab is an ordinary character.

#include <string_view>

namespace katalog {

// Splits the next token off `rest` (up to, not including, the next space; `rest` becomes what
// follows that space, or empty when there is none). A token equal to a colour name ("white",
// "black", "orange", "red", "green", "blue", "gray", "transparent") comes back as the decimal text
// of its value; the returned view then points to static storage, otherwise into `rest`'s text.
std::string_view NextToken(std::string_view& rest);

// The token as split, before the colour names are replaced (for messages).
std::string_view SplitToken(std::string_view& rest);

// The decimal text of a colour name (exact, case-sensitive), or `token` itself.
std::string_view ReplaceColourName(std::string_view token);

}  // namespace katalog
