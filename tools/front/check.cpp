#include "check.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include "fault_report.h"
#include "in_order.h"
#include "input.h"
#include "object_files.h"
#include "path_text.h"
#include "reader.h"
#include "usage.h"

namespace katalog {

namespace {

// Where a file's warning lines go: straight to a stream, or, for a file checked beside others,
// into a text of bounded size; once that fills, the file is read again in its turn, straight to
// the stream, so that a file of any number of warnings costs little memory.
class WarningOutput {
public:
    explicit WarningOutput(std::ostream* stream) : stream_(stream) {}

    void Add(const std::string& line) {
        ++count_;
        if (stream_ != nullptr) {
            *stream_ << line;
        } else if (!overflowed_ && held_.size() + line.size() <= kMostHeld) {
            held_ += line;
        } else {
            overflowed_ = true;
            held_.clear();
        }
    }

    size_t Count() const { return count_; }
    bool Overflowed() const { return overflowed_; }
    const std::string& Held() const { return held_; }

private:
    static constexpr size_t kMostHeld = size_t{1} << 16;

    std::ostream* stream_;
    std::string held_;
    size_t count_ = 0;
    bool overflowed_ = false;
};

// Warns about the lines one variant's read owns: those of its own section, and those of both
// variants when it is the first read.
class WarningWatch : public LineWatcher {
public:
    WarningWatch(const std::string& path, const WarningSet& on, bool owns_shared_lines, WarningOutput& output)
        : path_(path), on_(on), owns_shared_lines_(owns_shared_lines), output_(output) {}

    void Seen(const SeenLine& seen) override {
        if (seen.section == Section::Both && !owns_shared_lines_) return;
        if (const std::optional<LineWarning> warning = WarningOf(seen, on_)) {
            output_.Add(WarningLine(path_, seen.line, *warning));
        }
    }

private:
    const std::string& path_;
    const WarningSet& on_;
    bool owns_shared_lines_;
    WarningOutput& output_;
};

// Reads one variant of a file or of bytes, showing the lines to `watch` when there is one.
using VariantCheck = std::function<std::optional<ReadFault>(bool WantColor, LineWatcher* watch)>;

// What checking one file prints, worked out away from the streams (its warnings aside).
struct FileReport {
    std::string path;
    std::string out;
    std::string err;
    int status = ExitClean;
    std::optional<WarningOutput> warnings;
};

class Checker {
public:
    Checker(const CheckOptions& options, std::ostream& out, std::ostream& err, unsigned workers)
        : options_(options), out_(out), err_(err), workers_(workers) {}

    void Path(const std::string& path) {
        std::error_code ignored;
        if (path == kStandardInputName) {
            std::optional<std::string> bytes;
            FileReport report = Report(path, &out_, [&](bool WantColor, LineWatcher* watch) {
                if (!bytes) bytes = ReadStandardInput();
                return watch ? CheckObjectText(*bytes, WantColor, *watch)
                             : CheckObjectText(*bytes, WantColor);
            });
            Print(report);
        } else if (std::filesystem::is_directory(PathOfText(path), ignored)) {
            Folder(path);
        } else {
            FileReport report = File(path, &out_);
            Print(report);
        }
    }

    int Status() const { return status_; }

private:
    // The files are checked side by side and reported in the list's order.
    void Folder(const std::string& folder) {
        std::vector<std::string> names;
        try {
            names = ListObjectFiles(PathOfText(folder));
        } catch (const std::system_error& error) {
            Raise(ReportFailure(err_, error.what()));
            return;
        }
        RunInOrder<FileReport>(
            names.size(), workers_, [&](size_t i) { return File(JoinedPath(folder, names[i]), nullptr); },
            [&](size_t, FileReport& report) {
                if (report.warnings && report.warnings->Overflowed()) report = File(report.path, &out_);
                Print(report);
            });
    }

    FileReport File(const std::string& path, std::ostream* warnings) const {
        return Report(path, warnings, [&](bool WantColor, LineWatcher* watch) {
            return watch ? CheckObjectFile(PathOfText(path), WantColor, *watch)
                         : CheckObjectFile(PathOfText(path), WantColor);
        });
    }

    // The first fault of each variant asked for, once per line, after the warnings of the lines
    // read before it.
    FileReport Report(const std::string& path, std::ostream* warnings, const VariantCheck& check) const {
        FileReport report;
        report.path = path;
        const bool warn = options_.warnings.any();
        if (warn) report.warnings.emplace(warnings);
        try {
            std::optional<ReadFault> faults[2];  // monochrome, colour
            bool first = true;
            for (const bool WantColor : {false, true}) {
                if (!Includes(options_.variants, WantColor)) continue;
                if (warn) {
                    WarningWatch watch(path, options_.warnings, first, *report.warnings);
                    faults[WantColor ? 1 : 0] = check(WantColor, &watch);
                } else {
                    faults[WantColor ? 1 : 0] = check(WantColor, nullptr);
                }
                first = false;
            }
            for (const ReadFault& fault : FaultsOncePerLine(faults[0], faults[1])) {
                report.out += FaultLine(path, fault);
                report.status = ExitFaulty;
            }
        } catch (const OpenError& error) {
            std::ostringstream err;
            report.status = ReportFailure(err, error.what());
            report.err = std::move(err).str();
        }
        if (options_.strict && report.warnings && report.warnings->Count() > 0) {
            report.status = std::max<int>(report.status, ExitFaulty);
        }
        return report;
    }

    void Print(const FileReport& report) {
        if (report.warnings) out_ << report.warnings->Held();
        out_ << report.out;
        err_ << report.err;
        Raise(report.status);
    }

    void Raise(int status) { status_ = std::max(status_, status); }

    const CheckOptions& options_;
    std::ostream& out_;
    std::ostream& err_;
    unsigned workers_;
    int status_ = ExitClean;
};

}  // namespace

int RunCheck(const CheckOptions& options, std::ostream& out, std::ostream& err, unsigned workers) {
    Checker checker(options, out, err, workers);
    for (const std::string& path : options.paths) checker.Path(path);
    return checker.Status();
}

}  // namespace katalog
