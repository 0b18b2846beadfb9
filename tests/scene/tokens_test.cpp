#include "scene/tokens.h"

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

TEST_P(NextTokenSplits, OnExactlyOneSpace) {
    EXPECT_EQ(AllTokens(GetParam().line), GetParam().tokens);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NextTokenSplits,
    ::testing::Values(SplitCase{"line 0 0 10 0", {"line", "0", "0", "10", "0"}},
                      SplitCase{"a  b", {"a", "", "b"}},    // two spaces: an empty token
                      SplitCase{" a", {"", "a"}},           // an empty keyword
                      SplitCase{"a\tb c", {"a\tb", "c"}},  // a tab is an ordinary character
                      SplitCase{"a ", {"a"}},               // nothing after the last space
                      SplitCase{"a   ", {"a", "", ""}},
                      SplitCase{"\r\x1a\x7f\xff", {"\r\x1a\x7f\xff"}}));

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

struct ColourCase {
    std::string token;
    std::string replaced;
};

class NextTokenColours : public ::testing::TestWithParam<ColourCase> {};

TEST_P(NextTokenColours, ReplacesExactNamesOnly) {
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
    Cases, NextTokenColours,
    ::testing::Values(ColourCase{"white", "16777215"}, ColourCase{"black", "0"},
                      ColourCase{"orange", "33023"}, ColourCase{"red", "255"},
                      ColourCase{"green", "57344"}, ColourCase{"blue", "16744448"},
                      ColourCase{"gray", "12632256"}, ColourCase{"transparent", "-1"},
                      ColourCase{"Red", "Red"}, ColourCase{"RED", "RED"}, ColourCase{"grey", "grey"},
                      ColourCase{"reds", "reds"}, ColourCase{"re", "re"}, ColourCase{"red\t", "red\t"},
                      ColourCase{"line", "line"}));

TEST(SplitToken, KeepsColourNamesAsWritten) {
    std::string_view rest = "gray transparent";
    EXPECT_EQ(SplitToken(rest), "gray");
    EXPECT_EQ(SplitToken(rest), "transparent");
    EXPECT_EQ(ReplaceColourName("transparent"), "-1");
}

}  // namespace
}  // namespace katalog
