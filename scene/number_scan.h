#pragma once
// The number grammar of the object file format, read from the start of a byte range and
// stopping at the first byte that cannot continue the number. ReadInt and ReadReal are these
// scans over a whole token; the reader's hot path runs them straight on the line and splits the
// token off only when the scan did not end at a space. Inline because that path runs for every
// field of every line.

#include <bit>
#include <cfloat>
#include <cstdint>
#include <cstring>

#include "scene/fields.h"

namespace katalog::number_scan {

// The exact path below relies on float arithmetic being done in float, not wider.
static_assert(FLT_EVAL_METHOD == 0);

// The sign without a branch: in a drawing it is as often "-" as not, which no predictor guesses.
inline float WithSign(float magnitude, bool negative) {
    return std::bit_cast<float>(std::bit_cast<uint32_t>(magnitude) | (uint32_t{negative} << 31));
}

inline bool IsDigit(char c) {
    return static_cast<unsigned char>(c) - unsigned{'0'} < 10;
}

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

// Every power of ten up to 1e10 and every integer up to 2^24 is exact in a float, so one
// correctly rounded multiplication or division of the two is the correctly rounded result.
inline constexpr float kExactPowersOfTen[] = {1e0f, 1e1f, 1e2f, 1e3f, 1e4f, 1e5f,
                                              1e6f, 1e7f, 1e8f, 1e9f, 1e10f};
inline constexpr int64_t kExactPowerLimit = 10;
inline constexpr uint64_t kExactMantissaLimit = uint64_t{1} << 24;
inline constexpr int64_t kMantissaDigits = 19;           // any 19 decimal digits fit a uint64_t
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
inline bool ScanShortReal(const char*& p, const char* end, float& value) {
#if __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
    const char* q = p;
    if (end - q < 9) return false;
    const bool negative = *q == '-';
    q += negative;
    uint64_t bytes;
    std::memcpy(&bytes, q, sizeof bytes);
    // Each byte's digit value; a byte is a non-digit when its value is above 9. A carry out of a
    // non-digit byte may spoil the bytes above it, but only those after the number's end.
    const uint64_t values = bytes ^ 0x3030303030303030u;
    const uint64_t non_digits = ((values + 0x7676767676767676u) | values) & 0x8080808080808080u;
    if (non_digits == 0) return false;
    const int first = std::countr_zero(non_digits) / 8;
    int stop = first;
    int fraction_digits = 0;
    uint64_t digits = values;
    if (q[first] == '.' || q[first] == ',') {
        if (first == 7) return false;
        const uint64_t after = non_digits & (~uint64_t{0} << (8 * first + 8));
        if (after == 0) return false;
        stop = std::countr_zero(after) / 8;
        fraction_digits = stop - first - 1;
        const uint64_t before_separator = (uint64_t{1} << (8 * first)) - 1;
        digits = (values & before_separator) | ((values >> 8) & ~before_separator);
    }
    const int count = first + fraction_digits;
    if (q[stop] != ' ' || count == 0) return false;
    // Right-align the digits, so the empty places count as leading zeros, and add up all eight.
    uint64_t v = digits << (8 * (8 - count));
    v = v * 10 + (v >> 8);
    v = (((v & 0x000000FF000000FFu) * (100 + (1000000ull << 32))) +
         (((v >> 16) & 0x000000FF000000FFu) * (1 + (10000ull << 32)))) >> 32;
    value = WithSign(static_cast<float>(static_cast<uint32_t>(v)) / kExactPowersOfTen[fraction_digits], negative);
    p = q + stop;
    return true;
#else
    (void)p;
    (void)end;
    (void)value;
    return false;
#endif
}

// Optional sign, digits with at most one separator ("." or ","), at least a digit or the
// separator, then an optional exponent ("e" or "E", optional sign, digits; an "e" without
// digits is not part of the number). On success `p` is past the number; NotReal (nothing
// usable) leaves it; RealTooLarge moves it past the number too.
[[gnu::always_inline]] inline FieldError ScanReal(const char*& p, const char* end, float& value) {
    if (ScanShortReal(p, end, value)) return FieldError::None;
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
    } else if (const FieldError error = ConvertRareReal({digits_begin, digits_end, q, separator, exponent}, magnitude);
               error != FieldError::None) {
        return error;
    }
    value = WithSign(magnitude, negative);
    return FieldError::None;
}

}  // namespace katalog::number_scan
