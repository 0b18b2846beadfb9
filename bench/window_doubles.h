#pragma once
// What the window benchmarks hand the window in place of the user: no box waits for a click, no
// dialog opens, and the user's remembered folder is left alone.

#include <filesystem>
#include <optional>

#include "folder_chooser.h"
#include "folder_memory.h"
#include "messages.h"

namespace katalog::bench {

// A faulty file would otherwise open a box that waits for a click.
class CountingMessages final : public Messages {
public:
    void ShowMessage(const QString&, const QString&) override { ++shown; }
    void ShowError(const QString&) override { ++shown; }
    int shown = 0;
};

// The benchmark opens its catalogue by argument and leaves the user's settings alone.
class NoFolders final : public FolderChooser, public FolderMemory {
public:
    std::optional<std::filesystem::path> ChooseCatalogue(const std::filesystem::path&) override {
        return std::nullopt;
    }
    std::optional<std::filesystem::path> Recall() const override { return std::nullopt; }
    void Remember(const std::filesystem::path&) override {}
};

}  // namespace katalog::bench
