/*
 * Answers yes without looking at the environment or at Qt.
 */
#include "display_check.h"

namespace katalog {

bool DisplayConfigured() { return true; }

}  // namespace katalog
