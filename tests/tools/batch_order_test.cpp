// Batch work spread over several workers prints, writes and returns exactly what one worker does:
// check of a folder, render --out-dir and sheet (diff of folders: diff_test.cpp).

#include <gtest/gtest.h>

#include <QGuiApplication>

#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <system_error>

#include "scene/temp_folder.h"
#include "tool_run.h"
#include "tools/check.h"
#include "tools/export.h"
#include "tools/sheet.h"

namespace katalog {
namespace {

namespace fs = std::filesystem;
using testing::ReadBytes;
using testing::TempFolder;

// Clean, faulty and unreadable objects, and two files that want the same image name.
class Batch : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directory(objects());
        for (int i = 0; i < 23; ++i) {
            const std::string n = std::to_string(i);
            folder.Write("objects/o" + n + ".obj",
                         i % 5 == 3 ? "line 0 0 " + n + " x 1 black 0\n"
                                    : "caption O" + n + "\ncircle 0 5 " + n + " 0.5 red gray 0\nline 0 0 " + n +
                                          " 1 1 blue 1\n");
        }
        folder.Write("objects/twin.obj", "line 0 0 1 1 1 0 0\n");
        folder.Write("objects/twin.OBJ", "line 0 0 2 2 1 0 0\n");
        fs::create_symlink("o1.obj", objects() / "link.obj");
    }

    fs::path objects() const { return folder.path() / "objects"; }

    // Every file of `dir` by name, with its bytes.
    static std::map<std::string, std::string> Files(const fs::path& dir) {
        std::map<std::string, std::string> files;
        for (const auto& entry : fs::directory_iterator(dir)) files[entry.path().filename()] = ReadBytes(entry.path());
        return files;
    }

    const TempFolder folder;
};

TEST_F(Batch, CheckOfAFolderIsTheSameOnAnyNumberOfWorkers) {
    const CheckOptions options{Variants::Both, {objects().string(), (objects() / "none.obj").string()}};
    std::ostringstream oneOut, oneErr;
    const int one = RunCheck(options, oneOut, oneErr, 1);
    EXPECT_EQ(one, 2);
    EXPECT_NE(oneOut.str(), "");
    for (const unsigned workers : {2u, 5u}) {
        std::ostringstream out, err;
        EXPECT_EQ(RunCheck(options, out, err, workers), one);
        EXPECT_EQ(out.str(), oneOut.str());
        EXPECT_EQ(err.str(), oneErr.str());
    }
}

TEST_F(Batch, ExportIsTheSameOnAnyNumberOfWorkers) {
    ExportOptions options;
    options.paths = {objects().string()};
    std::map<std::string, std::string> oneFiles;
    std::string oneErr;
    int one = -1;
    for (const unsigned workers : {1u, 2u, 5u}) {
        options.outDir = (folder.path() / ("images" + std::to_string(workers))).string();
        std::ostringstream err;
        const int status = RunExport(options, err, workers);
        if (workers == 1) {
            one = status;
            oneErr = err.str();
            oneFiles = Files(options.outDir);
            EXPECT_EQ(one, 2);  // the second twin is not written
            EXPECT_EQ(oneFiles.size(), 25u);
            continue;
        }
        EXPECT_EQ(status, one);
        EXPECT_EQ(err.str(), oneErr);
        EXPECT_EQ(Files(options.outDir), oneFiles);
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
        options.folder = objects().string();
        std::map<std::string, std::string> onePages;
        std::string oneErr;
        for (const unsigned workers : {1u, 3u}) {
            const fs::path pages = folder.path() / ("pages" + std::to_string(workers) + std::to_string(int(format)));
            fs::create_directory(pages);
            options.out = (pages / (format == ImageFormat::Png ? "sheet.png" : "sheet.svg")).string();
            std::ostringstream err;
            EXPECT_EQ(RunSheet(options, err, workers), 1);
            if (workers == 1) {
                onePages = Files(pages);
                oneErr = err.str();
                EXPECT_EQ(onePages.size(), 4u);
            } else {
                EXPECT_EQ(Files(pages), onePages);
                EXPECT_EQ(err.str(), oneErr);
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
    options.folder = objects().string();
    std::string oneErr;
    std::map<std::string, std::string> onePages;
    for (const unsigned workers : {1u, 3u}) {
        const fs::path pages = folder.path() / ("pages" + std::to_string(workers));
        fs::create_directories(pages / "sheet-2.png");  // a folder where page 2 should go
        options.out = (pages / "sheet.png").string();
        std::ostringstream err;
        EXPECT_EQ(RunSheet(options, err, workers), 2);
        std::string report = err.str();
        const std::string failure = "cannot write " + (pages / "sheet-2.png").string() + ": " +
                                    std::make_error_code(std::errc::is_a_directory).message() + "\n";
        ASSERT_NE(report.find(failure), std::string::npos) << report;
        report.erase(report.find(failure));  // names its own folder
        fs::remove(pages / "sheet-2.png");
        if (workers == 1) {
            oneErr = report;
            onePages = Files(pages);
            EXPECT_EQ(onePages.size(), 1u);
        } else {
            EXPECT_EQ(report, oneErr);
            EXPECT_EQ(Files(pages), onePages);
        }
    }
}

}  // namespace
}  // namespace katalog
