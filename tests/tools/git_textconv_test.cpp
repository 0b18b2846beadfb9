// The README's setup for git, in a real repository: `git diff` and `git log -p` through
// `katalog-tool dump --text` show a real change and hide a change of spelling only.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <QByteArray>
#include <QtGlobal>

#include "temp_folder.h"
#include "tool_run.h"

namespace katalog {
namespace {

using testing::TempFolder;

class GitTextconv : public ::testing::Test {
protected:
    // Runs git with `args` in the repository and gives what it printed (both streams).
    std::string Git(const std::vector<std::string>& args) {
        const testing::ToolRun run = testing::RunProgram("git", folder_.Path() / "repo", args);
        EXPECT_EQ(run.status, 0) << "git " << args.front() << ":\n" << run.out << run.err;
        return run.out + run.err;
    }

    void SetUp() override {
        if (testing::RunProgram("git", folder_.Path(), {"--version"}).status != 0)
            GTEST_SKIP() << "no git to run here";
        // The user's own settings must not change what git does here.
        qputenv("GIT_CONFIG_NOSYSTEM", QByteArray("1"));
        qputenv("GIT_CONFIG_GLOBAL", QByteArray("/dev/null"));
        std::filesystem::create_directory(folder_.Path() / "repo");
        Git({"init", "-q", "."});
        Git({"config", "user.name", "Tester"});
        Git({"config", "user.email", "tester@example.org"});
        // git hands the textconv to a shell, as the README's setup does.
        Git({"config", "diff.katalog.textconv", std::string("'") + KATALOG_TOOL + "' dump --text"});
        folder_.Write("repo/.gitattributes", "*.obj diff=katalog\n");
        folder_.Write("repo/semafor.obj",
                      "caption Semafor\nline 0 0 1,5 0 1 black 0\ncircle 0 5 1 0.2 red white 1\n");
        Git({"add", "."});
        Git({"commit", "-q", "-m", "first"});
    }

    const TempFolder folder_;
};

TEST_F(GitTextconv, HidesASpellingOnlyChangeAndShowsARealOne) {
    folder_.Write(
        "repo/semafor.obj",
        "caption Semafor\r\n# the mast\r\nline 0 0 1.5 0 1 0 0\r\ncircle 0 5 1 .2 $FF 16777215 1\r\n");
    EXPECT_EQ(Git({"diff"}), "");
    EXPECT_NE(Git({"diff", "--no-textconv"}), "");  // the bytes did change
    Git({"commit", "-q", "-a", "-m", "spelling"});

    folder_.Write("repo/semafor.obj",
                  "caption Semafor\nline 0 0 1.5 0 1 0 0\ncircle 0 5 1 .2 green white 1\n");
    const std::string change = Git({"diff"});
    EXPECT_NE(change.find("\n-circle 0 5 1 0.2 red white 1\n+circle 0 5 1 0.2 green white 1\n"),
              std::string::npos)
        << change;
    EXPECT_EQ(change.find("\n-line"), std::string::npos) << change;
    EXPECT_EQ(change.find("\n+line"), std::string::npos) << change;
    Git({"commit", "-q", "-a", "-m", "green"});

    // The history tells the same: the spelling commit shows nothing, the real one its line.
    const std::string log = Git({"log", "-p", "--format=commit:%s"});
    EXPECT_NE(log.find("commit:spelling\n\ncommit:first\n"), std::string::npos) << log;
    EXPECT_NE(log.find("+circle 0 5 1 0.2 green white 1\n"), std::string::npos) << log;
}

TEST_F(GitTextconv, ShowsAFileTurningFaultyWithoutStoppingGit) {
    folder_.Write("repo/semafor.obj",
                  "caption Semafor\nline 0 0 1,5 0 1 black 0\ncircle 0 5 1 0.2 rot white 1\n");
    const std::string change = Git({"diff"});
    // The half-read circle is marked where it stands, not taken for a real one.
    EXPECT_NE(change.find(
                  "\n-circle 0 5 1 0.2 red white 1\n"
                  "+# faulty line 3: circle: field 5 (penColor): \"rot\" is not an integer or a colour name\n"
                  "+circle 0 5 1 0.2 black black 0\n"),
              std::string::npos)
        << change;
}

}  // namespace
}  // namespace katalog
