/*
 * Each test hands a literal text and a variant flag (true for colour) to ReadObjectText, then
 * compares the scene it filled and the fault it returned, which is empty when the whole text was
 * read. A read empties the scene first and stops at the first faulty line of the wanted variant,
 * yet the element on that line stays in the scene with the fields read so far. Tests of bad input
 * therefore check the fault and the partial element together. The Expect helpers compare floats
 * exactly, which works because the inputs used, such as 0.25 and 1.5, have exact binary values.
 */
#include "reader.h"

#include <string>

#include <gtest/gtest.h>

namespace katalog {
namespace {

void ExpectSegment(const TSegment& s, float x1, float y1, float x2, float y2, float width, int32_t color,
                   int32_t layer) {
    EXPECT_EQ(s.X1, x1);
    EXPECT_EQ(s.Y1, y1);
    EXPECT_EQ(s.X2, x2);
    EXPECT_EQ(s.Y2, y2);
    EXPECT_EQ(s.Width, width);
    EXPECT_EQ(s.Color, color);
    EXPECT_EQ(s.Layer, layer);
}

void ExpectCircle(const TCircle& c, float x, float y, float radius, float width, int32_t pen, int32_t fill,
                  int32_t layer) {
    EXPECT_EQ(c.X, x);
    EXPECT_EQ(c.Y, y);
    EXPECT_EQ(c.Radius, radius);
    EXPECT_EQ(c.Width, width);
    EXPECT_EQ(c.PenColor, pen);
    EXPECT_EQ(c.FillColor, fill);
    EXPECT_EQ(c.Layer, layer);
}

// The points come by value so that a caller can pass a braced list, with {} standing for a poly
// without points.
void ExpectPoly(const TPoly& p, std::vector<TVertex> points, float width, int32_t pen, int32_t fill,
                bool closed, int32_t layer) {
    EXPECT_EQ(p.Points, points);
    EXPECT_EQ(p.Width, width);
    EXPECT_EQ(p.PenColor, pen);
    EXPECT_EQ(p.FillColor, fill);
    EXPECT_EQ(p.Closed, closed);
    EXPECT_EQ(p.Layer, layer);
}

TEST(ReadObjectText, EmptyTextGivesAnEmptySceneAndNoFault) {
    Scene scene;
    // The leftovers show that the scene is cleared even when the text has no line to read.
    scene.SetCaption("old");
    scene.AppendSegment();
    EXPECT_FALSE(ReadObjectText(scene, "", false));
    EXPECT_TRUE(scene.Segments.empty());
    EXPECT_TRUE(scene.ObjCaption.empty());
}

TEST(ReadObjectText, ReadsEveryKindOfElementInFileOrder) {
    Scene scene;
    const auto fault = ReadObjectText(scene,
                                      "caption Sygnał\n"
                                      "line 0 0 10 0 1 black 0\n"
                                      "circle 1,5 -2 3 0.25 red transparent 4\n"
                                      "polygon 3 0 0 1 0 0 1 0.5 blue gray 10\n"
                                      "polyline 2 -1 -1 2 2 1 $0000FF 11 trailing words\n"
                                      "line gray 1e1 x2 0 0 0 0\n",
                                      false);
    ASSERT_TRUE(fault);  // the last line's third field is a letter
    EXPECT_EQ(scene.ObjCaption, "Sygnał");
    ASSERT_EQ(scene.Segments.size(), 2u);
    ExpectSegment(scene.Segments[0], 0, 0, 10, 0, 1, 0, 0);
    // A colour name reads in a real field too; the faulty segment keeps what came before.
    ExpectSegment(scene.Segments[1], 12632256, 10, 0, 0, 0, 0, 0);
    ASSERT_EQ(scene.Circles.size(), 1u);
    // A decimal comma reads like a point, so "1,5" is 1.5, and the name transparent gives -1.
    ExpectCircle(scene.Circles[0], 1.5f, -2, 3, 0.25f, 255, -1, 4);
    ASSERT_EQ(scene.Polys.size(), 2u);
    ExpectPoly(scene.Polys[0], {{0, 0}, {1, 0}, {0, 1}}, 0.5f, 16744448, 12632256, true, 10);
    // A polyline line has no fill field: after the width 1 and the pen $0000FF, hexadecimal for
    // 255, the 11 is already the layer and FillColor stays 0. Words after the last field are
    // ignored.
    ExpectPoly(scene.Polys[1], {{-1, -1}, {2, 2}}, 1, 255, 0, false, 11);
}

// A keyword counts only in lower case, at the very start of the line and with a space after it. A
// capital, a leading space or a tab in place of that space makes the line an ignored one, as does
// a colour name standing first.
TEST(ReadObjectText, IgnoresOtherKeywordsButCountsTheirLines) {
    Scene scene;
    const auto fault = ReadObjectText(scene,
                                      "Line 0 0 1 1 1 0 0\n"
                                      "\n"
                                      " line 0 0 1 1 1 0 0\n"
                                      "line\t0 0 1 1 1 0 0\n"
                                      "# line 0 0 1 1 1 0 0\r\n"
                                      "red 0 0 1 1 1 0 0\n"
                                      "point 1 2\n"
                                      "line 1 2\n",
                                      false);
    ASSERT_TRUE(fault);
    // Seven ignored lines, the blank one included, come before the faulty one.
    EXPECT_EQ(fault->line, 8u);
    EXPECT_EQ(scene.Segments.size(), 1u);  // only the faulty one
}

TEST(ReadObjectText, StopsAtTheFirstFaultyLine) {
    Scene scene;
    const auto fault = ReadObjectText(scene,
                                      "line 0 0 1 1 1 0 0\n"
                                      "circle 0 0 1 1 0 0 x\n"
                                      "line 0 0 1 1 1 0 0\n"
                                      "caption never read\n",
                                      false);
    ASSERT_TRUE(fault);
    EXPECT_EQ(fault->line, 2u);
    // The good line after the faulty circle would have made this 2.
    EXPECT_EQ(scene.Segments.size(), 1u);
    ASSERT_EQ(scene.Circles.size(), 1u);
    ExpectCircle(scene.Circles[0], 0, 0, 1, 1, 0, 0, 0);
    EXPECT_EQ(scene.ObjCaption, "");
}

// Exactly one space after the keyword is dropped as the separator, so "caption  two  spaces "
// keeps its second space and the one at its end. The line end goes, CR included, other bytes stay
// as they are, and a later caption replaces an earlier one.
TEST(ReadObjectText, CaptionIsTheRestOfTheLineVerbatim) {
    const struct {
        std::string text;
        std::string caption;
    } cases[] = {
        {"caption", ""},
        {"caption ", ""},
        {"caption  two  spaces ", " two  spaces "},
        {"caption red\ttab", "red\ttab"},
        {"caption first\ncaption second", "second"},
        {"caption \xb9\xe6\r\n", "\xb9\xe6"},
    };
    for (const auto& c : cases) {
        Scene scene;
        EXPECT_FALSE(ReadObjectText(scene, c.text, false));
        EXPECT_EQ(scene.ObjCaption, c.caption) << c.text;
    }
}

TEST(ReadObjectText, AFileWithoutCaptionLeavesNoneFromTheLastOne) {
    Scene scene;
    ASSERT_FALSE(ReadObjectText(scene, "caption Semafor\nline 0 0 1 1 1 0 0\n", false));
    ASSERT_FALSE(ReadObjectText(scene, "circle 0 0 1 1 0 0 0\n", false));
    EXPECT_EQ(scene.ObjCaption, "");
    EXPECT_TRUE(scene.Segments.empty());
    EXPECT_EQ(scene.Circles.size(), 1u);
}

// Layers 1 to 9 mark where each line stands; the faulty lines sit only in sections not wanted.
constexpr std::string_view kSections =
    "line 0 0 1 1 1 0 1\n"
    "monochrome and anything after it\n"
    "line 0 0 1 1 1 0 2\n"
    "caption Mono\n"
    "colored\n"
    "line 0 0 1 1 1 0 3\n"
    "caption Kolor\n"
    "both\n"
    "line 0 0 1 1 1 0 4\n"
    "colored\n"
    "line x\n"
    "monochrome\n"
    "line 0 0 1 1 1 0 5\n"
    "colored\n"
    "monochrome\n"
    "polygon -1\n"
    "colored\n"
    "line 0 0 1 1 1 0 6\n";

std::vector<int32_t> Layers(const Scene& scene) {
    std::vector<int32_t> layers;
    for (const TSegment& s : scene.Segments) layers.push_back(s.Layer);
    return layers;
}

TEST(ReadObjectText, MonochromeTakesBothAndMonochromeSections) {
    Scene scene;
    const auto fault = ReadObjectText(scene, kSections, false);
    ASSERT_TRUE(fault);
    EXPECT_EQ(fault->line, 16u);
    EXPECT_EQ(fault->section, Section::Monochrome);
    EXPECT_EQ(Layers(scene), (std::vector<int32_t>{1, 2, 4, 5}));
    EXPECT_EQ(scene.ObjCaption, "Mono");
}

TEST(ReadObjectText, ColorTakesBothAndColoredSections) {
    Scene scene;
    const auto fault = ReadObjectText(scene, kSections, true);
    ASSERT_TRUE(fault);
    EXPECT_EQ(fault->line, 11u);
    EXPECT_EQ(fault->section, Section::Colored);
    // The closing 0 is the segment of the faulty "line x", whose layer was never read; layers 5
    // and 6 come after the fault or in a monochrome section.
    EXPECT_EQ(Layers(scene), (std::vector<int32_t>{1, 3, 4, 0}));
    EXPECT_EQ(scene.ObjCaption, "Kolor");
}

// With a count of 0 the width follows directly, so "0 2 red white 3" is no points, width 2, two
// colours and layer 3.
TEST(ReadObjectText, PointCountZeroGivesAnEmptyPoly) {
    Scene scene;
    ASSERT_FALSE(ReadObjectText(scene, "polygon 0 2 red white 3\npolyline 0 1 blue 4", false));
    ASSERT_EQ(scene.Polys.size(), 2u);
    ExpectPoly(scene.Polys[0], {}, 2, 255, 16777215, true, 3);
    ExpectPoly(scene.Polys[1], {}, 1, 16744448, 0, false, 4);
}

// A count beyond the bound is refused before any memory is set aside for it; up to the bound the
// array gets its length at once and keeps the pairs read before a fault, zeros after.
TEST(ReadObjectText, PointCountBeyondTheBoundReservesNothing) {
    // The first count is one more than the bound of 1048576, the second the largest 32-bit signed
    // value.
    for (const char* text : {"polygon 1048577 1 2 3 4\n", "polyline 2147483647 1 2\n"}) {
        Scene scene;
        ASSERT_TRUE(ReadObjectText(scene, text, false)) << text;
        ASSERT_EQ(scene.Polys.size(), 1u);
        // Capacity is checked because memory reserved but not filled would not show in the size.
        EXPECT_EQ(scene.Polys[0].Points.capacity(), 0u) << text;
    }
}

// Each coordinate is stored as soon as it is read: "2 1 2 3" leaves the second point as {3, 0},
// its Y still zero.
TEST(ReadObjectText, PointCountWithinTheBoundKeepsThePairsReadBeforeAFault) {
    struct Case {
        std::string text;
        std::vector<TVertex> points;
    };
    std::vector<TVertex> nine(9);
    nine[0] = {1, 1};
    nine[1] = {2, 2};
    const Case cases[] = {
        {"polygon 9 1 1 2 2", nine},
        {"polygon 2 1 2 3", {{1, 2}, {3, 0}}},
        {"polyline 2 1 2 3 x 1 0 0", {{1, 2}, {3, 0}}},
        {"polygon 2 1 2 3 4", {{1, 2}, {3, 4}}},  // the width is missing
    };
    for (const Case& c : cases) {
        Scene scene;
        ASSERT_TRUE(ReadObjectText(scene, c.text, false)) << c.text;
        ASSERT_EQ(scene.Polys.size(), 1u);
        // Closed is false here even for a polygon, since it is set only once the whole line has
        // been read.
        ExpectPoly(scene.Polys[0], c.points, 0, 0, 0, false, 0);
    }
}

// The largest count is taken at its word even on a short line; since that line ends the reading,
// a file of many of them still holds one such array, not one per line.
TEST(ReadObjectText, OnlyOneShortLineAtTheBoundIsHeld) {
    std::string text;
    for (int k = 0; k < 1000; ++k) text += "polygon 1048576 1 2\n";
    Scene scene;
    const auto fault = ReadObjectText(scene, text, false);
    ASSERT_TRUE(fault);
    EXPECT_EQ(fault->line, 1u);
    ASSERT_EQ(scene.Polys.size(), 1u);
    ASSERT_EQ(scene.Polys[0].Points.size(), size_t{1} << 20);
    EXPECT_EQ(scene.Polys[0].Points[0].X, 1);
    EXPECT_EQ(scene.Polys[0].Points[0].Y, 2);
    // Only the first pair was on the line, so the last point is still zero.
    EXPECT_EQ(scene.Polys[0].Points.back().X, 0);
}

// The negative count is itself the fault, so the numbers after it are not read and the width stays
// 0.
TEST(ReadObjectText, ANegativePointCountLeavesAnEmptyOpenPoly) {
    Scene scene;
    ASSERT_TRUE(ReadObjectText(scene, "polygon -3 0 0 1 1 2 2 1 0 0 0", false));
    ASSERT_EQ(scene.Polys.size(), 1u);
    ExpectPoly(scene.Polys[0], {}, 0, 0, 0, false, 0);
}

TEST(ReadObjectText, AFaultInTheLastFieldKeepsEveryFieldBefore) {
    Scene scene;
    ASSERT_TRUE(ReadObjectText(scene, "line 1 2 3 4 5 6 7.5\n", false));
    ExpectSegment(scene.Segments.at(0), 1, 2, 3, 4, 5, 6, 0);
    // The same scene serves again because this read clears the segment. In "1 1 2 3 4 5 6.5" the
    // count is 1, the point {1, 2}, the width 3, the colours 4 and 5, and 6.5 fails as a layer
    // because it is not an integer.
    ASSERT_TRUE(ReadObjectText(scene, "polygon 1 1 2 3 4 5 6.5", false));
    ExpectPoly(scene.Polys.at(0), {{1, 2}}, 3, 4, 5, false, 0);
}

}  // namespace
}  // namespace katalog
