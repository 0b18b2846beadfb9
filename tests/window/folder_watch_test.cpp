// The folder's watch on its own: which names it reports, once each, with each side that can tell
// it what the system says about the folder.

#include <filesystem>
#include <iterator>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>
#include <QSignalSpy>
#include <QTest>

#include "editor_saves.h"
#include "folder_watch.h"
#include "temp_folder.h"
#include "watch_sides.h"
#include "watcher_folder_events.h"
#ifdef __linux__
#include "inotify_folder_events.h"
#endif

namespace katalog::testing {
namespace {

using Path = std::filesystem::path;
using Names = std::multiset<std::string>;

using Side = WatchSide<FolderEvents>;

const Side kSides[] = {
#ifdef __linux__
    {"Inotify", [] { return std::unique_ptr<FolderEvents>(std::make_unique<InotifyFolderEvents>()); }, true},
#endif
    {"Watcher", [] { return std::unique_ptr<FolderEvents>(std::make_unique<WatcherFolderEvents>()); }, false},
};

template <typename Param>
class FolderWatchTest : public ::testing::TestWithParam<Param> {
protected:
    FolderWatchTest() : watch_(SideOf(this->GetParam()).make()) {
        WriteBytes(Folder() / "a.obj", "caption A\n");
        WriteBytes(Folder() / "b.obj", "caption B\n");
        watch_.Watch(Folder());
        WaitUntilWatching(Folder());
    }

    const Path& Folder() const { return folder_.Path(); }

    // Saves a file of `folder` until the watch reports it, then forgets the reports: the side now
    // knows the folder as it is. (The watcher's side lists it first, in the background; what
    // changes before that listing is done goes unseen.)
    void WaitUntilWatching(const Path& folder) {
        for (int round = 0; round < 10 && changed_.isEmpty(); ++round) {
            SaveByRename(folder / "probe.obj", "caption P\n");
            QTest::qWait(kQuietMs);
        }
        ASSERT_FALSE(changed_.isEmpty()) << "the watch reports nothing";
        changed_.clear();
    }

    // Every name reported once everything done so far has had time to settle.
    Names ReportedWhenQuiet() {
        QTest::qWait(kQuietMs);
        Names names;
        for (const QList<QVariant>& report : changed_) {
            for (const QByteArray& name : report.front().value<QByteArrayList>())
                names.insert(name.toStdString());
        }
        return names;
    }

    TempFolder folder_;
    FolderWatch watch_;
    QSignalSpy changed_{&watch_, &FolderWatch::Changed};
};

// However an editor saves, the file is named once each time, and only it.
class EachSaveInTheFolder : public FolderWatchTest<std::tuple<Side, EditorSave>> {};

TEST_P(EachSaveInTheFolder, NamesTheFileOnceEachTime) {
    const std::string twice[] = {"b.obj", "b.obj"};
    const EditorSave& save = std::get<1>(GetParam());
    for (int round = 1; round <= 2; ++round) {
        save.save(Folder() / "b.obj", round == 1 ? "caption C\n" : "caption D\n");
        ASSERT_TRUE(QTest::qWaitFor([&] { return changed_.count() >= round; }, kPatienceMs))
            << "save " << round;
        const Names each_save(std::begin(twice), std::begin(twice) + round);
        EXPECT_EQ(ReportedWhenQuiet(), each_save);
    }
}

std::vector<std::tuple<Side, EditorSave>> SavesEachSideSees() {
    std::vector<std::tuple<Side, EditorSave>> cases;
    for (const Side& side : kSides) {
        for (const EditorSave& save : kEditorSaves) {
            if (side.sees_writes_in_place || save.save == SaveByRename || save.save == SaveByRemoving)
                cases.emplace_back(side, save);
        }
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(FolderWatch, EachSaveInTheFolder, ::testing::ValuesIn(SavesEachSideSees()),
                         SideAndCaseName<EachSaveInTheFolder::ParamType>);

struct Happening {
    const char* name;
    void (*happen)(const Path& folder);
    Names reported;
};

const Happening kHappenings[] = {
    {"AFileIsMade", [](const Path& folder) { WriteBytes(folder / "c.obj", "caption C\n"); }, {"c.obj"}},
    {"AFileIsRemoved", [](const Path& folder) { std::filesystem::remove(folder / "a.obj"); }, {"a.obj"}},
    {"AFileIsRenamed",
     [](const Path& folder) { std::filesystem::rename(folder / "a.obj", folder / "C.OBJ"); },
     {"C.OBJ", "a.obj"}},
    {"AFileIsRenamedToAnotherKind",
     [](const Path& folder) { std::filesystem::rename(folder / "a.obj", folder / "a.txt"); },
     {"a.obj"}},
    {"OtherFilesAreMadeAndRemoved",
     [](const Path& folder) {
         WriteBytes(folder / "notes.txt", "text\n");
         WriteBytes(folder / ".hidden.obj", "caption H\n");
         WriteBytes(folder / ".obj", "caption H\n");
         std::filesystem::remove(folder / "notes.txt");
     },
     {}},
};

void PrintTo(const Happening& happening, std::ostream* out) { *out << happening.name; }

class EachHappeningInTheFolder : public FolderWatchTest<std::tuple<Side, Happening>> {};

TEST_P(EachHappeningInTheFolder, NamesTheObjectFilesItTouched) {
    const Happening& happening = std::get<1>(GetParam());
    happening.happen(Folder());
    EXPECT_EQ(ReportedWhenQuiet(), happening.reported);
}

INSTANTIATE_TEST_SUITE_P(FolderWatch, EachHappeningInTheFolder,
                         ::testing::Combine(::testing::ValuesIn(kSides), ::testing::ValuesIn(kHappenings)),
                         SideAndCaseName<EachHappeningInTheFolder::ParamType>);

class EachFolderSide : public FolderWatchTest<Side> {};

// A file saved over and over keeps only its own report waiting.
TEST_P(EachFolderSide, AFileSavedWithoutPauseHoldsNoOtherBack) {
    SaveByRename(Folder() / "a.obj", "caption C\n");
    Names reported;
    for (int round = 0; round < 200 && !reported.contains("a.obj"); ++round) {
        SaveByRename(Folder() / "b.obj", round % 2 == 0 ? "caption D\n" : "caption E\n");
        QTest::qWait(FolderWatch::kSettleMilliseconds / 4);
        for (const QList<QVariant>& report : changed_) {
            for (const QByteArray& name : report.front().value<QByteArrayList>())
                reported.insert(name.toStdString());
        }
    }
    EXPECT_TRUE(reported.contains("a.obj"));
}

// Another folder: the first one's names are not reported any more.
TEST_P(EachFolderSide, WatchesOneFolderAtATime) {
    const TempFolder other;
    WriteBytes(other.Path() / "c.obj", "caption C\n");
    watch_.Watch(other.Path());
    WaitUntilWatching(other.Path());
    SaveByRename(Folder() / "a.obj", "caption D\n");
    SaveByRename(other.Path() / "c.obj", "caption E\n");
    EXPECT_EQ(ReportedWhenQuiet(), Names{"c.obj"});
    watch_.Watch(Path());
    SaveByRename(other.Path() / "c.obj", "caption F\n");
    EXPECT_EQ(ReportedWhenQuiet(), Names{"c.obj"});
}

INSTANTIATE_TEST_SUITE_P(FolderWatch, EachFolderSide, ::testing::ValuesIn(kSides), SideName<FolderEvents>);

#ifdef __linux__
// "sygnał.obj" in Windows-1250: reported by its bytes, which the list holds too. Only inotify can
// name such a file (inotify_folder_events.h).
TEST(InotifyFolderEvents, ANameThatIsNotUtf8IsReportedByItsBytes) {
    const TempFolder folder;
    FolderWatch watch(std::make_unique<InotifyFolderEvents>());
    QSignalSpy changed(&watch, &FolderWatch::Changed);
    watch.Watch(folder.Path());
    SaveByRename(folder.Path() / "sygna\xb3.obj", "caption C\n");
    ASSERT_TRUE(QTest::qWaitFor([&] { return changed.count() > 0; }, kPatienceMs));
    EXPECT_EQ(changed.front().front().value<QByteArrayList>(), QByteArrayList{"sygna\xb3.obj"});
}
#endif

}  // namespace
}  // namespace katalog::testing
