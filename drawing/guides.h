#pragma once
// Grey vertical lines marking track axes, fixed around the surface's centre column (the view's
// Shift does not move them).

#include "drawing/canvas.h"
#include "drawing/view.h"

namespace katalog {

// The drop-down texts of the layouts, index 0 to 7 (UTF-8).
inline constexpr const char* kTrackLayoutNames[] = {"--",     "międzytorze", "1 tor",   "2 tory",
                                                    "3 tory", "4 tory",      "5 torów", "6 torów"};

void DrawTrackGuides(Canvas& canvas, const View& view);

}  // namespace katalog
