#include "window/surface_widget.h"

#include <QPaintEvent>
#include <QPainter>

#include "drawing/view.h"

namespace katalog {

SurfaceWidget::SurfaceWidget(QWidget* parent)
    : QWidget(parent), surface_(SurfaceSize, SurfaceSize, QImage::Format_RGB32) {
    // A new surface is blank, like a fresh bitmap, until the first redraw paints it.
    surface_.fill(Qt::white);
    // Every pixel comes from the surface, so Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void SurfaceWidget::Paint(const std::function<void(QPainter&)>& draw) {
    {
        QPainter painter(&surface_);
        draw(painter);
    }
    update();
}

void SurfaceWidget::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.drawImage(event->rect(), surface_, event->rect());
}

}  // namespace katalog
