// Finding a symbol among 10,000 objects, in the real window: filtering after one more keystroke;
// the caption index of the whole folder beside `katalog-tool check` of it; a screen of thumbnails
// made cold and taken from the disk cache; and a frame of the gallery while it scrolls.
//
// The folder is the bundled catalogue copied into 10,000 files. The settings and the thumbnail
// cache go to folders of their own, removed at the end. Runs on the offscreen platform unless
// QT_QPA_PLATFORM says otherwise.

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include <benchmark/benchmark.h>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QListView>
#include <QProcess>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include "caption_index.h"
#include "catalogue_copies.h"
#include "file_list_box.h"
#include "form1.h"
#include "gallery.h"
#include "search_panel.h"
#include "temp_folder.h"
#include "thumbnail_disk.h"
#include "thumbnails.h"
#include "window_doubles.h"

namespace {

using namespace katalog;

constexpr int kObjects = 10000;
// The window enlarged so that the gallery shows 5 x 8 thumbnails of the default size.
constexpr int kScreenWidth = 1175;
constexpr int kScreenHeight = 1120;

void RunEventsUntil(const std::function<bool()>& done) {
    while (!done()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

struct Bench {
    TForm1& form;
    std::filesystem::path folder;
};

CaptionIndex& IndexOf(TForm1& form) { return *form.FileListBox1->findChild<CaptionIndex*>(); }
// The gallery shown, over a screen of 40 thumbnails.
Gallery& GalleryOf(TForm1& form) {
    Gallery& gallery = *form.findChild<Gallery*>();
    gallery.Toggle()->setChecked(true);
    form.resize(kScreenWidth, kScreenHeight);
    return gallery;
}

// One more letter typed into a standing query, and one taken away: each filters all 10,000.
void FilterOneKeystroke(benchmark::State& state, Bench* bench) {
    SearchPanel& search = *bench->form.findChild<SearchPanel*>();
    search.Open();
    const QString words[] = {QStringLiteral("semafo"), QStringLiteral("semafor")};
    int turn = 0;
    for (auto _ : state) search.Field()->setText(words[turn++ % 2]);
    state.counters["objects"] = static_cast<double>(IndexOf(bench->form).Entries().size());
    search.Close();
}

// From refresh to the last caption read: the listing and the whole index, on every core.
void CaptionIndexWhole(benchmark::State& state, Bench* bench) {
    CaptionIndex& index = IndexOf(bench->form);
    for (auto _ : state) {
        bench->form.Button1->click();
        RunEventsUntil([&] { return index.Pending() == 0; });
    }
    state.counters["objects"] = static_cast<double>(index.Entries().size());
}

// `katalog-tool check` of the same folder, as a process.
void CheckFolder(benchmark::State& state, Bench* bench) {
    for (auto _ : state) {
        QProcess check;
        check.start(QStringLiteral(KATALOG_TOOL),
                    {QStringLiteral("check"), QString::fromStdString(bench->folder.string())});
        if (!check.waitForFinished(-1) || check.exitCode() > 1) state.SkipWithError("check failed");
    }
}

// The cells in sight, their thumbnails asked for and every one made or taken from the disk.
int ScreenOfThumbnails(Gallery& gallery) {
    QListView& grid = *gallery.Grid();
    grid.viewport()->repaint();
    RunEventsUntil([&] { return gallery.Pictures().Pending() == 0; });
    int cells = 0;
    for (int row = 0; row < grid.model()->rowCount(); ++row)
        cells += grid.viewport()->rect().intersects(grid.visualRect(grid.model()->index(row, 0))) ? 1 : 0;
    return cells;
}

// Another size and back: the memory holds none of the screen's thumbnails.
void ForgetInMemory(Gallery& gallery) {
    const int side = gallery.Pictures().Side();
    gallery.Pictures().SetSide(side + 1);
    gallery.Pictures().SetSide(side);
}

// A screen of thumbnails, none in memory; `cold`: none on disk either, else all of them.
void Screen(benchmark::State& state, Bench* bench, bool cold) {
    Gallery& gallery = GalleryOf(bench->form);
    gallery.Grid()->scrollToTop();
    ScreenOfThumbnails(gallery);
    int cells = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (cold) QDir(ThumbnailDisk::UserFolder()).removeRecursively();
        ForgetInMemory(gallery);
        state.ResumeTiming();
        cells = ScreenOfThumbnails(gallery);
    }
    state.counters["cells"] = cells;
}

// One frame of a scroll through the whole gallery, a row at a time, with cold caches: the frame
// is painted with what is ready, and thumbnails fill in on later frames.
void ScrollFrame(benchmark::State& state, Bench* bench) {
    Gallery& gallery = GalleryOf(bench->form);
    QDir(ThumbnailDisk::UserFolder()).removeRecursively();
    ForgetInMemory(gallery);
    QScrollBar& bar = *gallery.Grid()->verticalScrollBar();
    const int step = gallery.Grid()->gridSize().height();
    bar.setValue(0);
    for (auto _ : state) {
        bar.setValue(bar.value() >= bar.maximum() ? 0 : bar.value() + step);
        gallery.Grid()->viewport()->repaint();
        QCoreApplication::processEvents();
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    const testing::TempFolder scratch;
    setenv("XDG_CONFIG_HOME", (scratch.Path() / "config").c_str(), 1);
    setenv("XDG_CACHE_HOME", (scratch.Path() / "cache").c_str(), 1);
    const std::filesystem::path folder = scratch.Path() / "objects";
    testing::CopyCatalogue(KATALOG_CATALOGUE, folder, kObjects);

    int qt_argc = 1;
    QApplication application(qt_argc, argv);
    bench::CountingMessages messages;
    bench::NoFolders folders;
    TForm1 form(messages, folders, folders, folder);
    form.show();
    if (!QTest::qWaitForWindowExposed(&form)) return 2;
    RunEventsUntil([&] { return IndexOf(form).Pending() == 0; });
    Bench bench{form, folder};

    benchmark::RegisterBenchmark("FilterOneKeystroke/10000", FilterOneKeystroke, &bench)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("CaptionIndex/10000", CaptionIndexWhole, &bench)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("CheckFolder/10000", CheckFolder, &bench)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("ThumbnailScreen/cold", Screen, &bench, true)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("ThumbnailScreen/disk", Screen, &bench, false)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("GalleryScrollFrame", ScrollFrame, &bench)->Unit(benchmark::kMillisecond);

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
