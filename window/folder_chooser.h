#pragma once
// How the user picks another catalogue: the dialog in the program, a prepared answer in tests,
// since a modal dialog must never block a test.

#include <filesystem>
#include <optional>

namespace katalog {

class FolderChooser {
public:
    virtual ~FolderChooser() = default;
    // The folder chosen, or an object file in it, starting from `start`; none when the user
    // cancels.
    virtual std::optional<std::filesystem::path> ChooseCatalogue(const std::filesystem::path& start) = 0;
};

// A folder dialog over the active window that also lists the object files, so that a folder of
// objects does not look empty: a folder is chosen with the dialog's button, an object file by
// opening it (a double click).
class FolderDialog final : public FolderChooser {
public:
    std::optional<std::filesystem::path> ChooseCatalogue(const std::filesystem::path& start) override;
};

}  // namespace katalog
