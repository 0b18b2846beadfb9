#include "folder_memory.h"

#include <QByteArray>

#include "user_settings.h"

namespace katalog {

namespace {

constexpr const char* kKey = "catalogue";

}  // namespace

std::optional<std::filesystem::path> SettingsFolderMemory::Recall() const {
    const QByteArray folder = UserSettings().value(kKey).toByteArray();
    if (folder.isEmpty()) return std::nullopt;
    return folder.toStdString();
}

void SettingsFolderMemory::Remember(const std::filesystem::path& folder) {
    UserSettings().setValue(kKey, QByteArray::fromStdString(folder.native()));
}

}  // namespace katalog
