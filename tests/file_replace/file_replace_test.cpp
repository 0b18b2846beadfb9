// Putting a written file in place, on each system's side: on Linux here, and under Wine in the
// Windows build. Linux's own cases (permissions, links, names that are no UTF-8) are in
// file_replace_posix.cpp.

#include "file_replace.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "path_text.h"
#include "temp_folder.h"

namespace katalog {
namespace {

using testing::FileNames;
using testing::ReadBytes;
using testing::TempFolder;

// Every byte as given: a text mode would add CR before LF and could stop at Ctrl-Z.
TEST(ReplaceFileBytes, WritesANewFileAndReplacesAnOldOneByteForByte) {
    const std::string bytes("\x89PNG\r\n\x1a\n\0\xff line\n", 15);
    const char* const names[] = {"new.png", "s\xc5\x82up.png", "\xce\xb1\xce\xb2.png"};  // słup, αβ
    for (const char* name : names) {
        const TempFolder folder;
        const std::string path = TextOfPath(folder.Path() / PathOfText(name));
        ASSERT_FALSE(ReplaceFileBytes(path, bytes)) << name;
        EXPECT_EQ(ReadBytes(PathOfText(path)), bytes) << name;

        folder.Write(name, "an older and longer image");
        ASSERT_FALSE(ReplaceFileBytes(path, "new")) << name;
        EXPECT_EQ(ReadBytes(PathOfText(path)), "new") << name;
        EXPECT_EQ(FileNames(folder.Path()), std::vector<std::string>{name});
    }
}

TEST(ReplaceFileBytes, FailsInAMissingFolderAndLeavesNothingBehind) {
    const TempFolder folder;
    EXPECT_TRUE(ReplaceFileBytes(TextOfPath(folder.Path() / "missing" / "x.png"), "new"));
    EXPECT_TRUE(FileNames(folder.Path()).empty());
}

}  // namespace
}  // namespace katalog
