#pragma once
// The one object a dump or a render works on, read and reported the same way for both.

#include <functional>
#include <iosfwd>
#include <optional>
#include <string>

#include "read_fault.h"
#include "scene.h"

namespace katalog {

// What a subcommand does with what was read (also of a faulty file); returns an ExitStatus.
using InputUse = std::function<int(const Scene& scene, const std::optional<ReadFault>& fault)>;

// Reads `file` ("-": standard input) for one variant and hands it to `use`. A file that cannot be
// opened is reported on `err` instead (ExitFailure). A failure of `use` is returned as it is;
// otherwise a faulty line is reported on `err` as "PATH:LINE: DETAIL" (ExitFaulty).
int RunOnInput(const std::string& file, bool WantColor, std::ostream& err, const InputUse& use);

}  // namespace katalog
