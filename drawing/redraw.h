#pragma once
// Paints the whole view from scratch: white background, track guides, the scene's layers 0 to 10
// (segments, then circles, then polygons and polylines, each in list order). The viewer, the tool
// and the tests all draw through this.

#include <QImage>
#include <QString>

#include "canvas.h"
#include "scene.h"
#include "view.h"

namespace katalog {

inline constexpr const char* kBaseTitle = "Katalog obiektów na plany schematyczne";

// Draws onto `canvas` and returns the window title: BaseTitle, plus " - " and the caption
// (decoded for display) when the scene has one.
QString Redraw(Canvas& canvas, const Scene& scene, const View& view);

void DrawSegment(Canvas& canvas, const View& view, const TSegment& s);
void DrawCircle(Canvas& canvas, const View& view, const TCircle& c);
void DrawPoly(Canvas& canvas, const View& view, const TPoly& p);

// A fresh RGB32 image of SurfacePixels(view) squared with the view drawn on it; `title` receives the
// title when given.
QImage RenderSurface(const Scene& scene, const View& view, QString* title = nullptr);

}  // namespace katalog
