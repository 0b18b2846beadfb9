#include "shift_text.h"

#include <optional>

#include <gtest/gtest.h>

namespace katalog {
namespace {

struct ShiftCase {
    const char* text;
    const char* separator;
    std::optional<float> value;
};

class ShiftTextTest : public ::testing::TestWithParam<ShiftCase> {};

TEST_P(ShiftTextTest, ConvertsWithTheLocalesSeparatorOnly) {
    const ShiftCase& c = GetParam();
    EXPECT_EQ(ShiftFromText(QString::fromUtf8(c.text), QString::fromUtf8(c.separator)), c.value)
        << '"' << c.text << "\" with \"" << c.separator << '"';
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ShiftTextTest,
    ::testing::Values(ShiftCase{"0", ".", 0.0f}, ShiftCase{"-2", ".", -2.0f}, ShiftCase{"+3", ",", 3.0f},
                      ShiftCase{"2.5", ".", 2.5f}, ShiftCase{"2,5", ",", 2.5f},
                      ShiftCase{"-0,25", ",", -0.25f}, ShiftCase{"1e1", ".", 10.0f},
                      ShiftCase{"0.1", ".", 0.1f}, ShiftCase{"3.", ".", 3.0f},
                      // The other locale's separator is no separator here.
                      ShiftCase{"2,5", ".", std::nullopt}, ShiftCase{"2.5", ",", std::nullopt},
                      ShiftCase{"1.5.", ".", std::nullopt}, ShiftCase{"abc", ".", std::nullopt},
                      ShiftCase{" 1", ".", std::nullopt}, ShiftCase{"1 ", ".", std::nullopt},
                      ShiftCase{"１", ".", std::nullopt},  // a full-width digit
                      ShiftCase{"--1", ".", std::nullopt}, ShiftCase{"1e", ".", std::nullopt},
                      // Beyond the single range.
                      ShiftCase{"1e39", ".", std::nullopt}, ShiftCase{"-4e38", ".", std::nullopt},
                      // A separator of a locale that uses neither "." nor ",".
                      ShiftCase{"1٫5", "٫", 1.5f}, ShiftCase{"1.5", "٫", std::nullopt}));

}  // namespace
}  // namespace katalog
