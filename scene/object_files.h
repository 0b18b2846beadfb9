#pragma once
// The object files of a folder, as the viewer's list and the tool see them: regular, non-hidden
// files whose names match "*.obj" in any letter case, sorted, names only (bytes, not decoded).

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace katalog {

// Sorted by the names with ASCII letters folded to lower case, then by the bytes themselves.
// Symbolic links count as what they point to. Throws std::system_error when the folder cannot
// be read.
std::vector<std::string> ListObjectFiles(const std::filesystem::path& folder);

// The list's order: names with ASCII letters folded to lower case, then the bytes themselves.
bool ListedBefore(std::string_view a, std::string_view b);

// A name that is not hidden (no leading ".") and ends in ".obj" in any letter case.
bool IsObjectFileName(std::string_view name);

}  // namespace katalog
