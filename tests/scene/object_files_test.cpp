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

TEST(ListObjectFiles, ListsRegularVisibleObjFilesInFoldedOrder) {
    const TempFolder folder;
    for (const char* name : {"b.obj", "A.OBJ", "a.obj", "_z.obj", "C.Obj", "\xff\xfe.obj", ".a.obj", ".obj",
                             "obj", "note.txt", "b.obj.bak", "d.ob"}) {
        folder.Write(name, "line 0 0 1 1 1 0 0\n");
    }
    std::filesystem::create_directory(folder.Path() / "x.obj");
    std::filesystem::create_symlink("b.obj", folder.Path() / "link.obj");
    std::filesystem::create_symlink("gone.obj", folder.Path() / "dangling.obj");
    std::filesystem::create_directory_symlink("x.obj", folder.Path() / "folder-link.obj");

    // Folded, "_" (0x5F) sorts before the letters; equal folds fall back to the bytes.
    EXPECT_EQ(
        ListObjectFiles(folder.Path()),
        (std::vector<std::string>{"_z.obj", "A.OBJ", "a.obj", "b.obj", "C.Obj", "link.obj", "\xff\xfe.obj"}));
}

TEST(ListObjectFiles, AnEmptyFolderGivesNoNames) {
    const TempFolder folder;
    EXPECT_TRUE(ListObjectFiles(folder.Path()).empty());
}

TEST(ListObjectFiles, ThrowsWhenTheFolderCannotBeRead) {
    const TempFolder folder;
    const auto file = folder.Write("plik.obj", "");
    for (const auto& [path, error] :
         {std::pair{folder.Path() / "missing", ENOENT}, std::pair{file, ENOTDIR}}) {
        try {
            ListObjectFiles(path);
            ADD_FAILURE() << "no error for " << path;
        } catch (const std::system_error& e) {
            EXPECT_EQ(e.code(), std::error_code(error, std::system_category()));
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
