/*
 * Checks that reading numbers field by field off a line gives the same success, the same value and
 * the same stopping place as reading each token by itself. The whole-token readers, ReadReal and
 * ReadInt, serve as the reference, after ReplaceColorName has dealt with colour names; for short
 * decimals std::from_chars is a second, independent one. Fixed lists cover the notable spellings,
 * and seeded random tokens cover the combinations and positions that a list would miss.
 */
#include "field_cursor.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <random>
#include <string>

#include <gtest/gtest.h>

namespace katalog {
namespace {

// A field read off a line (where short reals take the eight-bytes-at-once path when enough of
// the line follows) must give exactly what the same token gives read whole.
void ExpectSameAsWholeToken(const std::string& token) {
    // Both variables start from the same odd value, so the comparison below also covers failed
    // reads: whatever a failure does to the output, the two readers must do alike.
    float whole = 12345;
    const FieldError whole_error = ReadReal(ReplaceColorName(token), whole);
    // The endings leave ten, two and no bytes after the token, so that both plentiful and scarce
    // room for an eight-byte read is tried.
    for (const std::string& after : {std::string(" 1 2 3 4 5"), std::string(" 1"), std::string()}) {
        const std::string line = token + after;
        FieldCursor fields(line);
        float read = 12345;
        EXPECT_EQ(fields.Real(read), whole_error == FieldError::None) << '"' << line << '"';
        // Bits are compared, not values, because 0 and -0 are equal as floats and a lost sign
        // would pass unseen.
        EXPECT_EQ(std::bit_cast<uint32_t>(read), std::bit_cast<uint32_t>(whole)) << '"' << line << '"';
        if (whole_error == FieldError::None && !after.empty()) {
            float next = 0;
            EXPECT_TRUE(fields.Real(next)) << line;  // the cursor stopped right after the token
            EXPECT_EQ(next, 1.0f) << line;
        }
    }
}

TEST(FieldCursor, ReadsRealsOffTheLineAsWholeTokensRead) {
    // Lengths around eight characters matter most here, as that is the width of the fast read.
    // Among the larger values, 16777217 is 2^24 + 1, the first whole number that a float can't
    // hold, and 1e39 lies beyond the largest float.
    for (const char* token : {"0",         "-0",       "5",
                              "-5",        "1234567",  "12345678",
                              "123456789", "1.5",      "-1.5",
                              "0.25",      "-154.25",  ".5",
                              "-.5",       "5.",       "-5.",
                              ".",         "-.",       "1,5",
                              "-12,75",    "123456.7", "1234567.",
                              ".1234567",  "1.234567", "12345.678",
                              "0000001.5", "+1.5",     "1.5e3",
                              "1.5E-3",    "1e",       "1.2.3",
                              "1,2.3",     "12a",      "-",
                              "+",         "",         "gray",
                              "red",       "1e39",     "0.000000000000000000000000000000000000000000001",
                              "16777217",  "9999999.9"}) {
        ExpectSameAsWholeToken(token);
    }
}

// Short decimals, the bulk of every file, take exact paths of their own; they must agree with
// the correctly rounding library parser everywhere they are taken.
TEST(FieldCursor, ShortDecimalsRoundLikeTheLibraryParser) {
    // The fixed seed makes a failure repeatable with the same standard library. Another library
    // may draw other numbers, since the standard leaves the distributions' algorithms open.
    std::mt19937 random(2024);
    std::uniform_int_distribution<int> digit_count(1, 9);
    std::uniform_int_distribution<int> digit(0, 9);
    // With at most nine digits, nonzero values stay between 1e-23 and 1e23. That is well inside
    // the range of a float, so from_chars can't report an overflow or underflow below.
    std::uniform_int_distribution<int> exponent(-14, 14);
    for (int round = 0; round < 100000; ++round) {
        std::string digits;
        const int count = digit_count(random);
        for (int i = 0; i < count; ++i) digits += static_cast<char>('0' + digit(random));
        // The point may stand at either end too: the digits 123 give ".123" for 0, "1.23" for 1
        // and "123." for 3.
        const size_t point = static_cast<size_t>(random() % (digits.size() + 1));
        // The choices of point, exponent and sign go by the remainders of 5, 3 and 2, which share
        // no factor, so every combination turns up within 30 rounds.
        std::string text = digits.substr(0, point) + (round % 5 == 0 ? "" : ".") + digits.substr(point);
        if (round % 3 == 0) text += "e" + std::to_string(exponent(random));

        float expected = 0;
        const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), expected);
        ASSERT_EQ(error, std::errc()) << text;
        // Without this check a parser that stopped early would supply the value of a mere part of
        // the text as the expected one.
        ASSERT_EQ(stop, text.data() + text.size()) << text;

        const bool negative = round % 2 == 1;
        const std::string token = (negative ? "-" : "") + text;
        const std::string line = token + " 1 2 3 4 5";
        float whole = 0;
        ASSERT_EQ(ReadReal(token, whole), FieldError::None) << token;
        float off_line = 0;
        FieldCursor fields(line);
        ASSERT_TRUE(fields.Real(off_line)) << line;
        // The sign is put on after parsing, which is exact because rounding to nearest is
        // symmetric about zero. Digits that are all zero give -0 in the odd rounds, and the bit
        // comparison then demands that sign.
        const float signed_expected = negative ? -expected : expected;
        ASSERT_EQ(std::bit_cast<uint32_t>(whole), std::bit_cast<uint32_t>(signed_expected)) << token;
        ASSERT_EQ(std::bit_cast<uint32_t>(off_line), std::bit_cast<uint32_t>(signed_expected)) << line;
    }
}

TEST(FieldCursor, ReadsIntegersOffTheLineAsWholeTokensRead) {
    // Pairs of tokens stand on both sides of a limit: 2147483647 is the largest 32-bit signed
    // integer and 2147483648 is one too many, while $100000000 needs a 33rd bit.
    for (const char* token :
         {"0",        "7",         "-7",         "255",         "$FF",        "$ff",         "0x10",
          "-$1",      "$FFFFFFFF", "2147483647", "-2147483648", "2147483648", "$100000000",  "12a",
          "$",        "-",         "",           "1.0",         "red",        "transparent", "Red",
          "12345678", "-12345678", "123456789",  "$4d7485",     "$aBcDeF01",  "$0",          "$g",
          "$1g",      "+$1",       "$-1",        "00000001"}) {
        int32_t whole = 12345;
        const FieldError whole_error = ReadInt(ReplaceColorName(token), whole);
        // The extra field keeps the token from ending the line. It is not read here; the random
        // test below checks where the cursor stops.
        const std::string line = std::string(token) + " 9";
        FieldCursor fields(line);
        int32_t read = 12345;
        EXPECT_EQ(fields.Int(read), whole_error == FieldError::None) << line;
        EXPECT_EQ(read, whole) << line;
    }
}

// The short forms are read eight bytes at a time, and near the line's end with a word that
// reaches back into the line: wherever a token stands, and however short the line, a field must
// read exactly as its token read whole, and the next field must start right after it.
TEST(FieldCursor, ShortFormsReadAsWholeTokensAnywhereOnTheLine) {
    std::mt19937 random(7);
    // A space is left out, since it would split the token into two fields. The NUL needs the
    // counted constructor, as a literal would end before it, and B0 is the digit 0 with its top
    // bit set, which a digit test that drops this bit would accept.
    const std::string pieces[] = {"0",
                                  "1",
                                  "5",
                                  "9",
                                  "7",
                                  "a",
                                  "F",
                                  "g",
                                  "$",
                                  "-",
                                  "+",
                                  ".",
                                  ",",
                                  "e",
                                  "x",
                                  "\t",
                                  std::string(1, '\0'),
                                  "\xb0"};
    for (int round = 0; round < 40000; ++round) {
        std::string token;
        // From 0 to 10 characters: the empty field, and tokens shorter than, equal to and longer
        // than an eight-byte word.
        const size_t length = random() % 11;
        for (size_t i = 0; i < length; ++i) {
            // Mostly digits, so that most tokens are numbers and take the short paths.
            token += random() % 3 != 0 ? std::string(1, static_cast<char>('0' + random() % 10))
                                       : pieces[random() % std::size(pieces)];
        }
        int32_t whole_int = 12345;
        const bool int_reads = ReadInt(ReplaceColorName(token), whole_int) == FieldError::None;
        float whole_real = 12345;
        const bool real_reads = ReadReal(ReplaceColorName(token), whole_real) == FieldError::None;

        // The letter z belongs to no number, so a read reaching back that fails to mask out these
        // bytes gives a wrong result instead of passing by luck.
        const std::string before(random() % 12, 'z');  // earlier bytes of the line, before `rest`
        for (const bool leading : {false, true}) {
            for (const bool trailing : {false, true}) {
                const std::string line = before + (leading ? "3 " : "") + token + (trailing ? " 8" : "");
                // A view into the line's own buffer, not a copy: the cursor is also given the
                // start of that buffer, and the two pointers must belong together.
                const std::string_view rest = std::string_view(line).substr(before.size());

                FieldCursor ints(rest, line.data());
                int32_t read_int = 12345;
                if (leading) {
                    ASSERT_TRUE(ints.Int(read_int)) << line;
                    // Reading the leading field left 3 here. The starting value is put back so
                    // that a failed read can be compared with the whole-token result, which began
                    // at 12345.
                    read_int = 12345;
                }
                ASSERT_EQ(ints.Int(read_int), int_reads) << '"' << line << '"';
                ASSERT_EQ(read_int, whole_int) << '"' << line << '"';
                // Read even when the token itself failed, so a failure must still move the cursor
                // past the whole token. An empty token counts as a field too: in "3  8" it lies
                // between the two spaces, and 8 is the third field.
                if (trailing) {
                    ASSERT_TRUE(ints.Int(read_int)) << '"' << line << '"';
                    ASSERT_EQ(read_int, 8) << '"' << line << '"';
                }

                // A fresh cursor starts over on the same text, since the first one has already
                // moved along it.
                FieldCursor reals(rest, line.data());
                float read_real = 12345;
                if (leading) {
                    ASSERT_TRUE(reals.Real(read_real)) << line;
                    read_real = 12345;
                }
                ASSERT_EQ(reals.Real(read_real), real_reads) << '"' << line << '"';
                ASSERT_EQ(std::bit_cast<uint32_t>(read_real), std::bit_cast<uint32_t>(whole_real))
                    << '"' << line << '"';
                if (trailing) {
                    ASSERT_TRUE(reals.Real(read_real)) << '"' << line << '"';
                    ASSERT_EQ(read_real, 8.0f) << '"' << line << '"';
                }
            }
        }
    }
}

}  // namespace
}  // namespace katalog
