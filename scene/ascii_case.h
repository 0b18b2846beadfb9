#pragma once
// Letter case ignored the way file names and their endings are compared here: ASCII letters
// only, so that no locale and no code page changes what matches.

#include <algorithm>
#include <cstddef>
#include <string_view>

namespace katalog {

inline char FoldAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Whether `text` ends with `lower_ending` (written in lower case) in any letter case.
inline bool EndsWithIgnoringCase(std::string_view text, std::string_view lower_ending) {
    const auto ending_size = static_cast<std::ptrdiff_t>(lower_ending.size());
    return text.size() >= lower_ending.size() &&
           std::equal(lower_ending.begin(), lower_ending.end(), text.end() - ending_size,
                      [](char wanted, char c) { return wanted == FoldAscii(c); });
}

}  // namespace katalog
