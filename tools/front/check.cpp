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

using VariantCheck = std::function<std::optional<ReadFault>(bool WantColor)>;

// The first fault of each variant asked for; a line under "monochrome" or "colored" carries its
// variant.
std::vector<ReadFault> FaultsOf(Section variants, const VariantCheck& check) {
    std::optional<ReadFault> faults[2];  // monochrome, colour
    for (const bool WantColor : {false, true}) {
        if (Includes(variants, WantColor)) faults[WantColor ? 1 : 0] = check(WantColor);
    }
    return FaultsOncePerLine(faults[0], faults[1]);
}

// What checking one file prints, worked out away from the streams.
struct FileReport {
    std::string out;
    std::string err;
    int status = ExitClean;
};

FileReport ReportOf(const std::string& path, const std::function<std::vector<ReadFault>()>& faults_of) {
    FileReport report;
    try {
        for (const ReadFault& fault : faults_of()) {
            report.out += FaultLine(path, fault);
            report.status = ExitFaulty;
        }
    } catch (const OpenError& error) {
        std::ostringstream err;
        report.status = ReportFailure(err, error.what());
        report.err = std::move(err).str();
    }
    return report;
}

class Checker {
public:
    Checker(Section variants, std::ostream& out, std::ostream& err, unsigned workers)
        : variants_(variants), out_(out), err_(err), workers_(workers) {}

    void Path(const std::string& path) {
        std::error_code ignored;
        if (path == kStandardInputName) {
            Print(ReportOf(path, [&] {
                const std::string bytes = ReadStandardInput();
                return FaultsOf(variants_, [&](bool WantColor) { return CheckObjectText(bytes, WantColor); });
            }));
        } else if (std::filesystem::is_directory(PathOfText(path), ignored)) {
            Folder(path);
        } else {
            Print(File(path));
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
            names.size(), workers_, [&](size_t i) { return File(JoinedPath(folder, names[i])); },
            [&](size_t, FileReport& report) { Print(report); });
    }

    FileReport File(const std::string& path) const {
        return ReportOf(path, [&] {
            return FaultsOf(variants_,
                            [&](bool WantColor) { return CheckObjectFile(PathOfText(path), WantColor); });
        });
    }

    void Print(const FileReport& report) {
        out_ << report.out;
        err_ << report.err;
        Raise(report.status);
    }

    void Raise(int status) { status_ = std::max(status_, status); }

    Section variants_;
    std::ostream& out_;
    std::ostream& err_;
    unsigned workers_;
    int status_ = ExitClean;
};

}  // namespace

int RunCheck(const CheckOptions& options, std::ostream& out, std::ostream& err, unsigned workers) {
    Checker checker(options.variants, out, err, workers);
    for (const std::string& path : options.paths) checker.Path(path);
    return checker.Status();
}

}  // namespace katalog
