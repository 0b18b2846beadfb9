// `katalog-tool diff` on two files and on two folders: what was read is compared, not how it was
// spelt; exit statuses as diff's.

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <system_error>

#include "diff.h"
#include "same_reading.h"
#include "temp_folder.h"
#include "tool_run.h"

namespace katalog {
namespace {

using testing::RunTool;
using testing::TempFolder;

// Runs the diff command on small object files written to a temporary folder and checks the exit
// status, the report on standard output and the fault messages on standard error. Status 0 goes
// with nothing to report, 1 with differences and 2 with input that cannot be compared. The first
// tests compare two files, the exact report lines being held in a parameterised suite. The folder
// tests share a fixture that is built anew for each test, so a test may overwrite, add or remove
// its files. The last one calls RunDiff directly, as it has to set the number of workers.
TEST(DiffFiles, FindsNothingBetweenSpellingsOfTheSameReading) {
    const TempFolder folder;
    for (const testing::SameReading& c : testing::SameReadings()) {
        // Each pair overwrites the same two files, so the case name in the messages is what tells
        // which pair failed.
        folder.Write("old.obj", c.before);
        folder.Write("new.obj", c.after);
        const auto run = RunTool(folder.Path(), {"diff", "old.obj", "new.obj"});
        EXPECT_EQ(run.status, 0) << c.name;
        EXPECT_EQ(run.out, "") << c.name;
        EXPECT_EQ(run.err, "") << c.name;
    }
}

// Two file contents and the exact report expected between them. The name becomes part of the
// test's name, so it must be unique in the suite and hold only characters GoogleTest allows there.
struct ChangeCase {
    std::string name;
    std::string before;
    std::string after;
    // "- " marks an element of the before file, "+ " one of the after file, each in the tool's own
    // spelling and not the file's.
    std::string report;
};

class DiffChange : public ::testing::TestWithParam<ChangeCase> {};

// The whole output is compared, so the order of the report lines is checked as well as their text.
TEST_P(DiffChange, NamesEachRemovedAndAddedElement) {
    const TempFolder folder;
    folder.Write("old.obj", GetParam().before);
    folder.Write("new.obj", GetParam().after);
    const auto run = RunTool(folder.Path(), {"diff", "old.obj", "new.obj"});
    EXPECT_EQ(run.out, GetParam().report);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.status, 1);
}

// Colours given as numbers are reported by name: the fill -1 comes out as transparent, 0 as black.
// The report goes by kind, not by file order: the new circle stands before the new line in the
// file but after it in the report. A swap costs one removal and one addition, the other segment
// being kept as common. A repeated element counts each time it occurs. A change in one variant
// carries its tag, while one under "both" is printed once, untagged.
INSTANTIATE_TEST_SUITE_P(
    Changes, DiffChange,
    ::testing::Values(
        ChangeCase{"OneField", "line 0 0 1 1 1 black 0\nline 5 5 6 6 1 black 0\n",
                   "line 0 0 1 1 1 red 0\nline 5 5 6 6 1 black 0\n",
                   "- line 0 0 1 1 1 black 0\n+ line 0 0 1 1 1 red 0\n"},
        ChangeCase{"CaptionThenKindsInDrawingOrder", "polygon 1 0 0 1 0 0 0\ncaption Stary\n",
                   "caption Nowy\ncircle 0 0 1 1 0 -1 0\nline 0 0 1 1 1 0 0\n",
                   "- caption Stary\n+ caption Nowy\n+ line 0 0 1 1 1 black 0\n"
                   "+ circle 0 0 1 1 black transparent 0\n- polygon 1 0 0 1 black black 0\n"},
        // Drawn in list order, so swapping two segments changes which lies on top.
        ChangeCase{"OrderWithinAKind", "line 0 0 1 1 1 0 0\nline 2 2 3 3 1 0 0\n",
                   "line 2 2 3 3 1 0 0\nline 0 0 1 1 1 0 0\n",
                   "- line 0 0 1 1 1 black 0\n+ line 0 0 1 1 1 black 0\n"},
        ChangeCase{"ADuplicate", "circle 0 0 1 1 0 0 0\n", "circle 0 0 1 1 0 0 0\ncircle 0 0 1 1 0 0 0\n",
                   "+ circle 0 0 1 1 black black 0\n"},
        ChangeCase{
            "OneVariantOnly",
            "monochrome\nline 0 0 1 1 1 0 0\ncolored\nline 0 0 1 1 1 red 0\nboth\ncircle 0 0 1 1 0 0 0\n",
            "monochrome\nline 0 0 1 1 2 0 0\ncolored\nline 0 0 1 1 1 red 0\nboth\ncircle 0 0 1 1 0 0 1\n",
            "- [monochrome] line 0 0 1 1 1 black 0\n+ [monochrome] line 0 0 1 1 2 black 0\n"
            "- circle 0 0 1 1 black black 0\n+ circle 0 0 1 1 black black 1\n"}),
    [](const auto& test) { return test.param.name; });

// The captions differ only below "colored", so the monochrome readings are equal. With one variant
// named, the report lines carry no tag, unlike those of the case OneVariantOnly.
TEST(DiffFiles, ComparesOnlyTheVariantNamed) {
    const TempFolder folder;
    folder.Write("old.obj", "colored\ncaption A\n");
    folder.Write("new.obj", "colored\ncaption B\n");
    EXPECT_EQ(RunTool(folder.Path(), {"diff", "--mono", "old.obj", "new.obj"}).status, 0);
    const auto color = RunTool(folder.Path(), {"diff", "--color", "old.obj", "new.obj"});
    EXPECT_EQ(color.status, 1);
    EXPECT_EQ(color.out, "- caption A\n+ caption B\n");
}

TEST(DiffFiles, ComparesAFaultyFileAsFarAsItWasReadAndReportsTheFault) {
    const TempFolder folder;
    folder.Write("old.obj", "line 0 0 1 1 1 0 0\nline 2 2 3 3 1 0 0\n");
    folder.Write("new.obj", "line 0 0 1 1 1 0 0\nline 2 2 x 3 1 0 0\nline 9 9 9 9 9 0 0\n");
    const auto run = RunTool(folder.Path(), {"diff", "old.obj", "new.obj"});
    EXPECT_EQ(run.status, 1);
    // Exact match: the fault is named once, although both variants are compared when no option
    // names one.
    EXPECT_EQ(run.err, "new.obj:2: line: field 3 (x2): \"x\" is not a real number\n");
    // The half-read segment is marked, not taken for a real one.
    EXPECT_EQ(run.out,
              "- line 2 2 3 3 1 black 0\n+ # faulty line 2: line: field 3 (x2): \"x\" is not a real number\n"
              "+ line 2 2 0 0 0 black 0\n");
}

TEST(DiffFiles, ExitsWithTwoOnTrouble) {
    const TempFolder folder;
    folder.Write("a.obj", "line 0 0 1 1 1 0 0\n");
    // The folder exists, so the cases pairing it with a.obj fail because a file meets a folder,
    // not because a path is missing.
    std::filesystem::create_directory(folder.Path() / "dir");
    // Wrong arguments are the options test's; these are files that cannot be compared.
    const std::vector<std::string> troubles[] = {
        {"diff", "a.obj", "missing.obj"}, {"diff", "missing.obj", "a.obj"}, {"diff", "a.obj", "dir"},
        {"diff", "dir", "a.obj"},         {"diff", "dir", "missing"},
    };
    for (const auto& args : troubles) {
        const auto run = RunTool(folder.Path(), args);
        EXPECT_EQ(run.status, 2) << args.back();
        // No partial report may come before the failure.
        EXPECT_EQ(run.out, "");
        EXPECT_NE(run.err, "");
    }
    // "-" reads the old side from standard input. "1,0" is read as 1 and "black" as 0, so the
    // segment equals that of a.obj.
    EXPECT_EQ(RunTool(folder.Path(), {"diff", "-", "a.obj"}, "line 0 0 1,0 1 1 black 0\n").status, 0);
}

// old: a b c d e f;  new: a B c E g, with d renamed to g (same content), b and e changed
// (e only in the colour variant), f removed, and a file that is not an object file.
class DiffFolders : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directory(folder_.Path() / "old");
        std::filesystem::create_directory(folder_.Path() / "new");
        for (const char* name : {"old/a.obj", "new/a.obj"}) folder_.Write(name, "line 0 0 1 1 1 0 0\n");
        folder_.Write("old/B.obj", "caption Be\nline 0 0 1 1 1 0 0\n");
        // Caption and first segment are shared, so the count must be 0 removed and 2 added.
        folder_.Write("new/B.obj",
                      "caption Be\nline 0 0 1 1 1 0 0\nline 2 2 3 3 1 0 0\ncircle 0 0 1 1 0 -1 0\n");
        for (const char* name : {"old/c.obj", "new/c.obj"}) folder_.Write(name, "circle 0 0 1 1 red 0 0\n");
        // Files are paired by name alone, so this rename must show as d.obj removed and g.obj
        // added.
        folder_.Write("old/d.obj", "polyline 2 0 0 1 1 1 0 0\n");
        folder_.Write("new/g.obj", "polyline 2 0 0 1 1 1 0 0\n");
        folder_.Write("old/e.obj", "colored\nline 0 0 1 1 1 0 0\n");
        folder_.Write("new/e.obj", "colored\nline 0 0 1 1 1 255 0\n");
        folder_.Write("old/f.obj", "caption F\n");
        folder_.Write("new/notes.txt", "not an object\n");
    }

    const TempFolder folder_;
};

TEST_F(DiffFolders, NamesExactlyTheAddedRemovedAndChangedFilesInListOrder) {
    const auto run = RunTool(folder_.Path(), {"diff", "old", "new"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "");
    // Removed, changed and added files are merged into one list, not grouped. Unchanged a.obj and
    // c.obj get no line, nor does notes.txt. One altered segment in e.obj counts as two
    // differences, a removal and an addition.
    EXPECT_EQ(run.out,
              "changed B.obj: 2 differences (0 removed, 2 added)\n"
              "removed d.obj\n"
              "changed e.obj: 2 differences (1 removed, 1 added)\n"
              "removed f.obj\n"
              "added g.obj\n");
    // Without an option e.obj is reported as changed, yet its monochrome readings are equal.
    EXPECT_EQ(RunTool(folder_.Path(), {"diff", "--mono", "old/e.obj", "new/e.obj"}).status, 0);
    EXPECT_EQ(RunTool(folder_.Path(), {"diff", "old", "old"}).out, "");
    EXPECT_EQ(RunTool(folder_.Path(), {"diff", "old", "old"}).status, 0);
}

// A file only one folder holds is read too: its faults are reported as a changed file's are.
TEST_F(DiffFolders, ReportsTheFaultsOfAddedAndRemovedFiles) {
    folder_.Write("new/h.obj", "caption H\ncircle 0 0 1 1 red x 0\n");
    // Overwrites the fixture's d.obj, which only the old folder has.
    folder_.Write("old/d.obj", "polyline 2 0 0 1 1 1 0 q\n");
    const auto run = RunTool(folder_.Path(), {"diff", "old", "new"});
    EXPECT_EQ(run.status, 1);
    // Messages follow the list order of the files, d.obj before h.obj, and not the order old
    // folder, new folder by rule. Faults leave the status at 1.
    EXPECT_EQ(run.err,
              "old/d.obj:1: polyline: field 8 (layer): \"q\" is not an integer or a colour name\n"
              "new/h.obj:2: circle: field 6 (fillColor): \"x\" is not an integer or a colour name\n");
    EXPECT_NE(run.out.find("added h.obj\n"), std::string::npos) << run.out;
}

TEST_F(DiffFolders, ListsEachFolderByTheViewersRules) {
    std::filesystem::remove(folder_.Path() / "new/a.obj");
    // Dangling: not listed. Windows builds of the C++ library make no links; there a.obj is just gone.
    std::error_code no_link;
    // With the error_code overload a failure does not throw. The result goes unchecked because
    // a.obj must be reported as removed with or without the link.
    std::filesystem::create_symlink("nowhere.obj", folder_.Path() / "new/a.obj", no_link);
    // The file has to go first to free its name for the folder.
    std::filesystem::remove(folder_.Path() / "new/c.obj");
    std::filesystem::create_directory(folder_.Path() / "new/c.obj");  // a folder: not listed
    folder_.Write("new/.hidden.obj", "line 0 0 1 1 1 0 0\n");
    // The ending matches in any case. The order ignores case too: a.obj comes before B.obj and
    // H.OBJ after g.obj, where plain byte order would put the capitals first.
    folder_.Write("new/H.OBJ", "line 0 0 1 1 1 0 0\n");
    const auto run = RunTool(folder_.Path(), {"diff", "old", "new"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out,
              "removed a.obj\n"
              "changed B.obj: 2 differences (0 removed, 2 added)\n"
              "removed c.obj\n"
              "removed d.obj\n"
              "changed e.obj: 2 differences (1 removed, 1 added)\n"
              "removed f.obj\n"
              "added g.obj\n"
              "added H.OBJ\n");
}

TEST_F(DiffFolders, PrintsTheSameWhateverTheNumberOfWorkers) {
    // The layers i % 3 and i % 2 agree only when i % 6 is 0 or 1: m0 and m1 are equal, m2 has 2
    // against 0. Of the 40 pairs 26 differ, so changed and unchanged files are mixed.
    for (int i = 0; i < 40; ++i) {
        folder_.Write("old/m" + std::to_string(i) + ".obj",
                      "line 0 0 1 1 1 0 " + std::to_string(i % 3) + "\n");
        folder_.Write("new/m" + std::to_string(i) + ".obj",
                      "line 0 0 1 1 1 0 " + std::to_string(i % 2) + "\n");
    }
    DiffOptions options;
    options.before = (folder_.Path() / "old").string();
    options.after = (folder_.Path() / "new").string();
    std::ostringstream one_out, one_err;
    // The run with one worker is the reference for the others.
    const int one_status = RunDiff(options, one_out, one_err, nullptr, 1);
    for (const unsigned workers : {2u, 7u}) {
        std::ostringstream out, err;
        // Status, report and messages must match exactly, so the output cannot depend on which
        // worker ends first.
        EXPECT_EQ(RunDiff(options, out, err, nullptr, workers), one_status);
        EXPECT_EQ(out.str(), one_out.str());
        EXPECT_EQ(err.str(), one_err.str());
    }
}

}  // namespace
}  // namespace katalog
