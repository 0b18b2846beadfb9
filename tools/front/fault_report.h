#pragma once
// One line per faulty line, the same for every subcommand: "PATH:LINE: DETAIL", plus which
// variant reads the line when only one does.

#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "read_fault.h"

namespace katalog {

// ReadFault::Detail() decoded for display like a caption, so a token written in Windows-1250
// reads as text and the report stays valid UTF-8.
std::string FaultDetail(const ReadFault& fault);

// DETAIL, and the variant note when there is one.
std::string FaultDescription(const ReadFault& fault);

// "PATH:LINE: DETAIL", the variant note when there is one, and a newline.
std::string FaultLine(std::string_view path, const ReadFault& fault);

// The first fault of each variant read, once per line (a line both variants read faults the
// same way in both), in line order: a colour-only line may come before the monochrome fault.
std::vector<ReadFault> FaultsOncePerLine(const std::optional<ReadFault>& mono,
                                         const std::optional<ReadFault>& color);

// "katalog-tool: WHAT" on `err` for a file that cannot be opened or written; returns ExitFailure.
int ReportFailure(std::ostream& err, std::string_view what);

}  // namespace katalog
