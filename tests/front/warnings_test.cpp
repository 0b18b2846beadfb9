// check's warnings: each at its line with its name, one per line at most, never a change of the
// exit status unless --strict, none on clean files, and as many as the lines however many there are.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "check.h"
#include "path_text.h"
#include "temp_folder.h"
#include "usage.h"

namespace katalog {
namespace {

using testing::TempFolder;

struct Checked {
    std::string out;
    std::string err;
    int status;
};

Checked Check(const std::vector<std::string>& paths, CheckOptions options = {}, unsigned workers = 1) {
    options.paths = paths;
    std::ostringstream out;
    std::ostringstream err;
    const int status = RunCheck(options, out, err, workers);
    return {out.str(), err.str(), status};
}

struct WarningCase {
    std::string name;
    std::string text;
    std::string report;  // what check prints for f.obj
};

class CheckWarning : public ::testing::TestWithParam<WarningCase> {};

TEST_P(CheckWarning, IsPrintedAtItsLineAndOnlyStrictFails) {
    const TempFolder folder;
    const std::string file = TextOfPath(folder.Write("f.obj", GetParam().text));
    std::string report = GetParam().report;
    for (size_t at = report.find("f.obj"); at != std::string::npos;
         at = report.find("f.obj", at + file.size())) {
        report.replace(at, 5, file);
    }
    const Checked plain = Check({file});
    EXPECT_EQ(plain.out, report);
    EXPECT_EQ(plain.err, "");
    EXPECT_EQ(plain.status, ExitClean);

    CheckOptions strict;
    strict.strict = true;
    EXPECT_EQ(Check({file}, strict).status, report.empty() ? ExitClean : ExitFaulty);

    CheckOptions quiet;
    quiet.warnings.reset();
    quiet.strict = true;
    const Checked silenced = Check({file}, quiet);
    EXPECT_EQ(silenced.out, "");
    EXPECT_EQ(silenced.status, ExitClean);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CheckWarning,
    ::testing::Values(
        WarningCase{"KeywordInOtherCase", "caption x\nCircle 0 5 1 0.2 red white 1\n",
                    "f.obj:2: warning: \"Circle\" is not a keyword (keywords are lower case); \"circle\" was "
                    "meant? The line is ignored [misspelt-keyword]\n"},
        WarningCase{
            "SwappedLetters", "\ncirlce 0 5 1 0.2 red white 1\n",
            "f.obj:2: warning: \"cirlce\" is not a keyword; \"circle\" was meant? The line is ignored "
            "[misspelt-keyword]\n"},
        WarningCase{
            "SectionMisspelt", "colord\nline 0 0 1 1 1 0 0\n",
            "f.obj:1: warning: \"colord\" is not a keyword; \"colored\" was meant? The line is ignored "
            "[misspelt-keyword]\n"},
        WarningCase{"TabAfterKeyword", "line\t0 0 1 1 1 0 0\n",
                    "f.obj:1: warning: a tab after \"line\" where the format wants one space: the line is "
                    "ignored [whitespace]\n"},
        WarningCase{"SectionWithTrailingTab", "both\nmonochrome\t\n",
                    "f.obj:2: warning: a tab after \"monochrome\" where the format wants one space: the line "
                    "is ignored [whitespace]\n"},
        WarningCase{
            "LeadingSpace", " polygon 1 0 0 1 0 0 0\n",
            "f.obj:1: warning: a space before \"polygon\", where the line must start with its keyword: "
            "the line is ignored [whitespace]\n"},
        // Blanks beyond ASCII, as word processors and Windows editors leave them.
        WarningCase{"NoBreakSpaceAfterKeyword",
                    "line\xC2\xA0"
                    "0 0 1 1 1 0 0\n",
                    "f.obj:1: warning: a no-break space (U+00A0) after \"line\" where the format wants one "
                    "space: the line is ignored [whitespace]\n"},
        WarningCase{"Windows1250NoBreakSpace",
                    "circle\xA0"
                    "0 5 1 0.2 red white 1\n",
                    "f.obj:1: warning: a no-break space (0xA0) after \"circle\" where the format wants one "
                    "space: the line is ignored [whitespace]\n"},
        WarningCase{"ByteOrderMark",
                    "\xEF\xBB\xBF"
                    "caption Semafor\n",
                    "f.obj:1: warning: a byte order mark (U+FEFF) before \"caption\", where the line must "
                    "start with its keyword: the line is ignored [whitespace]\n"},
        // Fields after those a line reads: a count too low, or words after the fields. A trailing
        // blank is no field.
        WarningCase{
            "PointCountTooLow", "polyline 3 0 0 1 1 2 2 3 3 4 4 0.2 black 1\n",
            "f.obj:1: warning: after its point count of 3 the line holds more fields than the 3 pairs "
            "and 3 closing fields it asks for; the rest is ignored: is the count too low? "
            "[extra-fields]\n"},
        WarningCase{"WordsAfterTheFields", "line 0 0 1 1 1 0 0\ncircle 0 5 1 0.2 red white 1 tor 2\n",
                    "f.obj:2: warning: fields after the 7 that a \"circle\" line reads are ignored "
                    "[extra-fields]\n"},
        WarningCase{"LayerEleven", "line 0 0 1 1 1 0 11\n",
                    "f.obj:1: warning: layer 11 is never drawn (layers 0 to 10 are) [layer-range]\n"},
        WarningCase{"LayerMinusOne", "caption a\n\npolyline 2 0 0 1 1 1 red -1\n",
                    "f.obj:3: warning: layer -1 is never drawn (layers 0 to 10 are) [layer-range]\n"},
        WarningCase{"NegativeRadius", "circle 0 5 -2 0.2 red white 1\n",
                    "f.obj:1: warning: negative radius -2 [negative-radius]\n"},
        WarningCase{"FarOutside", "line 0 0 1 1 1 0 0\npolygon 3 4000 0 4001 0 4000 1 0.2 0 0 0\n",
                    "f.obj:2: warning: lies wholly outside the view at every zoom (x 3999.98 to 4001.02, y "
                    "-0.02 to 1.02) [out-of-view]\n"},
        // One warning per line, the first of the list: an undrawn layer before the rest.
        WarningCase{"OnePerLine", "circle 9000 5 -1 0.2 red white 12\n",
                    "f.obj:1: warning: layer 12 is never drawn (layers 0 to 10 are) [layer-range]\n"},
        // A line only the colour variant reads is warned about once, after the lines the monochrome
        // variant reads.
        WarningCase{"ColourOnlyLine", "colored\nline 0 0 1 1 1 0 20\nboth\nline 0 0 1 1 1 0 -3\n",
                    "f.obj:4: warning: layer -3 is never drawn (layers 0 to 10 are) [layer-range]\n"
                    "f.obj:2: warning: layer 20 is never drawn (layers 0 to 10 are) [layer-range]\n"},
        // Nothing on what is plainly meant: comments, other words, a negative width (it keeps the
        // previous pen), an element just inside the smallest zoom's view, and a polygon without points.
        WarningCase{"CleanFile",
                    "# a comment\tand a tab\nignored words here\ncaption Sem\tafor\nline 0 0 1 1 -1 0 0 \n"
                    "circle 0 5 1 0.2 red white 1 \t\nline\xC3\xA0 0 0 1 1 1 0 0\n"
                    "circle 2990 5 1 0.2 red white 10\npolygon 0 0.2 0 0 0\nrem 0 0\n"
                    "monochrome\nline -2995 -2990 -2995 3000 1 0 0\nboth\n",
                    ""}),
    [](const auto& test) { return test.param.name; });

TEST(CheckWarnings, NegativeWidthOnlyWhenAsked) {
    const TempFolder folder;
    const std::string file = TextOfPath(folder.Write("f.obj", "line 0 0 1 1 -1 0 0\n"));
    EXPECT_EQ(Check({file}).out, "");
    CheckOptions asked;
    asked.warnings.set(static_cast<size_t>(Warning::NegativeWidth));
    EXPECT_EQ(
        Check({file}, asked).out,
        file + ":1: warning: negative width -1 keeps the pen of the element drawn before [negative-width]\n");
}

TEST(CheckWarnings, ComeBeforeTheFaultAndStopWithTheReading) {
    const TempFolder folder;
    const std::string file =
        TextOfPath(folder.Write("f.obj", "Line 0 0 1 1 1 0 0\nline 0 0 x 1 1 0 0\nline 0 0 1 1 1 0 99\n"));
    const Checked checked = Check({file});
    EXPECT_EQ(checked.out, file +
                               ":1: warning: \"Line\" is not a keyword (keywords are lower case); \"line\" "
                               "was meant? The line is ignored [misspelt-keyword]\n" +
                               file + ":2: line: field 3 (x2): \"x\" is not a real number\n");
    EXPECT_EQ(checked.status, ExitFaulty);
}

// Far more warnings than a file checked beside others may hold: all of them still come, in line
// order, one per line, whether the folder is checked on one thread or several.
TEST(CheckWarnings, StreamAsManyAsTheLinesInAFolder) {
    const TempFolder folder;
    constexpr int kLines = 20000;
    std::string text;
    std::string expected_tail;
    for (int i = 1; i <= kLines; ++i) text += "line 0 0 1 1 1 0 11\n";
    folder.Write("a.obj", "circle 0 5 -1 1 0 0 0\n");
    folder.Write("b.obj", text);
    folder.Write("c.obj", "Both\n");
    const std::string path = TextOfPath(folder.Path());
    const Checked alone = Check({path}, {}, 1);
    const Checked beside = Check({path}, {}, 4);
    EXPECT_EQ(beside.out, alone.out);
    size_t lines = 0;
    for (const char c : alone.out) lines += c == '\n';
    EXPECT_EQ(lines, size_t{kLines} + 2);
    EXPECT_NE(alone.out.find("a.obj:1: warning: negative radius"), std::string::npos);
    EXPECT_NE(alone.out.find("b.obj:20000: warning: layer 11"), std::string::npos);
    EXPECT_LT(alone.out.find("b.obj:19999:"), alone.out.find("b.obj:20000:"));
    EXPECT_LT(alone.out.find("b.obj:20000:"), alone.out.find("c.obj:1: warning"));
}

// A file large enough to be read in pieces side by side (on a machine of several cores) warns as
// a read in one go does: the same lines, numbers and order, though the pieces after the first
// start in a section they cannot see. Sparse warnings are held by the pieces; a warning every other
// line is more than they hold, and the file is read again in one go, streaming.
TEST(CheckWarnings, LargeFileWarnsAsInOneGo) {
    const TempFolder folder;
    const std::string padding = "# " + std::string(200, 'x') + "\n";
    const std::string warned = "line 0 0 1 1 1 0 11\n";
    constexpr uint64_t kLines = 90000;  // about 10 MB
    for (const uint64_t every : {uint64_t{997}, uint64_t{2}}) {
        std::string text;
        std::string mono;
        std::string colour;
        const std::string path = TextOfPath(folder.Path() / "big.obj");
        const auto warning = [&](uint64_t line) {
            return path + ":" + std::to_string(line) +
                   ": warning: layer 11 is never drawn (layers 0 to 10 are) [layer-range]\n";
        };
        for (uint64_t line = 1; line <= kLines; ++line) {
            // The colour section runs over the middle, where the file is cut in two.
            if (line == kLines / 3) {
                text += "colored\n";
            } else if (line == 2 * kLines / 3) {
                text += "both\n";
            } else if (line % every == 0) {
                text += warned;
                (line > kLines / 3 && line < 2 * kLines / 3 ? colour : mono) += warning(line);
            } else {
                text += padding;
            }
        }
        folder.Write("big.obj", text);
        const Checked checked = Check({path}, {}, 2);
        EXPECT_EQ(checked.out, mono + colour) << every;
        EXPECT_EQ(checked.status, ExitClean);
    }
}

}  // namespace
}  // namespace katalog
