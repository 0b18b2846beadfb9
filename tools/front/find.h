#pragma once
// `katalog-tool find`: the objects of a folder that a query finds, best first, as the viewer's
// search field lists them.

#include <iosfwd>

#include "options.h"

namespace katalog {

// Prints "NAME<TAB>CAPTION" per match on `out` (a third field with the colour variant's caption
// when it differs); faulty files are searched as far as they read and reported on `err`. The
// captions are read on `workers` threads. Returns the highest ExitStatus met.
int RunFind(const FindOptions& options, std::ostream& out, std::ostream& err, unsigned workers);

}  // namespace katalog
