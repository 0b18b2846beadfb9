// The progress of batch work: on a terminal, a line that makes way for every report and ends as a
// one-line summary; in a pipe or a file, nothing at all, so piped commands print what they always
// printed. Run in process with a terminal handed in, and as processes with pipes and a real
// terminal (a pseudo-terminal made by `script`).

#include <gtest/gtest.h>

#include <QGuiApplication>

#include <filesystem>
#include <functional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "check.h"
#include "diff.h"
#include "export.h"
#include "sheet.h"
#include "temp_folder.h"
#include "terminal_screen.h"
#include "tool_run.h"

namespace katalog {
namespace {

namespace fs = std::filesystem;
using testing::ReadBytes;
using testing::RunProgram;
using testing::RunTool;
using testing::ScreenLines;
using testing::TempFolder;
using Lines = std::vector<std::string>;

// A run of batch work with standard output and standard error on one screen, and the progress
// there too when `terminal` is that screen.
using ScreenRun = std::function<int(std::ostream& screen, std::ostream* terminal)>;

// With the progress shown, the screen ends up as without, plus the summary on its own line.
void ExpectOnlyTheSummaryAdded(const ScreenRun& run, const std::string& summary) {
    std::ostringstream plain;
    const int status = run(plain, nullptr);
    std::ostringstream shown;
    EXPECT_EQ(run(shown, &shown), status);
    Lines expected = ScreenLines(plain.str());
    ASSERT_EQ(expected.back(), "");
    expected.back() = summary;
    expected.emplace_back();
    EXPECT_EQ(ScreenLines(shown.str()), expected) << shown.str();
}

// Clean and faulty objects, more of them than workers.
class BatchProgress : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directory(Objects());
        for (int i = 0; i < 14; ++i) {
            const std::string n = std::to_string(i);
            folder_.Write("objects/o" + n + ".obj", i % 5 == 3 ? "line 0 0 " + n + " x 1 black 0\n"
                                                               : "circle 0 5 " + n + " 0.5 red gray 0\n");
        }
    }

    fs::path Objects() const { return folder_.Path() / "objects"; }
    std::string Out(const std::string& name) const { return (folder_.Path() / name).string(); }

    const TempFolder folder_;
};

TEST_F(BatchProgress, CheckOfAFolderSumsUp) {
    const CheckOptions options{.paths = {Objects().string()}};
    ExpectOnlyTheSummaryAdded(
        [&](std::ostream& screen, std::ostream* terminal) {
            return RunCheck(options, screen, screen, 3, terminal);
        },
        "checked 14 files in " + Objects().string() + ": 3 files reported above");
}

TEST_F(BatchProgress, DiffOfFoldersSumsUp) {
    fs::copy(Objects(), Out("new"));
    folder_.Write("new/o0.obj", "circle 0 5 9 0.5 red gray 0\n");
    folder_.Write("new/added.obj", "circle 0 5 1 0.5 red gray 0\n");
    fs::remove(Out("new/o1.obj"));
    DiffOptions options;
    options.before = Objects().string();
    options.after = Out("new");
    ExpectOnlyTheSummaryAdded(
        [&](std::ostream& screen, std::ostream* terminal) {
            return RunDiff(options, screen, screen, nullptr, 3, terminal);
        },
        "compared 15 files: 1 changed, 1 added, 1 removed");
}

TEST_F(BatchProgress, ExportSumsUpTheImagesWritten) {
    ExportOptions options;
    options.paths = {Objects().string()};
    options.out_dir = Out("images");
    // The faulty files get their images too, as far as they were read; a file whose image name an
    // earlier one took gets none.
    folder_.Write("objects/o0.OBJ", "circle 0 5 1 0.5 red gray 0\n");
    ExpectOnlyTheSummaryAdded(
        [&](std::ostream& screen, std::ostream* terminal) { return RunExport(options, screen, 3, terminal); },
        "wrote 14 images into " + options.out_dir);
}

TEST_F(BatchProgress, SheetSumsUpThePagesWritten) {
    int argc = 1;
    char name[] = "batch_progress_test";
    char* argv[] = {name, nullptr};
    const QGuiApplication application(argc, argv);  // the labels' fonts
    SheetOptions options;
    options.columns = 3;
    options.rows = 2;
    options.folder = Objects().string();
    for (const std::string& out : {Out("sheet.png"), Out("sheet.svg")}) {
        options.out = out;
        options.format = out.ends_with(".png") ? ImageFormat::Png : ImageFormat::Svg;
        ExpectOnlyTheSummaryAdded(
            [&](std::ostream& screen, std::ostream* terminal) {
                return RunSheet(options, screen, 3, terminal);
            },
            "wrote 3 pages, " + out + " to " + out.substr(0, out.size() - 4) + "-3" +
                out.substr(out.size() - 4));
    }
    options.columns = 20;  // one page
    options.out = Out("one.png");
    options.format = ImageFormat::Png;
    ExpectOnlyTheSummaryAdded(
        [&](std::ostream& screen, std::ostream* terminal) { return RunSheet(options, screen, 3, terminal); },
        "wrote " + options.out);
}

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
