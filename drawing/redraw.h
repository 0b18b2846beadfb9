#pragma once
// Paints the whole view from scratch: white background, track guides, the scene's layers 0 to 10
// (segments, then circles, then polygons and polylines, each in list order). The viewer, the tool
// and the tests all draw through this.

#include <QImage>

#include "canvas.h"
#include "scene.h"
#include "view.h"

namespace katalog {

void Redraw(Canvas& canvas, const Scene& scene, const View& view);

// A fresh RGB32 image of SurfacePixels(view) squared with the view drawn on it.
QImage RenderSurface(const Scene& scene, const View& view);

}  // namespace katalog
