#include "export.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <sstream>
#include <system_error>
#include <vector>

#include "fault_report.h"
#include "in_order.h"
#include "object_files.h"
#include "path_text.h"
#include "progress.h"
#include "render.h"
#include "usage.h"

namespace katalog {

namespace {

namespace fs = std::filesystem;

// semafor.obj gives semafor.png: the name without its last ending, whatever the ending was.
std::string ImageName(const fs::path& file, ImageFormat format) {
    return TextOfPath(file.stem()) + (format == ImageFormat::Svg ? ".svg" : ".png");
}

class Exporter {
public:
    Exporter(const ExportOptions& options, std::ostream& err) : options_(options), err_(err) {}

    // Folders stand for their object files, in the viewer's list order.
    std::vector<fs::path> Objects() {
        std::vector<fs::path> files;
        for (const std::string& path : options_.paths) {
            std::error_code ignored;
            if (!fs::is_directory(PathOfText(path), ignored)) {
                files.push_back(PathOfText(path));
                continue;
            }
            try {
                for (const std::string& name : ListObjectFiles(PathOfText(path)))
                    files.push_back(PathOfText(JoinedPath(path, name)));
            } catch (const std::system_error& error) {
                Raise(ReportFailure(err_, error.what()));
            }
        }
        return files;
    }

    // Where each file's image goes, or why it is not written (an earlier file took its name):
    // decided in order before any is drawn, so that drawing side by side changes nothing.
    struct Target {
        std::string image;
        std::string refusal;
    };
    std::vector<Target> TargetsOf(const std::vector<fs::path>& files) {
        std::map<std::string, std::string> sources;  // image name -> the file drawn into it
        std::vector<Target> targets;
        for (const fs::path& file : files) {
            const std::string name = ImageName(file, options_.format);
            const auto [taken, fresh] = sources.emplace(name, TextOfPath(file));
            if (fresh) {
                targets.push_back({JoinedPath(options_.out_dir, name), {}});
            } else {
                targets.push_back({{},
                                   "not writing " + name + " for " + TextOfPath(file) +
                                       ": it is the image of " + taken->second});
            }
        }
        return targets;
    }

    // Draws the files on `workers` threads; their reports come out in order, as with one.
    void Export(const std::vector<fs::path>& files, const std::vector<Target>& targets, unsigned workers,
                Progress& progress) {
        struct Drawn {
            std::string report;
            int status = ExitClean;
        };
        size_t written = 0;
        RunInOrder<Drawn>(
            files.size(), workers,
            [&](size_t i) {
                Drawn drawn;
                std::ostringstream report;
                const Target& target = targets[i];
                drawn.status = target.image.empty()
                                   ? ReportFailure(report, target.refusal)
                                   : RenderObject(TextOfPath(files[i]), target.image, options_.format,
                                                  options_.settings, report);
                drawn.report = std::move(report).str();
                return drawn;
            },
            [&](size_t, Drawn& drawn) {
                if (!drawn.report.empty()) progress.Clear();
                err_ << drawn.report;
                Raise(drawn.status);
                // A faulty file's image is written all the same, as far as it was read.
                if (drawn.status != ExitFailure) ++written;
                progress.Advance();
            });
        progress.Finish("wrote " + Counted(written, "image", "images") + " into " + options_.out_dir);
    }

    int Status() const { return status_; }
    void Raise(int status) { status_ = std::max(status_, status); }

private:
    const ExportOptions& options_;
    std::ostream& err_;
    int status_ = ExitClean;
};

}  // namespace

int RunExport(const ExportOptions& options, std::ostream& err, unsigned workers, std::ostream* terminal) {
    Exporter exporter(options, err);
    const std::vector<fs::path> files = exporter.Objects();
    std::error_code error;
    fs::create_directories(options.out_dir, error);
    if (error) return ReportFailure(err, "cannot make folder " + options.out_dir + ": " + error.message());
    Progress progress(terminal, "drawing images", files.size());
    exporter.Export(files, exporter.TargetsOf(files), workers, progress);
    return exporter.Status();
}

}  // namespace katalog
