#include "check.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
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
#include "progress.h"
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
// variants when it is the first read. A file read in pieces gets a watcher per piece, which holds
// its warnings until the piece is settled.
class WarningWatch : public LineWatcher, public PieceWatchers {
public:
    WarningWatch(const std::string& path, const WarningSet& on, bool owns_shared_lines, WarningOutput& output)
        : path_(path), on_(on), owns_shared_lines_(owns_shared_lines), output_(output) {}

    void Seen(const SeenLine& seen) override {
        if (!Owns(seen.section)) return;
        if (const std::optional<LineWarning> warning = WarningOf(seen, on_)) Add(seen.line, *warning);
    }

    LineWatcher& Whole() override { return *this; }
    std::unique_ptr<PieceWatcher> Piece() override;

    bool Owns(Section section) const { return section != Section::Both || owns_shared_lines_; }
    const WarningSet& On() const { return on_; }
    void Add(uint64_t line, const LineWarning& warning) { output_.Add(WarningLine(path_, line, warning)); }

private:
    const std::string& path_;
    const WarningSet& on_;
    bool owns_shared_lines_;
    WarningOutput& output_;
};

// One piece's warnings, held with the piece's own line numbers and sections until it is settled.
// A piece of a great many warnings lets go of them, and the file is read again in one go.
class WarningPiece : public PieceWatcher {
public:
    explicit WarningPiece(WarningWatch& whole) : whole_(whole) {}

    void Seen(const SeenLine& seen) override {
        if (!complete_) return;
        std::optional<LineWarning> warning = WarningOf(seen, whole_.On());
        if (!warning) return;
        held_bytes_ += sizeof(Held) + warning->detail.size();
        if (held_bytes_ > kMostHeld) {
            complete_ = false;
            held_ = {};
            return;
        }
        held_.push_back({seen.line, seen.section, std::move(*warning)});
    }

    bool Complete() const override { return complete_; }

    void Settle(const PiecePlace& place) override {
        for (const Held& held : held_) {
            const std::optional<PiecePlace::Place> found = place.Of(held.line, held.section);
            if (found && whole_.Owns(found->section)) whole_.Add(found->line, held.warning);
        }
        held_ = {};
    }

private:
    struct Held {
        uint64_t line;
        Section section;
        LineWarning warning;
    };
    static constexpr size_t kMostHeld = size_t{1} << 20;

    WarningWatch& whole_;
    std::vector<Held> held_;
    size_t held_bytes_ = 0;
    bool complete_ = true;
};

std::unique_ptr<PieceWatcher> WarningWatch::Piece() { return std::make_unique<WarningPiece>(*this); }

// Reads one variant of a file or of bytes, showing the lines to `watch` when there is one.
using VariantCheck = std::function<std::optional<ReadFault>(bool WantColor, WarningWatch* watch)>;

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
    Checker(const CheckOptions& options, std::ostream& out, std::ostream& err, unsigned workers,
            std::ostream* terminal)
        : options_(options), out_(out), err_(err), workers_(workers), terminal_(terminal) {}

    void Path(const std::string& path) {
        std::error_code ignored;
        if (path == kStandardInputName) {
            std::optional<std::string> bytes;
            FileReport report = Report(path, &out_, [&](bool WantColor, WarningWatch* watch) {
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
        Progress progress(terminal_, "checking files", names.size());
        size_t reported = 0;
        RunInOrder<FileReport>(
            names.size(), workers_, [&](size_t i) { return File(JoinedPath(folder, names[i]), nullptr); },
            [&](size_t, FileReport& report) {
                // Standard output may be the same terminal: the progress line makes way for what
                // the file says.
                const bool says = report.status != ExitClean || !report.err.empty() ||
                                  (report.warnings && report.warnings->Count() > 0);
                if (says) {
                    progress.Clear();
                    ++reported;
                }
                if (report.warnings && report.warnings->Overflowed()) report = File(report.path, &out_);
                Print(report);
                if (says && progress.Shown()) out_.flush();
                progress.Advance();
            });
        progress.Finish(
            "checked " + Counted(names.size(), "file", "files") + " in " + folder + ": " +
            (reported == 0 ? "all clean" : Counted(reported, "file", "files") + " reported above"));
    }

    FileReport File(const std::string& path, std::ostream* warnings) const {
        // Opened once for both variants.
        std::optional<ObjectFileCheck> file;
        return Report(path, warnings, [&](bool WantColor, WarningWatch* watch) {
            if (!file) file.emplace(PathOfText(path), options_.variants == Section::Both);
            return watch ? file->Check(WantColor, *watch) : file->Check(WantColor);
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
    std::ostream* terminal_;
    int status_ = ExitClean;
};

}  // namespace

int RunCheck(const CheckOptions& options, std::ostream& out, std::ostream& err, unsigned workers,
             std::ostream* terminal) {
    Checker checker(options, out, err, workers, terminal);
    for (const std::string& path : options.paths) checker.Path(path);
    return checker.Status();
}

}  // namespace katalog
