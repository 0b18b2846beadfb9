/*
 * Asks isatty about the standard error descriptor; a closed one yields false.
 */
#include <unistd.h>

#include "terminal.h"

namespace katalog {

bool StandardErrorIsTerminal() { return ::isatty(STDERR_FILENO) == 1; }

}  // namespace katalog
