#pragma once
// What `katalog --help` and `katalog --version` print. Both are answered before Qt starts, so
// they work without a display (the manual page is made from them at build time).

#include <string_view>

namespace katalog {

// The usage, how the first folder is chosen, the options and the exit statuses.
std::string_view ViewerHelpText();

// "katalog VERSION".
std::string_view ViewerVersionText();

}  // namespace katalog
