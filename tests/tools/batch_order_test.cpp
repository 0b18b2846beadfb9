// Batch work spread over several workers prints, writes and returns exactly what one worker does:
// check of a folder, render --out-dir and sheet (diff of folders: diff_test.cpp). With its progress
// shown on a terminal, the terminal ends up showing the same and a one-line summary; the progress
// line makes way for every report.

#include <gtest/gtest.h>

#include <QGuiApplication>

#include <filesystem>
#include <functional>
#include <map>
#include <ostream>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include "check.h"
#include "diff.h"
#include "export.h"
#include "path_text.h"
#include "sheet.h"
#include "temp_folder.h"
#include "terminal_screen.h"
#include "tool_run.h"

namespace katalog {
namespace {

namespace fs = std::filesystem;
using testing::ReadBytes;
using testing::ScreenLines;
using testing::TempFolder;
using Lines = std::vector<std::string>;

// Clean, faulty and unreadable objects, and two files that want the same image name: 26 files.
class Batch : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directory(Objects());
        for (int i = 0; i < 23; ++i) {
            const std::string n = std::to_string(i);
            folder_.Write("objects/o" + n + ".obj", i % 5 == 3 ? "line 0 0 " + n + " x 1 black 0\n"
                                                               : "caption O" + n + "\ncircle 0 5 " + n +
                                                                     " 0.5 red gray 0\nline 0 0 " + n +
                                                                     " 1 1 blue 1\n");
        }
        folder_.Write("objects/twin.obj", "line 0 0 1 1 1 0 0\n");
        // A folder that cannot tell the twins' names apart (Windows) finds the second one there
        // already; it gets a file of another name instead, so that the count stays.
        twins_ = !fs::exists(Objects() / "twin.OBJ");
        folder_.Write(twins_ ? "objects/twin.OBJ" : "objects/single.obj", "line 0 0 2 2 1 0 0\n");
        // Read as the file it names; Windows builds of the C++ library make no links, and a copy
        // reads the same.
        std::error_code no_link;
        fs::create_symlink("o1.obj", Objects() / "link.obj", no_link);
        if (no_link) fs::copy_file(Objects() / "o1.obj", Objects() / "link.obj");
    }

    fs::path Objects() const { return folder_.Path() / "objects"; }
    std::string Out(const std::string& name) const { return (folder_.Path() / name).string(); }

    // Every file of `dir` by name, with its bytes.
    static std::map<std::string, std::string> Files(const fs::path& dir) {
        std::map<std::string, std::string> files;
        for (const auto& entry : fs::directory_iterator(dir))
            files[TextOfPath(entry.path().filename())] = ReadBytes(entry.path());
        return files;
    }

    // The images `render --out-dir` writes, and its status: the second twin gets none, a failure.
    size_t Images() const { return twins_ ? 25 : 26; }
    int ExportStatus() const { return twins_ ? 2 : 1; }

    const TempFolder folder_;
    bool twins_ = true;
};

TEST_F(Batch, CheckOfAFolderIsTheSameOnAnyNumberOfWorkers) {
    const CheckOptions options{.paths = {Objects().string(), (Objects() / "none.obj").string()}};
    std::ostringstream one_out, one_err;
    const int one = RunCheck(options, one_out, one_err, 1);
    EXPECT_EQ(one, 2);
    EXPECT_NE(one_out.str(), "");
    for (const unsigned workers : {2u, 5u}) {
        std::ostringstream out, err;
        EXPECT_EQ(RunCheck(options, out, err, workers), one);
        EXPECT_EQ(out.str(), one_out.str());
        EXPECT_EQ(err.str(), one_err.str());
    }
}

TEST_F(Batch, ExportIsTheSameOnAnyNumberOfWorkers) {
    ExportOptions options;
    options.paths = {Objects().string()};
    std::map<std::string, std::string> one_files;
    std::string one_err;
    int one = -1;
    for (const unsigned workers : {1u, 2u, 5u}) {
        options.out_dir = (folder_.Path() / ("images" + std::to_string(workers))).string();
        std::ostringstream err;
        const int status = RunExport(options, err, workers);
        if (workers == 1) {
            one = status;
            one_err = err.str();
            one_files = Files(options.out_dir);
            EXPECT_EQ(one, ExportStatus());
            EXPECT_EQ(one_files.size(), Images());
            continue;
        }
        EXPECT_EQ(status, one);
        EXPECT_EQ(err.str(), one_err);
        EXPECT_EQ(Files(options.out_dir), one_files);
    }
}

TEST_F(Batch, SheetIsTheSameOnAnyNumberOfWorkers) {
    int argc = 1;
    char name[] = "batch_order_test";
    char* argv[] = {name, nullptr};
    const QGuiApplication application(argc, argv);  // the labels' fonts
    for (const ImageFormat format : {ImageFormat::Png, ImageFormat::Svg}) {
        SheetOptions options;
        options.format = format;
        options.columns = 4;
        options.rows = 2;  // 26 objects: four pages
        options.folder = Objects().string();
        std::map<std::string, std::string> one_pages;
        std::string one_err;
        for (const unsigned workers : {1u, 3u}) {
            const fs::path pages =
                folder_.Path() / ("pages" + std::to_string(workers) + std::to_string(int(format)));
            fs::create_directory(pages);
            options.out = (pages / (format == ImageFormat::Png ? "sheet.png" : "sheet.svg")).string();
            std::ostringstream err;
            EXPECT_EQ(RunSheet(options, err, workers), 1);
            if (workers == 1) {
                one_pages = Files(pages);
                one_err = err.str();
                EXPECT_EQ(one_pages.size(), 4u);
            } else {
                EXPECT_EQ(Files(pages), one_pages);
                EXPECT_EQ(err.str(), one_err);
            }
        }
    }
}

// Faulty files after the second page are never reported: the sheet ends where that page fails.
TEST_F(Batch, SheetEndsAtAPageThatCannotBeWrittenOnAnyNumberOfWorkers) {
    int argc = 1;
    char name[] = "batch_order_test";
    char* argv[] = {name, nullptr};
    const QGuiApplication application(argc, argv);
    SheetOptions options;
    options.columns = 4;
    options.rows = 2;
    options.folder = Objects().string();
    std::string one_err;
    std::map<std::string, std::string> one_pages;
    for (const unsigned workers : {1u, 3u}) {
        const fs::path pages = folder_.Path() / ("pages" + std::to_string(workers));
        fs::create_directories(pages / "sheet-2.png");  // a folder where page 2 should go
        options.out = (pages / "sheet.png").string();
        std::ostringstream err;
        EXPECT_EQ(RunSheet(options, err, workers), 2);
        std::string report = err.str();
        // The last line names its own folder, then the system's reason: a folder there on POSIX,
        // no access on Windows. The rest is compared across the numbers of workers.
        const std::string failure = "cannot write " + (pages / "sheet-2.png").string() + ": ";
        const size_t at = report.find(failure);
        ASSERT_NE(at, std::string::npos) << report;
        ASSERT_EQ(report.find('\n', at), report.size() - 1) << report;
        report.erase(at);
        fs::remove(pages / "sheet-2.png");
        if (workers == 1) {
            one_err = report;
            one_pages = Files(pages);
            EXPECT_EQ(one_pages.size(), 1u);
        } else {
            EXPECT_EQ(report, one_err);
            EXPECT_EQ(Files(pages), one_pages);
        }
    }
}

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

TEST_F(Batch, ProgressCheckOfAFolderSumsUp) {
    const CheckOptions options{.paths = {Objects().string()}};
    ExpectOnlyTheSummaryAdded(
        [&](std::ostream& screen, std::ostream* terminal) {
            return RunCheck(options, screen, screen, 3, terminal);
        },
        "checked 26 files in " + Objects().string() + ": 4 files reported above");
}

TEST_F(Batch, ProgressDiffOfFoldersSumsUp) {
    fs::copy(Objects(), (folder_.Path() / "new").string());
    folder_.Write("new/o0.obj", "circle 0 5 9 0.5 red gray 0\n");
    folder_.Write("new/added.obj", "circle 0 5 1 0.5 red gray 0\n");
    fs::remove((folder_.Path() / "new/o1.obj").string());
    DiffOptions options;
    options.before = Objects().string();
    options.after = (folder_.Path() / "new").string();
    ExpectOnlyTheSummaryAdded(
        [&](std::ostream& screen, std::ostream* terminal) {
            return RunDiff(options, screen, screen, nullptr, 3, terminal);
        },
        "compared 27 files: 1 changed, 1 added, 1 removed");
}

TEST_F(Batch, ProgressExportSumsUpTheImagesWritten) {
    ExportOptions options;
    options.paths = {Objects().string()};
    options.out_dir = Out("images");
    // The faulty files get their images too, as far as they were read.
    ExpectOnlyTheSummaryAdded(
        [&](std::ostream& screen, std::ostream* terminal) { return RunExport(options, screen, 3, terminal); },
        "wrote " + std::to_string(Images()) + " images into " + options.out_dir);
}

TEST_F(Batch, ProgressSheetSumsUpThePagesWritten) {
    int argc = 1;
    char name[] = "batch_order_test";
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
            "wrote 5 pages, " + out + " to " + out.substr(0, out.size() - 4) + "-5" +
                out.substr(out.size() - 4));
    }
    options.columns = 30;  // one page
    options.out = Out("one.png");
    options.format = ImageFormat::Png;
    ExpectOnlyTheSummaryAdded(
        [&](std::ostream& screen, std::ostream* terminal) { return RunSheet(options, screen, 3, terminal); },
        "wrote " + options.out);
}

}  // namespace
}  // namespace katalog
