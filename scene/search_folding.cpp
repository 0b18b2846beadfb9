#include "search_folding.h"

#include <cstdint>

#include "caption_text.h"

namespace katalog {

namespace {

char32_t PolishBase(char32_t code) {
    switch (code) {
        case U'Ą':
        case U'ą':
            return U'a';
        case U'Ć':
        case U'ć':
            return U'c';
        case U'Ę':
        case U'ę':
            return U'e';
        case U'Ł':
        case U'ł':
            return U'l';
        case U'Ń':
        case U'ń':
            return U'n';
        case U'Ó':
        case U'ó':
            return U'o';
        case U'Ś':
        case U'ś':
            return U's';
        case U'Ź':
        case U'ź':
        case U'Ż':
        case U'ż':
            return U'z';
        default:
            return 0;
    }
}

// Lower case for the letters a caption decoded from UTF-8 or Windows-1250 is likely to hold.
char32_t LowerCase(char32_t code) {
    if (code >= U'A' && code <= U'Z') return code + 32;
    if (code >= 0xC0 && code <= 0xDE && code != 0xD7) return code + 32;
    // Latin Extended-A pairs its letters upper then lower, with the odd stretch 0x139 to 0x148
    // and 0x179 to 0x17E paired the other way round; 0x138 (kra) and 0x149 have no pair.
    const bool odd_upper = (code >= 0x139 && code <= 0x148) || (code >= 0x179 && code <= 0x17E);
    const bool even_upper = (code >= 0x100 && code <= 0x137) || (code >= 0x14A && code <= 0x177);
    if ((odd_upper && code % 2 == 1) || (even_upper && code % 2 == 0)) return code + 1;
    if (code == 0x178) return 0xFF;  // Ÿ
    return code;
}

// Length of the UTF-8 sequence led by `lead`; the input is valid, so only the lead is needed.
size_t SequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if (lead < 0xE0) return 2;
    if (lead < 0xF0) return 3;
    return 4;
}

}  // namespace

std::string FoldForSearch(std::string_view utf8) {
    std::string folded;
    folded.reserve(utf8.size());
    size_t i = 0;
    while (i < utf8.size()) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        if (lead < 0x80) {
            folded += static_cast<char>(LowerCase(lead));
            ++i;
            continue;
        }
        const size_t length = SequenceLength(lead);
        if (length > utf8.size() - i) {  // a cut sequence is kept as it stands
            folded.append(utf8.substr(i));
            break;
        }
        char32_t code = lead & (0xFF >> (length + 1));
        for (size_t k = 1; k < length; ++k)
            code = (code << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        const char32_t base = PolishBase(code);
        AppendUtf8(folded, base != 0 ? base : LowerCase(code));
        i += length;
    }
    return folded;
}

}  // namespace katalog
