#pragma once
// The window's own texts: its title, composed from the scene shown, and the track drop-down's
// layout names. The drawing knows none of them.

#include <iterator>
#include <string>

#include <QString>

#include "view_geometry.h"

namespace katalog {

inline constexpr const char* kBaseTitle = "Katalog obiektów na plany schematyczne";

// The drop-down texts of the layouts, one for each index (UTF-8).
inline constexpr const char* kTrackLayoutNames[] = {"--",     "międzytorze", "1 tor",   "2 tory",
                                                    "3 tory", "4 tory",      "5 torów", "6 torów"};
static_assert(std::size(kTrackLayoutNames) == kTrackLayoutCount);

// BaseTitle, plus " - " and the caption (decoded for display) when there is one.
QString WindowTitle(const std::string& caption);

}  // namespace katalog
