// The tool's catalogue-wide work on many small objects, each one run of the subcommand in this
// process: a sheet of 1,000 objects (PNG and SVG pages) and an export of 500 objects to one PNG
// each. The objects are the bundled catalogue's, copied round-robin under new names into a
// temporary folder; the images go to the same folder.

#include <filesystem>
#include <sstream>

#include <benchmark/benchmark.h>
#include <QGuiApplication>

#include "catalogue_copies.h"
#include "export.h"
#include "in_order.h"
#include "sheet.h"
#include "temp_folder.h"

namespace {

namespace fs = std::filesystem;
using namespace katalog;

// A fresh folder holding `objects` object files in objects/, removed at the end.
class ObjectFolder {
public:
    explicit ObjectFolder(int objects) { testing::CopyCatalogue(KATALOG_CATALOGUE, ObjectsPath(), objects); }

    const fs::path& Path() const { return folder_.Path(); }
    fs::path ObjectsPath() const { return Path() / "objects"; }

private:
    testing::TempFolder folder_;
};

void Sheet1000(benchmark::State& state, ImageFormat format) {
    const ObjectFolder folder(1000);
    SheetOptions options;
    options.format = format;
    options.out = (folder.Path() / (format == ImageFormat::Svg ? "sheet.svg" : "sheet.png")).string();
    options.folder = folder.ObjectsPath().string();
    for (auto _ : state) {
        std::ostringstream err;
        if (RunSheet(options, err, MachineCores()) != 0) state.SkipWithError(err.str().c_str());
    }
    state.counters["objects"] = 1000;
}
BENCHMARK_CAPTURE(Sheet1000, png, ImageFormat::Png)->Unit(benchmark::kMillisecond)->MinTime(3);
BENCHMARK_CAPTURE(Sheet1000, svg, ImageFormat::Svg)->Unit(benchmark::kMillisecond)->MinTime(3);

void Export500(benchmark::State& state) {
    const ObjectFolder folder(500);
    ExportOptions options;
    options.out_dir = (folder.Path() / "images").string();
    options.paths = {folder.ObjectsPath().string()};
    for (auto _ : state) {
        std::ostringstream err;
        if (RunExport(options, err, MachineCores()) != 0) state.SkipWithError(err.str().c_str());
    }
    state.counters["objects"] = 500;
}
BENCHMARK(Export500)->Unit(benchmark::kMillisecond)->MinTime(3);

}  // namespace

// The sheet's labels need fonts, and fonts a QGuiApplication; no display is needed.
int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
