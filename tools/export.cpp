/*
 * Draws the object files named by the options into images in one output folder, carrying on past a
 * file that fails and returning the highest status met. Exporter first expands the paths into a
 * list; then the folder is made, and each file is rendered in list order. A map of image names
 * already taken, shared by all the files, keeps two sources from landing in one image. An output
 * folder that cannot be made ends the run before anything is drawn.
 */
#include "tools/export.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <system_error>
#include <vector>

#include "scene/object_files.h"
#include "tools/fault_report.h"
#include "tools/render.h"
#include "tools/usage.h"

namespace katalog {

namespace {

namespace fs = std::filesystem;

// semafor.obj gives semafor.png: the name without its last ending, whatever the ending was.
std::string ImageName(const fs::path& file, ImageFormat format) {
    return file.stem().string() + (format == ImageFormat::Svg ? ".svg" : ".png");
}

class Exporter {
public:
    Exporter(const ExportOptions& options, std::ostream& err) : options_(options), err_(err) {}

    // Folders stand for their object files, in the viewer's list order.
    std::vector<fs::path> Objects() {
        std::vector<fs::path> files;
        for (const std::string& path : options_.paths) {
            std::error_code ignored;
            // With an error code this does not throw: a path that does not exist counts as a file,
            // and rendering it settles its status.
            if (!fs::is_directory(path, ignored)) {
                files.emplace_back(path);
                continue;
            }
            try {
                for (const std::string& name : ListObjectFiles(path)) files.push_back(fs::path(path) / name);
            } catch (const std::system_error& error) {
                Raise(ReportFailure(err_, error.what()));
            }
        }
        return files;
    }

    void Export(const fs::path& file) {
        const std::string name = ImageName(file, options_.format);
        // An existing entry is left alone: of a/x.obj and b/x.obj, the first takes x.png and the
        // second is refused with the first one named.
        const auto [taken, fresh] = imageSources_.emplace(name, file.string());
        if (!fresh) {
            Raise(ReportFailure(err_, "not writing " + name + " for " + file.string() + ": it is the image of " +
                                          taken->second));
            return;
        }
        const std::string out = (fs::path(options_.outDir) / name).string();
        Raise(RenderObject(file.string(), out, options_.format, options_.settings, err_));
    }

    int status() const { return status_; }
    void Raise(int status) { status_ = std::max(status_, status); }

private:
    const ExportOptions& options_;
    std::ostream& err_;
    std::map<std::string, std::string> imageSources_;  // image name -> the file drawn into it
    int status_ = ExitClean;
};

}  // namespace

int RunExport(const ExportOptions& options, std::ostream& err) {
    Exporter exporter(options, err);
    const std::vector<fs::path> files = exporter.Objects();
    std::error_code error;
    fs::create_directories(options.outDir, error);
    if (error) return ReportFailure(err, "cannot make folder " + options.outDir + ": " + error.message());
    for (const fs::path& file : files) exporter.Export(file);
    return exporter.status();
}

}  // namespace katalog
