#include "scene/tokens.h"

namespace katalog {

namespace {

struct ColourName {
    std::string_view name;
    std::string_view value;
};

// Values are 0x00BBGGRR, red in the low byte.
constexpr ColourName kColourNames[] = {
    {"white", "16777215"}, {"black", "0"},     {"orange", "33023"},  {"red", "255"},
    {"green", "57344"},    {"blue", "16744448"}, {"gray", "12632256"}, {"transparent", "-1"},
};

}  // namespace

std::string_view SplitToken(std::string_view& rest) {
    // Tokens are a few bytes long: a plain loop beats a call to memchr here.
    const char* const begin = rest.data();
    const char* const end = begin + rest.size();
    const char* p = begin;
    while (p != end && *p != ' ') ++p;
    const std::string_view token(begin, static_cast<size_t>(p - begin));
    rest = p == end ? std::string_view(end, 0)
                    : std::string_view(p + 1, static_cast<size_t>(end - p - 1));
    return token;
}

std::string_view ReplaceColourName(std::string_view token) {
    // Numbers, the common case, start with no letter any name starts with.
    if (token.size() < 3 || token[0] < 'b' || token[0] > 'w') return token;
    for (const ColourName& colour : kColourNames) {
        if (token == colour.name) return colour.value;
    }
    return token;
}

std::string_view NextToken(std::string_view& rest) {
    return ReplaceColourName(SplitToken(rest));
}

}  // namespace katalog
