/*
 * Answers from the environment alone, never trying to reach a display.
 */
#include <cstdlib>
#include <initializer_list>

#include "display_check.h"

namespace katalog {

bool DisplayConfigured() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        const char* value = std::getenv(name);
        // Set but empty, as in DISPLAY=, counts as unset.
        if (value != nullptr && *value != '\0') return true;
    }
    return false;
}

}  // namespace katalog
