// The progress line of batch work, as a terminal shows it: rewritten in place, bounded however
// many items there are, out of the way of other output, and replaced by its summary.

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "progress.h"
#include "terminal_screen.h"

namespace katalog {
namespace {

using testing::ScreenLines;
using Lines = std::vector<std::string>;

TEST(Progress, RewritesOneLineAndEndsWithTheSummary) {
    std::ostringstream terminal;
    Progress progress(&terminal, "checking files", 3);
    progress.Advance();
    EXPECT_EQ(ScreenLines(terminal.str()), Lines{"checking files: 1 of 3"});
    progress.Advance();
    progress.Advance();
    EXPECT_EQ(ScreenLines(terminal.str()), Lines{"checking files: 3 of 3"});
    // Shorter than the line it replaces: nothing of that line is left.
    progress.Finish("checked 3");
    EXPECT_EQ(ScreenLines(terminal.str()), (Lines{"checked 3", ""}));
}

TEST(Progress, WritesAboutAHundredLinesForAnyNumberOfItems) {
    for (const size_t total : {size_t{1}, size_t{7}, size_t{250000}}) {
        std::ostringstream terminal;
        Progress progress(&terminal, "drawing objects", total);
        for (size_t i = 0; i < total; ++i) progress.Advance();
        const std::string written = terminal.str();
        EXPECT_LE(std::count(written.begin(), written.end(), '\r'), 101) << total;
        EXPECT_EQ(ScreenLines(written).back(),
                  "drawing objects: " + std::to_string(total) + " of " + std::to_string(total));
    }
}

TEST(Progress, MakesWayForOtherOutputAndComesBack) {
    std::ostringstream terminal;
    Progress progress(&terminal, "comparing files", 1000);
    progress.Advance();
    progress.Clear();
    terminal << "changed a.obj\n";  // standard output on the same terminal
    EXPECT_EQ(ScreenLines(terminal.str()), (Lines{"changed a.obj", ""}));
    // The next item puts the line back, even within the same percent.
    progress.Advance();
    EXPECT_EQ(ScreenLines(terminal.str()), (Lines{"changed a.obj", "comparing files: 2 of 1000"}));
    progress.Clear();
    progress.Clear();  // twice: still nothing but what was printed
    EXPECT_EQ(ScreenLines(terminal.str()), (Lines{"changed a.obj", ""}));
}

}  // namespace
}  // namespace katalog
