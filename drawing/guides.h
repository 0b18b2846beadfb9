#pragma once
// Grey vertical lines marking track axes, fixed around the surface's centre column (the view's
// Shift does not move them).

#include "canvas.h"
#include "view.h"

namespace katalog {

void DrawTrackGuides(Canvas& canvas, const View& view);

}  // namespace katalog
