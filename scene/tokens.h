#pragma once
// Splitting a line into tokens: exactly one space separates two tokens, so two spaces make an
// empty token and a tab is an ordinary character. Inline: the reader splits every field of every
// line.

#include <string_view>

namespace katalog {

// The token as split, before the colour names are replaced (for messages): the text up to, not
// including, the next space; `rest` becomes what follows that space, or empty when there is none.
inline std::string_view SplitToken(std::string_view& rest) {
    // Tokens are a few bytes long: a plain loop beats a call to memchr here.
    const char* const begin = rest.data();
    const char* const end = begin + rest.size();
    const char* p = begin;
    while (p != end && *p != ' ') ++p;
    const std::string_view token(begin, static_cast<size_t>(p - begin));
    rest = p == end ? std::string_view(end, 0) : std::string_view(p + 1, static_cast<size_t>(end - p - 1));
    return token;
}

// The decimal text of a colour name (exact, case-sensitive), or `token` itself. Values are
// 0x00BBGGRR, red in the low byte; "transparent" is -1, no fill.
inline std::string_view ReplaceColourName(std::string_view token) {
    switch (token.size()) {
        case 3:
            if (token == "red") return "255";
            break;
        case 4:
            if (token == "blue") return "16744448";
            if (token == "gray") return "12632256";
            break;
        case 5:
            if (token == "black") return "0";
            if (token == "white") return "16777215";
            if (token == "green") return "57344";
            break;
        case 6:
            if (token == "orange") return "33023";
            break;
        case 11:
            if (token == "transparent") return "-1";
            break;
    }
    return token;
}

// Splits the next token off `rest` (see SplitToken). A token equal to a colour name ("white",
// "black", "orange", "red", "green", "blue", "gray", "transparent") comes back as the decimal text
// of its value; the returned view then points to static storage, otherwise into `rest`'s text.
inline std::string_view NextToken(std::string_view& rest) {
    return ReplaceColourName(SplitToken(rest));
}

}  // namespace katalog
