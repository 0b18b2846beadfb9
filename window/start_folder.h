#pragma once
// What a path handed to the viewer opens, and which folder the list shows first.
//
// A folder opens itself; an object file opens its folder with that file chosen. Paths are made
// absolute against the working directory, so the list keeps its folder whatever the working
// directory does later. Nothing here shows anything: a path that opens nothing comes back as a
// fault for the window's error report.

#include <filesystem>
#include <optional>
#include <system_error>
#include <variant>

namespace katalog {

struct CatalogueTarget {
    std::filesystem::path folder;
    std::optional<std::filesystem::path> file;  // a name in `folder` to choose at once

    bool operator==(const CatalogueTarget&) const = default;
};

struct PathFault {
    std::filesystem::path path;
    std::error_code code;  // the system's reason; none when the path is a file but no object file
};

// `path` (relative to `workingDirectory` unless absolute) as a folder to list, or why it is none.
// A folder counts only when it can be read, a file only when it is an object file that can be
// opened.
std::variant<CatalogueTarget, PathFault> TargetOf(const std::filesystem::path& path,
                                                  const std::filesystem::path& working_directory);

struct StartFolder {
    CatalogueTarget target;
    std::optional<PathFault> fault;  // the argument's, when it opens nothing
};

// The argument's target when it has one. Otherwise the working directory when it holds an object
// file, else the `remembered` folder while it can still be read, else the `sample` catalogue that
// comes with the program while it can be read, else the working directory.
StartFolder ChooseStartFolder(const std::optional<std::filesystem::path>& argument,
                              const std::filesystem::path& working_directory,
                              const std::optional<std::filesystem::path>& remembered,
                              const std::optional<std::filesystem::path>& sample = std::nullopt);

}  // namespace katalog
