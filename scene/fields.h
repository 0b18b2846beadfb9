#pragma once
// The two field types of the object file format. Neither throws nor allocates (a real with a
// comma and more than 64 characters is the one exception: it is copied once to be converted);
// neither depends on the process locale. A failure is a FieldError that says why, for the
// reader's fault detail, and leaves `value` as it was.

#include <cstdint>
#include <string_view>

namespace katalog {

enum class FieldError {
    None,
    Empty,          // the token is empty: two spaces in a row, or the field is missing
    NotInteger,     // a character outside the integer grammar
    IntOutOfRange,  // does not fit a 32-bit signed integer (or more than 8 hex digits)
    NotReal,        // a character outside the real grammar
    RealTooLarge,   // rounds beyond the largest single-precision value
};

// Optional sign, then decimal digits or hex digits after "$", "x", "X", "0x" or "0X".
// Up to eight hex digits are the 32-bit pattern ("$FFFFFFFF" is -1); a sign negates (wrapping).
FieldError ReadInt(std::string_view token, int32_t& value);

// Optional sign, digits with at most one decimal separator ("." or ",", whichever the file uses),
// at least one digit or the separator, then an optional exponent. Rounded to the nearest single;
// a value too small for a single becomes 0 or a subnormal, one too large is RealTooLarge.
FieldError ReadReal(std::string_view token, float& value);

// Short English reason, as the tool prints it after the token ("is not a real number").
std::string_view DescribeFieldError(FieldError error);

}  // namespace katalog
