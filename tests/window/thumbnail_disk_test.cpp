// The disk cache's bound: pruning removes the cache's own files, least recently used first, and
// nothing else.

#include <chrono>
#include <filesystem>
#include <set>
#include <stop_token>
#include <string>
#include <system_error>

#include <gtest/gtest.h>
#include <QImage>

#include "editor_saves.h"
#include "path_qstring.h"
#include "temp_folder.h"
#include "thumbnail_disk.h"

namespace katalog::testing {
namespace {

using Path = std::filesystem::path;
using std::chrono::hours;

// A name of the cache's own: 40 hex digits, then ".png".
std::string CacheName(char digit) { return std::string(40, digit) + ".png"; }

class ThumbnailDiskTest : public ::testing::Test {
protected:
    ThumbnailDiskTest() { std::filesystem::create_directory(Cache()); }

    Path Cache() const { return folder_.Path() / "cache"; }

    // `bytes` bytes in `path`, last used `age` ago.
    static void Put(const Path& path, size_t bytes, hours age) {
        WriteBytes(path, std::string(bytes, 'x'));
        std::filesystem::last_write_time(path, std::filesystem::file_time_type::clock::now() - age);
    }

    std::set<std::string> Left() const {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(Cache()))
            names.insert(entry.path().filename().string());
        return names;
    }

    TempFolder folder_;
};

TEST_F(ThumbnailDiskTest, PruningRemovesTheLeastRecentlyUsedAndNothingElse) {
    // Five thumbnails of 1,000 bytes, the "0" one used longest ago.
    for (int k = 0; k < 5; ++k) Put(Cache() / CacheName(static_cast<char>('0' + k)), 1000, hours(10 - k));
    // Whatever else stands in the folder, older than all of them.
    const Path outside = folder_.Path() / "outside.png";
    Put(outside, 1000, hours(20));
    // Windows builds of the C++ library make no links: there the folder goes without one.
    std::error_code no_link;
    std::filesystem::create_symlink(outside, Cache() / CacheName('5'), no_link);
    std::filesystem::create_directory(Cache() / CacheName('6'));
    Put(Cache() / CacheName('6') / CacheName('7'), 1000, hours(20));
    const std::string upper = std::string(40, 'A') + ".png";
    const std::string others[] = {"notes.txt", upper, CacheName('8') + ".bak", "8888.png",
                                  CacheName('8') + ".Ab12C"};
    for (const std::string& name : others) Put(Cache() / name, 1000, hours(20));
    // Left by an interrupted write: one long ago, one that may be under way.
    Put(Cache() / (CacheName('9') + ".Ab12Cd"), 1000, hours(2));
    Put(Cache() / (CacheName('9') + ".Xy34Zw"), 1000, hours(0));
    const std::set<std::string> before = Left();
    const ThumbnailDisk disk(PathQString(Cache()));

    std::stop_source stopped;
    stopped.request_stop();
    disk.Prune(0, stopped.get_token());
    EXPECT_EQ(Left(), before);

    disk.Prune(2500);
    std::set<std::string> expected = before;
    for (const std::string& name :
         {CacheName('0'), CacheName('1'), CacheName('2'), CacheName('9') + ".Ab12Cd"})
        expected.erase(name);
    EXPECT_EQ(Left(), expected);
    EXPECT_TRUE(std::filesystem::exists(outside));
    EXPECT_TRUE(std::filesystem::exists(Cache() / CacheName('6') / CacheName('7')));

    // Within the bound, nothing more goes.
    disk.Prune(2000);
    EXPECT_EQ(Left(), expected);
}

// A thumbnail taken from the cache counts as used then, however long ago it was written.
TEST_F(ThumbnailDiskTest, ATakenThumbnailIsTheLastToGo) {
    const ThumbnailDisk disk(PathQString(Cache()));
    QImage picture(32, 32, QImage::Format_RGB32);
    picture.fill(Qt::white);
    const ThumbnailKey taken{"a.obj", 32, 1, false};
    const ThumbnailKey untaken{"b.obj", 32, 1, false};
    disk.Store(taken, picture);
    disk.Store(untaken, picture);
    const Path taken_file = PathOfQString(disk.FileOf(taken));
    const Path untaken_file = PathOfQString(disk.FileOf(untaken));
    const auto now = std::filesystem::file_time_type::clock::now();
    std::filesystem::last_write_time(taken_file, now - hours(2));
    std::filesystem::last_write_time(untaken_file, now - hours(1));

    ASSERT_TRUE(disk.Load(taken).has_value());
    disk.Prune(std::filesystem::file_size(taken_file));
    EXPECT_TRUE(std::filesystem::exists(taken_file));
    EXPECT_FALSE(std::filesystem::exists(untaken_file));
}

}  // namespace
}  // namespace katalog::testing
