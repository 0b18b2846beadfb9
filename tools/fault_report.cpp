/*
 * Words faults and failures in one form for the callers to print. FaultLine joins path, line
 * number, detail and variant note into a string, while ReportFailure writes to a stream and hands
 * back the status to return.
 */
#include "tools/fault_report.h"

#include <ostream>

#include "scene/caption_text.h"
#include "tools/usage.h"

namespace katalog {

namespace {

std::string_view VariantNote(Section section) {
    switch (section) {
        case Section::Monochrome: return " (monochrome variant only)";
        case Section::Colored: return " (colour variant only)";
        case Section::Both: break;
    }
    return {};
}

}  // namespace

std::string FaultDetail(const ReadFault& fault) {
    return DisplayText(fault.Detail());
}

std::string FaultLine(std::string_view path, const ReadFault& fault) {
    std::string line(path);
    line += ':';
    line += std::to_string(fault.line);
    line += ": ";
    line += FaultDetail(fault);
    line += VariantNote(fault.section);
    line += '\n';
    return line;
}

int ReportFailure(std::ostream& err, std::string_view what) {
    err << "katalog-tool: " << what << '\n';
    return ExitFailure;
}

}  // namespace katalog
