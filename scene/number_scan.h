#pragma once
// The number grammar of the object file format, read from the start of a byte range and
// stopping at the first byte that cannot continue the number. ReadInt and ReadReal are these
// scans over a whole token. The reader's hot path first tries the short forms that make up
// nearly every field of a drawing (a short decimal integer, a "$" colour, a short real) straight
// on the line, eight bytes at a time, and splits the token off only when none of them fits.
// Inline because that path runs for every field of every line.

#include <bit>
#include <cfloat>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "fields.h"

namespace katalog::number_scan {

// The exact path below relies on float arithmetic being done in float, not wider.
static_assert(FLT_EVAL_METHOD == 0);

// The sign without a branch: in a drawing it is as often "-" as not, which no predictor guesses.
inline float WithSign(float magnitude, bool negative) {
    return std::bit_cast<float>(std::bit_cast<uint32_t>(magnitude) | (uint32_t{negative} << 31));
}

inline bool IsDigit(char c) { return static_cast<unsigned char>(c) - unsigned{'0'} < 10; }

inline int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Optional sign, then decimal digits or hex digits after "$", "x", "X", "0x" or "0X". On success
// `p` is past the number; NotInteger (no digits) leaves `p` as it was; IntOutOfRange moves it
// past the digits too, so the caller can still see whether the token ends there.
[[gnu::always_inline]] inline FieldError ScanInt(const char*& p, const char* end, int32_t& value) {
    const char* q = p;
    const bool negative = q != end && *q == '-';
    if (q != end && (*q == '+' || *q == '-')) ++q;

    bool hex = false;
    if (q != end && (*q == '$' || *q == 'x' || *q == 'X')) {
        hex = true;
        ++q;
    } else if (end - q >= 2 && q[0] == '0' && (q[1] == 'x' || q[1] == 'X')) {
        hex = true;
        q += 2;
    }

    const uint64_t limit = hex ? 0xFFFFFFFFu : (negative ? 0x80000000u : 0x7FFFFFFFu);
    const char* const digits = q;
    uint64_t magnitude = 0;
    bool overflow = false;
    if (hex) {
        for (int digit; q != end && (digit = HexDigit(*q)) >= 0; ++q) {
            magnitude = magnitude * 16 + static_cast<unsigned>(digit);
            overflow |= magnitude > limit;
            if (overflow) magnitude = limit;
        }
    } else {
        for (; q != end && IsDigit(*q); ++q) {
            magnitude = magnitude * 10 + static_cast<unsigned>(*q - '0');
            overflow |= magnitude > limit;
            if (overflow) magnitude = limit;
        }
    }
    if (q == digits) return FieldError::NotInteger;
    p = q;
    if (overflow) return FieldError::IntOutOfRange;

    // Hex digits are a bit pattern and a sign negates it modulo 2^32, so "-$80000000" stays the
    // smallest integer; for decimals the limit above already keeps this exact.
    const uint32_t bits = static_cast<uint32_t>(magnitude);
    value = static_cast<int32_t>(negative ? 0u - bits : bits);
    return FieldError::None;
}

// The scans below read eight bytes at a time as one word, lowest address in the lowest byte.
static_assert(std::endian::native == std::endian::little, "the number scans read words little-endian");

// Up to eight bytes from `q` as one little-endian word, the places at and after `end` reading
// as zero bytes (which no number continues with). Reads only bytes in [floor, end): when fewer
// than eight are left after `q`, the word is read ending at `end` and shifted down.
inline uint64_t LoadWord(const char* q, const char* end, const char* floor) {
    uint64_t word = 0;
    const size_t left = static_cast<size_t>(end - q);
    if (left >= 8) {
        std::memcpy(&word, q, sizeof word);
    } else if (end - floor >= 8) {
        std::memcpy(&word, end - 8, sizeof word);
        word = (word >> (8 * (7 - left))) >> 8;  // two steps: a shift by 64 would be undefined
    } else {
        std::memcpy(&word, q, left);
    }
    return word;
}

// A high bit for every byte of `values` (a word XOR "00000000") that is no digit. A non-digit
// is always marked; a carry out of it may mark bytes above it too, which lie after it anyway.
inline uint64_t NonDigits(uint64_t values) {
    return ((values + 0x7676767676767676u) | values) & 0x8080808080808080u;
}

// The value of the `count` (1 to 8) digit values in the low bytes of `digits`, first digit
// lowest: right-aligned, so the empty places count as leading zeros, then all added at once.
inline uint32_t DigitsValue(uint64_t digits, int count) {
    uint64_t v = digits << (8 * (8 - count));
    v = v * 10 + (v >> 8);
    v = (((v & 0x000000FF000000FFu) * (100 + (1000000ull << 32))) +
         (((v >> 16) & 0x000000FF000000FFu) * (1 + (10000ull << 32)))) >>
        32;
    return static_cast<uint32_t>(v);
}

// The common integer of a drawing, a sign and one to eight decimal digits ending at a space or
// at `end` ("-12 "), eight bytes at a time. False for anything else (hex, more digits, a colour
// name, a faulty token), which then takes ScanInt's way. Reads only bytes in [floor, end).
[[gnu::always_inline]] inline bool ScanShortInt(const char*& p, const char* end, const char* floor,
                                                int32_t& value) {
    if (p == end) return false;
    const char* q = p;
    const bool negative = *q == '-';
    q += negative || *q == '+';
    const uint64_t values = LoadWord(q, end, floor) ^ 0x3030303030303030u;
    // Eight digits in a row leave no mark: the ninth byte, if any, must then end the number.
    const int count = std::countr_zero(NonDigits(values)) / 8;
    const char* const stop = q + count;
    if (count == 0 || (stop != end && *stop != ' ')) return false;
    const uint32_t magnitude = DigitsValue(values, count);
    value = static_cast<int32_t>(negative ? 0u - magnitude : magnitude);
    p = stop;
    return true;
}

// The common hex colour, "$" and one to eight hex digits ending at a space or at `end`
// ("$4d7485 "), eight bytes at a time. False for anything else (a sign, another prefix, more
// digits), which then takes ScanInt's way. Reads only bytes in [floor, end).
[[gnu::always_inline]] inline bool ScanShortHex(const char*& p, const char* end, const char* floor,
                                                int32_t& value) {
    if (p == end || *p != '$') return false;
    const char* const q = p + 1;
    const uint64_t word = LoadWord(q, end, floor);
    const uint64_t digits = word ^ 0x3030303030303030u;
    // Letters a to f in either case become 1 to 6 here; every other byte lies outside 1 to 6.
    // As in NonDigits, a carry can only mislabel bytes after the first one that is no hex digit.
    const uint64_t letters = (word | 0x2020202020202020u) ^ 0x6060606060606060u;
    const uint64_t is_digit = ~NonDigits(digits) & 0x8080808080808080u;
    const uint64_t is_letter =
        (letters + 0x7F7F7F7F7F7F7F7Fu) & ~(letters + 0x7979797979797979u) & ~letters & 0x8080808080808080u;
    const uint64_t is_hex = is_digit | is_letter;
    const int count = std::countr_zero(~is_hex & 0x8080808080808080u) / 8;  // 8 when all are
    const char* const stop = q + count;
    if (count == 0 || (stop != end && *stop != ' ')) return false;
    // Each byte's digit value, then the first `count` as nibbles, first digit highest.
    const uint64_t digit_bytes = (is_digit >> 7) * 0xFF;
    uint64_t v = ((digits & digit_bytes) | ((letters + 0x0909090909090909u) & ~digit_bytes))
                 << (8 * (8 - count));
    v = (((v & 0x0F0F0F0F0F0F0F0Fu) << 4) | (v >> 8)) & 0x00FF00FF00FF00FFu;
    v = ((v << 8) | (v >> 16)) & 0x0000FFFF0000FFFFu;
    v = ((v << 16) | (v >> 32)) & 0xFFFFFFFFu;
    value = static_cast<int32_t>(static_cast<uint32_t>(v));
    p = stop;
    return true;
}

// Every power of ten up to 1e10 and every integer up to 2^24 is exact in a float, so one
// correctly rounded multiplication or division of the two is the correctly rounded result.
inline constexpr float kExactPowersOfTen[] = {1e0f, 1e1f, 1e2f, 1e3f, 1e4f, 1e5f,
                                              1e6f, 1e7f, 1e8f, 1e9f, 1e10f};
inline constexpr int64_t kExactPowerLimit = 10;
inline constexpr uint64_t kExactMantissaLimit = uint64_t{1} << 24;
inline constexpr int64_t kMantissaDigits = 19;          // any 19 decimal digits fit a uint64_t
inline constexpr int64_t kExponentCap = 1'000'000'000;  // far beyond any float, far from overflow

// A real the exact path cannot take (many digits, a large exponent), through the correctly
// rounding library parser. [begin, end) is the number without its sign; its digits and separator
// end at `digits_end`; `exponent` is the exponent's value (capped).
struct RareReal {
    const char* begin;
    const char* digits_end;
    const char* end;
    const char* separator;
    int64_t exponent;
};
FieldError ConvertRareReal(const RareReal& number, float& magnitude);

// The common real of a drawing, a sign, at most seven digits with or without a separator and a
// space after it ("-12.25 "), eight bytes at a time: no branch per digit. False for anything
// else, which then takes the byte by byte way below. Reads only bytes before `end`.
[[gnu::always_inline]] inline bool ScanShortReal(const char*& p, const char* end, float& value) {
    const char* q = p;
    if (end - q < 9) return false;
    const bool negative = *q == '-';
    q += negative;
    uint64_t bytes;
    std::memcpy(&bytes, q, sizeof bytes);
    const uint64_t values = bytes ^ 0x3030303030303030u;  // each byte's digit value
    const uint64_t non_digits = NonDigits(values);
    if (non_digits == 0) return false;
    const int first = std::countr_zero(non_digits) / 8;
    // Both shapes, with and without a separator, are worked out and one is kept by a mask: which
    // one a field has is as unforeseeable as the drawing, and a wrong guess costs more than both.
    // '.' and ',' differ in one bit only.
    const uint64_t separated = 0 - uint64_t{(q[first] | 2) == '.'};
    const uint64_t after = non_digits & ((~uint64_t{0} << (8 * first)) << 8);
    const int end_of_fraction = std::countr_zero(after) / 8;  // 8 when the word holds no end
    const int stop = first + ((end_of_fraction - first) & static_cast<int>(separated));
    const int fraction_digits = (end_of_fraction - first - 1) & static_cast<int>(separated);
    const uint64_t before_separator = (uint64_t{1} << (8 * first)) - 1;
    const uint64_t without_separator = (values & before_separator) | ((values >> 8) & ~before_separator);
    const uint64_t digits = values ^ ((values ^ without_separator) & separated);
    const int count = first + fraction_digits;
    if ((stop == 8) | (q[stop & 7] != ' ') | (count == 0)) return false;
    value = WithSign(static_cast<float>(DigitsValue(digits, count)) / kExactPowersOfTen[fraction_digits],
                     negative);
    p = q + stop;
    return true;
}

// Optional sign, digits with at most one separator ("." or ","), at least a digit or the
// separator, then an optional exponent ("e" or "E", optional sign, digits; an "e" without
// digits is not part of the number). On success `p` is past the number; NotReal (nothing
// usable) leaves it; RealTooLarge moves it past the number too.
[[gnu::always_inline]] inline FieldError ScanReal(const char*& p, const char* end, float& value) {
    const char* q = p;
    const bool negative = q != end && *q == '-';
    if (q != end && (*q == '+' || *q == '-')) ++q;
    const char* const digits_begin = q;

    // Leading zeros add nothing and more than 19 digits go the rare way, so the mantissa may
    // simply take every digit.
    uint64_t mantissa = 0;
    for (; q != end && IsDigit(*q); ++q) mantissa = mantissa * 10 + static_cast<unsigned>(*q - '0');
    const char* separator = nullptr;
    int64_t fraction_digits = 0;
    if (q != end && (*q == '.' || *q == ',')) {
        separator = q++;
        const char* const fraction = q;
        for (; q != end && IsDigit(*q); ++q) mantissa = mantissa * 10 + static_cast<unsigned>(*q - '0');
        fraction_digits = q - fraction;
    }
    const char* const digits_end = q;
    const int64_t digit_count = (digits_end - digits_begin) - (separator != nullptr);
    if (digit_count == 0 && separator == nullptr) return FieldError::NotReal;

    int64_t exponent = 0;
    if (q != end && (*q == 'e' || *q == 'E')) {
        const char* e = q + 1;
        const bool exponent_negative = e != end && *e == '-';
        if (e != end && (*e == '+' || *e == '-')) ++e;
        if (e != end && IsDigit(*e)) {
            for (; e != end && IsDigit(*e); ++e) {
                if (exponent < kExponentCap) exponent = exponent * 10 + (*e - '0');
            }
            if (exponent_negative) exponent = -exponent;
            q = e;
        }
    }
    p = q;

    float magnitude = 0;
    const int64_t power = exponent - fraction_digits;
    if (digit_count <= kMantissaDigits && mantissa <= kExactMantissaLimit && power >= -kExactPowerLimit &&
        power <= kExactPowerLimit) {
        const float exact = static_cast<float>(mantissa);
        magnitude = power < 0 ? exact / kExactPowersOfTen[-power] : exact * kExactPowersOfTen[power];
    } else if (digit_count <= kMantissaDigits && mantissa == 0) {
        magnitude = 0;
    } else if (const FieldError error =
                   ConvertRareReal({digits_begin, digits_end, q, separator, exponent}, magnitude);
               error != FieldError::None) {
        return error;
    }
    value = WithSign(magnitude, negative);
    return FieldError::None;
}

}  // namespace katalog::number_scan
