#pragma once
// What search needs of one object file: its captions in both variants, as a load of each leaves
// them, and whether it is faulty. Read without keeping any element, so a large file costs time
// but no memory.

#include <filesystem>
#include <optional>
#include <string>

#include "read_fault.h"

namespace katalog {

struct ObjectCaptions {
    std::string monochrome;  // bytes, as the file holds them
    std::string colored;
    std::optional<ReadFault> fault;  // the first faulty line of either variant
};

// Throws OpenError when the file cannot be opened.
ObjectCaptions ReadObjectCaptions(const std::filesystem::path& path);

}  // namespace katalog
