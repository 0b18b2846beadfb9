#include "user_settings.h"

namespace katalog {

QSettings UserSettings() {
    // One file on every system: Linux's native format is that file already; on Windows it would be
    // the registry, where a test cannot be given a place of its own.
#ifdef _WIN32
    constexpr QSettings::Format kFormat = QSettings::IniFormat;
#else
    constexpr QSettings::Format kFormat = QSettings::NativeFormat;
#endif
    return QSettings(kFormat, QSettings::UserScope, QStringLiteral("katalog"), QStringLiteral("katalog"));
}

}  // namespace katalog
