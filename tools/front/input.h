#pragma once
// The FILE operand of dump and render: a path, or "-" for standard input.

#include <optional>
#include <string>
#include <string_view>

#include "read_fault.h"
#include "scene.h"

namespace katalog {

inline constexpr std::string_view kStandardInputName = "-";

// All of standard input. Throws OpenError when it cannot be read.
std::string ReadStandardInput();

// Reads `file` into `scene` for one variant. Throws OpenError when it cannot be opened.
std::optional<ReadFault> LoadInput(Scene& scene, const std::string& file, bool WantColor);

}  // namespace katalog
