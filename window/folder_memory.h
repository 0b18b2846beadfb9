#pragma once
// The catalogue shown last, kept from one start of the viewer to the next. In the program it is
// a setting in the user's configuration; tests keep it in memory or in a temporary folder.

#include <filesystem>
#include <optional>

namespace katalog {

class FolderMemory {
public:
    virtual ~FolderMemory() = default;
    // The folder last remembered, or none.
    virtual std::optional<std::filesystem::path> Recall() const = 0;
    virtual void Remember(const std::filesystem::path& folder) = 0;
};

// The setting "catalogue" in the user's configuration folder (katalog/katalog.conf). The path is
// kept as bytes, so a folder name that is not valid UTF-8 comes back as it was.
class SettingsFolderMemory final : public FolderMemory {
public:
    std::optional<std::filesystem::path> Recall() const override;
    void Remember(const std::filesystem::path& folder) override;
};

}  // namespace katalog
