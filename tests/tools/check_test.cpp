// `katalog-tool check` run as a process: the report line, the variant note, exit statuses,
// standard input and the folder rules.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "temp_folder.h"
#include "tool_run.h"

namespace katalog {
namespace {

using testing::RunTool;
using testing::TempFolder;

// Runs the check command in a fresh folder for each test and compares its standard output, byte
// for byte in nearly every case, with hand-written reports. The parameterised cases each write one
// faulty file and pin the wording of one kind of fault; the later tests cover how faults of the
// two variants are merged, ordered and marked, then several paths, standard input and folders. The
// exit status runs through them: 0 when nothing is reported, 1 for a faulty object, 2 when a file
// cannot be opened.
struct LineCase {
    std::string name;
    std::string text;
    std::string report;  // the whole of stdout for "check f.obj"
};

class CheckLine : public ::testing::TestWithParam<LineCase> {};

// A fault in the object is a result, not a failure of the tool, so it goes to standard output with
// status 1 and standard error stays empty.
TEST_P(CheckLine, NamesFieldTokenAndReason) {
    const TempFolder folder;
    folder.Write("f.obj", GetParam().text);
    const auto run = RunTool(folder.Path(), {"check", "f.obj"});
    EXPECT_EQ(run.out, GetParam().report);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.status, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, CheckLine,
    ::testing::Values(
        LineCase{"RealWithTwoPoints", "caption x\npolygon 3 0 0 1 0 0 1.2.3 0.1 black gray 0\n",
                 "f.obj:2: polygon: field 7 (y3): \"1.2.3\" is not a real number\n"},
        LineCase{"DoubleSpace", "line 0 0  1 0 1 black 0\n",
                 "f.obj:1: line: field 3 (x2): \"\" is empty: a double space or a missing field\n"},
        LineCase{"MissingLastField", "circle 0 0 1 0.5 red transparent\n",
                 "f.obj:1: circle: field 7 (layer): \"\" is empty: a double space or a missing field\n"},
        LineCase{"MisspeltColour", "\n\nignored line\ncircle 0 0 1 0.5 Red transparent 0\n",
                 "f.obj:4: circle: field 5 (penColor): \"Red\" is not an integer or a colour name\n"},
        LineCase{"IntegerTooLarge", "polyline 2 0 0 1 1 0.5 black 2147483648\n",
                 "f.obj:1: polyline: field 8 (layer): \"2147483648\" is outside the 32-bit integer range\n"},
        LineCase{"NegativeCount", "polygon -1 0 0 1 1 0.5 black white 0\n",
                 "f.obj:1: polygon: field 1 (n): \"-1\" is a negative point count\n"},
        LineCase{"RealTooLarge", "line 0 0 1e39 0 1 black 0\n",
                 "f.obj:1: line: field 3 (x2): \"1e39\" is too large for single precision\n"},
        // The token is shown as text even when the file is not UTF-8.
        LineCase{"Windows1250Token", "line 0 0 \xb3\xf3\xbf\xea\xe6 0 1 black 0\n",
                 "f.obj:1: line: field 3 (x2): \"\xc5\x82\xc3\xb3\xc5\xbc\xc4\x99\xc4\x87\" is not a real "
                 "number\n"}),
    [](const auto& test) { return test.param.name; });

TEST(Check, SaysWhichVariantReadsTheFaultyLine) {
    const TempFolder folder;
    folder.Write("f.obj",
                 "monochrome\n"
                 "line 0 0 x 0 1 black 0\n"
                 "colored\n"
                 "line 0 0 0 y 1 black 0\n");
    // Each fault sits in a section that only one variant reads, so the variant that skips it reads
    // on without stopping there. The note in brackets is what tells the two apart.
    const std::string mono =
        "f.obj:2: line: field 3 (x2): \"x\" is not a real number (monochrome variant only)\n";
    const std::string color =
        "f.obj:4: line: field 4 (y2): \"y\" is not a real number (colour variant only)\n";

    // Without an option both variants are read and both reports appear; with one, only that
    // variant's line is left, and it keeps its note.
    EXPECT_EQ(RunTool(folder.Path(), {"check", "f.obj"}).out, mono + color);
    EXPECT_EQ(RunTool(folder.Path(), {"check", "--mono", "f.obj"}).out, mono);
    EXPECT_EQ(RunTool(folder.Path(), {"check", "--color", "f.obj"}).out, color);
}

// Each variant stops at its own first faulty line; the report gives them in line order, also when
// the colour variant's comes first.
TEST(Check, ReportsTheVariantsFaultsInLineOrder) {
    const TempFolder folder;
    folder.Write("f.obj",
                 "colored\n"
                 "line 0 0 0 y 1 black 0\n"
                 "monochrome\n"
                 "line 0 0 x 0 1 black 0\n");
    EXPECT_EQ(RunTool(folder.Path(), {"check", "f.obj"}).out,
              "f.obj:2: line: field 4 (y2): \"y\" is not a real number (colour variant only)\n"
              "f.obj:4: line: field 3 (x2): \"x\" is not a real number (monochrome variant only)\n");
}

TEST(Check, ReportsALineBothVariantsReadOnce) {
    const TempFolder folder;
    folder.Write("both.obj", "line 0 0 1 1 1 black 0\nline 0 0 1 1 1 black q\n");
    // The monochrome variant stops at line 2; the colour variant reads on to the shared line 4,
    // which carries no note because both variants read it.
    folder.Write("mixed.obj", "monochrome\nline a 0 1 1 1 black 0\nboth\ncircle 0 0 r 1 black black 0\n");

    // Reports follow the order of the arguments, and three faults in two files still give status
    // 1: the status is not a count.
    const auto run = RunTool(folder.Path(), {"check", "both.obj", "mixed.obj"});
    EXPECT_EQ(run.out,
              "both.obj:2: line: field 7 (layer): \"q\" is not an integer or a colour name\n"
              "mixed.obj:2: line: field 1 (x1): \"a\" is not a real number (monochrome variant only)\n"
              "mixed.obj:4: circle: field 3 (radius): \"r\" is not a real number\n");
    EXPECT_EQ(run.status, 1);
}

TEST(Check, CleanFilesPrintNothing) {
    const TempFolder folder;
    // The layer ends each drawing line, so a carriage return left on the line would become part of
    // that integer field, as in "1\r".
    folder.Write("f.obj",
                 "caption Zwrotnica\r\n"
                 "line 0 0 0 10 0.75 black 1\r\n"
                 "colored\r\ncircle 0 5 1 0.1 gray green 2\r\n"
                 "monochrome\r\ncircle 0 5 1 0.1 black white 2\r\n");
    const auto run = RunTool(folder.Path(), {"check", "f.obj"});
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.status, 0);
}

TEST(Check, GoesOnPastAFileItCannotOpenAndEndsWithTheHighestStatus) {
    const TempFolder folder;
    folder.Write("bad.obj", "line 0 0 x 0 1 black 0\n");
    folder.Write("good.obj", "line 0 0 1 0 1 black 0\n");

    // The missing file comes first on purpose: the faulty one after it must still be reported, and
    // its status 1 must not replace the 2.
    const auto run = RunTool(folder.Path(), {"check", "missing.obj", "bad.obj", "good.obj"});
    EXPECT_EQ(run.out, "bad.obj:1: line: field 3 (x2): \"x\" is not a real number\n");
    // Only the file's name is looked for, which leaves the rest of the message free to vary.
    EXPECT_NE(run.err.find("missing.obj"), std::string::npos) << run.err;
    EXPECT_EQ(run.status, 2);

    // With a clean file last, a status taken from the last file would be 0; the next line puts
    // clean files on both sides of the faulty one, which rules out the first file's status too.
    EXPECT_EQ(RunTool(folder.Path(), {"check", "missing.obj", "good.obj"}).status, 2);
    EXPECT_EQ(RunTool(folder.Path(), {"check", "good.obj", "bad.obj", "good.obj"}).status, 1);
}

TEST(Check, ReadsStandardInputForADash) {
    const TempFolder folder;
    folder.Write("good.obj", "line 0 0 1 0 1 black 0\n");
    // RunTool's third argument is fed to the process as standard input. The dash can be mixed with
    // named files and stands as the file name in the report.
    const auto faulty =
        RunTool(folder.Path(), {"check", "good.obj", "-"}, "colored\nline 0 0 1 0 1 black $\n");
    EXPECT_EQ(faulty.out,
              "-:2: line: field 7 (layer): \"$\" is not an integer or a colour name (colour variant only)\n");
    EXPECT_EQ(faulty.status, 1);

    // The input has no line end after its last line, and that alone is no fault.
    const auto clean = RunTool(folder.Path(), {"check", "-"}, "line 0 0 1 0 1 black 0");
    EXPECT_EQ(clean.out, "");
    EXPECT_EQ(clean.status, 0);
}

TEST(Check, SearchesFoldersLikeTheViewersList) {
    const TempFolder folder;
    const std::string fault = "line x 0 1 0 1 black 0\n";
    std::filesystem::create_directory(folder.Path() / "plans");
    // A folder whose name ends like an object file: it must be neither read as a file nor
    // searched, or the faulty deep.obj inside it would show up in the report.
    std::filesystem::create_directory(folder.Path() / "plans" / "sub.obj");
    folder.Write("plans/b.obj", fault);
    folder.Write("plans/A.OBJ", fault);
    folder.Write("plans/c.Obj", "line 0 0 1 0 1 black 0\n");
    folder.Write("plans/.hidden.obj", fault);
    folder.Write("plans/notes.txt", fault);
    folder.Write("plans/obj", fault);
    folder.Write("plans/sub.obj/deep.obj", fault);

    const std::string report = ": line: field 1 (x1): \"x\" is not a real number\n";
    const auto run = RunTool(folder.Path(), {"check", "plans"});
    // The ending matches in either case, and "A.OBJ" is listed before "b.obj". The hidden file,
    // notes.txt and the file called just "obj" hold the same fault, so their absence here shows
    // that they were skipped, not that they were clean. Paths are printed with the folder as it
    // was given.
    EXPECT_EQ(run.out, "plans/A.OBJ:1" + report + "plans/b.obj:1" + report);
    EXPECT_EQ(run.status, 1);

    // A file named outright is read whatever its name.
    EXPECT_EQ(RunTool(folder.Path(), {"check", "plans/notes.txt"}).out, "plans/notes.txt:1" + report);
    // A folder without object files is clean.
    std::filesystem::create_directory(folder.Path() / "empty");
    const auto empty = RunTool(folder.Path(), {"check", "empty"});
    EXPECT_EQ(empty.out, "");
    EXPECT_EQ(empty.status, 0);
}

}  // namespace
}  // namespace katalog
