// From a click on a catalogue file to the drawn frame, in the real window: the list's handlers
// read the file and redraw the surface, then the window repaints the drawing area. One benchmark
// per file of the folder; each iteration clicks the selected row again, which runs the same chain.
//
// Besides Google Benchmark's flags: --catalogue=FOLDER (default: the bundled catalogue). Runs on
// the offscreen platform unless QT_QPA_PLATFORM says otherwise.

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include <benchmark/benchmark.h>
#include <QApplication>
#include <QListWidget>
#include <QTest>

#include "file_list_box.h"
#include "form1.h"
#include "surface_widget.h"
#include "window_doubles.h"

namespace {

using katalog::bench::CountingMessages;
using katalog::bench::NoFolders;

void ClickRow(katalog::TForm1& form, int row) {
    QListWidget* list = form.FileListBox1;
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
}

void BmClickToFrame(benchmark::State& state, katalog::TForm1* form, CountingMessages* messages, int row) {
    ClickRow(*form, row);
    messages->shown = 0;
    for (auto _ : state) {
        ClickRow(*form, row);
        form->Image1->repaint();
    }
    state.counters["segments"] = static_cast<double>(form->CurrentScene().Segments.size());
    state.counters["polys"] = static_cast<double>(form->CurrentScene().Polys.size());
    if (messages->shown != 0) state.SkipWithError("the file reports a fault or cannot be opened");
}

}  // namespace

int main(int argc, char** argv) {
    // Take our own flag out before Google Benchmark sees the rest.
    std::string catalogue = KATALOG_CATALOGUE;
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        constexpr std::string_view kFlag = "--catalogue=";
        if (std::string_view(argv[i]).starts_with(kFlag))
            catalogue = argv[i] + kFlag.size();
        else
            argv[kept++] = argv[i];
    }
    argc = kept;
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    int qt_argc = 1;
    QApplication application(qt_argc, argv);

    CountingMessages messages;
    NoFolders folders;
    katalog::TForm1 form(messages, folders, folders, std::filesystem::path(catalogue));
    if (messages.shown != 0) {
        std::fprintf(stderr, "window_bench: cannot list %s\n", catalogue.c_str());
        return 2;
    }
    form.show();
    if (!QTest::qWaitForWindowExposed(&form)) return 2;
    for (int row = 0; row < form.FileListBox1->count(); ++row) {
        const std::string name = form.FileListBox1->item(row)->text().toStdString();
        benchmark::RegisterBenchmark(("ClickToFrame/" + name).c_str(), BmClickToFrame, &form, &messages, row)
            ->Unit(benchmark::kMicrosecond);
    }

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
