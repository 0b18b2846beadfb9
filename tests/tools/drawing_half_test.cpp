// The front on its own, as a broken install leaves it: it still answers everything that needs no
// drawing, and a command that draws names the missing drawing half and ends with status 2, having
// written nothing.

#include <gtest/gtest.h>

#include <QProcess>
#include <filesystem>
#include <string>

#include "temp_folder.h"
#include "usage.h"

namespace katalog {
namespace {

namespace fs = std::filesystem;
using testing::TempFolder;

// A copy of the built front in bin/ of a fresh folder, with no drawing half where it looks.
class LoneFront : public ::testing::Test {
protected:
    LoneFront() {
        fs::create_directory(folder_.Path() / "bin");
        fs::copy_file(KATALOG_TOOL, front_);
        folder_.Write("f.obj", "line 0 0 1 1 1 black 0\n");
    }

    struct Run {
        int status = -1;  // -1 when the process did not exit normally, or not in time
        std::string out;
        std::string err;
    };

    Run RunFront(const QStringList& args) const {
        QProcess process;
        process.setWorkingDirectory(QString::fromStdString(folder_.Path().string()));
        process.start(QString::fromStdString(front_.string()), args);
        const bool ended = process.waitForFinished(30000) && process.exitStatus() == QProcess::NormalExit;
        return {ended ? process.exitCode() : -1, process.readAllStandardOutput().toStdString(),
                process.readAllStandardError().toStdString()};
    }

    // Where the front looks: the same place relative to itself as the build put the half.
    fs::path ExpectedHalf() const {
        const fs::path from_bin =
            fs::path(KATALOG_TOOL_DRAW).lexically_relative(fs::path(KATALOG_TOOL).parent_path());
        return (fs::canonical(front_).parent_path() / from_bin).lexically_normal();
    }

    TempFolder folder_;
    // Its built name: Windows starts only a program whose name ends in .exe.
    fs::path front_ = folder_.Path() / "bin" / fs::path(KATALOG_TOOL).filename();
};

TEST_F(LoneFront, NamesTheMissingDrawingHalfAndWritesNothing) {
    const std::string said = "katalog-tool: the drawing half is missing: " + ExpectedHalf().string() +
                             ": No such file or directory\n"
                             "katalog-tool: render, sheet and diff -o need it; reinstall katalog\n";
    for (const QStringList& args :
         {QStringList{"render", "-o", "out.png", "f.obj"}, QStringList{"render", "--out-dir", "out", "f.obj"},
          QStringList{"sheet", "-o", "out.png", "."},
          QStringList{"diff", "-o", "out.png", "f.obj", "f.obj"}}) {
        const Run run = RunFront(args);
        EXPECT_EQ(run.status, 2) << args.join(' ').toStdString();
        EXPECT_EQ(run.err, said);
        EXPECT_FALSE(fs::exists(folder_.Path() / "out.png"));
        EXPECT_FALSE(fs::exists(folder_.Path() / "out"));
    }
}

TEST_F(LoneFront, AnswersHelpVersionAndReadingCommandsItself) {
    const struct {
        QStringList args;
        std::string_view out;
    } cases[] = {
        {{"--help"}, UsageText()},        {{"render", "-o", "out.png", "--help"}, UsageText()},
        {{"--version"}, VersionText()},   {{"check", "f.obj"}, ""},
        {{"diff", "f.obj", "f.obj"}, ""}, {{"dump", "--text", "f.obj"}, "line 0 0 1 1 1 black 0\n"},
    };
    for (const auto& [args, out] : cases) {
        const Run run = RunFront(args);
        EXPECT_EQ(run.status, 0) << args.join(' ').toStdString() << ": " << run.err;
        EXPECT_EQ(run.out, out);
        EXPECT_EQ(run.err, "");
    }
}

TEST_F(LoneFront, ReportsWrongArgumentsOfTheDrawingCommandsItself) {
    for (const QStringList& args :
         {QStringList{}, QStringList{"render", "f.obj"},
          QStringList{"render", "--zoom", "41", "-o", "out.png", "f.obj"},
          QStringList{"sheet", "-o", "out.gif", "."},
          QStringList{"diff", "-o", "out.png", "--columns", "3", "f.obj", "f.obj"}}) {
        const Run run = RunFront(args);
        EXPECT_EQ(run.status, 2) << args.join(' ').toStdString();
        EXPECT_TRUE(run.err.starts_with("katalog-tool: ")) << run.err;
        EXPECT_NE(run.err.find(SynopsisText()), std::string::npos) << run.err;
        EXPECT_EQ(run.err.find("drawing half"), std::string::npos) << run.err;
    }
}

}  // namespace
}  // namespace katalog
