// `dump --text`: the file written back in one spelling, the same for files that read the same,
// reading back to what was read.

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "dump_text.h"
#include "path_text.h"
#include "reader.h"
#include "same_reading.h"
#include "temp_folder.h"

namespace katalog {
namespace {

using testing::TempFolder;

// Each call writes to the same file name and has the whole text in memory before it returns, so
// two calls in one comparison can share a folder.
std::string TextOf(const TempFolder& folder, const std::string& bytes) {
    const std::filesystem::path file = folder.Write("text-of.obj", bytes);
    std::ostringstream out;
    WriteObjectText(out, ReadVariants(TextOfPath(file), Section::Both));
    return out.str();
}

// Order counts within each kind of element, but how lines, circles and polygons were interleaved
// in the file is not compared here; the text comparisons cover that.
void ExpectSameScene(const Scene& a, const Scene& b) {
    EXPECT_EQ(a.ObjCaption, b.ObjCaption);
    EXPECT_EQ(a.Segments, b.Segments);
    EXPECT_EQ(a.Circles, b.Circles);
    EXPECT_EQ(a.Polys, b.Polys);
}

TEST(DumpText, WritesTheSectionsElementsInFileOrderAndOneSpelling) {
    const TempFolder folder;
    // The captions move to the front, each under its section, and the comment line is dropped. The
    // first line stands before any section word and so comes out under "both". A section word is
    // written only where the section changes. Numbers lose their variants: 0,5 becomes 0.5, .25
    // becomes 0.25 and 1e1 becomes 10.
    EXPECT_EQ(TextOf(folder,
                     "# shop drawing\n"
                     "line 0 0 10 0,5 1 black 0\n"
                     "monochrome\n"
                     "caption Semafor\n"
                     "circle 1 1 1 .25 black white 1\n"
                     "colored\n"
                     "caption Semafor kolorowy\n"
                     "circle 1 1 1 .25 red $FF00 1\n"
                     "both\n"
                     "polygon 3 0 0 1 0 0 1 0.5 $FF0000 gray 2\n"
                     "line 0 0 1e1 0.5 1 0 0\n"
                     "polyline 2 -1 -1 1 1 0.5 green -1\n"),
              "monochrome\n"
              "caption Semafor\n"
              "colored\n"
              "caption Semafor kolorowy\n"
              "both\n"
              "line 0 0 10 0.5 1 black 0\n"
              "monochrome\n"
              "circle 1 1 1 0.25 black white 1\n"
              "colored\n"
              "circle 1 1 1 0.25 red 0x00FF00 1\n"
              "both\n"
              "polygon 3 0 0 1 0 0 1 0.5 0xFF0000 gray 2\n"
              "line 0 0 10 0.5 1 black 0\n"
              "polyline 2 -1 -1 1 1 0.5 green -1\n");
}

// One spelling per colour value: its name when it has one, else six hexadecimal digits, or eight
// for a value outside the colours; layers stay decimal.
TEST(DumpText, WritesColoursByNameOrInHexadecimal) {
    const TempFolder folder;
    // 33023 is 0x0080FF and has the name orange, while $8080 has none and is padded to six digits.
    // 16777216 is one past the largest colour, so it takes eight digits, as does -2, written as
    // its 32-bit pattern. As a fill, -1 is spelled transparent.
    EXPECT_EQ(TextOf(folder,
                     "line 0 0 1 1 1 16777215 1\nline 0 0 1 1 1 33023 2\nline 0 0 1 1 1 $8080 3\n"
                     "line 0 0 1 1 1 -2 4\nline 0 0 1 1 1 16777216 5\ncircle 0 0 1 1 16744448 -1 6\n"
                     "polyline 1 0 0 1 12632256 -7\n"),
              "line 0 0 1 1 1 white 1\nline 0 0 1 1 1 orange 2\nline 0 0 1 1 1 0x008080 3\n"
              "line 0 0 1 1 1 0xFFFFFFFE 4\nline 0 0 1 1 1 0x01000000 5\ncircle 0 0 1 1 blue transparent 6\n"
              "polyline 1 0 0 1 gray -7\n");
}

// The element a faulty line added is marked on a line of its own just before it, under its
// section; a fault that added none closes the text.
TEST(DumpText, MarksTheElementOfAFaultyLine) {
    const TempFolder folder;
    // Reading stops at the fault, so the line of fives never appears. The faulty element keeps the
    // fields read before the fault, and the rest stay at zero.
    EXPECT_EQ(TextOf(folder, "caption a\nline 0 0 1 1 1 0 0\nline 0 0 x 1 1 0 0\nline 5 5 5 5 1 0 0\n"),
              "caption a\nline 0 0 1 1 1 black 0\n"
              "# faulty line 3: line: field 3 (x2): \"x\" is not a real number\n"
              "line 0 0 0 0 0 black 0\n");
    // The fault lies under "colored", so only the colour variant meets it. The pen colour red was
    // already read and stays; the fill remains 0, which is written as black.
    EXPECT_EQ(TextOf(folder, "line 0 0 1 1 1 0 0\ncolored\ncircle 0 0 1 1 red q 0\n"),
              "line 0 0 1 1 1 black 0\ncolored\n"
              "# faulty line 3: circle: field 6 (fillColor): \"q\" is not an integer (colour variant only)\n"
              "circle 0 0 1 1 red black 0\n");
    // The count fails before any point is read, and the element left behind is written as a
    // polyline with no points, although the line said polygon.
    EXPECT_EQ(
        TextOf(folder, "polygon -2\n"),
        "# faulty line 1: polygon: field 1 (n): \"-2\" is a negative point count\npolyline 0 0 black 0\n");
}

TEST(DumpText, IsTheSameForFilesThatReadTheSame) {
    const TempFolder folder;
    for (const testing::SameReading& c : testing::SameReadings()) {
        EXPECT_EQ(TextOf(folder, c.before), TextOf(folder, c.after)) << c.name;
    }
}

TEST(DumpText, DiffersForFilesThatReadDifferently) {
    const TempFolder folder;
    // Each pair differs in one respect that the text must keep: the layer, the order of two lines,
    // the section, a trailing space in the caption, and polygon against polyline.
    const std::pair<const char*, const char*> cases[] = {
        {"line 0 0 1 1 1 0 0\n", "line 0 0 1 1 1 0 1\n"},
        {"line 0 0 1 1 1 0 0\nline 2 2 3 3 1 0 0\n", "line 2 2 3 3 1 0 0\nline 0 0 1 1 1 0 0\n"},
        {"monochrome\nline 0 0 1 1 1 0 0\n", "colored\nline 0 0 1 1 1 0 0\n"},
        {"caption a\n", "caption a \n"},
        {"polygon 2 0 0 1 1 1 0 0 0\n", "polyline 2 0 0 1 1 1 0 0\n"},
    };
    for (const auto& [a, b] : cases) EXPECT_NE(TextOf(folder, a), TextOf(folder, b)) << a << " / " << b;
}

// Its own output reads back to the same scenes, and gives the same text again.
TEST(DumpText, ReadsBackToWhatWasRead) {
    const TempFolder folder;
    std::vector<std::string> files;
    // The folder is listed in no fixed order, which does no harm because each file is checked by
    // itself.
    for (const auto& entry : std::filesystem::directory_iterator(KATALOG_CATALOGUE)) {
        files.push_back(testing::ReadBytes(entry.path()));
    }
    // The "after" texts can be left out, since the test of files that read the same already shows
    // that they give the same output as "before".
    for (const testing::SameReading& c : testing::SameReadings()) files.push_back(c.before);
    // Values at the limits: a caption with double spaces and bytes that are not UTF-8, the
    // smallest and the most negative single, a negative zero, the largest and smallest 32-bit
    // layers, a polygon without points and a polyline with one.
    files.push_back(
        "caption  two  spaces \xb3\xf3\nline 1e-45 -3.4028235e38 0 0 -0 -1 2147483647\n"
        "colored\npolygon 0 0 0 0 0\nmonochrome\npolyline 1 7 7 1 0 -2147483648\n");
    for (const std::string& bytes : files) {
        const std::string text = TextOf(folder, bytes);
        // Both variants are compared, since an element written under the wrong section would show
        // up in only one of them.
        for (const bool WantColor : {false, true}) {
            Scene original;
            Scene again;
            ASSERT_FALSE(ReadObjectText(again, text, WantColor)) << text;
            ReadObjectText(original, bytes, WantColor);
            ExpectSameScene(again, original);
        }
        // Holds only for inputs that read without a fault: a "# faulty line" marker is itself a
        // comment, so a second pass would drop it.
        EXPECT_EQ(TextOf(folder, text), text);
    }
}

}  // namespace
}  // namespace katalog
