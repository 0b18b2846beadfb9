#pragma once
// The user's settings of the viewer: katalog/katalog.conf in the user's configuration folder
// (katalog\katalog.ini in %APPDATA% on Windows).

#include <QSettings>

namespace katalog {

// Named here rather than through the application's global names, so no caller can move it.
QSettings UserSettings();

}  // namespace katalog
