// Redraw against the same primitives drawn straight with QPainter, on the same 600 x 600 image.
// The straight version gets its pixel coordinates and pens ready-made: what is left is exactly
// QPainter's own work, so the ratio is the cost of the mapping, the layer order and the Canvas.
#include <cmath>
#include <limits>
#include <random>
#include <variant>
#include <vector>

#include <benchmark/benchmark.h>
#include <QImage>
#include <QPainter>

#include "redraw.h"

namespace katalog {
namespace {

// A scene like a real catalogue's, scaled up: mostly thin and medium lines, some circles,
// filled polygons and polylines, spread over the visible area.
Scene MixedScene(int elements) {
    std::mt19937 random(42);
    std::uniform_real_distribution<float> x(-14, 14), y(-9, 19), step(-2, 2);
    std::uniform_int_distribution<int> kind(0, 9), layer(kFirstDrawnLayer, kLastDrawnLayer),
        color(0, 0xFFFFFF);
    const float widths[] = {0, 0.2f, 0.5f, 1};
    Scene scene;
    for (int i = 0; i < elements; ++i) {
        const float wx = x(random), wy = y(random), width = widths[i % 4];
        const int k = kind(random);
        if (k < 5) {
            scene.Segments.push_back(
                {wx, wy, wx + step(random), wy + step(random), width, color(random), layer(random)});
        } else if (k < 7) {
            scene.Circles.push_back({wx, wy, std::abs(step(random)) / 2, width, color(random),
                                     i % 3 == 0 ? -1 : color(random), layer(random)});
        } else {
            TPoly p;
            const int corners = 3 + i % 4;
            for (int c = 0; c < corners; ++c) p.Points.push_back({wx + step(random), wy + step(random)});
            p.Width = width;
            p.PenColor = color(random);
            p.Closed = k < 9;
            p.FillColor = p.Closed ? color(random) : 0;
            p.Layer = layer(random);
            scene.Polys.push_back(std::move(p));
        }
    }
    return scene;
}

struct Prepared {
    QPen pen;
    QBrush brush;
    std::variant<QLineF, QRectF, std::pair<std::vector<QPointF>, bool>> shape;
};

QColor Color(int32_t c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

QPen Pen(const View& view, float width, int32_t color) {
    const double w = PixelPenWidth(view, width);
    return QPen(Color(color), w <= 1 ? 1.0 : w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// The scene's primitives in drawing order, mapped to pixels once.
std::vector<Prepared> Prepare(const Scene& scene, const View& view) {
    std::vector<Prepared> out;
    for (int32_t layer = kFirstDrawnLayer; layer <= kLastDrawnLayer; ++layer) {
        for (const TSegment& s : scene.Segments)
            if (s.Layer == layer)
                out.push_back({Pen(view, s.Width, s.Color), Qt::NoBrush,
                               QLineF(ToPixelX(view, s.X1), ToPixelY(view, s.Y1), ToPixelX(view, s.X2),
                                      ToPixelY(view, s.Y2))});
        for (const TCircle& c : scene.Circles)
            if (c.Layer == layer) {
                const double l = ToPixelX(view, double(c.X) - c.Radius);
                const double t = ToPixelY(view, double(c.Y) + c.Radius);
                out.push_back({Pen(view, c.Width, c.PenColor),
                               c.FillColor == -1 ? QBrush() : QBrush(Color(c.FillColor)),
                               QRectF(l, t, ToPixelX(view, double(c.X) + c.Radius) - l,
                                      ToPixelY(view, double(c.Y) - c.Radius) - t)});
            }
        for (const TPoly& p : scene.Polys)
            if (p.Layer == layer) {
                std::vector<QPointF> points;
                for (const TVertex& v : p.Points)
                    points.emplace_back(ToPixelX(view, v.X), ToPixelY(view, v.Y));
                out.push_back({Pen(view, p.Width, p.PenColor),
                               p.FillColor == -1 || !p.Closed ? QBrush() : QBrush(Color(p.FillColor)),
                               std::pair(std::move(points), p.Closed)});
            }
    }
    return out;
}

void StraightQPainter(benchmark::State& state) {
    const Scene scene = MixedScene(static_cast<int>(state.range(0)));
    const View view;
    const std::vector<Prepared> primitives = Prepare(scene, view);
    QImage image(kSurfaceSize, kSurfaceSize, QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter painter(&image);
        painter.fillRect(0, 0, kSurfaceSize, kSurfaceSize, Qt::white);
        for (const Prepared& p : primitives) {
            painter.setPen(p.pen);
            painter.setBrush(p.brush);
            if (const auto* line = std::get_if<QLineF>(&p.shape)) {
                painter.drawLine(*line);
            } else if (const auto* rect = std::get_if<QRectF>(&p.shape)) {
                painter.drawEllipse(*rect);
            } else {
                const auto& [points, closed] = std::get<2>(p.shape);
                if (closed)
                    painter.drawPolygon(points.data(), int(points.size()), Qt::OddEvenFill);
                else
                    painter.drawPolyline(points.data(), int(points.size()));
            }
        }
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void RedrawScene(benchmark::State& state) {
    const Scene scene = MixedScene(static_cast<int>(state.range(0)));
    const View view;
    QImage image(kSurfaceSize, kSurfaceSize, QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter painter(&image);
        Canvas canvas(painter);
        Redraw(canvas, scene, view);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// Scenes no editor would draw, whose geometry reaches far past the surface: each should cost about
// what its elements cost on the surface, not what their size would cost QPainter.
struct ExtremeScene {
    const char* name;
    Scene scene;
    View view;
};

std::vector<ExtremeScene> ExtremeScenes() {
    constexpr float kMax = std::numeric_limits<float>::max();
    std::mt19937 random(7);
    std::uniform_real_distribution<float> angle(0, 6.2831853f);
    const float widths[] = {0, 1, 1000, 1e30f};
    std::vector<ExtremeScene> scenes;

    // Edges through the surface from circles of radius 1e30, from all four sides.
    Scene circles;
    const TVertex sides[] = {{-1e30f, 5}, {1e30f, 5}, {0, 5 - 1e30f}, {0, 5 + 1e30f}};
    for (int i = 0; i < 1000; ++i) {
        circles.Circles.push_back(
            {sides[i % 4].X, sides[i % 4].Y, 1e30f, widths[i % 3] / 1000, i, i % 2 ? -1 : 2 * i, 0});
    }
    scenes.push_back({"1k circles of radius 1e30", std::move(circles), View{}});

    // Lines through the surface with their ends as far as a single reaches, some as wide.
    Scene lines;
    for (int i = 0; i < 1000; ++i) {
        const float a = angle(random);
        lines.Segments.push_back({-kMax * std::cos(a), 5 - kMax * std::sin(a), kMax * std::cos(a),
                                  5 + kMax * std::sin(a), widths[i % 4], i, 0});
    }
    scenes.push_back(
        {"1k lines from 3.4e38 away", std::move(lines), View{ScaleForPosition(kMaxZoomPosition), 0, 0}});

    // One outline of 10k corners around the surface, far too wide for QPainter, leaving a hole.
    Scene outline;
    TPoly ring;
    for (int i = 0; i < 10000; ++i) {
        const float a = 6.2831853f * static_cast<float>(i) / 10000;
        ring.Points.push_back({530 * std::cos(a), 5 + 530 * std::sin(a)});
    }
    ring.Width = 5200;
    ring.FillColor = -1;
    ring.Closed = true;
    outline.Polys.push_back(std::move(ring));
    scenes.push_back({"10k-corner outline 20000 px wide", std::move(outline), View{}});

    // A filled star of 100k corners, each 1e7 px away.
    Scene star;
    TPoly points;
    for (int i = 0; i < 100000; ++i) {
        const float a = 6.2831853f * static_cast<float>((int64_t{i} * 49999) % 100000) / 100000;
        points.Points.push_back({5e5f * std::cos(a), 5 + 5e5f * std::sin(a)});
    }
    points.Width = 1;
    points.FillColor = 255;
    points.Closed = true;
    star.Polys.push_back(std::move(points));
    scenes.push_back({"100k-corner star 1e7 px across", std::move(star), View{}});
    return scenes;
}

void RedrawExtremeScene(benchmark::State& state) {
    const ExtremeScene extreme = std::move(ExtremeScenes()[static_cast<size_t>(state.range(0))]);
    QImage image(kSurfaceSize, kSurfaceSize, QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter painter(&image);
        Canvas canvas(painter);
        Redraw(canvas, extreme.scene, extreme.view);
        benchmark::ClobberMemory();
    }
    state.SetLabel(extreme.name);
}

BENCHMARK(StraightQPainter)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(RedrawScene)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(RedrawExtremeScene)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace katalog

BENCHMARK_MAIN();
