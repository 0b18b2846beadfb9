// The watch on its own: what counts as a save of the watched file, and what does not.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <ostream>
#include <string>

#include <gtest/gtest.h>
#include <QSignalSpy>
#include <QTest>

#include "editor_saves.h"
#include "file_watch.h"
#include "temp_folder.h"

namespace katalog::testing {
namespace {

class FileWatchTest : public ::testing::Test {
protected:
    FileWatchTest() {
        WriteBytes(File(), "caption A\n");
        WriteBytes(Other(), "caption B\n");
        watch_.Watch(File());
    }

    const std::filesystem::path& Folder() const { return folder_.Path(); }
    std::filesystem::path File() const { return Folder() / "signal.obj"; }
    std::filesystem::path Other() const { return Folder() / "other.obj"; }

    // The reports once everything done so far has had time to settle.
    int ReportsWhenQuiet() {
        QTest::qWait(kQuietMs);
        return static_cast<int>(saved_.count());
    }

    TempFolder folder_;  // removes names that are not valid UTF-8 too, as QTemporaryDir cannot
    FileWatch watch_;
    QSignalSpy saved_{&watch_, &FileWatch::Saved};
};

// The window names its file again on every read of it; a save under way must survive that.
TEST_F(FileWatchTest, NamingTheWatchedFileAgainKeepsASaveUnderWay) {
    SaveInPlace(File(), "caption C\n");
    QCoreApplication::processEvents();
    watch_.Watch(File());
    ASSERT_TRUE(QTest::qWaitFor([&] { return saved_.count() > 0; }, kPatienceMs));
    EXPECT_EQ(ReportsWhenQuiet(), 1);
}

// "sygnał.obj" in Windows-1250: the folder's events carry the name's bytes.
TEST_F(FileWatchTest, ANameThatIsNotUtf8IsWatchedByItsBytes) {
    const std::filesystem::path file = Folder() / "sygna\xb3.obj";
    WriteBytes(file, "caption A\n");
    watch_.Watch(file);

    SaveByRename(file, "caption C\n");

    ASSERT_TRUE(QTest::qWaitFor([&] { return saved_.count() > 0; }, kPatienceMs));
    EXPECT_EQ(ReportsWhenQuiet(), 1);
}

using Path = std::filesystem::path;

struct NotASave {
    const char* name;
    void (*happen)(FileWatch& watch, const Path& file, const Path& other);
};

const NotASave kNotSaves[] = {
    {"NothingHappens", [](FileWatch&, const Path&, const Path&) {}},
    // Reading the file, as the window does after every report, must not report it again.
    {"TheFileIsRead",
     [](FileWatch&, const Path& file, const Path&) {
         std::ifstream in(file, std::ios::binary);
         const std::string bytes{std::istreambuf_iterator<char>(in), {}};
         ASSERT_FALSE(bytes.empty());
     }},
    {"AnotherFileInTheFolderIsSaved",
     [](FileWatch&, const Path&, const Path& other) {
         SaveLineByLine(other, "caption D\n");
         SaveByRename(other, "caption E\n");
         SaveByRemoving(other, "caption F\n");
     }},
    {"TheFileIsRemovedAndStaysAway",
     [](FileWatch&, const Path& file, const Path&) { std::filesystem::remove(file); }},
    {"TheFileIsGoneWhenTheSaveSettles",
     [](FileWatch&, const Path& file, const Path&) {
         SaveInPlace(file, "caption C\n");
         QCoreApplication::processEvents();
         std::filesystem::remove(file);
     }},
    {"TheWatchMovesToAnotherFileDuringTheSave",
     [](FileWatch& watch, const Path& file, const Path& other) {
         SaveInPlace(file, "caption C\n");
         QCoreApplication::processEvents();
         watch.Watch(other);
         SaveInPlace(file, "caption D\n");
     }},
    {"TheWatchStopsDuringTheSave",
     [](FileWatch& watch, const Path& file, const Path&) {
         SaveInPlace(file, "caption C\n");
         QCoreApplication::processEvents();
         watch.Watch(std::nullopt);
         SaveInPlace(file, "caption D\n");
     }},
};

class NotASaveTest : public FileWatchTest, public ::testing::WithParamInterface<NotASave> {};

void PrintTo(const NotASave& event, std::ostream* out) { *out << event.name; }

std::string CaseName(const ::testing::TestParamInfo<NotASave>& info) { return info.param.name; }

TEST_P(NotASaveTest, IsNotReported) {
    GetParam().happen(watch_, File(), Other());
    EXPECT_EQ(ReportsWhenQuiet(), 0);
}

INSTANTIATE_TEST_SUITE_P(FileWatch, NotASaveTest, ::testing::ValuesIn(kNotSaves), CaseName);

}  // namespace
}  // namespace katalog::testing
