#pragma once
// `Image1`: shows the surface as last drawn, at 600 x 600 pixels of the window, drawn in the device
// pixels of the screen it is on (never a stretched image). Repaints of the window (after it was
// covered, resized or restored) copy the stored pixels again and never draw the scene anew; only
// a move to a screen of another device pixel ratio asks for a new drawing.

#include <functional>

#include <QImage>
#include <QWidget>

class QPainter;

namespace katalog {

class SurfaceWidget final : public QWidget {
public:
    explicit SurfaceWidget(QWidget* parent);

    // Runs `draw` with a painter on a fresh surface of `side` x `side` device pixels shown at
    // `ratio` device pixels per pixel of the window, then schedules the widget's repaint.
    void Paint(int side, double ratio, const std::function<void(QPainter&)>& draw);
    // Called when the widget's device pixel ratio no longer matches the stored surface's.
    void OnRatioChange(std::function<void()> redraw) { ratio_changed_ = std::move(redraw); }

    const QImage& Surface() const { return surface_; }

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QImage surface_;
    std::function<void()> ratio_changed_;
};

}  // namespace katalog
