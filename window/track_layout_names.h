#pragma once
// The track-guide drop-down's texts, one for each layout number (UTF-8). Plain text with no Qt:
// the tool's front takes them too, so that `--tracks "2 tory"` names what the window shows.

#include <iterator>

#include "view_geometry.h"

namespace katalog {

inline constexpr const char* kTrackLayoutNames[] = {"--",     "międzytorze", "1 tor",   "2 tory",
                                                    "3 tory", "4 tory",      "5 torów", "6 torów"};
static_assert(std::size(kTrackLayoutNames) == kTrackLayoutCount, "one text for each layout");

}  // namespace katalog
