// Putting a written file in place on Linux: what a POSIX system adds to the cases every system
// shares (file_replace_test.cpp): permissions under the umask, links, names that are no UTF-8,
// and the system's own reasons for a failure (a target that is a folder, a folder that is a file).
// Tests run as root, where permission bits stop nothing.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "file_replace.h"
#include "temp_folder.h"

namespace katalog {
namespace {

namespace fs = std::filesystem;
using testing::FileNames;
using testing::ReadBytes;
using testing::TempFolder;

constexpr const char* kOldImage = "the image written before";

// Sets the umask for the life of the object.
class Umask {
public:
    explicit Umask(mode_t mask) : old_(::umask(mask)) {}
    ~Umask() { ::umask(old_); }
    Umask(const Umask&) = delete;
    Umask& operator=(const Umask&) = delete;

private:
    mode_t old_;
};

fs::perms Permissions(const fs::path& file) { return fs::symlink_status(file).permissions(); }

TEST(ReplaceFileBytes, ReplacesTheFileWithAnOrdinaryNewOneUnderTheBytesOfItsName) {
    const TempFolder folder;
    const Umask mask(027);
    const fs::path windows1250 = folder.Path() / "s\xb3up.png";  // "słup" in Windows-1250
    folder.Write("s\xb3up.png", kOldImage);
    fs::permissions(windows1250, fs::perms::owner_read | fs::perms::owner_write);

    ASSERT_FALSE(ReplaceFileBytes(windows1250.string(), "new"));
    EXPECT_EQ(ReadBytes(windows1250), "new");
    EXPECT_EQ(Permissions(windows1250), fs::perms(0640));
    EXPECT_EQ(FileNames(folder.Path()), (std::vector<std::string>{"s\xb3up.png"}));

    ASSERT_FALSE(ReplaceFileBytes((folder.Path() / "fresh.png").string(), ""));
    EXPECT_EQ(Permissions(folder.Path() / "fresh.png"), fs::perms(0640));
}

TEST(ReplaceFileBytes, ReplacesALinkAndLeavesWhatItPointsTo) {
    const TempFolder folder;
    const fs::path target = folder.Write("target.png", kOldImage);
    fs::create_symlink("target.png", folder.Path() / "link.png");

    ASSERT_FALSE(ReplaceFileBytes((folder.Path() / "link.png").string(), "new"));
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(folder.Path() / "link.png")));
    EXPECT_EQ(ReadBytes(folder.Path() / "link.png"), "new");
    EXPECT_EQ(ReadBytes(target), kOldImage);
}

TEST(ReplaceFileBytes, FailsWithTheSystemsReasonAndLeavesNothingBehind) {
    struct Case {
        std::string target;
        std::errc reason;
    };
    const Case cases[] = {
        {"folder", std::errc::is_a_directory},
        {"plain/x.png", std::errc::not_a_directory},
        {"missing/x.png", std::errc::no_such_file_or_directory},
    };
    for (const Case& c : cases) {
        const TempFolder folder;
        fs::create_directory(folder.Path() / "folder");
        folder.Write("folder/inside.png", kOldImage);
        folder.Write("plain", kOldImage);

        EXPECT_EQ(ReplaceFileBytes((folder.Path() / c.target).string(), "new"),
                  std::make_error_code(c.reason))
            << c.target;
        EXPECT_EQ(FileNames(folder.Path()), (std::vector<std::string>{"folder", "plain"})) << c.target;
        EXPECT_EQ(FileNames(folder.Path() / "folder"), (std::vector<std::string>{"inside.png"})) << c.target;
        EXPECT_EQ(ReadBytes(folder.Path() / "plain"), kOldImage);
    }
}

}  // namespace
}  // namespace katalog
