/*
 * Checks a strict UTF-8 validator and the conversion that makes caption bytes fit for display. The
 * two belong together: text that is valid UTF-8 must come through unchanged, and other text is
 * read as Windows-1250 and encoded anew. Expected results are written as escaped bytes, so they
 * don't depend on the encoding of a terminal.
 */
#include "caption_text.h"

#include <string>

#include <gtest/gtest.h>

namespace katalog {
namespace {

struct Utf8Case {
    // Made from a plain literal, so it ends at the first NUL byte; a case that holds one needs a
    // string with an explicit length.
    std::string bytes;
    bool valid;
};

class IsValidUtf8Judges : public ::testing::TestWithParam<Utf8Case> {};

TEST_P(IsValidUtf8Judges, Strictly) { EXPECT_EQ(IsValidUtf8(GetParam().bytes), GetParam().valid); }

// Limits are tested from both sides: ED 9F BF is U+D7FF and passes, while ED A0 80 would decode to
// U+D800 and fails.
INSTANTIATE_TEST_SUITE_P(
    Cases, IsValidUtf8Judges,
    ::testing::Values(Utf8Case{"", true}, Utf8Case{"Semafor", true},
                      Utf8Case{"Zaż\xc3\xb3\xc5\x82\xc4\x87 g\xc4\x99\xc5\x9bl\xc4\x85", true},
                      Utf8Case{"\xe2\x82\xac", true},       // U+20AC
                      Utf8Case{"\xed\x9f\xbf", true},       // U+D7FF, just below the surrogates
                      Utf8Case{"\xee\x80\x80", true},       // U+E000, just above them
                      Utf8Case{"\xef\xbf\xbf", true},       // U+FFFF
                      Utf8Case{"\xf0\x90\x80\x80", true},   // U+10000
                      Utf8Case{"\xf4\x8f\xbf\xbf", true},   // U+10FFFF
                      Utf8Case{"\xc0\x80", false},          // overlong NUL
                      Utf8Case{"\xc1\xbf", false},          // overlong
                      Utf8Case{"\xe0\x9f\xbf", false},      // overlong three bytes
                      Utf8Case{"\xf0\x8f\xbf\xbf", false},  // overlong four bytes
                      Utf8Case{"\xed\xa0\x80", false},      // a surrogate
                      Utf8Case{"\xf4\x90\x80\x80", false},  // beyond U+10FFFF
                      Utf8Case{"\xf5\x80\x80\x80", false}, Utf8Case{"\xff", false},
                      Utf8Case{"\x80", false},   // a continuation byte alone
                      Utf8Case{"a\xc3", false},  // cut short
                      Utf8Case{"\xe2\x82", false}, Utf8Case{"\xc3\x28", false},
                      Utf8Case{"Sygna\xb3", false}));  // Windows-1250 "ł"

TEST(DisplayText, KeepsValidUtf8AsItIs) {
    // Read as Windows-1250, the pair C5 BC would turn into two letters instead of the one it
    // encodes, so a needless conversion shows up here.
    const std::string text = "Tarcza ostrzegawcza \xe2\x80\x93 \xc5\xbc\xc3\xb3\xc5\x82ta";
    EXPECT_EQ(DisplayText(text), text);
}

TEST(DisplayText, ReadsOtherBytesAsWindows1250) {
    // "Zażółć gęślą jaźń ŻÓŁĆ ĘŚĄŹŃ" in Windows-1250.
    const std::string windows1250 =
        "Za\xbf\xf3\xb3\xe6 g\xea\x9cl\xb9 ja\x9f\xf1 \xaf\xd3\xa3\xc6 \xca\x8c\xa5\x8f\xd1";
    // One byte becomes two here: BF is U+017C in Windows-1250, which UTF-8 writes as C5 BC.
    EXPECT_EQ(DisplayText(windows1250),
              "Za\xc5\xbc\xc3\xb3\xc5\x82\xc4\x87 g\xc4\x99\xc5\x9bl\xc4\x85 ja\xc5\xba\xc5\x84 "
              "\xc5\xbb\xc3\x93\xc5\x81\xc4\x86 \xc4\x98\xc5\x9a\xc4\x84\xc5\xb9\xc5\x83");
    // Results differ in length: 80 becomes the three bytes of U+20AC, while A0 becomes C2 A0.
    EXPECT_EQ(DisplayText("\x80 \x84\x96\x99 \xa0\xff"),
              "\xe2\x82\xac \xe2\x80\x9e\xe2\x80\x93\xe2\x84\xa2 \xc2\xa0\xcb\x99");
}

TEST(DisplayText, GivesTheUndefinedBytesTheirC1CodePoints) {
    EXPECT_EQ(DisplayText("\x81\x83\x88\x90\x98"), "\xc2\x81\xc2\x83\xc2\x88\xc2\x90\xc2\x98");
}

TEST(DisplayText, AlwaysGivesValidUtf8) {
    std::string every_byte;
    for (int byte = 0; byte < 256; ++byte) every_byte += static_cast<char>(byte);
    // The byte 80 right after 7F makes the input invalid UTF-8, so this takes the Windows-1250
    // reading.
    const std::string text = DisplayText(every_byte);
    EXPECT_TRUE(IsValidUtf8(text));
    // ASCII bytes stay single bytes, the leading NUL included, so the first 128 positions still
    // line up.
    EXPECT_EQ(text.substr(0, 128), every_byte.substr(0, 128));
}

}  // namespace
}  // namespace katalog
