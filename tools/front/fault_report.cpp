/*
 * Builds the text of read faults and of failures. FaultLine wraps FaultDescription, which adds the
 * variant note to FaultDetail, so a change to the detail shows in all three.
 */
#include "fault_report.h"

#include <ostream>

#include "caption_text.h"
#include "usage.h"

namespace katalog {

namespace {

// A fault in both variants gets an empty note, which leaves the detail unchanged when appended.
std::string_view VariantNote(Section section) {
    switch (section) {
        case Section::Monochrome:
            return " (monochrome variant only)";
        case Section::Colored:
            return " (colour variant only)";
        case Section::Both:
            break;
    }
    return {};
}

}  // namespace

std::string FaultDetail(const ReadFault& fault) { return DisplayText(fault.Detail()); }

std::string FaultDescription(const ReadFault& fault) {
    return FaultDetail(fault).append(VariantNote(fault.section));
}

std::string FaultLine(std::string_view path, const ReadFault& fault) {
    std::string line(path);
    line += ':';
    line += std::to_string(fault.line);
    line += ": ";
    line += FaultDescription(fault);
    line += '\n';
    return line;
}

std::vector<ReadFault> FaultsOncePerLine(const std::optional<ReadFault>& mono,
                                         const std::optional<ReadFault>& color) {
    std::vector<ReadFault> faults;
    if (mono) faults.push_back(*mono);
    if (color && !(mono && mono->line == color->line)) {
        faults.insert(mono && color->line < mono->line ? faults.begin() : faults.end(), *color);
    }
    return faults;
}

// Returning the status lets a caller report and leave in one statement.
int ReportFailure(std::ostream& err, std::string_view what) {
    err << "katalog-tool: " << what << '\n';
    return ExitFailure;
}

}  // namespace katalog
