#pragma once
// Grey vertical lines marking track axes, fixed around the surface's centre column (the view's
// Shift does not move them).

#include <iterator>

#include "canvas.h"
#include "view.h"

namespace katalog {

// The drop-down texts of the layouts, one for each index (UTF-8).
inline constexpr const char* kTrackLayoutNames[] = {"--",     "międzytorze", "1 tor",   "2 tory",
                                                    "3 tory", "4 tory",      "5 torów", "6 torów"};
static_assert(std::size(kTrackLayoutNames) == kTrackLayoutCount);

void DrawTrackGuides(Canvas& canvas, const View& view);

}  // namespace katalog
