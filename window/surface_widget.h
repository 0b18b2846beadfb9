#pragma once
// `Image1`: shows the 600 x 600 surface as last drawn. Repaints of the window (after it was
// covered, resized or restored) copy the stored pixels again and never draw the scene anew.

#include <functional>

#include <QImage>
#include <QWidget>

class QPainter;

namespace katalog {

class SurfaceWidget final : public QWidget {
public:
    explicit SurfaceWidget(QWidget* parent);

    // Runs `draw` with a painter on the stored surface, then schedules the widget's repaint.
    void Paint(const std::function<void(QPainter&)>& draw);

    const QImage& Surface() const { return surface_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage surface_;
};

}  // namespace katalog
