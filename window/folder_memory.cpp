/*
 * Each call asks for the user settings anew and converts the path to or from bytes under one
 * shared key.
 */
#include "folder_memory.h"

#include <QByteArray>

#include "user_settings.h"

#include "path_text.h"

namespace katalog {

namespace {

constexpr const char* kKey = "catalogue";

}  // namespace

std::optional<std::filesystem::path> SettingsFolderMemory::Recall() const {
    const QByteArray folder = UserSettings().value(kKey).toByteArray();
    // A key never written also reads as an empty array, so it means none.
    if (folder.isEmpty()) return std::nullopt;
    return PathOfText(folder.toStdString());
}

void SettingsFolderMemory::Remember(const std::filesystem::path& folder) {
    UserSettings().setValue(kKey, QByteArray::fromStdString(TextOfPath(folder)));
}

}  // namespace katalog
