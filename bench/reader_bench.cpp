// Reading a large catalogue-like file: into a scene (the viewer's load) and keeping nothing (the
// tool's check), in MB/s. Each benchmark also reports the process's peak resident memory so far;
// the checks run first, so the peak they show is their own, and the load shows its scene's size
// beside it.
//
// Besides Google Benchmark's flags: --obj_file=PATH reads that file instead of generating one,
// --obj_megabytes=N sets the size of the generated file (default 100).

#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include <benchmark/benchmark.h>

#include "big_object_file.h"
#include "reader.h"
#include "temp_folder.h"

namespace {

using katalog::Scene;

double PeakResidentMiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

// The memory the scene holds: its arrays' capacities, every point array's and the caption's.
double SceneMiB(const Scene& scene) {
    size_t bytes = scene.Segments.capacity() * sizeof(katalog::TSegment) +
                   scene.Circles.capacity() * sizeof(katalog::TCircle) +
                   scene.Polys.capacity() * sizeof(katalog::TPoly) + scene.ObjCaption.capacity();
    for (const katalog::TPoly& poly : scene.Polys) bytes += poly.Points.capacity() * sizeof(katalog::TVertex);
    return static_cast<double>(bytes) / (1024.0 * 1024.0);
}

void Finish(benchmark::State& state, const std::filesystem::path& file) {
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                            static_cast<int64_t>(std::filesystem::file_size(file)));
    state.counters["peak_rss_MiB"] = PeakResidentMiB();
}

void CheckFile(benchmark::State& state, const std::filesystem::path& file, bool want_color) {
    for (auto _ : state) {
        const auto fault = katalog::CheckObjectFile(file, want_color);
        if (fault) state.SkipWithError(fault->Detail().c_str());
    }
    Finish(state, file);
}

void LoadFile(benchmark::State& state, const std::filesystem::path& file, bool want_color) {
    Scene scene;
    for (auto _ : state) {
        const auto fault = katalog::LoadObjectFile(scene, file, want_color);
        if (fault) state.SkipWithError(fault->Detail().c_str());
    }
    Finish(state, file);
    state.counters["scene_MiB"] = SceneMiB(scene);
}

// A generated file that lives as long as the run.
class GeneratedFile {
public:
    explicit GeneratedFile(uint64_t megabytes) : path_(folder_.Path() / "big.obj") {
        katalog::bench::WriteBigObjectFile(path_, megabytes * 1000 * 1000);
    }

    const std::filesystem::path& Path() const { return path_; }

private:
    katalog::testing::TempFolder folder_;
    std::filesystem::path path_;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    std::filesystem::path given;
    uint64_t megabytes = 100;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg.starts_with("--obj_file=")) {
            given = arg.substr(arg.find('=') + 1);
        } else if (arg.starts_with("--obj_megabytes=")) {
            megabytes = std::stoull(std::string(arg.substr(arg.find('=') + 1)));
        } else {
            std::fprintf(stderr, "reader_bench: unknown argument %s\n", argv[i]);
            return 2;
        }
    }
    std::optional<GeneratedFile> generated;
    if (given.empty()) generated.emplace(megabytes);
    const std::filesystem::path file = given.empty() ? generated->Path() : given;

    benchmark::RegisterBenchmark("CheckObjectFile/mono", CheckFile, file, false)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("CheckObjectFile/color", CheckFile, file, true)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("LoadObjectFile/mono", LoadFile, file, false)->Unit(benchmark::kMillisecond);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
