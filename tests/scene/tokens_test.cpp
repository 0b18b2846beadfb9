#include "tokens.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace katalog {
namespace {

// Every token NextToken gives until the rest is empty.
std::vector<std::string> AllTokens(std::string_view rest) {
    std::vector<std::string> tokens;
    while (!rest.empty()) tokens.emplace_back(NextToken(rest));
    return tokens;
}

struct SplitCase {
    std::string line;
    std::vector<std::string> tokens;
};

class NextTokenSplits : public ::testing::TestWithParam<SplitCase> {};

TEST_P(NextTokenSplits, OnExactlyOneSpace) { EXPECT_EQ(AllTokens(GetParam().line), GetParam().tokens); }

INSTANTIATE_TEST_SUITE_P(
    Cases, NextTokenSplits,
    ::testing::Values(SplitCase{"line 0 0 10 0", {"line", "0", "0", "10", "0"}},
                      SplitCase{"a  b", {"a", "", "b"}},   // two spaces: an empty token
                      SplitCase{" a", {"", "a"}},          // an empty keyword
                      SplitCase{"a\tb c", {"a\tb", "c"}},  // a tab is an ordinary character
                      SplitCase{"a ", {"a"}},              // nothing after the last space
                      SplitCase{"a   ", {"a", "", ""}}, SplitCase{"\r\x1a\x7f\xff", {"\r\x1a\x7f\xff"}}));

TEST(NextToken, LeavesTheRestAfterTheSpace) {
    std::string_view rest = "caption  two  spaces ";
    EXPECT_EQ(NextToken(rest), "caption");
    EXPECT_EQ(rest, " two  spaces ");

    EXPECT_EQ(NextToken(rest), "");
    EXPECT_EQ(rest, "two  spaces ");

    std::string_view last = "word";
    EXPECT_EQ(NextToken(last), "word");
    EXPECT_TRUE(last.empty());
    // A field asked for after the end of the line is an empty token.
    EXPECT_EQ(NextToken(last), "");
    EXPECT_TRUE(last.empty());
}

struct ColorCase {
    std::string token;
    std::string replaced;
};

class NextTokenColors : public ::testing::TestWithParam<ColorCase> {};

TEST_P(NextTokenColors, ReplacesExactNamesOnly) {
    // In any position, the first token (the keyword) as much as a field.
    std::string_view first = GetParam().token;
    EXPECT_EQ(NextToken(first), GetParam().replaced);
    const std::string line = "x " + GetParam().token + " y";
    std::string_view rest = line;
    NextToken(rest);
    EXPECT_EQ(NextToken(rest), GetParam().replaced);
    EXPECT_EQ(rest, "y");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NextTokenColors,
    ::testing::Values(ColorCase{"white", "16777215"}, ColorCase{"black", "0"}, ColorCase{"orange", "33023"},
                      ColorCase{"red", "255"}, ColorCase{"green", "57344"}, ColorCase{"blue", "16744448"},
                      ColorCase{"gray", "12632256"}, ColorCase{"transparent", "-1"}, ColorCase{"Red", "Red"},
                      ColorCase{"RED", "RED"}, ColorCase{"grey", "grey"}, ColorCase{"reds", "reds"},
                      ColorCase{"re", "re"}, ColorCase{"red\t", "red\t"}, ColorCase{"line", "line"}));

TEST(SplitToken, KeepsColorNamesAsWritten) {
    std::string_view rest = "gray transparent";
    EXPECT_EQ(SplitToken(rest), "gray");
    EXPECT_EQ(SplitToken(rest), "transparent");
    EXPECT_EQ(ReplaceColorName("transparent"), "-1");
}

}  // namespace
}  // namespace katalog
