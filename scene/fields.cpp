#include "fields.h"

#include <charconv>
#include <cstring>
#include <optional>
#include <string>
#include <system_error>

#include "number_scan.h"

namespace katalog {

namespace number_scan {

namespace {

// The decimal exponent of the first significant digit, or nullopt when every digit is zero.
std::optional<int64_t> LeadingPower(const char* begin, const char* end, const char* separator,
                                    int64_t exponent) {
    const char* const point = separator != nullptr ? separator : end;
    for (const char* p = begin; p != end; ++p) {
        if (p == separator || *p == '0') continue;
        return exponent + (p < point ? point - p - 1 : point - p);
    }
    return std::nullopt;
}

}  // namespace

// from_chars knows only ".", and reports underflow and overflow alike as out of range; the
// decimal exponent of the leading digit tells the two apart.
FieldError ConvertRareReal(const RareReal& number, float& magnitude) {
    const std::optional<int64_t> leading =
        LeadingPower(number.begin, number.digits_end, number.separator, number.exponent);
    if (!leading) {
        magnitude = 0;
        return FieldError::None;
    }
    const char* begin = number.begin;
    const char* end = number.end;
    char short_copy[64];
    std::string long_copy;
    if (number.separator != nullptr && *number.separator == ',') {
        const size_t length = static_cast<size_t>(end - begin);
        char* copy = short_copy;
        if (length > sizeof short_copy) {
            long_copy.assign(begin, end);
            copy = long_copy.data();
        } else {
            std::memcpy(copy, begin, length);
        }
        copy[number.separator - begin] = '.';
        begin = copy;
        end = copy + length;
    }

    float result = 0;
    const auto [stop, error] = std::from_chars(begin, end, result);
    if (error == std::errc::result_out_of_range) {
        if (*leading >= 0) return FieldError::RealTooLarge;
        result = 0;
    } else if (error != std::errc() || stop != end) {
        return FieldError::NotReal;  // cannot happen after the scan; kept as a guard on the library
    }
    magnitude = result;
    return FieldError::None;
}

}  // namespace number_scan

// A character that cannot continue the number outweighs an overflow before it: it is the more
// useful thing to report.

FieldError ReadInt(std::string_view token, int32_t& value) {
    if (token.empty()) return FieldError::Empty;
    const char* p = token.data();
    const char* const end = p + token.size();
    int32_t result = 0;
    const FieldError error = number_scan::ScanInt(p, end, result);
    if (p != end) return FieldError::NotInteger;
    if (error == FieldError::None) value = result;
    return error;
}

FieldError ReadReal(std::string_view token, float& value) {
    if (token.empty()) return FieldError::Empty;
    const char* p = token.data();
    const char* const end = p + token.size();
    float result = 0;
    const FieldError error = number_scan::ScanReal(p, end, result);
    if (p != end) return FieldError::NotReal;
    if (error == FieldError::None) value = result;
    return error;
}

std::string_view DescribeFieldError(FieldError error) {
    switch (error) {
        case FieldError::None:
            return "is fine";
        case FieldError::Empty:
            return "is empty: a double space or a missing field";
        case FieldError::NotInteger:
            return "is not an integer or a colour name";
        case FieldError::IntOutOfRange:
            return "is outside the 32-bit integer range";
        case FieldError::NotReal:
            return "is not a real number";
        case FieldError::RealTooLarge:
            return "is too large for single precision";
    }
    return "is faulty";
}

}  // namespace katalog
