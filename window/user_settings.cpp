#include "user_settings.h"

namespace katalog {

QSettings UserSettings() {
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("katalog"),
                     QStringLiteral("katalog"));
}

}  // namespace katalog
