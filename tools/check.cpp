/*
 * Checks object files for faults, writing the faults to one stream and failures to read to the
 * other. RunCheck hands the paths in order to one Checker, which takes each as standard input, a
 * folder or a file. FaultsOf runs the check for the variants asked for, and the outcome goes to
 * Report or Fail. Both can only raise the shared status, so a failure on one path doesn't keep the
 * next from being checked.
 */
#include "tools/check.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <system_error>
#include <vector>

#include "scene/object_files.h"
#include "scene/reader.h"
#include "tools/fault_report.h"
#include "tools/input.h"
#include "tools/usage.h"

namespace katalog {

namespace {

using VariantCheck = std::function<std::optional<ReadFault>(bool WantColor)>;

// The first fault of each variant asked for; a line under "monochrome" or "colored" carries its
// variant.
std::vector<ReadFault> FaultsOf(Variants variants, const VariantCheck& check) {
    std::vector<ReadFault> faults;
    for (const bool WantColor : {false, true}) {
        // Skips the variant not asked for: with Variants::Color the false pass matches and is
        // skipped, while the true pass is compared with Monochrome and runs. A value that is
        // neither of the two runs both.
        if (variants == (WantColor ? Variants::Monochrome : Variants::Color)) continue;
        if (std::optional<ReadFault> fault = check(WantColor)) faults.push_back(std::move(*fault));
    }
    return FaultsOncePerLine(std::move(faults));
}

class Checker {
public:
    Checker(Variants variants, std::ostream& out, std::ostream& err) : variants_(variants), out_(out), err_(err) {}

    void Path(const std::string& path) {
        // With an error code the lookup doesn't throw: a path that can't be examined counts as no
        // folder and goes to File.
        std::error_code ignored;
        if (path == StandardInputName) {
            StandardInput();
        } else if (std::filesystem::is_directory(path, ignored)) {
            Folder(path);
        } else {
            File(path);
        }
    }

    int status() const { return status_; }

private:
    void StandardInput() {
        try {
            // Read once and kept, since both variants need the same bytes and the stream is used
            // up after one reading.
            const std::string bytes = ReadStandardInput();
            Report(std::string(StandardInputName),
                   FaultsOf(variants_, [&](bool WantColor) { return CheckObjectText(bytes, WantColor); }));
        } catch (const OpenError& error) {
            Fail(error.what());
        }
    }

    void Folder(const std::filesystem::path& folder) {
        std::vector<std::string> names;
        try {
            names = ListObjectFiles(folder);
        } catch (const std::system_error& error) {
            Fail(error.what());
            return;
        }
        // Straight to File, not Path: a name found here is never taken for standard input or
        // opened as a folder.
        for (const std::string& name : names) File((folder / name).string());
    }

    void File(const std::string& path) {
        try {
            Report(path, FaultsOf(variants_, [&](bool WantColor) { return CheckObjectFile(path, WantColor); }));
        } catch (const OpenError& error) {
            Fail(error.what());
        }
    }

    void Report(const std::string& path, const std::vector<ReadFault>& faults) {
        for (const ReadFault& fault : faults) out_ << FaultLine(path, fault);
        if (!faults.empty()) Raise(ExitFaulty);
    }

    void Fail(const char* what) { Raise(ReportFailure(err_, what)); }

    // The highest status wins whatever the order of the paths, so a later clean file can't hide an
    // earlier fault.
    void Raise(int status) { status_ = std::max(status_, status); }

    Variants variants_;
    std::ostream& out_;
    std::ostream& err_;
    int status_ = ExitClean;
};

}  // namespace

int RunCheck(const CheckOptions& options, std::ostream& out, std::ostream& err) {
    Checker checker(options.variants, out, err);
    for (const std::string& path : options.paths) checker.Path(path);
    return checker.status();
}

}  // namespace katalog
