// The progress of batch work as processes show it: in a pipe or a file nothing at all, so piped
// commands print what they always printed; on a real terminal (a pseudo-terminal made by `script`)
// the summary. What the line looks like on a terminal: batch_order_test.cpp.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "temp_folder.h"
#include "terminal_screen.h"
#include "tool_run.h"

namespace katalog {
namespace {

using testing::ReadBytes;
using testing::RunProgram;
using testing::RunTool;
using testing::ScreenLines;
using testing::TempFolder;
using Lines = std::vector<std::string>;

// The batch commands as a script runs them: into pipes, nothing but their usual output.
TEST(BatchProgressPiped, PrintsNothingBesidesTheUsualOutput) {
    const TempFolder folder;
    const std::string catalogue = KATALOG_CATALOGUE;
    const std::vector<std::vector<std::string>> commands = {
        {"check", catalogue},
        {"diff", catalogue, catalogue},
        {"diff", "-o", "diff.png", catalogue, catalogue},
        {"render", "--out-dir", "images", catalogue},
        {"sheet", "-o", "sheet.png", catalogue},
    };
    for (const std::vector<std::string>& command : commands) {
        const auto run = RunTool(folder.Path(), command);
        EXPECT_EQ(run.status, 0) << command[0];
        EXPECT_EQ(run.out, "") << command[0];
        // Both folders hold the same objects, so -o says why it drew nothing; nothing else is said.
        EXPECT_EQ(run.err, command.size() == 5
                               ? "katalog-tool: no picture written to diff.png: the folders hold the "
                                 "same objects\n"
                               : "")
            << command[0];
    }
}

// On a real terminal the summary is shown; a file that standard output or standard error is sent
// to gets none of it.
TEST(BatchProgressOnATerminal, ShowsTheSummaryThereOnly) {
    const TempFolder folder;
    const std::string catalogue = KATALOG_CATALOGUE;
    const std::string tool = KATALOG_TOOL;
    struct Case {
        std::string shell_command;
        Lines screen;
    };
    const std::vector<Case> cases = {
        {tool + " check " + catalogue, {"checked 12 files in " + catalogue + ": all clean", ""}},
        {tool + " sheet -o sheet.png " + catalogue + " >out.txt", {"wrote sheet.png", ""}},
        {tool + " render --out-dir images " + catalogue + " 2>err.txt", {""}},
    };
    for (const Case& c : cases) {
        // script runs the command on a terminal of its own and copies what it shows.
        const auto run = RunProgram("script", folder.Path(), {"-qec", c.shell_command, "/dev/null"});
        if (run.status == -1) GTEST_SKIP() << "no script to make a terminal with";
        EXPECT_EQ(run.status, 0) << c.shell_command << run.err;
        EXPECT_EQ(ScreenLines(run.out), c.screen) << c.shell_command;
    }
    EXPECT_EQ(ReadBytes(folder.Path() / "out.txt"), "");
    EXPECT_EQ(ReadBytes(folder.Path() / "err.txt"), "");
}

}  // namespace
}  // namespace katalog
