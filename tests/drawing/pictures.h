#pragma once
// Pictures for the drawing tests: fresh white surfaces, painting on them through a Canvas or
// straight through QPainter, and reading pixels back.

#include <functional>
#include <vector>

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPicture>

#include "canvas.h"
#include "view.h"

namespace katalog::testing {

inline QImage WhiteSurface() {
    QImage image(kSurfaceSize, kSurfaceSize, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

inline QImage PaintWithCanvas(const std::function<void(Canvas&)>& draw) {
    QImage image = WhiteSurface();
    {
        QPainter painter(&image);
        Canvas canvas(painter);
        draw(canvas);
    }
    return image;
}

// Drawn on a device that records vectors rather than pixels (as an SVG generator does), then
// played back onto a surface: the canvas takes its vector paths there.
inline QImage PaintThroughPicture(const std::function<void(Canvas&)>& draw) {
    QPicture picture;
    {
        QPainter painter(&picture);
        Canvas canvas(painter);
        draw(canvas);
    }
    QImage image = WhiteSurface();
    {
        QPainter painter(&image);
        picture.play(&painter);
    }
    return image;
}

// The same strokes as the canvas makes them: aliased, solid, round caps and joins.
inline QPen RoundPen(const QColor& color, double width) {
    return QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

inline QImage PaintWithPainter(const std::function<void(QPainter&)>& draw) {
    QImage image = WhiteSurface();
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing, false);
        draw(painter);
    }
    return image;
}

inline bool IsPainted(const QImage& image, int x, int y) { return image.pixel(x, y) != qRgb(255, 255, 255); }

inline int CountPainted(const QImage& image) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) count += IsPainted(image, x, y) ? 1 : 0;
    }
    return count;
}

inline std::vector<int> PaintedColumns(const QImage& image, int row) {
    std::vector<int> columns;
    for (int x = 0; x < image.width(); ++x) {
        if (IsPainted(image, x, row)) columns.push_back(x);
    }
    return columns;
}

// Pixels painted against the geometry: blank with their centre inside, or painted with it
// outside. Centres within QPainter's sub-pixel precision of an edge (its rasteriser keeps 1/64
// pixel) may go either way and are not counted; `distance_to_edge` is asked only where the
// picture and `inside` disagree.
inline int CountMisplaced(const QImage& image, const std::function<bool(double, double)>& inside,
                          const std::function<double(double, double)>& distance_to_edge) {
    constexpr double kPrecision = 1.0 / 64;
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const double cx = x + 0.5;
            const double cy = y + 0.5;
            if (IsPainted(image, x, y) != inside(cx, cy) && distance_to_edge(cx, cy) > kPrecision) ++count;
        }
    }
    return count;
}

inline int CountDifferences(const QImage& a, const QImage& b) {
    int count = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) count += a.pixel(x, y) != b.pixel(x, y) ? 1 : 0;
    }
    return count;
}

}  // namespace katalog::testing
