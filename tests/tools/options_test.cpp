// The command line as a whole: help, version, and wrong arguments, which must end with status 2
// and the usage on stderr before anything is read or written.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "temp_folder.h"
#include "tool_run.h"
#include "usage.h"

namespace katalog {
namespace {

using testing::RunTool;
using testing::TempFolder;

TEST(Options, HelpNamesEverySubcommandOptionAndExitStatus) {
    const TempFolder folder;
    // Help wins over whatever else is on the line: the last case names no object to render, yet
    // ends with status 0.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--help"}, {"check", "--help"}, {"render", "-o", "x.png", "--help"}}) {
        const auto run = RunTool(folder.Path(), args);
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.out, UsageText());
        EXPECT_EQ(run.err, "");
    }
    // The loop above has shown that the printed help equals UsageText(), so the words are looked
    // up in that. The spaces around 0, 1 and 2 tie them to the indented list of statuses, since a
    // bare digit could be found inside another number.
    for (const char* word :
         {"check",  "dump",      "render",      "sheet", "diff",      "--text",   "--color",   "--mono",
          "--zoom", "--shift",   "--tracks",    "-o",    "--out-dir", "--format", "--columns", "--cell",
          "--rows", "--version", "Exit status", "  0 ",  "  1 ",      "  2 "}) {
        EXPECT_NE(UsageText().find(word), std::string_view::npos) << word;
    }
}

TEST(Options, VersionPrintsTheProjectVersion) {
    const TempFolder folder;
    const auto run = RunTool(folder.Path(), {"--version"});
    EXPECT_EQ(run.status, 0);
    // The exact text comes from the function the tool shares with this test; the check below fixes
    // the part scripts may rely on, the program's name in front.
    EXPECT_EQ(run.out, VersionText());
    EXPECT_TRUE(run.out.starts_with("katalog-tool ")) << run.out;
}

// A parameter is the complete argument list after the program's name. The four groups below share
// the one test body.
class WrongArguments : public ::testing::TestWithParam<std::vector<std::string>> {};

TEST_P(WrongArguments, EndWithUsageAndStatusTwo) {
    const TempFolder folder;
    // The file exists, so a case that names it fails for its arguments and not because there is
    // nothing to read.
    folder.Write("f.obj", "line 0 0 1 1 1 black 0\n");
    const auto run = RunTool(folder.Path(), GetParam());
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_TRUE(run.err.starts_with("katalog-tool: ")) << run.err;
    EXPECT_NE(run.err.find(SynopsisText()), std::string::npos) << run.err;
    // These are the two output names looked for, so a new case that should prove nothing was
    // written has to use out.png or images.
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "out.png"));
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "images"));
}

// Covers an empty command line, unknown words, options of another subcommand, a flag given a
// value, an option at the end without its value, an unknown image ending, and too few or too many
// files. --color and --mono exclude each other.
INSTANTIATE_TEST_SUITE_P(
    Commands, WrongArguments,
    ::testing::Values(std::vector<std::string>{}, std::vector<std::string>{"draw", "f.obj"},
                      std::vector<std::string>{"--verbose"}, std::vector<std::string>{"check"},
                      std::vector<std::string>{"check", "--color", "--mono", "f.obj"},
                      std::vector<std::string>{"check", "--zoom", "3", "f.obj"},
                      std::vector<std::string>{"dump"}, std::vector<std::string>{"dump", "f.obj", "f.obj"},
                      std::vector<std::string>{"dump", "--color=yes", "f.obj"},
                      std::vector<std::string>{"dump", "--mono", "f.obj"},
                      std::vector<std::string>{"render", "f.obj"},
                      std::vector<std::string>{"render", "-o", "out.png"},
                      std::vector<std::string>{"render", "f.obj", "-o"},
                      std::vector<std::string>{"render", "-o", "out.bmp", "f.obj"},
                      std::vector<std::string>{"render", "-o", "out.png", "f.obj", "f.obj"}));

// --out-dir and -o exclude each other, and --format svg is refused beside an -o that ends in .png.
// Standard input has no file name to call an image after, so "-" is refused with --out-dir. Zoom
// positions end at 40.
INSTANTIATE_TEST_SUITE_P(
    Export, WrongArguments,
    ::testing::Values(std::vector<std::string>{"render", "--out-dir", "images"},
                      std::vector<std::string>{"render", "--out-dir", "images", "-o", "out.png", "f.obj"},
                      std::vector<std::string>{"render", "--format", "svg", "-o", "out.png", "f.obj"},
                      std::vector<std::string>{"render", "--format", "gif", "--out-dir", "images", "f.obj"},
                      std::vector<std::string>{"render", "--out-dir", "images", "f.obj", "-"},
                      std::vector<std::string>{"render", "--out-dir=", "f.obj"},
                      std::vector<std::string>{"render", "--out-dir", "images", "--zoom", "41", "f.obj"}));

// The page may be at most 8192 pixels a side. With the default cell of 200, 32 rows need 32 * 257
// = 8224, and 41 columns need 41 * 200 = 8200. With cells of 600, 14 columns need 8400; 13 rows
// would be 7800 without labels, so the label height counts too. "2e2" is refused although it
// equals 200: sizes are written in plain digits.
INSTANTIATE_TEST_SUITE_P(
    Sheet, WrongArguments,
    ::testing::Values(
        std::vector<std::string>{"sheet", "."}, std::vector<std::string>{"sheet", "-o", "out.png"},
        std::vector<std::string>{"sheet", "-o", "out.png", ".", "."},
        std::vector<std::string>{"sheet", "-o", "out.gif", "."},
        std::vector<std::string>{"sheet", "--zoom", "3", "-o", "out.png", "."},
        std::vector<std::string>{"sheet", "--columns", "0", "-o", "out.png", "."},
        std::vector<std::string>{"sheet", "--columns", "41", "-o", "out.png", "."},
        std::vector<std::string>{"sheet", "--cell", "63", "-o", "out.png", "."},
        std::vector<std::string>{"sheet", "--cell=601", "-o", "out.png", "."},
        std::vector<std::string>{"sheet", "--cell", "2e2", "-o", "out.png", "."},
        std::vector<std::string>{"sheet", "--rows", "0", "-o", "out.png", "."},
        // A cell of 200 pixels is 257 tall with its labels: 31 rows keep within 8192.
        std::vector<std::string>{"sheet", "--rows", "32", "-o", "out.png", "."},
        // Large cells bound the columns and rows whatever order the options come in.
        std::vector<std::string>{"sheet", "--columns", "14", "--cell", "600", "-o", "out.png", "."},
        std::vector<std::string>{"sheet", "--rows", "13", "--cell", "600", "-o", "out.png", "."}));

// diff takes exactly two objects, and they cannot both be standard input, which can be read just
// once. The last case belongs to dump: --text shows both variants, so choosing one beside it is
// refused.
INSTANTIATE_TEST_SUITE_P(
    Diff, WrongArguments,
    ::testing::Values(std::vector<std::string>{"diff", "f.obj"},
                      std::vector<std::string>{"diff", "f.obj", "f.obj", "f.obj"},
                      std::vector<std::string>{"diff", "-", "-"},
                      std::vector<std::string>{"diff", "--mono", "--color", "f.obj", "f.obj"},
                      std::vector<std::string>{"diff", "-o", "out.jpg", "f.obj", "f.obj"},
                      std::vector<std::string>{"diff", "--zoom", "41", "f.obj", "f.obj"},
                      std::vector<std::string>{"diff", "--columns", "3", "f.obj", "f.obj"},
                      std::vector<std::string>{"dump", "--text", "--color", "f.obj"}));

// One option with a value it must refuse; the test tries the pair both as two arguments and joined
// by "=".
struct BadValue {
    std::string option;
    std::string value;
};

class WrongValues : public ::testing::TestWithParam<BadValue> {};

TEST_P(WrongValues, EndWithStatusTwoNamingTheOption) {
    const TempFolder folder;
    folder.Write("f.obj", "line 0 0 1 1 1 black 0\n");
    const auto& [option, value] = GetParam();
    // Written apart, a value such as "-1" could be mistaken for an option. The message must still
    // name the option it was given to.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"render", option, value, "-o", "out.png", "f.obj"},
          std::vector<std::string>{"render", option + "=" + value, "-o", "out.png", "f.obj"}}) {
        const auto run = RunTool(folder.Path(), args);
        EXPECT_EQ(run.status, 2) << option << " " << value;
        EXPECT_NE(run.err.find(option), std::string::npos) << run.err;
        EXPECT_FALSE(std::filesystem::exists(folder.Path() / "out.png"));
    }
}

// Whole numbers are refused just outside their range (zoom 41, tracks 8) and with a fraction or
// trailing text. The tracks near "2 tory" differ from it in case or by a trailing space. For
// --shift, 1e39 is a valid number but beyond the largest float, about 3.4e38, so it is refused
// like inf. --scale is refused below and above its range, 4.01 being just past the accepted 4.
INSTANTIATE_TEST_SUITE_P(
    Render, WrongValues,
    ::testing::Values(BadValue{"--zoom", "41"}, BadValue{"--zoom", "-1"}, BadValue{"--zoom", "1.5"},
                      BadValue{"--zoom", ""}, BadValue{"--zoom", "13x"}, BadValue{"--tracks", "8"},
                      BadValue{"--tracks", "-1"}, BadValue{"--tracks", "2 Tory"},
                      BadValue{"--tracks", "2 tory "}, BadValue{"--tracks", "tory"},
                      BadValue{"--shift", "1,5,"}, BadValue{"--shift", "1.5,"}, BadValue{"--shift", "1 5"},
                      BadValue{"--shift", "abc"}, BadValue{"--shift", "2.5m"}, BadValue{"--shift", ""},
                      BadValue{"--shift", "inf"}, BadValue{"--shift", "nan"}, BadValue{"--shift", "1e39"},
                      BadValue{"--scale", "0.5"}, BadValue{"--scale", "4.01"}, BadValue{"--scale", "1,5"},
                      BadValue{"--scale", "2x"}, BadValue{"--scale", ""}, BadValue{"--scale", "nan"}));

TEST(Options, TakeValuesInEitherSpellingAndInAnyOrder) {
    const TempFolder folder;
    folder.Write("f.obj", "line 0 0 1 1 1 black 0\n");
    // The minus of -2.5 belongs to the value of --shift and does not start an option. Zoom 0 is
    // the lowest position.
    EXPECT_EQ(
        RunTool(folder.Path(), {"render", "f.obj", "--zoom=0", "--shift", "-2.5", "-o", "out.png"}).status,
        0);
    // After "--" the rest are file names. Tracks 7 is the highest value accepted.
    EXPECT_EQ(RunTool(folder.Path(), {"render", "--tracks=7", "-o", "out.svg", "--", "f.obj"}).status, 0);
    EXPECT_EQ(RunTool(folder.Path(), {"check", "f.obj", "--mono"}).status, 0);
    EXPECT_EQ(
        RunTool(folder.Path(), {"render", "--format=svg", "f.obj", "--out-dir", "images", "--color"}).status,
        0);
    // The largest page: 13 cells of 600 pixels across, 12 rows down.
    EXPECT_EQ(RunTool(folder.Path(),
                      {"sheet", "-o", "out.png", "--rows", "12", ".", "--columns=13", "--cell", "600"})
                  .status,
              0);
    // The largest counts for the default cell of 200: 31 * 257 = 7967 pixels down and 40 * 200 =
    // 8000 across, both within 8192.
    EXPECT_EQ(
        RunTool(folder.Path(), {"sheet", "--rows", "31", "--columns", "40", "-o", "out.png", "."}).status, 0);
}

}  // namespace
}  // namespace katalog
