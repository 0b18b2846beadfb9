#include "tools/front/fault_report.h"

#include <algorithm>
#include <ostream>

#include "scene/caption_text.h"
#include "tools/front/usage.h"

namespace katalog {

namespace {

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

std::vector<ReadFault> FaultsOncePerLine(std::vector<ReadFault> faults) {
    const auto by_line = [](const ReadFault& a, const ReadFault& b) { return a.line < b.line; };
    std::sort(faults.begin(), faults.end(), by_line);
    faults.erase(std::unique(faults.begin(), faults.end(),
                             [](const ReadFault& a, const ReadFault& b) { return a.line == b.line; }),
                 faults.end());
    return faults;
}

int ReportFailure(std::ostream& err, std::string_view what) {
    err << "katalog-tool: " << what << '\n';
    return ExitFailure;
}

}  // namespace katalog
