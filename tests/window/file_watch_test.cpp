// The watch on its own: what counts as a save of the watched file, and what does not, with each
// side that can tell it what the system says about the file.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <tuple>

#include <gtest/gtest.h>
#include <QSignalSpy>
#include <QTest>

#include "editor_saves.h"
#include "file_watch.h"
#include "temp_folder.h"
#include "watch_sides.h"
#include "watcher_events.h"
#ifdef __linux__
#include "inotify_events.h"
#endif

namespace katalog::testing {
namespace {

using Side = WatchSide<FileEvents>;

const Side kSides[] = {
#ifdef __linux__
    {"Inotify", [] { return std::unique_ptr<FileEvents>(std::make_unique<InotifyEvents>()); }},
#endif
    {"Watcher", [] { return std::unique_ptr<FileEvents>(std::make_unique<WatcherEvents>()); }},
};

template <typename Param>
class FileWatchTest : public ::testing::TestWithParam<Param> {
protected:
    FileWatchTest() : watch_(SideOf(this->GetParam()).make()) {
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

using Path = std::filesystem::path;

class EachSide : public FileWatchTest<Side> {};

// A file removed or renamed away that stays away is reported gone, once; removing it and making
// it anew is a save.
TEST_P(EachSide, AFileThatGoesAndStaysAwayIsReportedGone) {
    const QSignalSpy gone(&watch_, &FileWatch::Gone);
    SaveByRemoving(File(), "caption C\n");
    EXPECT_EQ(ReportsWhenQuiet(), 1);
    EXPECT_EQ(gone.count(), 0);
    std::filesystem::rename(File(), Folder() / "away.obj");
    EXPECT_EQ(ReportsWhenQuiet(), 1);
    EXPECT_EQ(gone.count(), 1);
}

// The window names its file again on every read of it; a save under way must survive that.
TEST_P(EachSide, NamingTheWatchedFileAgainKeepsASaveUnderWay) {
    SaveInPlace(File(), "caption C\n");
    QCoreApplication::processEvents();
    watch_.Watch(File());
    ASSERT_TRUE(QTest::qWaitFor([&] { return saved_.count() > 0; }, kPatienceMs));
    EXPECT_EQ(ReportsWhenQuiet(), 1);
}

// A file that is away when the watch starts is reported once it is made.
TEST_P(EachSide, AFileThatIsAwayIsReportedWhenItIsMade) {
    const Path later = Folder() / "later.obj";
    watch_.Watch(later);
    QCoreApplication::processEvents();
    WriteBytes(later, "caption L\n");
    ASSERT_TRUE(QTest::qWaitFor([&] { return saved_.count() > 0; }, kPatienceMs));
    EXPECT_EQ(ReportsWhenQuiet(), 1);
}

INSTANTIATE_TEST_SUITE_P(FileWatch, EachSide, ::testing::ValuesIn(kSides), SideName<FileEvents>);

class EachSave : public FileWatchTest<std::tuple<Side, EditorSave>> {};

// However the editor saves, and however often it saves, the watch goes on: each save is one report.
TEST_P(EachSave, IsReportedOnceEachTime) {
    const EditorSave& save = std::get<1>(GetParam());
    for (int round = 1; round <= 2; ++round) {
        save.save(File(), round == 1 ? "caption C\n" : "caption D\n");
        ASSERT_TRUE(QTest::qWaitFor([&] { return saved_.count() >= round; }, kPatienceMs))
            << "save " << round;
        EXPECT_EQ(ReportsWhenQuiet(), round);
    }
}

INSTANTIATE_TEST_SUITE_P(FileWatch, EachSave,
                         ::testing::Combine(::testing::ValuesIn(kSides), ::testing::ValuesIn(kEditorSaves)),
                         SideAndCaseName<EachSave::ParamType>);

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

void PrintTo(const NotASave& event, std::ostream* out) { *out << event.name; }

class NotASaveTest : public FileWatchTest<std::tuple<Side, NotASave>> {};

TEST_P(NotASaveTest, IsNotReported) {
    std::get<1>(GetParam()).happen(watch_, File(), Other());
    EXPECT_EQ(ReportsWhenQuiet(), 0);
}

INSTANTIATE_TEST_SUITE_P(FileWatch, NotASaveTest,
                         ::testing::Combine(::testing::ValuesIn(kSides), ::testing::ValuesIn(kNotSaves)),
                         SideAndCaseName<NotASaveTest::ParamType>);

#ifdef __linux__
// "sygnał.obj" in Windows-1250: the folder's events carry the name's bytes. Only inotify can
// name such a file (inotify_events.h).
TEST(InotifyEvents, ANameThatIsNotUtf8IsWatchedByItsBytes) {
    const TempFolder folder;
    FileWatch watch(std::make_unique<InotifyEvents>());
    QSignalSpy saved(&watch, &FileWatch::Saved);
    const Path file = folder.Path() / "sygna\xb3.obj";
    WriteBytes(file, "caption A\n");
    watch.Watch(file);

    SaveByRename(file, "caption C\n");

    ASSERT_TRUE(QTest::qWaitFor([&] { return saved.count() > 0; }, kPatienceMs));
    QTest::qWait(kQuietMs);
    EXPECT_EQ(saved.count(), 1);
}
#endif

}  // namespace
}  // namespace katalog::testing
