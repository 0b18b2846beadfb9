/*
 * Draws a scene into a small square by sliding the whole surface under a clip, then edges the
 * square with filled bands. DrawnThumbnail does both on a fresh white image, and the frame goes on
 * last, once the painter's shift and clip are undone. The box is inset by the red mark's width for
 * either frame, so a faulty file's object keeps its size.
 */
#include "fitted_object.h"

#include <QPainter>

#include "canvas.h"
#include "redraw.h"
#include "view_geometry.h"

namespace katalog {

namespace {

constexpr QColor kFrameGrey(200, 200, 200);
constexpr int kFrameWidth = 1;

}  // namespace

void DrawFittedObject(QPainter& painter, const Scene& scene, const View& view, QPoint box_top_left,
                      int side) {
    const int corner = (kSurfaceSize - side) / 2;  // the box's top left corner on the surface
    painter.save();
    // With side 94 the corner is 253, so the surface's centre, pixel 300, lands 47 pixels into the
    // box. The clip below is set after this shift and so is in surface pixels.
    painter.translate(box_top_left - QPoint(corner, corner));
    painter.setClipRect(QRect(corner, corner, side, side));
    Canvas canvas(painter);
    Redraw(canvas, scene, view);
    painter.restore();
}

void DrawBoxFrame(QPainter& painter, const QRect& frame, bool faulty) {
    const int width = faulty ? kFaultMarkWidth : kFrameWidth;
    const QColor color = faulty ? kFaultRed : kFrameGrey;
    painter.fillRect(QRect(frame.left(), frame.top(), frame.width(), width), color);
    // bottom() is the last row inside the frame: with top 0 and height 100 it is 99, and width 3
    // fills rows 97 to 99.
    painter.fillRect(QRect(frame.left(), frame.bottom() + 1 - width, frame.width(), width), color);
    painter.fillRect(QRect(frame.left(), frame.top() + width, width, frame.height() - 2 * width), color);
    painter.fillRect(QRect(frame.right() + 1 - width, frame.top() + width, width, frame.height() - 2 * width),
                     color);
}

QRect ThumbnailBox(int side) {
    return QRect(kFaultMarkWidth, kFaultMarkWidth, side - 2 * kFaultMarkWidth, side - 2 * kFaultMarkWidth);
}

QImage DrawnThumbnail(const Scene& scene, const View& view, bool faulty, int side) {
    QImage image(side, side, QImage::Format_RGB32);
    // A side of 0 or a failed allocation gives a null image, which a painter cannot open.
    if (image.isNull()) return image;
    image.fill(Qt::white);
    QPainter painter(&image);
    const QRect box = ThumbnailBox(side);
    DrawFittedObject(painter, scene, view, box.topLeft(), box.width());
    DrawBoxFrame(painter, image.rect(), faulty);
    return image;
}

}  // namespace katalog
