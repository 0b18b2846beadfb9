#pragma once
// Fitting one object into a square box of a sheet, from the object's own extent rather than at the
// viewer's zoom. The mapping puts world (-Shift, 5) at the surface's centre and has no vertical
// shift, so the object itself is moved: its extent's centre goes to world (0, 5), which the view
// then draws at the centre of the surface, (300, 300), with Shift 0. Moving the object (once, in
// double) rather than shifting it by a single-precision Shift also keeps a small object far from
// the origin exactly centred.

#include "scene.h"
#include "view.h"

namespace katalog {

// Moves `scene` as above and returns the view that draws all of it within the square of `side`
// pixels centred on the surface (side at most SurfaceSize), as large as fits. An empty scene stays
// where it is, under the viewer's start view.
View MoveIntoBox(Scene& scene, int side);

}  // namespace katalog
