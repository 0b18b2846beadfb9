#pragma once
// Splitting a line into tokens: exactly one space separates two tokens, so two spaces make an
// empty token and a tab is an ordinary character. Inline: the reader splits every field of every
// line.

#include <bit>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace katalog {

// The first space in [p, end), or `end`. Tokens are a few bytes long: eight bytes at a time, then
// byte by byte for the last few, beats a call to memchr here.
inline const char* FindSpace(const char* p, const char* end) {
#if __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
    for (; end - p >= 8; p += 8) {
        uint64_t word;
        std::memcpy(&word, p, sizeof word);
        const uint64_t x = word ^ 0x2020202020202020u;
        // The lowest byte marked is the first space; a borrow may mark bytes above it too.
        const uint64_t spaces = (x - 0x0101010101010101u) & ~x & 0x8080808080808080u;
        if (spaces != 0) return p + std::countr_zero(spaces) / 8;
    }
#endif
    while (p != end && *p != ' ') ++p;
    return p;
}

// The token as split, before the colour names are replaced (for messages): the text up to, not
// including, the next space; `rest` becomes what follows that space, or empty when there is none.
inline std::string_view SplitToken(std::string_view& rest) {
    const char* const begin = rest.data();
    const char* const end = begin + rest.size();
    const char* const p = FindSpace(begin, end);
    const std::string_view token(begin, static_cast<size_t>(p - begin));
    rest = p == end ? std::string_view(end, 0) : std::string_view(p + 1, static_cast<size_t>(end - p - 1));
    return token;
}

// A colour name of the format with its value (0x00BBGGRR, red in the low byte; "transparent" is
// -1, no fill) and that value's decimal text.
struct ColorName {
    std::string_view name;
    std::string_view text;
    int32_t value;
};

// Every colour name of the format.
inline constexpr ColorName kColorNames[] = {{"white", "16777215", 16777215}, {"black", "0", 0},
                                            {"orange", "33023", 33023},      {"red", "255", 255},
                                            {"green", "57344", 57344},       {"blue", "16744448", 16744448},
                                            {"gray", "12632256", 12632256},  {"transparent", "-1", -1}};

// The colour that `token` names (exact, case-sensitive), or null.
inline const ColorName* FindColorName(std::string_view token) {
    const auto named = [&](size_t i) { return token == kColorNames[i].name ? &kColorNames[i] : nullptr; };
    switch (token.size()) {
        case 3:
            return named(3);
        case 4:
            return token == kColorNames[5].name ? &kColorNames[5] : named(6);
        case 5:
            return token == kColorNames[0].name   ? &kColorNames[0]
                   : token == kColorNames[1].name ? &kColorNames[1]
                                                  : named(4);
        case 6:
            return named(2);
        case 11:
            return named(7);
        default:
            return nullptr;
    }
}

// The colour name whose value is `value`, or null.
inline const ColorName* ColorNameOf(int32_t value) {
    for (const ColorName& color : kColorNames) {
        if (color.value == value) return &color;
    }
    return nullptr;
}

// The decimal text of the colour that `token` names, or `token` itself.
inline std::string_view ReplaceColorName(std::string_view token) {
    const ColorName* const color = FindColorName(token);
    return color != nullptr ? color->text : token;
}

// Splits the next token off `rest` (see SplitToken). A token equal to a colour name (see
// FindColourName) comes back as the decimal text of its value; the returned view then points to
// static storage, otherwise into `rest`'s text.
inline std::string_view NextToken(std::string_view& rest) { return ReplaceColorName(SplitToken(rest)); }

}  // namespace katalog
