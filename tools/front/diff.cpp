#include "diff.h"

#include <algorithm>
#include <filesystem>
#include <ostream>
#include <sstream>
#include <system_error>

#include "caption_text.h"
#include "fault_report.h"
#include "in_order.h"
#include "object_files.h"
#include "path_text.h"
#include "reader.h"
#include "scene_diff.h"
#include "usage.h"

namespace katalog {

namespace {

namespace fs = std::filesystem;

std::string Tagged(const Difference& difference, std::string_view variant) {
    std::string line{difference.sign, ' '};
    line += variant;
    return line += difference.line;
}

// Reads both files; a fault goes to `err`, as check would say it.
// One line per difference of two reads of an object: "- " (only in OLD) or "+ " (only in NEW),
// "[monochrome] " or "[colour] " when only that variant has it, and the caption or the element as
// a line of the format in one spelling. The caption first, then segments, circles and polygons,
// each in its list's order.
std::vector<std::string> DifferenceLines(const VariantReads& before, const VariantReads& after,
                                         Section variants) {
    std::vector<std::string> lines;
    if (variants != Section::Both) {
        const bool WantColor = variants == Section::Colored;
        for (const Difference& difference :
             Differences(before.Of(WantColor).scene, after.Of(WantColor).scene)) {
            lines.push_back(Tagged(difference, ""));
        }
        return lines;
    }
    // A difference both variants have is told once; one that only one variant has says which.
    const std::vector<Difference> mono = Differences(before.Of(false).scene, after.Of(false).scene);
    const std::vector<Difference> color = Differences(before.Of(true).scene, after.Of(true).scene);
    for (const AlignedItem& item :
         Align(mono.size(), color.size(), [&](size_t i, size_t j) { return mono[i] == color[j]; })) {
        switch (item.side) {
            case Side::Both:
                lines.push_back(Tagged(mono[item.first], ""));
                break;
            case Side::First:
                lines.push_back(Tagged(mono[item.first], "[monochrome] "));
                break;
            case Side::Second:
                lines.push_back(Tagged(color[item.second], "[colour] "));
                break;
        }
    }
    return lines;
}

bool ReadPair(const std::string& before, const std::string& after, Section variants,
              VariantReads& before_reads, VariantReads& after_reads, std::ostream& err) {
    try {
        before_reads = ReadVariants(before, variants);
        after_reads = ReadVariants(after, variants);
    } catch (const OpenError& error) {
        ReportFailure(err, error.what());
        return false;
    }
    for (const ReadFault& fault : before_reads.Faults()) err << FaultLine(before, fault);
    for (const ReadFault& fault : after_reads.Faults()) err << FaultLine(after, fault);
    return true;
}

int DiffFiles(const DiffOptions& options, std::ostream& out, std::ostream& err, DiffPicture* picture) {
    VariantReads before;
    VariantReads after;
    if (!ReadPair(options.before, options.after, options.variants, before, after, err)) return ExitFailure;
    const std::vector<std::string> lines = DifferenceLines(before, after, options.variants);
    for (const std::string& line : lines) out << line << '\n';
    if (picture && !options.out.empty()) {
        if (const int drawn = picture->DrawFiles(before, after); drawn != ExitClean) return drawn;
    }
    return lines.empty() ? ExitClean : ExitDifferent;
}

// A name of either folder: in OLD, in NEW, or in both.
struct PairedName {
    std::string name;
    bool before = false;
    bool after = false;
};

std::vector<PairedName> PairNames(const std::vector<std::string>& before,
                                  const std::vector<std::string>& after) {
    std::vector<PairedName> paired;
    size_t i = 0;
    size_t j = 0;
    while (i < before.size() || j < after.size()) {
        if (j == after.size() || (i < before.size() && ListedBefore(before[i], after[j]))) {
            paired.push_back({before[i++], true, false});
        } else if (i == before.size() || ListedBefore(after[j], before[i])) {
            paired.push_back({after[j++], false, true});
        } else {
            paired.push_back({before[i++], true, true});
            ++j;
        }
    }
    return paired;
}

// What one name of the folders prints, worked out away from the streams.
struct NameReport {
    std::string out;
    std::string err;
    int status = ExitClean;
    std::optional<ChangedObject> changed;
};

NameReport CompareName(const DiffOptions& options, const PairedName& paired) {
    NameReport report;
    const std::string shown = DisplayText(paired.name);
    if (!paired.after || !paired.before) {
        report.out = (paired.before ? "removed " : "added ") + shown + '\n';
        report.status = ExitDifferent;
        return report;
    }
    std::ostringstream err;
    VariantReads before;
    VariantReads after;
    if (!ReadPair(JoinedPath(options.before, paired.name), JoinedPath(options.after, paired.name),
                  options.variants, before, after, err)) {
        report.status = ExitFailure;
    } else if (const std::vector<std::string> lines = DifferenceLines(before, after, options.variants);
               !lines.empty()) {
        ChangedObject& changed = report.changed.emplace(ChangedObject{paired.name});
        for (const std::string& line : lines) ++(line.front() == '-' ? changed.removed : changed.added);
        report.out = "changed " + shown + ": " + std::to_string(lines.size()) +
                     (lines.size() == 1 ? " difference (" : " differences (") +
                     std::to_string(changed.removed) + " removed, " + std::to_string(changed.added) +
                     " added)\n";
        report.status = ExitDifferent;
    }
    report.err = std::move(err).str();
    return report;
}

int DiffFolders(const DiffOptions& options, std::ostream& out, std::ostream& err, DiffPicture* picture,
                unsigned workers) {
    std::vector<PairedName> names;
    try {
        names = PairNames(ListObjectFiles(PathOfText(options.before)),
                          ListObjectFiles(PathOfText(options.after)));
    } catch (const std::system_error& error) {
        return ReportFailure(err, error.what());
    }
    int status = ExitClean;
    std::vector<ChangedObject> changed;
    RunInOrder<NameReport>(
        names.size(), workers, [&](size_t i) { return CompareName(options, names[i]); },
        [&](size_t, NameReport& report) {
            out << report.out;
            err << report.err;
            status = std::max(status, report.status);
            if (report.changed) changed.push_back(std::move(*report.changed));
        });
    if (picture && !options.out.empty() && !changed.empty())
        status = std::max(status, picture->DrawFolders(changed));
    return status;
}

}  // namespace

int RunDiff(const DiffOptions& options, std::ostream& out, std::ostream& err, DiffPicture* picture,
            unsigned workers) {
    std::error_code ignored;
    const bool before_folder = fs::is_directory(PathOfText(options.before), ignored);
    const bool after_folder = fs::is_directory(PathOfText(options.after), ignored);
    if (before_folder != after_folder) {
        return ReportFailure(
            err, "diff compares two files or two folders, not " + options.before + " with " + options.after);
    }
    return before_folder ? DiffFolders(options, out, err, picture, workers)
                         : DiffFiles(options, out, err, picture);
}

}  // namespace katalog
