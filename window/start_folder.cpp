/*
 * Turns a path into a folder to list, perhaps with a file to choose, or into the reason it opens
 * nothing, and picks the first folder by trying candidates in turn. ChooseStartFolder passes the
 * argument through TargetOf and, when that yields a PathFault, carries the fault along with
 * whichever fallback wins. Readability is tested by really listing or opening, with a
 * std::system_error turned into a code or a plain no. Nothing is kept between calls, so an answer
 * holds only for the moment it was taken.
 */
#include "start_folder.h"

#include "file_pieces.h"
#include "object_files.h"
#include "path_text.h"

namespace katalog {

namespace {

// "/a/b/./" and "/a/b" name one folder; the list shows and remembers the plain spelling.
std::filesystem::path Plain(const std::filesystem::path& path) {
    std::filesystem::path normal = path.lexically_normal();
    // Normalizing "/a/b/./" gives "/a/b/", whose filename is empty, so parent_path drops the
    // slash; "/" has no relative path and stays whole.
    if (!normal.has_filename() && normal.has_relative_path()) normal = normal.parent_path();
    return normal;
}

// Reading the folder is what the list will do, so it is also the test that it can be read.
std::error_code FolderReadError(const std::filesystem::path& folder) {
    try {
        ListObjectFiles(folder);
    } catch (const std::system_error& error) {
        return error.code();
    }
    return {};
}

// A folder that cannot be read counts as holding none, so the choice moves on without a fault.
bool HoldsObjectFile(const std::filesystem::path& folder) {
    try {
        return !ListObjectFiles(folder).empty();
    } catch (const std::system_error&) {
        return false;
    }
}

std::error_code FileOpenError(const std::filesystem::path& file) {
    std::error_code error;
    const int fd = OpenToRead(file, error);
    if (fd >= 0) CloseFile(fd);
    return error;
}

}  // namespace

std::variant<CatalogueTarget, PathFault> TargetOf(const std::filesystem::path& path,
                                                  const std::filesystem::path& working_directory) {
    const std::filesystem::path absolute = Plain(working_directory / path);
    std::error_code code;
    const std::filesystem::file_status status = std::filesystem::status(absolute, code);
    if (code) return PathFault{absolute, code};
    if (std::filesystem::is_directory(status)) {
        if ((code = FolderReadError(absolute))) return PathFault{absolute, code};
        return CatalogueTarget{absolute, std::nullopt};
    }
    const std::filesystem::path name = absolute.filename();
    // Tested before the file is opened, since opening a named pipe to read can block.
    if (!std::filesystem::is_regular_file(status) || !IsObjectFileName(TextOfPath(name)))
        return PathFault{absolute, {}};
    const std::filesystem::path folder = absolute.parent_path();
    if ((code = FolderReadError(folder))) return PathFault{folder, code};
    if ((code = FileOpenError(absolute))) return PathFault{absolute, code};
    return CatalogueTarget{folder, name};
}

StartFolder ChooseStartFolder(const std::optional<std::filesystem::path>& argument,
                              const std::filesystem::path& working_directory,
                              const std::optional<std::filesystem::path>& remembered,
                              const std::optional<std::filesystem::path>& sample) {
    std::optional<PathFault> fault;
    if (argument) {
        auto target = TargetOf(*argument, working_directory);
        if (auto* found = std::get_if<CatalogueTarget>(&target)) return {std::move(*found), std::nullopt};
        fault = std::get<PathFault>(std::move(target));
    }
    const std::filesystem::path here = Plain(working_directory);
    if (HoldsObjectFile(here)) return {{here, std::nullopt}, fault};
    for (const std::optional<std::filesystem::path>& other : {remembered, sample}) {
        // Being readable is enough here: a remembered folder without object files still wins over
        // the sample.
        if (other && !FolderReadError(*other)) return {{Plain(*other), std::nullopt}, fault};
    }
    return {{here, std::nullopt}, fault};
}

}  // namespace katalog
