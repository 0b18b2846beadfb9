/*
 * Runs ReadShiftText over a table of texts and checks both of its results: the reading it returns
 * and the float it writes through its second argument. Every row of the table goes through the
 * same test body. A text that is no number, or not yet one, must leave the float as it was, so a
 * caller can pass in its current value and keep it.
 */
#include "shift_text.h"

#include <string>

#include <gtest/gtest.h>

namespace katalog {
namespace {

struct ShiftCase {
    std::string text;  // UTF-8
    ShiftReading reading;
    // Left out in the rows that are not Number, where it is never compared.
    float value = 0;
};

class ShiftTextTest : public ::testing::TestWithParam<ShiftCase> {};

TEST_P(ShiftTextTest, IsANumberTextOnItsWayOrNoNumber) {
    const ShiftCase& c = GetParam();
    // No row expects -99 as its number, so a stray write shows: after "1e" the value must still be
    // -99.
    float value = -99;
    EXPECT_EQ(ReadShiftText(QString::fromStdString(c.text), value), c.reading) << '"' << c.text << '"';
    // An exact comparison: "0.1" must give the very float 0.1f. Since -0 equals 0, the long
    // "-0,000..." row passes with either sign.
    EXPECT_EQ(value, c.reading == ShiftReading::Number ? c.value : -99) << '"' << c.text << '"';
}

constexpr auto kNumber = ShiftReading::Number;
constexpr auto kUnfinished = ShiftReading::Unfinished;
constexpr auto kNoNumber = ShiftReading::NoNumber;

INSTANTIATE_TEST_SUITE_P(
    Texts, ShiftTextTest,
    ::testing::Values(ShiftCase{"0", kNumber, 0}, ShiftCase{"-2", kNumber, -2}, ShiftCase{"+3", kNumber, 3},
                      ShiftCase{"2.5", kNumber, 2.5f}, ShiftCase{"2,5", kNumber, 2.5f},
                      ShiftCase{"-0,25", kNumber, -0.25f}, ShiftCase{"1e1", kNumber, 10},
                      ShiftCase{"0.1", kNumber, 0.1f}, ShiftCase{"3.", kNumber, 3},
                      ShiftCase{"1,", kNumber, 1}, ShiftCase{"-0," + std::string(5000, '0'), kNumber, 0},
                      // On the way to a number.
                      ShiftCase{"", kUnfinished}, ShiftCase{"-", kUnfinished}, ShiftCase{"+", kUnfinished},
                      ShiftCase{"1e", kUnfinished}, ShiftCase{"-1,5E-", kUnfinished},
                      ShiftCase{"2e+", kUnfinished},
                      // No continuation makes a number of these.
                      ShiftCase{"1.5.", kNoNumber}, ShiftCase{"1,5.", kNoNumber}, ShiftCase{"abc", kNoNumber},
                      ShiftCase{" 1", kNoNumber}, ShiftCase{"1 ", kNoNumber}, ShiftCase{"--1", kNoNumber},
                      ShiftCase{"１", kNoNumber},  // a full-width digit
                      ShiftCase{"1٫5", kNoNumber}, ShiftCase{"一", kNoNumber}, ShiftCase{"1e5e", kNoNumber},
                      ShiftCase{std::string(100000, '7'), kNoNumber},
                      // Beyond the single range, and only further beyond with more digits.
                      ShiftCase{"1e39", kNoNumber}, ShiftCase{"-4e38", kNoNumber}));

}  // namespace
}  // namespace katalog
