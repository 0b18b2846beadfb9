// Align: every item once, each side's order kept, as many items as possible in both; and the
// bounded answer when the two sides differ too much to search.

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "sequence_alignment.h"

namespace katalog {
namespace {

std::vector<AlignedItem> AlignStrings(const std::string& a, const std::string& b) {
    return Align(a.size(), b.size(), [&](size_t i, size_t j) { return a[i] == b[j]; });
}

// The longest common subsequence's length, the slow and obvious way.
size_t LongestCommon(const std::string& a, const std::string& b) {
    std::vector<std::vector<size_t>> best(a.size() + 1, std::vector<size_t>(b.size() + 1, 0));
    for (size_t i = a.size(); i-- > 0;) {
        for (size_t j = b.size(); j-- > 0;) {
            best[i][j] = a[i] == b[j] ? best[i + 1][j + 1] + 1 : std::max(best[i + 1][j], best[i][j + 1]);
        }
    }
    return best[0][0];
}

// Checks that the items cover both sides once each, in order, pairing only equal items; returns
// how many are paired.
size_t CheckCovers(const std::vector<AlignedItem>& items, const std::string& a, const std::string& b) {
    size_t i = 0;
    size_t j = 0;
    size_t both = 0;
    for (const AlignedItem& item : items) {
        if (item.side != Side::Second) EXPECT_EQ(item.first, i++);
        if (item.side != Side::First) EXPECT_EQ(item.second, j++);
        if (item.side == Side::Both) {
            EXPECT_EQ(a[item.first], b[item.second]);
            ++both;
        }
    }
    EXPECT_EQ(i, a.size());
    EXPECT_EQ(j, b.size());
    return both;
}

TEST(Align, KeepsAsManyItemsAsPossibleInBoth) {
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},         {"abc", ""},    {"", "abc"},          {"abc", "abc"}, {"abcabba", "cbabac"},
        {"xaxbx", "ayb"}, {"aaaa", "aa"}, {"abcdef", "fedcba"},
    };
    for (const auto& [a, b] : cases) {
        EXPECT_EQ(CheckCovers(AlignStrings(a, b), a, b), LongestCommon(a, b)) << a << " / " << b;
    }
    std::mt19937 random(7);
    for (int round = 0; round < 300; ++round) {
        std::string a(random() % 40, 'a');
        std::string b(random() % 40, 'a');
        for (char& c : a) c = static_cast<char>('a' + random() % 3);
        for (char& c : b) c = static_cast<char>('a' + random() % 3);
        EXPECT_EQ(CheckCovers(AlignStrings(a, b), a, b), LongestCommon(a, b)) << a << " / " << b;
    }
}

TEST(Align, GivesUpTheSearchBeyondItsBoundButStaysAValidAnswer) {
    // Nothing in common in the middle: more edits than the search may make.
    const std::string middle_a(kMostAlignedEdits, 'a');
    const std::string middle_b(kMostAlignedEdits, 'b');
    const std::string a = "head" + middle_a + "tail";
    const std::string b = "head" + middle_b + "tail";
    const std::vector<AlignedItem> items = AlignStrings(a, b);
    EXPECT_EQ(CheckCovers(items, a, b), 8u);
    // The plain answer: the first side's middle, then the second's.
    EXPECT_EQ(items[4].side, Side::First);
    EXPECT_EQ(items[4 + kMostAlignedEdits].side, Side::Second);
}

}  // namespace
}  // namespace katalog
