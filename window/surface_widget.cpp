#include "surface_widget.h"

#include <QEvent>
#include <QPainter>

#include "view.h"

namespace katalog {

SurfaceWidget::SurfaceWidget(QWidget* parent)
    : QWidget(parent), surface_(kSurfaceSize, kSurfaceSize, QImage::Format_RGB32) {
    // A new surface is blank, like a fresh bitmap, until the first redraw paints it.
    surface_.fill(Qt::white);
    // Every pixel comes from the surface, so Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void SurfaceWidget::Paint(int side, double ratio, const std::function<void(QPainter&)>& draw) {
    if (surface_.width() != side) surface_ = QImage(side, side, QImage::Format_RGB32);
    // The drawing counts in device pixels: a painter on an image of another ratio would scale it.
    surface_.setDevicePixelRatio(1);
    {
        QPainter painter(&surface_);
        draw(painter);
    }
    surface_.setDevicePixelRatio(ratio);
    update();
}

bool SurfaceWidget::event(QEvent* event) {
    const bool handled = QWidget::event(event);
    // Qt 6.4 tells a widget that it moved to another screen only by this internal event.
    if (event->type() == QEvent::ScreenChangeInternal && devicePixelRatioF() != surface_.devicePixelRatio() &&
        ratio_changed_) {
        ratio_changed_();
    }
    return handled;
}

void SurfaceWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(QPointF(0, 0), surface_);
}

}  // namespace katalog
