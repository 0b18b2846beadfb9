/*
 * Parses faulty object text and checks the report that comes back: the line, the field and the
 * sentence describing it. Each row goes through ReadObjectText, which fills a scene, and
 * CheckObjectText, which takes no scene, and both must agree. Separate tests look at the parts of
 * a ReadFault, at the names FieldName gives to numbered fields and at the Polish message shown for
 * a syntax error.
 */
#include "reader.h"

#include <string>

#include <gtest/gtest.h>

namespace katalog {
namespace {

struct FaultCase {
    std::string text;
    uint64_t line;
    // The token is quoted as written, with control characters escaped and at most 40 bytes kept.
    // After 39 letters a two-byte character would cross that limit, so the cut comes before it.
    std::string detail;
};

class FaultDetail : public ::testing::TestWithParam<FaultCase> {};

// Loading and checking run the same parser: both must name the same line and field.
TEST_P(FaultDetail, NamesTheFieldTheTokenAndTheReason) {
    Scene scene;
    const auto loaded = ReadObjectText(scene, GetParam().text, false);
    // Fatal, because the lines below dereference the result.
    ASSERT_TRUE(loaded) << GetParam().text;
    EXPECT_EQ(loaded->line, GetParam().line);
    EXPECT_EQ(loaded->Detail(), GetParam().detail);

    const auto checked = CheckObjectText(GetParam().text, false);
    ASSERT_TRUE(checked);
    EXPECT_EQ(checked->line, GetParam().line);
    EXPECT_EQ(checked->Detail(), GetParam().detail);
}

// For a polygon the note subtracts the 4 closing fields from those after the count and halves the
// rest: 10 fields leave 6, room for 3 pairs, though the count says 4. Colour names turn into
// numbers before the fields are read, so in that row "red" passes as a coordinate and as the
// width, and the fault shows only at field 12, where nothing is left. For the same reason
// "transparent" as a count is reported as negative.
INSTANTIATE_TEST_SUITE_P(
    Cases, FaultDetail,
    ::testing::Values(
        FaultCase{"line 0 0  10 0 1 black 0", 1,
                  R"(line: field 3 (x2): "" is empty: a double space or a missing field)"},
        FaultCase{"\n\nline 0 0 10 0 1 black", 3,
                  R"(line: field 7 (layer): "" is empty: a double space or a missing field)"},
        FaultCase{"line 0 0 A 0 1 0 0", 1, R"(line: field 3 (x2): "A" is not a real number)"},
        // Control characters are quoted as escapes: a tab stays visible, a terminal's escape
        // sequence is not sent to it.
        FaultCase{"line 0 0\t0 1 1 black 0", 1, R"(line: field 2 (y1): "0\t0" is not a real number)"},
        FaultCase{"line 0 0 \x1b[31mred\x7f 1 1 black 0", 1,
                  R"(line: field 3 (x2): "\x1B[31mred\x7F" is not a real number)"},
        FaultCase{"line 0 0 \xC2\x9B"
                  "2J 1 1 black 0",
                  1, R"(line: field 3 (x2): "\u009B2J" is not a real number)"},
        FaultCase{"line 0 0 1 1 1e39 0 0", 1,
                  R"(line: field 5 (width): "1e39" is too large for single precision)"},
        FaultCase{"line 0 0 1 1 1 black 1.0", 1,
                  R"(line: field 7 (layer): "1.0" is not an integer or a colour name)"},
        FaultCase{"circle 0 0 1 1 red blue 2147483648", 1,
                  R"(circle: field 7 (layer): "2147483648" is outside the 32-bit integer range)"},
        FaultCase{"circle 0 0 1 1 red Blue 0", 1,
                  R"(circle: field 6 (fillColor): "Blue" is not an integer or a colour name)"},
        FaultCase{"polygon 3 0 0 1 0 1 1.2.3 1 black white 0", 1,
                  R"(polygon: field 7 (y3): "1.2.3" is not a real number)"},
        FaultCase{"polygon 1 0 0 1 black white", 1,
                  R"(polygon: field 7 (layer): "" is empty: a double space or a missing field (after its)"
                  R"( count the line holds 5 fields, room for 0 pairs and one more number besides the 4)"
                  R"( closing fields; the count says 1))"},
        FaultCase{"polygon 1 0 0 1 black x 0", 1,
                  R"(polygon: field 6 (fillColor): "x" is not an integer or a colour name)"},
        // A count that does not match the pairs after it fails at some later field: the detail
        // says so, as that field is not what needs mending.
        FaultCase{"polygon 4 0 0 1 0 1 1 1 red red 0", 1,
                  R"(polygon: field 12 (fillColor): "" is empty: a double space or a missing field)"
                  R"( (after its count the line holds 10 fields, room for 3 pairs besides the 4 closing)"
                  R"( fields; the count says 4))"},
        // Fields past those the count asks for stream past unread: a count too low is told
        // without how many more there are.
        FaultCase{"polygon 2 0 0 1 0 1 1.5 1 red red 0", 1,
                  R"(polygon: field 7 (penColor): "1.5" is not an integer or a colour name (after its)"
                  R"( count the line holds more than 8 fields, room for more than 2 pairs besides the 4)"
                  R"( closing fields; the count says 2))"},
        // A trailing blank is no field more.
        FaultCase{"polygon 1 1 2 x 0 0 0 ", 1, R"(polygon: field 4 (width): "x" is not a real number)"},
        FaultCase{"polygon 3 0 0 1 1 2 2 3 3 0.2 black red 1", 1,
                  R"(polygon: field 10 (fillColor): "0.2" is not an integer or a colour name (after its)"
                  R"( count the line holds more than 10 fields, room for more than 3 pairs besides the)"
                  R"( 4 closing fields; the count says 3))"},
        FaultCase{"polyline 3 0 0 1 0 1 1 0 0", 1,
                  R"(polyline: field 10 (layer): "" is empty: a double space or a missing field)"
                  R"( (after its count the line holds 8 fields, room for 2 pairs and one more number)"
                  R"( besides the 3 closing fields; the count says 3))"},
        FaultCase{"polyline 2 0 0 1 1 1 black", 1,
                  R"(polyline: field 8 (layer): "" is empty: a double space or a missing field (after its)"
                  R"( count the line holds 6 fields, room for 1 pair and one more number besides the 3)"
                  R"( closing fields; the count says 2))"},
        FaultCase{"polyline 1 0 0 w 0 0", 1, R"(polyline: field 4 (width): "w" is not a real number)"},
        FaultCase{"polygon -1", 1, R"(polygon: field 1 (n): "-1" is a negative point count)"},
        // The token as written, before its colour name became a number.
        FaultCase{"polyline transparent 0 0", 1,
                  R"(polyline: field 1 (n): "transparent" is a negative point count)"},
        FaultCase{
            "polygon 1048577 1 2", 1,
            R"(polygon: field 1 (n): "1048577" is more points than a shape may have (1048576 at most))"},
        FaultCase{"polygon", 1, R"(polygon: field 1 (n): "" is empty: a double space or a missing field)"},
        FaultCase{"line 0 0 1 1 1 0 12345678901234567890123456789012345678901234567890", 1,
                  R"(line: field 7 (layer): "1234567890123456789012345678901234567890..." )"
                  "is outside the 32-bit integer range"},
        // A long token is cut before a character, never inside one.
        FaultCase{"line 0 0 1 1 " + std::string(39, 'a') + "\xc5\x82\xc5\x82" + " 0 0", 1,
                  "line: field 5 (width): \"" + std::string(39, 'a') + "...\" is not a real number"}));

TEST(ReadFault, RecordsItsPartsForTheTool) {
    // The second argument asks for the colored variant; the bad line stands in a colored section.
    const auto fault = CheckObjectText("colored\npolyline 2 0 0 1 oops", true);
    ASSERT_TRUE(fault);
    EXPECT_EQ(fault->line, 2u);
    EXPECT_EQ(fault->section, Section::Colored);
    EXPECT_EQ(fault->keyword, "polyline");
    // Field 1 is the count and the pairs follow, so x1, y1, x2 and y2 are fields 2 to 5.
    EXPECT_EQ(fault->field, 5);
    EXPECT_EQ(fault->field_name, "y2");
    EXPECT_EQ(fault->token, "oops");
    // Kept bare: the keyword, field and token around it are added by Detail.
    EXPECT_EQ(fault->reason, "is not a real number");
}

TEST(ReadFault, WithoutAFieldTheDetailIsTheReason) {
    // No keyword or field is set, as for a fault that concerns the file and not a token, so Detail
    // must not print an empty "field" part.
    ReadFault fault;
    fault.reason = "cannot be read: Input/output error";
    EXPECT_EQ(fault.Detail(), "cannot be read: Input/output error");
}

// Pair k takes fields 2k and 2k + 1, and the closing fields start at 2n + 2. With 3 points the
// width is field 8. Field 10 is then fillColor for a polygon but layer for a polyline, which has
// no fill.
TEST(FieldName, NumbersThePairsOfAPoly) {
    EXPECT_EQ(FieldName(Shape::Polygon, 1, 3), "n");
    EXPECT_EQ(FieldName(Shape::Polygon, 2, 3), "x1");
    EXPECT_EQ(FieldName(Shape::Polygon, 7, 3), "y3");
    EXPECT_EQ(FieldName(Shape::Polygon, 8, 3), "width");
    EXPECT_EQ(FieldName(Shape::Polygon, 10, 3), "fillColor");
    EXPECT_EQ(FieldName(Shape::Polyline, 10, 3), "layer");
    EXPECT_EQ(FieldName(Shape::Polyline, 2 * 100000 + 1, 100000), "y100000");
    // A circle has no pairs, so the point count is given as 0.
    EXPECT_EQ(FieldName(Shape::Circle, 3, 0), "radius");
}

// The literals are split after some escapes because a following "a" or "d" would be read as
// another hex digit.
TEST(SyntaxErrorMessage, IsTheViewersTextInUtf8) {
    EXPECT_EQ(SyntaxErrorMessage(12),
              "B\xc5\x82\xc4\x85"
              "d sk\xc5\x82"
              "adni we wczytywanym pliku w linii 12");
    // The largest 64-bit line number must print in full, neither cut to 32 bits nor turned
    // negative.
    EXPECT_EQ(SyntaxErrorMessage(18446744073709551615u),
              "B\xc5\x82\xc4\x85"
              "d sk\xc5\x82"
              "adni we wczytywanym pliku w linii 18446744073709551615");
}

}  // namespace
}  // namespace katalog
