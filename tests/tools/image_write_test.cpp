// Images are written beside their target and renamed into place: a failed or interrupted write
// leaves the image that was there, no hidden file outlives a write that ended, and the failure
// says why. Tests run as root, where permission bits stop nothing; the failure here is one root
// meets too: a file size limit. The system's own failures are in tests/file_replace/.

#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "file_replace.h"
#include "temp_folder.h"
#include "tool_run.h"

namespace katalog {
namespace {

namespace fs = std::filesystem;
using testing::FileNames;
using testing::ReadBytes;
using testing::RunTool;
using testing::TempFolder;

constexpr const char* kOldImage = "the image written before";

// The file size limit the failing writes meet, in bytes.
constexpr uint64_t kFileSizeLimit = 512;

// Each command writes one image of the bundled platform object, out/x.png or out/x.svg, larger
// than kFileSizeLimit.
struct Command {
    std::vector<std::string> args;
    std::string image;  // under out/
};

const Command kCommands[] = {
    {{"render", "-o", "out/x.png", "objects/x.obj"}, "x.png"},
    {{"render", "-o", "out/x.svg", "objects/x.obj"}, "x.svg"},
    {{"render", "--out-dir", "out", "objects"}, "x.png"},
    {{"render", "--format", "svg", "--out-dir", "out", "objects"}, "x.svg"},
    {{"sheet", "-o", "out/x.png", "objects"}, "x.png"},
    {{"sheet", "-o", "out/x.svg", "objects"}, "x.svg"},
};

std::string Joined(const std::vector<std::string>& args) {
    std::string text;
    for (const std::string& arg : args) text += arg + " ";
    return text;
}

void PrintTo(const Command& command, std::ostream* out) { *out << Joined(command.args); }

class ImageWrite : public ::testing::TestWithParam<Command> {
protected:
    ImageWrite() {
        fs::create_directory(folder_.Path() / "objects");
        fs::create_directory(folder_.Path() / "out");
        fs::copy_file(fs::path(KATALOG_CATALOGUE) / "peron.obj", folder_.Path() / "objects" / "x.obj");
    }
    fs::path Image() const { return folder_.Path() / "out" / GetParam().image; }

    TempFolder folder_;
};

TEST_P(ImageWrite, ReplacesTheOldImageAndLeavesNoHiddenFile) {
    folder_.Write("out/" + GetParam().image, kOldImage);
    const auto run = RunTool(folder_.Path(), GetParam().args);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(FileNames(folder_.Path() / "out"), std::vector<std::string>{GetParam().image});
    EXPECT_GT(ReadBytes(Image()).size(), kFileSizeLimit);
}

TEST_P(ImageWrite, KeepsTheOldImageWhenTheWriteFailsAndSaysWhy) {
    if (!testing::ProcessLimitsAvailable()) GTEST_SKIP() << "no file size limit to cut the write with";
    folder_.Write("out/" + GetParam().image, kOldImage);
    // Ignored, the signal for a file grown past the limit turns into a failing write.
    const auto run = RunTool(folder_.Path(), GetParam().args, "",
                             {.file_size = kFileSizeLimit, .ignore_file_size_signal = true});
    EXPECT_EQ(run.status, 2);
    const std::string shown = fs::path("out/" + GetParam().image).string();
    EXPECT_NE(run.err.find("katalog-tool: cannot write " + shown + ": File too large\n"), std::string::npos)
        << run.err;
    EXPECT_EQ(ReadBytes(Image()), kOldImage);
    EXPECT_EQ(FileNames(folder_.Path() / "out"), std::vector<std::string>{GetParam().image});
}

TEST_P(ImageWrite, KeepsTheOldImageWhenTheWriteIsCutShort) {
    if (!testing::ProcessLimitsAvailable()) GTEST_SKIP() << "no file size limit to cut the write with";
    folder_.Write("out/" + GetParam().image, kOldImage);
    // The signal for a file grown past the limit kills the tool in the middle of the write.
    const auto run = RunTool(folder_.Path(), GetParam().args, "", {.file_size = kFileSizeLimit});
    EXPECT_NE(run.status, 0);
    EXPECT_EQ(ReadBytes(Image()), kOldImage);
}

INSTANTIATE_TEST_SUITE_P(Commands, ImageWrite, ::testing::ValuesIn(kCommands),
                         [](const ::testing::TestParamInfo<Command>& command) {
                             std::string name;
                             for (const char c : Joined(command.param.args))
                                 if (std::isalnum(static_cast<unsigned char>(c))) name += c;
                             return name;
                         });

}  // namespace
}  // namespace katalog
