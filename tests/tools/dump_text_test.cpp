// `dump --text` as the tool runs it: a fault told in a comment, standard input, a file it cannot
// open. What the text holds is tested in tests/front/.

#include <gtest/gtest.h>

#include <string>

#include "temp_folder.h"
#include "tool_run.h"

namespace katalog {
namespace {

using testing::RunTool;
using testing::TempFolder;

TEST(DumpText, TellsAFaultInACommentAndStillExitsCleanForGit) {
    const TempFolder folder;
    folder.Write("f.obj",
                 "line 0 0 1 1 1 black 0\nmonochrome\nline 2 3 x 1 1 black 0\nboth\ncircle 0 0 1 1 0 0 0\n");
    const auto run = RunTool(folder.Path(), {"dump", "--text", "f.obj"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    // The monochrome read stops at line 3 with half a segment, marked as such; the colour read
    // goes on.
    EXPECT_EQ(run.out,
              "line 0 0 1 1 1 black 0\n"
              "monochrome\n"
              "# faulty line 3: line: field 3 (x2): \"x\" is not a real number (monochrome variant only)\n"
              "line 2 3 0 0 0 black 0\n"
              "colored\n"
              "circle 0 0 1 1 black black 0\n");
}

TEST(DumpText, ReadsStandardInputOnceForBothVariantsAndRefusesWhatItCannot) {
    const TempFolder folder;
    const auto piped = RunTool(folder.Path(), {"dump", "--text", "-"}, "colored\nline 0 0 1 1 1 red 0\n");
    EXPECT_EQ(piped.status, 0);
    EXPECT_EQ(piped.out, "colored\nline 0 0 1 1 1 red 0\n");

    const auto missing = RunTool(folder.Path(), {"dump", "--text", "none.obj"});
    EXPECT_EQ(missing.status, 2);
    EXPECT_EQ(missing.out, "");
    EXPECT_NE(missing.err.find("none.obj"), std::string::npos);
    EXPECT_EQ(RunTool(folder.Path(), {"dump", "--text", "--color", "-"}).status, 2);
}

}  // namespace
}  // namespace katalog
