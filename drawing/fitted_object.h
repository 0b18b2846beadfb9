#pragma once
// An object drawn fitted into a square box, as MoveIntoBox (box_fit.h) prepared its scene and view,
// and the frame around such a box, which turns into a thick red mark when the file is faulty. The
// sheet's cells and the viewer's thumbnails are both drawn by these two.

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRect>

#include "scene.h"
#include "view.h"

class QPainter;

namespace katalog {

// The colour of what tells of a faulty file: its mark, and a sheet's line saying why.
inline constexpr QColor kFaultRed(255, 0, 0);
// The width of the red mark of a faulty file: a box drawn this far inside its frame's edge is never
// covered by the mark.
inline constexpr int kFaultMarkWidth = 3;

// Draws `scene` through Canvas and Redraw into the square of `side` pixels at `box_top_left`. The
// fitted view draws the object around the surface's centre, so the painter is moved to bring that
// part of the 600 x 600 surface onto the box and clipped to it: one pixel of the surface is one
// pixel of the picture, and one-pixel lines stay one pixel wide.
void DrawFittedObject(QPainter& painter, const Scene& scene, const View& view, QPoint box_top_left, int side);

// A band just inside `frame`'s edge: one grey pixel, or the red mark when `faulty`. Drawn as four
// rectangles: exact pixels on an image, four plain rectangles in an SVG.
void DrawBoxFrame(QPainter& painter, const QRect& frame, bool faulty);

// A thumbnail `side` pixels square: white, the frame at its edge, and the object fitted into the
// box ThumbnailBox(side) inside the frame, as MoveIntoBox(scene, ThumbnailBox(side).width()) made
// its scene and view. The box is exactly a sheet cell's drawing box of the same width.
QRect ThumbnailBox(int side);
QImage DrawnThumbnail(const Scene& scene, const View& view, bool faulty, int side);

}  // namespace katalog
