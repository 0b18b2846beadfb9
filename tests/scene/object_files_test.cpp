#include "object_files.h"

#include <cerrno>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include <gtest/gtest.h>

#include "temp_folder.h"

namespace katalog {
namespace {

using testing::TempFolder;

// Names outside ASCII come back as UTF-8 on every system and sort by those bytes: Polish letters
// (U+017C: C5 BC) before Greek (U+03A9: CE A9).
TEST(ListObjectFiles, ListsRegularVisibleObjFilesInFoldedOrder) {
    const TempFolder folder;
    for (const char* name :
         {"b.obj", "A.OBJ", "_z.obj", "C.Obj", "\xce\xa9.obj", "\xc5\xbc\xc3\xb3\xc5\x82w.obj", ".a.obj",
          ".obj", "obj", "note.txt", "b.obj.bak", "d.ob"}) {
        folder.Write(name, "line 0 0 1 1 1 0 0\n");
    }
    std::filesystem::create_directory(folder.Path() / "x.obj");

    // Folded, "_" (0x5F) sorts before the letters.
    EXPECT_EQ(ListObjectFiles(folder.Path()),
              (std::vector<std::string>{"_z.obj", "A.OBJ", "b.obj", "C.Obj", "\xc5\xbc\xc3\xb3\xc5\x82w.obj",
                                        "\xce\xa9.obj"}));
}

#ifndef _WIN32
// Windows names ignore letter case, are UTF-16 with no room for bytes that are no UTF-8, and its
// links need privileges.
TEST(ListObjectFiles, ListsNamesAsBytesAndFollowsLinks) {
    const TempFolder folder;
    for (const char* name : {"b.obj", "A.OBJ", "a.obj", "\xff\xfe.obj"}) folder.Write(name, "");
    std::filesystem::create_directory(folder.Path() / "x.obj");
    std::filesystem::create_symlink("b.obj", folder.Path() / "link.obj");
    std::filesystem::create_symlink("gone.obj", folder.Path() / "dangling.obj");
    std::filesystem::create_directory_symlink("x.obj", folder.Path() / "folder-link.obj");

    // Equal folds fall back to the bytes.
    EXPECT_EQ(ListObjectFiles(folder.Path()),
              (std::vector<std::string>{"A.OBJ", "a.obj", "b.obj", "link.obj", "\xff\xfe.obj"}));
}
#endif

TEST(ListObjectFiles, AnEmptyFolderGivesNoNames) {
    const TempFolder folder;
    EXPECT_TRUE(ListObjectFiles(folder.Path()).empty());
}

TEST(ListObjectFiles, ThrowsWhenTheFolderCannotBeRead) {
    const TempFolder folder;
    const auto file = folder.Write("plik.obj", "");
    for (const auto& [path, error] :
         {std::pair{folder.Path() / "missing", std::errc::no_such_file_or_directory},
          std::pair{file, std::errc::not_a_directory}}) {
        try {
            ListObjectFiles(path);
            ADD_FAILURE() << "no error for " << path;
        } catch (const std::system_error& e) {
            EXPECT_EQ(e.code(), error) << e.what();
            EXPECT_NE(std::string(e.what()).find(path.string()), std::string::npos);
        }
    }
}

TEST(IsObjectFileName, MatchesVisibleObjNamesInAnyCase) {
    for (const char* name : {"a.obj", "A.OBJ", "a.oBj", "a b.obj", "a.obj.obj", "\xff.obj"}) {
        EXPECT_TRUE(IsObjectFileName(name)) << name;
    }
    for (const char* name : {"", ".obj", ".a.obj", "obj", "aobj", "a.ob", "a.obj.txt", "a.obj ", "..obj.obj",
                             "a.\xcf"
                             "bj"}) {
        EXPECT_FALSE(IsObjectFileName(name)) << name;
    }
}

}  // namespace
}  // namespace katalog
