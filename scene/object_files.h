#pragma once
// The object files of a folder, as the viewer's list and the tool see them: regular, non-hidden
// files whose names match "*.obj" in any letter case, sorted, names only (bytes, not decoded).

#include <filesystem>
#include <string>
#include <vector>

namespace katalog {

// Throws std::system_error when the folder cannot be read.
std::vector<std::string> ListObjectFiles(const std::filesystem::path& folder);

bool IsObjectFileName(std::string_view name);

}  // namespace katalog
