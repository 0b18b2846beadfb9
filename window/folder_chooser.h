#pragma once
// How the user picks another catalogue folder: the folder dialog in the program, a prepared
// answer in tests, since a modal dialog must never block a test.

#include <filesystem>
#include <optional>

namespace katalog {

class FolderChooser {
public:
    virtual ~FolderChooser() = default;
    // The folder chosen, starting from `start`; none when the user cancels.
    virtual std::optional<std::filesystem::path> ChooseFolder(const std::filesystem::path& start) = 0;
};

// The desktop's folder dialog over the active window.
class FolderDialog final : public FolderChooser {
public:
    std::optional<std::filesystem::path> ChooseFolder(const std::filesystem::path& start) override;
};

}  // namespace katalog
