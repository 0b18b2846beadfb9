/*
 * Feeds tables of tokens to ReadInt and ReadReal and compares both the returned FieldError and the
 * output value. Each reader has accepted and rejected tokens, run through parameterized tests. The
 * value is set to 12345 before each call, so a success must replace it and a failure must leave it
 * alone. A last test checks the texts DescribeFieldError gives for the faults.
 */
#include "fields.h"

#include <cmath>
#include <limits>
#include <set>
#include <string>

#include <gtest/gtest.h>

namespace katalog {
namespace {

struct IntCase {
    std::string token;
    int32_t value;
};

class ReadIntAccepts : public ::testing::TestWithParam<IntCase> {};

TEST_P(ReadIntAccepts, GivesTheValue) {
    // No accepted row expects 12345, so a ReadInt that returned None without storing a result
    // would still fail the comparison.
    int32_t value = 12345;
    ASSERT_EQ(ReadInt(GetParam().token, value), FieldError::None) << GetParam().token;
    EXPECT_EQ(value, GetParam().value) << GetParam().token;
}

// Leading zeros neither switch to octal ("0007" is 7) nor count towards the range. The lowest
// value has its own row because its magnitude, 2147483648, is one more than an int32_t can hold
// before the sign is applied.
INSTANTIATE_TEST_SUITE_P(Decimal, ReadIntAccepts,
                         ::testing::Values(IntCase{"0", 0}, IntCase{"42", 42}, IntCase{"+7", 7},
                                           IntCase{"-7", -7}, IntCase{"0007", 7}, IntCase{"-0", 0},
                                           IntCase{"2147483647", 2147483647},
                                           IntCase{"-2147483648", std::numeric_limits<int32_t>::min()},
                                           IntCase{"00000000000000000000012", 12}));

// Hex digits give a 32-bit pattern, not a magnitude: "$FFFFFFFF" is -1, where the decimal
// 4294967295 would be out of range. A sign then negates that pattern, so "-$FFFFFFFF" is -(-1) =
// 1, and "-$80000000" wraps back to itself. Zeros in front do not use up the 32 bits.
INSTANTIATE_TEST_SUITE_P(Hex, ReadIntAccepts,
                         ::testing::Values(IntCase{"$FF", 255}, IntCase{"$ff", 255}, IntCase{"x1F", 31},
                                           IntCase{"X1f", 31}, IntCase{"0x10", 16}, IntCase{"0X10", 16},
                                           IntCase{"$0000FF", 255}, IntCase{"$FFFFFFFF", -1},
                                           IntCase{"$80000000", std::numeric_limits<int32_t>::min()},
                                           IntCase{"$7FFFFFFF", 2147483647}, IntCase{"$000000000000FF", 255},
                                           IntCase{"-$1", -1}, IntCase{"+$10", 16}, IntCase{"-0x10", -16},
                                           // A sign negates the 32-bit pattern, wrapping.
                                           IntCase{"-$FFFFFFFF", 1},
                                           IntCase{"-$80000000", std::numeric_limits<int32_t>::min()}));

struct IntFault {
    std::string token;
    FieldError error;
};

class ReadIntRejects : public ::testing::TestWithParam<IntFault> {};

TEST_P(ReadIntRejects, SaysWhyAndLeavesTheValue) {
    int32_t value = 12345;
    EXPECT_EQ(ReadInt(GetParam().token, value), GetParam().error) << GetParam().token;
    EXPECT_EQ(value, 12345) << GetParam().token;
}

// A prefix or sign needs a digit after it, and the prefix must open the number: "00x5" and "0$5"
// fail. Blanks are not skipped, and "red" fails because ReadInt itself knows no colour names.
// Decimal stops at the signed limits, while hex fails only from the 33rd bit, as in "$100000000".
INSTANTIATE_TEST_SUITE_P(
    Cases, ReadIntRejects,
    ::testing::Values(IntFault{"", FieldError::Empty}, IntFault{"-", FieldError::NotInteger},
                      IntFault{"+", FieldError::NotInteger}, IntFault{"$", FieldError::NotInteger},
                      IntFault{"x", FieldError::NotInteger}, IntFault{"0x", FieldError::NotInteger},
                      IntFault{"-$", FieldError::NotInteger}, IntFault{"$-1", FieldError::NotInteger},
                      IntFault{"--1", FieldError::NotInteger}, IntFault{"1.0", FieldError::NotInteger},
                      IntFault{"1e3", FieldError::NotInteger}, IntFault{"12a", FieldError::NotInteger},
                      IntFault{"$12G", FieldError::NotInteger}, IntFault{"\t1", FieldError::NotInteger},
                      IntFault{"00x5", FieldError::NotInteger}, IntFault{"0$5", FieldError::NotInteger},
                      IntFault{"red", FieldError::NotInteger},
                      IntFault{"2147483648", FieldError::IntOutOfRange},
                      IntFault{"-2147483649", FieldError::IntOutOfRange},
                      IntFault{"99999999999999999999999", FieldError::IntOutOfRange},
                      IntFault{"$100000000", FieldError::IntOutOfRange},
                      IntFault{"-$1FFFFFFFF", FieldError::IntOutOfRange},
                      // A wrong character is the more useful report, wherever it stands.
                      IntFault{"99999999999999999999z", FieldError::NotInteger}));

// Expected values are float literals, so the compiler's own conversion from decimal is the
// reference for the reader's rounding.
struct RealCase {
    std::string token;
    float value;
};

class ReadRealAccepts : public ::testing::TestWithParam<RealCase> {};

// Values must match exactly, without a tolerance. Going through double would not do:
// "1.000000059604644775390626" lies just above the midpoint of two singles, but as a double it
// becomes that midpoint and would then round to even, giving 1.
TEST_P(ReadRealAccepts, GivesTheNearestSingle) {
    float value = 12345;
    ASSERT_EQ(ReadReal(GetParam().token, value), FieldError::None) << GetParam().token;
    EXPECT_EQ(value, GetParam().value) << GetParam().token;
    // -0.0f equals 0.0f, so the sign has to be compared apart; "-." and "-1e-50" must both keep
    // their minus.
    EXPECT_EQ(std::signbit(value), std::signbit(GetParam().value)) << GetParam().token;
}

// Digits may be missing on either side of the separator, or on both: "." and ".e5" read as zero.
// The exponent is judged by its value, not its length, so "1.5e0000000000000000000001" is 15, and
// a zero mantissa stays zero under a huge exponent.
INSTANTIATE_TEST_SUITE_P(
    Grammar, ReadRealAccepts,
    ::testing::Values(RealCase{"0", 0.0f}, RealCase{"1", 1.0f}, RealCase{"-1", -1.0f}, RealCase{"+2.5", 2.5f},
                      RealCase{"2,5", 2.5f}, RealCase{".5", 0.5f}, RealCase{",5", 0.5f}, RealCase{"5.", 5.0f},
                      RealCase{"5,", 5.0f}, RealCase{".", 0.0f}, RealCase{",", 0.0f}, RealCase{"-.", -0.0f},
                      RealCase{"-0", -0.0f}, RealCase{".e5", 0.0f}, RealCase{"1e3", 1000.0f},
                      RealCase{"1E3", 1000.0f}, RealCase{"1.5e-3", 1.5e-3f}, RealCase{"1,5E+2", 150.0f},
                      RealCase{"5.e3", 5000.0f}, RealCase{"5,e3", 5000.0f}, RealCase{"0.1", 0.1f},
                      RealCase{"-12.75", -12.75f}, RealCase{"007.50", 7.5f}, RealCase{"0.000000001", 1e-9f},
                      RealCase{"16777216", 16777216.0f}, RealCase{"1.5e0000000000000000000001", 15.0f},
                      RealCase{"0e999999999999", 0.0f}));

// Beyond the short exact path: many digits, large exponents, ties and the ends of the range.
INSTANTIATE_TEST_SUITE_P(
    Rounding, ReadRealAccepts,
    ::testing::Values(RealCase{"16777217", 16777216.0f},  // a tie, to even
                      RealCase{"16777219", 16777220.0f},  // a tie, to even (upwards)
                      RealCase{"3.14159265358979", 3.14159265358979f},
                      RealCase{"123456789012345678901234567890", 1.23456789012345678901234567890e29f},
                      RealCase{"1,234567891e3", 1234.567891f}, RealCase{"1234567,891e3", 1234567891.0f},
                      RealCase{"1.000000059604644775390625", 1.0f},  // exactly halfway: to even
                      RealCase{"1.000000059604644775390626", 1.00000011920928955078125f},
                      RealCase{"0,00000000000000000000000000000000000000000000000000000000000000000000001e70",
                               0.1f},
                      RealCase{"0.0000000000000000000000000000000000000000000000000001e60", 1e8f},
                      RealCase{"1e-21", 1e-21f}, RealCase{"1e20", 1e20f},
                      RealCase{"3.4028235e38", std::numeric_limits<float>::max()},
                      RealCase{"340282356779733661637539395458142568447", std::numeric_limits<float>::max()},
                      RealCase{"1e-40", 1e-40f},  // subnormal
                      RealCase{"1.4e-45", std::numeric_limits<float>::denorm_min()}, RealCase{"1e-50", 0.0f},
                      RealCase{"-1e-50", -0.0f}, RealCase{"1e-999999999999", 0.0f}));

struct RealFault {
    std::string token;
    FieldError error;
};

class ReadRealRejects : public ::testing::TestWithParam<RealFault> {};

TEST_P(ReadRealRejects, SaysWhyAndLeavesTheValue) {
    float value = 12345;
    EXPECT_EQ(ReadReal(GetParam().token, value), GetParam().error) << GetParam().token;
    EXPECT_EQ(value, 12345.0f) << GetParam().token;
}

// A lone sign or a bare exponent is no number, unlike a lone separator. Only overflow is a range
// fault, since values too small round to zero. The limit is the midpoint between the largest
// single and 2^128: the integer ending in 447 lies below it and is accepted, the one ending in 448
// is on it and is refused. A wrong character outranks the range, as in "1e999999999999z".
INSTANTIATE_TEST_SUITE_P(
    Cases, ReadRealRejects,
    ::testing::Values(RealFault{"", FieldError::Empty}, RealFault{"+", FieldError::NotReal},
                      RealFault{"-", FieldError::NotReal}, RealFault{"e5", FieldError::NotReal},
                      RealFault{"1e", FieldError::NotReal}, RealFault{"1e+", FieldError::NotReal},
                      RealFault{"1.2.3", FieldError::NotReal}, RealFault{"1,2.3", FieldError::NotReal},
                      RealFault{"1,2,3", FieldError::NotReal}, RealFault{"inf", FieldError::NotReal},
                      RealFault{"nan", FieldError::NotReal}, RealFault{"1.5abc", FieldError::NotReal},
                      RealFault{"0x10", FieldError::NotReal}, RealFault{"$10", FieldError::NotReal},
                      RealFault{"1e5.5", FieldError::NotReal}, RealFault{"1e5e5", FieldError::NotReal},
                      RealFault{"--1", FieldError::NotReal}, RealFault{"+-1", FieldError::NotReal},
                      RealFault{"1d3", FieldError::NotReal}, RealFault{"\t1", FieldError::NotReal},
                      RealFault{"1\t", FieldError::NotReal}, RealFault{"gray", FieldError::NotReal},
                      RealFault{"3.4028236e38", FieldError::RealTooLarge},
                      // exactly halfway past the largest single: to even is upwards, out of range
                      RealFault{"340282356779733661637539395458142568448", FieldError::RealTooLarge},
                      RealFault{"1e39", FieldError::RealTooLarge},
                      RealFault{"-1e39", FieldError::RealTooLarge},
                      RealFault{"0,0000000000001e999999999999", FieldError::RealTooLarge},
                      RealFault{"1e999999999999z", FieldError::NotReal}));

TEST(DescribeFieldError, GivesEveryFaultItsOwnReason) {
    const FieldError faults[] = {FieldError::Empty, FieldError::NotInteger, FieldError::IntOutOfRange,
                                 FieldError::NotReal, FieldError::RealTooLarge};
    // Equal texts collapse in the set, so its size matches the array only if all five differ. It
    // holds views, not copies, so the texts must outlive each call.
    std::set<std::string_view> reasons;
    for (const FieldError fault : faults) reasons.insert(DescribeFieldError(fault));
    EXPECT_EQ(reasons.size(), std::size(faults));
    // The wording is fixed because fault details put it straight after the quoted token.
    EXPECT_EQ(DescribeFieldError(FieldError::NotReal), "is not a real number");
    EXPECT_NE(DescribeFieldError(FieldError::Empty).find("empty"), std::string_view::npos);
}

}  // namespace
}  // namespace katalog
