#include "scene/fields.h"

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <string>
#include <system_error>

namespace katalog {

namespace {

// The exact path below relies on float arithmetic being done in float, not wider.
static_assert(FLT_EVAL_METHOD == 0);

// Every power of ten up to 1e10 and every integer up to 2^24 is exact in a float, so one
// correctly rounded multiplication or division of the two is the correctly rounded result.
constexpr float kExactPowersOfTen[] = {1e0f, 1e1f, 1e2f, 1e3f, 1e4f, 1e5f,
                                       1e6f, 1e7f, 1e8f, 1e9f, 1e10f};
constexpr int64_t kExactPowerLimit = 10;
constexpr uint64_t kExactMantissaLimit = uint64_t{1} << 24;
constexpr int kMantissaDigits = 19;  // any 19 decimal digits fit a uint64_t
constexpr int64_t kExponentCap = 1'000'000'000;  // far beyond any float, far from overflow

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// What the grammar scan of a real learnt: value = mantissa * 10^power, where the mantissa holds
// the first significant digits and `truncated` says that more followed.
struct RealParts {
    uint64_t mantissa = 0;
    int digits = 0;
    bool truncated = false;
    int64_t power = 0;
    const char* comma = nullptr;
};

// Hands the already checked text (without its sign) to the correctly rounding library parser.
// from_chars knows only ".", and reports underflow and overflow alike as out of range; the
// decimal exponent of the leading digit tells the two apart.
FieldError ConvertRare(const char* begin, const char* end, const RealParts& parts, float& magnitude) {
    std::string long_text;
    char short_text[64];
    if (parts.comma != nullptr) {
        const size_t length = static_cast<size_t>(end - begin);
        char* copy = short_text;
        if (length > sizeof short_text) {
            long_text.assign(begin, end);
            copy = long_text.data();
        } else {
            std::copy(begin, end, copy);
        }
        copy[parts.comma - begin] = '.';
        begin = copy;
        end = copy + length;
    }
    float result = 0;
    const auto [stop, error] = std::from_chars(begin, end, result);
    if (error == std::errc::result_out_of_range) {
        if (parts.digits - 1 + parts.power >= 0) return FieldError::RealTooLarge;
        result = 0;
    } else if (error != std::errc() || stop != end) {
        return FieldError::NotReal;
    }
    magnitude = result;
    return FieldError::None;
}

}  // namespace

FieldError ReadInt(std::string_view token, int32_t& value) {
    if (token.empty()) return FieldError::Empty;
    const char* p = token.data();
    const char* const end = p + token.size();
    const bool negative = *p == '-';
    if (*p == '+' || *p == '-') ++p;

    bool hex = false;
    if (p != end && (*p == '$' || *p == 'x' || *p == 'X')) {
        hex = true;
        ++p;
    } else if (end - p >= 2 && p[0] == '0' && (p[1] == 'x' || p[1] == 'X')) {
        hex = true;
        p += 2;
    }
    if (p == end) return FieldError::NotInteger;

    // A bad character anywhere outweighs an overflow: it is the more useful thing to report.
    const uint64_t limit = hex ? 0xFFFFFFFFu : (negative ? 0x80000000u : 0x7FFFFFFFu);
    const unsigned base = hex ? 16 : 10;
    uint64_t magnitude = 0;
    bool overflow = false;
    for (; p != end; ++p) {
        const int digit = hex ? HexDigit(*p) : (*p >= '0' && *p <= '9' ? *p - '0' : -1);
        if (digit < 0) return FieldError::NotInteger;
        if (!overflow) {
            magnitude = magnitude * base + static_cast<unsigned>(digit);
            overflow = magnitude > limit;
        }
    }
    if (overflow) return FieldError::IntOutOfRange;

    // Hex digits are a bit pattern and a sign negates it modulo 2^32, so "-$80000000" stays
    // the smallest integer; for decimals the limit above already keeps this exact.
    const uint32_t bits = static_cast<uint32_t>(magnitude);
    value = static_cast<int32_t>(negative ? 0u - bits : bits);
    return FieldError::None;
}

FieldError ReadReal(std::string_view token, float& value) {
    if (token.empty()) return FieldError::Empty;
    const char* p = token.data();
    const char* const end = p + token.size();
    const bool negative = *p == '-';
    if (*p == '+' || *p == '-') ++p;
    const char* const unsigned_begin = p;

    RealParts parts;
    bool any_digit = false;
    bool separator = false;
    for (; p != end; ++p) {
        const unsigned digit = static_cast<unsigned char>(*p) - unsigned{'0'};
        if (digit < 10) {
            any_digit = true;
            if (parts.mantissa == 0 && digit == 0) {
                if (separator) --parts.power;
            } else if (parts.digits < kMantissaDigits) {
                parts.mantissa = parts.mantissa * 10 + digit;
                ++parts.digits;
                if (separator) --parts.power;
            } else {
                parts.truncated = true;
                if (!separator) ++parts.power;
            }
        } else if ((*p == '.' || *p == ',') && !separator) {
            separator = true;
            if (*p == ',') parts.comma = p;
        } else {
            break;
        }
    }
    if (!any_digit && !separator) return FieldError::NotReal;

    if (p != end) {
        if (*p != 'e' && *p != 'E') return FieldError::NotReal;
        ++p;
        const bool exponent_negative = p != end && *p == '-';
        if (p != end && (*p == '+' || *p == '-')) ++p;
        if (p == end) return FieldError::NotReal;
        int64_t exponent = 0;
        for (; p != end; ++p) {
            const unsigned digit = static_cast<unsigned char>(*p) - unsigned{'0'};
            if (digit >= 10) return FieldError::NotReal;
            if (exponent < kExponentCap) exponent = exponent * 10 + digit;
        }
        parts.power += exponent_negative ? -exponent : exponent;
    }

    float magnitude = 0;
    if (parts.mantissa == 0) {
        magnitude = 0;
    } else if (!parts.truncated && parts.mantissa <= kExactMantissaLimit &&
               parts.power >= -kExactPowerLimit && parts.power <= kExactPowerLimit) {
        const float mantissa = static_cast<float>(parts.mantissa);
        magnitude = parts.power < 0 ? mantissa / kExactPowersOfTen[-parts.power]
                                    : mantissa * kExactPowersOfTen[parts.power];
    } else if (const FieldError error = ConvertRare(unsigned_begin, end, parts, magnitude);
               error != FieldError::None) {
        return error;
    }
    value = negative ? -magnitude : magnitude;
    return FieldError::None;
}

std::string_view DescribeFieldError(FieldError error) {
    switch (error) {
        case FieldError::None: return "is fine";
        case FieldError::Empty: return "is empty: a double space or a missing field";
        case FieldError::NotInteger: return "is not an integer";
        case FieldError::IntOutOfRange: return "is outside the 32-bit integer range";
        case FieldError::NotReal: return "is not a real number";
        case FieldError::RealTooLarge: return "is too large for single precision";
    }
    return "is faulty";
}

}  // namespace katalog
