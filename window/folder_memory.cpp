#include "folder_memory.h"

#include <QByteArray>
#include <QSettings>

#include "path_text.h"

namespace katalog {

namespace {

constexpr const char* kKey = "catalogue";

// Named here rather than through the application's global names, so no caller can move it.
QSettings Settings() {
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("katalog"),
                     QStringLiteral("katalog"));
}

}  // namespace

std::optional<std::filesystem::path> SettingsFolderMemory::Recall() const {
    const QByteArray folder = Settings().value(kKey).toByteArray();
    if (folder.isEmpty()) return std::nullopt;
    return PathOfText(folder.toStdString());
}

void SettingsFolderMemory::Remember(const std::filesystem::path& folder) {
    Settings().setValue(kKey, QByteArray::fromStdString(TextOfPath(folder)));
}

}  // namespace katalog
