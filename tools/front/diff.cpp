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
#include "progress.h"
#include "reader.h"
#include "scene_diff.h"
#include "usage.h"

namespace katalog {

namespace {

namespace fs = std::filesystem;

// The difference's line, after its fault note's own line when it has one.
void AddTagged(std::vector<std::string>& lines, const Difference& difference, std::string_view variant) {
    const std::string tag = std::string{difference.sign, ' '} + std::string(variant);
    if (!difference.fault_note.empty()) lines.push_back(tag + difference.fault_note);
    lines.push_back(tag + difference.line);
}

constexpr std::string_view kMonochromeTag = "[monochrome] ";
constexpr std::string_view kColourTag = "[colour] ";

bool IsFaultNote(std::string_view line) {
    line.remove_prefix(2);
    for (const std::string_view tag : {kMonochromeTag, kColourTag}) {
        if (line.starts_with(tag)) line.remove_prefix(tag.size());
    }
    return line.starts_with("# ");
}

bool OnlyInColour(std::string_view line) { return line.substr(2).starts_with(kColourTag); }

// One line per difference of two reads of an object: "- " (only in OLD) or "+ " (only in NEW),
// "[monochrome] " or "[colour] " when only that variant has it, and the caption or the element as
// a line of the format in one spelling. The caption first, then segments, circles and polygons,
// each in its list's order. The element a faulty line added comes after a line of its own that
// names the fault ("+ # faulty line N: DETAIL"), so it is not taken for a real one.
std::vector<std::string> DifferenceLines(const VariantReads& before, const VariantReads& after,
                                         Section variants) {
    std::vector<std::string> lines;
    const auto differences = [&](bool WantColor) {
        const size_t v = WantColor ? 1 : 0;
        return Differences(before.Of(WantColor).scene, after.Of(WantColor).scene, before.fault[v],
                           after.fault[v]);
    };
    if (variants != Section::Both) {
        for (const Difference& difference : differences(variants == Section::Colored)) {
            AddTagged(lines, difference, "");
        }
        return lines;
    }
    // A difference both variants have is told once; one that only one variant has says which.
    const std::vector<Difference> mono = differences(false);
    const std::vector<Difference> color = differences(true);
    for (const AlignedItem& item :
         Align(mono.size(), color.size(), [&](size_t i, size_t j) { return mono[i] == color[j]; })) {
        switch (item.side) {
            case Side::Both:
                AddTagged(lines, mono[item.first], "");
                break;
            case Side::First:
                AddTagged(lines, mono[item.first], kMonochromeTag);
                break;
            case Side::Second:
                AddTagged(lines, color[item.second], kColourTag);
                break;
        }
    }
    return lines;
}

// Reads both files (an empty name: none, nothing read); a fault goes to `err`, as check would say it.
bool ReadPair(const std::string& before, const std::string& after, Section variants,
              VariantReads& before_reads, VariantReads& after_reads, std::ostream& err) {
    try {
        if (!before.empty()) before_reads = ReadVariants(before, variants);
        if (!after.empty()) after_reads = ReadVariants(after, variants);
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

// The differences of one name of the folders, and their counts.
void CountChange(NameReport& report, const PairedName& paired, const std::vector<std::string>& lines,
                 ChangedObject::Change change) {
    ChangedObject& changed = report.changed.emplace(ChangedObject{paired.name});
    changed.change = change;
    changed.only_in_colour = !lines.empty();
    for (const std::string& line : lines) {
        if (IsFaultNote(line)) continue;
        ++(line.front() == '-' ? changed.removed : changed.added);
        changed.only_in_colour = changed.only_in_colour && OnlyInColour(line);
    }
    report.status = ExitDifferent;
}

NameReport CompareName(const DiffOptions& options, const PairedName& paired) {
    NameReport report;
    const std::string shown = DisplayText(paired.name);
    std::ostringstream err;
    // A file only one folder holds is read all the same: its faults are reported as a changed
    // file's are, and its elements are all removed or all added.
    VariantReads before;
    VariantReads after;
    const std::string before_path = JoinedPath(options.before, paired.name);
    const std::string after_path = JoinedPath(options.after, paired.name);
    const bool read =
        ReadPair(paired.before ? before_path : std::string(), paired.after ? after_path : std::string(),
                 options.variants, before, after, err);
    const std::vector<std::string> lines =
        read ? DifferenceLines(before, after, options.variants) : std::vector<std::string>();
    if (!paired.before || !paired.after) {
        report.out = (paired.before ? "removed " : "added ") + shown + '\n';
        if (read) {
            CountChange(report, paired, lines,
                        paired.before ? ChangedObject::Change::Removed : ChangedObject::Change::Added);
        }
    } else if (!lines.empty()) {
        CountChange(report, paired, lines, ChangedObject::Change::Changed);
        const ChangedObject& changed = *report.changed;
        const size_t count = changed.removed + changed.added;
        report.out = "changed " + shown + ": " + std::to_string(count) +
                     (count == 1 ? " difference (" : " differences (") + std::to_string(changed.removed) +
                     " removed, " + std::to_string(changed.added) + " added)\n";
    }
    if (!read) report.status = ExitFailure;
    report.err = std::move(err).str();
    return report;
}

// "compared 1000 files: 10 changed, 2 added, 1 removed".
std::string ComparedSummary(size_t names, const std::vector<ChangedObject>& changed) {
    size_t counts[3] = {};
    for (const ChangedObject& object : changed) ++counts[static_cast<size_t>(object.change)];
    const std::string compared = "compared " + Counted(names, "file", "files") + ": ";
    if (changed.empty()) return compared + "no differences";
    return compared + std::to_string(counts[0]) + " changed, " + std::to_string(counts[1]) + " added, " +
           std::to_string(counts[2]) + " removed";
}

int DiffFolders(const DiffOptions& options, std::ostream& out, std::ostream& err, DiffPicture* picture,
                unsigned workers, std::ostream* terminal) {
    std::vector<PairedName> names;
    try {
        names = PairNames(ListObjectFiles(PathOfText(options.before)),
                          ListObjectFiles(PathOfText(options.after)));
    } catch (const std::system_error& error) {
        return ReportFailure(err, error.what());
    }
    int status = ExitClean;
    std::vector<ChangedObject> changed;
    Progress progress(terminal, "comparing files", names.size());
    RunInOrder<NameReport>(
        names.size(), workers, [&](size_t i) { return CompareName(options, names[i]); },
        [&](size_t, NameReport& report) {
            const bool says = !report.out.empty() || !report.err.empty();
            if (says) progress.Clear();
            out << report.out;
            err << report.err;
            if (says && progress.Shown()) out.flush();
            progress.Advance();
            status = std::max(status, report.status);
            if (report.changed) changed.push_back(std::move(*report.changed));
        });
    progress.Finish(ComparedSummary(names.size(), changed));
    if (picture && !options.out.empty()) {
        if (!changed.empty()) {
            status = std::max(status, picture->DrawFolders(changed));
        } else if (status == ExitClean) {
            err << "katalog-tool: no picture written to " << options.out
                << ": the folders hold the same objects"
                << (options.variants == Section::Monochrome ? " in their monochrome variant"
                    : options.variants == Section::Colored  ? " in their colour variant"
                                                            : "")
                << "\n";
        } else {
            err << "katalog-tool: no picture written to " << options.out
                << ": no object could be compared to draw\n";
        }
    }
    return status;
}

}  // namespace

int RunDiff(const DiffOptions& options, std::ostream& out, std::ostream& err, DiffPicture* picture,
            unsigned workers, std::ostream* terminal) {
    std::error_code ignored;
    const bool before_folder = fs::is_directory(PathOfText(options.before), ignored);
    const bool after_folder = fs::is_directory(PathOfText(options.after), ignored);
    if (before_folder != after_folder) {
        return ReportFailure(
            err, "diff compares two files or two folders, not " + options.before + " with " + options.after);
    }
    return before_folder ? DiffFolders(options, out, err, picture, workers, terminal)
                         : DiffFiles(options, out, err, picture);
}

}  // namespace katalog
