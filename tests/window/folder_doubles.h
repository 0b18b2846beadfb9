#pragma once
// The folder dialog and the remembered folder, kept in memory: no dialog waits for the user and
// no test reads or writes the user's settings.

#include <filesystem>
#include <optional>
#include <vector>

#include "folder_chooser.h"
#include "folder_memory.h"

namespace katalog::testing {

class ChooserStub final : public FolderChooser {
public:
    std::optional<std::filesystem::path> ChooseCatalogue(const std::filesystem::path& start) override {
        starts.push_back(start);
        return answer;
    }

    std::optional<std::filesystem::path> answer;  // what the user picks; none is a cancel
    std::vector<std::filesystem::path> starts;    // where each dialog opened
};

class MemoryStub final : public FolderMemory {
public:
    std::optional<std::filesystem::path> Recall() const override { return folder; }
    void Remember(const std::filesystem::path& remembered) override { folder = remembered; }

    std::optional<std::filesystem::path> folder;
};

}  // namespace katalog::testing
