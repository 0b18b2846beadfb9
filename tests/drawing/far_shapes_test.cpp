// Geometry far beyond the surface (coordinates, widths and radii up to what a file can hold at the
// highest zoom) must show on the surface what it geometrically covers there.

#include <algorithm>
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "canvas.h"
#include "pictures.h"

namespace katalog {
namespace {

using testing::CountDifferences;
using testing::CountMisplaced;
using testing::CountPainted;
using testing::IsPainted;
using testing::PaintedColumns;
using testing::PaintThroughPicture;
using testing::PaintWithCanvas;
using testing::PaintWithPainter;
using testing::RoundPen;

constexpr int kAllPixels = kSurfaceSize * kSurfaceSize;

double DistanceToSegment(double x, double y, QPointF a, QPointF b) {
    const double dx = b.x() - a.x();
    const double dy = b.y() - a.y();
    const double length2 = dx * dx + dy * dy;
    const double t = length2 > 0 ? std::clamp(((x - a.x()) * dx + (y - a.y()) * dy) / length2, 0.0, 1.0) : 0;
    return std::hypot(a.x() + t * dx - x, a.y() + t * dy - y);
}

// A point off the pixel grid, so no pixel centre sits exactly on an edge.
const QPointF kAnchor(300.37, 299.81);

QPointF Along(QPointF direction, double distance) {
    return kAnchor + direction * (distance / std::hypot(direction.x(), direction.y()));
}

struct FarLine {
    QPointF direction;
    double width;
};

class FarLines : public ::testing::TestWithParam<FarLine> {};

// A line whose ends lie 1e7 pixels away lands on the pixels of the same line with near ends.
TEST_P(FarLines, LandsWhereTheSameLineWithNearEndsDoes) {
    const auto [direction, width] = GetParam();
    const QImage far = PaintWithCanvas([&](Canvas& c) {
        c.SetPenWidth(width);
        c.MoveTo(Along(direction, -1e7).x(), Along(direction, -1e7).y());
        c.LineTo(Along(direction, 1e7).x(), Along(direction, 1e7).y());
    });
    const QImage near = PaintWithPainter([&](QPainter& p) {
        p.setPen(RoundPen(Qt::black, std::max(width, 1.0)));
        p.drawLine(Along(direction, -900), Along(direction, 900));
    });
    EXPECT_GT(CountPainted(near), 590);
    EXPECT_EQ(CountDifferences(far, near), 0);
}

INSTANTIATE_TEST_SUITE_P(Slopes, FarLines,
                         ::testing::Values(FarLine{{1, 0}, 1}, FarLine{{0, 1}, 1}, FarLine{{1, 1}, 1},
                                           FarLine{{3, -1}, 1}, FarLine{{2, 7}, 1}, FarLine{{1, 0}, 9},
                                           FarLine{{3, -1}, 9}, FarLine{{2, 7}, 5}, FarLine{{-5, 3}, 60}));

// A regular polygon of `corners` around the surface's centre.
std::vector<QPointF> RegularPolygon(int corners, double radius) {
    std::vector<QPointF> points;
    for (int i = 0; i < corners; ++i) {
        const double angle = 2 * M_PI * (i + 0.37) / corners;
        points.emplace_back(300 + radius * std::cos(angle), 300 + radius * std::sin(angle));
    }
    return points;
}

// Pens too wide for QPainter, far away, with the edge of what they paint crossing the surface.
TEST(FarShapes, WideStrokeEdgesCrossingTheSurfaceStandWhereTheyAre) {
    struct Case {
        std::vector<QPointF> points;
        bool closed;
        double width;
    };
    const double h = 1e6;
    const std::vector<Case> cases = {
        // a straight edge: the band's side
        {{{-1e7, 299.81 - h}, {1e7, 299.81 - h}}, false, 2 * h},
        // a round cap's edge, from a segment pointing away
        {{Along({1, 1}, -h), Along({1, 1}, -h - 1e7)}, false, 2 * h},
        // a round join between two far edges
        {{{-1e7, -2e7}, Along({0, 1}, -40000), {1e7, -2e7}}, false, 80000},
        // a pen far too wide for QPainter, next to the surface
        {{{280.37, 299.81 - 1e4}, {330.37, 299.81 - 1e4 - 30}}, false, 2e4},
        // the outline of a polygon around the surface, leaving a hole 250 pixels from the centre
        {RegularPolygon(12, 1.025e4 / std::cos(M_PI / 12)), true, 2e4},
    };
    for (const Case& c : cases) {
        auto draw = [&](Canvas& canvas) {
            canvas.SetPenWidth(c.width);
            canvas.SetBrushClear(true);
            if (c.closed) {
                canvas.Polygon(c.points);
            } else {
                canvas.Polyline(c.points);
            }
        };
        const size_t edges = c.closed ? c.points.size() : c.points.size() - 1;
        auto nearest = [&](double x, double y) {
            double d = INFINITY;
            for (size_t i = 0; i < edges; ++i) {
                d = std::min(d, DistanceToSegment(x, y, c.points[i], c.points[(i + 1) % c.points.size()]));
            }
            return d;
        };
        // Counted row by row on an image; one path on a vector device.
        for (const QImage& image : {PaintWithCanvas(draw), PaintThroughPicture(draw)}) {
            const int misplaced = CountMisplaced(
                image, [&](double x, double y) { return nearest(x, y) <= c.width / 2; },
                [&](double x, double y) { return std::abs(nearest(x, y) - c.width / 2); });
            const int painted = CountPainted(image);
            EXPECT_GT(painted, 0);
            EXPECT_LT(painted, kAllPixels);
            EXPECT_EQ(misplaced, 0) << c.points.front().x() << " width " << c.width;
        }
    }
}

TEST(FarShapes, StrokeCoveringTheWholeSurfaceFillsIt) {
    for (const double width : {2000.0, 40000.0, 1e30}) {
        const QImage image = PaintWithCanvas([&](Canvas& c) {
            c.SetPenWidth(width);
            c.MoveTo(299, 310);
            c.LineTo(301, 290);
        });
        EXPECT_EQ(CountPainted(image), kAllPixels) << width;
    }
}

// The circle of radius 1e30 pixels whose box's right edge is the surface's centre column.
TEST(FarShapes, HugeCircleShowsItsEdgeThroughTheCentre) {
    const QImage outline = PaintWithCanvas([](Canvas& c) {
        c.SetBrushClear(true);
        c.Ellipse(300 - 2e30, 300 - 1e30, 300, 300 + 1e30);
    });
    for (int row = 0; row < kSurfaceSize; ++row) {
        ASSERT_EQ(PaintedColumns(outline, row), std::vector<int>{300}) << row;
    }

    const QImage filled = PaintWithCanvas([](Canvas& c) {
        c.SetPenColor(-1);
        c.SetBrushColor(0);
        c.Ellipse(300 - 2e30, 300 - 1e30, 300, 300 + 1e30);
    });
    EXPECT_EQ(CountMisplaced(
                  filled, [](double x, double) { return x < 300; },
                  [](double x, double) { return std::abs(x - 300); }),
              0);
}

TEST(FarShapes, LargeCirclesCoverExactlyTheirPixels) {
    struct Case {
        double radius, width;
        bool filled;
    };
    const Case cases[] = {{5000, 1, true}, {1e6, 1, true},    {1e6, 20, false},
                          {1e12, 7, true}, {3e5, 200, false}, {2e4, 30000, false}};
    for (const Case& c : cases) {
        // The circle's top passes just above the surface's centre.
        const QPointF centre(310.3, 299.6 + c.radius);
        const QImage image = PaintWithCanvas([&](Canvas& canvas) {
            // The one-pixel outline has a test of its own; here it would only hide the fill's edge.
            canvas.SetPenColor(c.width > 1 ? 0 : -1);
            canvas.SetPenWidth(c.width);
            canvas.SetBrushColor(0);
            canvas.SetBrushClear(!c.filled);
            canvas.Ellipse(centre.x() - c.radius, centre.y() - c.radius, centre.x() + c.radius,
                           centre.y() + c.radius);
        });
        const double h = c.width > 1 ? c.width / 2 : 0;
        // Outside the fill's or the ring's edge by this much; negative inside.
        auto beyond = [&](double x, double y) {
            const double d = std::hypot(x - centre.x(), y - centre.y());
            return c.filled ? d - c.radius - h : std::abs(d - c.radius) - h;
        };
        const int misplaced = CountMisplaced(
            image, [&](double x, double y) { return beyond(x, y) <= 0; },
            [&](double x, double y) { return std::abs(beyond(x, y)); });
        EXPECT_EQ(misplaced, 0) << "radius " << c.radius << " width " << c.width;
        EXPECT_GT(CountPainted(image), 0);
    }
}

TEST(FarShapes, LargeCircleOutlineIsAnUnbrokenOnePixelLine) {
    const double r = 3e5;
    const QPointF centre(300 - r, 300);  // the right end of the circle at the centre
    const QImage image = PaintWithCanvas([&](Canvas& c) {
        c.SetBrushClear(true);
        c.Ellipse(centre.x() - r, centre.y() - r, centre.x() + r, centre.y() + r);
    });
    EXPECT_EQ(PaintedColumns(image, 300), std::vector<int>{300});
    for (int row = 0; row < kSurfaceSize; ++row) {
        const std::vector<int> columns = PaintedColumns(image, row);
        ASSERT_FALSE(columns.empty()) << row;
        const double edge =
            centre.x() + std::sqrt(r * r - (row + 0.5 - centre.y()) * (row + 0.5 - centre.y()));
        EXPECT_LE(columns.size(), 2u);
        EXPECT_NEAR(columns.front(), edge, 1.0) << row;
    }
}

// A pen wider than the diameter paints the disc out to its outer edge; QPainter, left to
// itself, paints nothing or a ring from radius 50 with a pen of 1000.
TEST(FarShapes, PenWiderThanTheDiameterPaintsTheWholeDisc) {
    struct Case {
        double radius, width;
        int allowed_misplaced;  // QPainter's own ellipses are within a pixel of exact
    };
    const Case cases[] = {{50, 1000, 40}, {5, 300, 40}, {0, 100, 20}, {1e5, 3e5, 0}};
    for (const Case& c : cases) {
        const QPointF centre(300.3, 299.6 - c.radius);
        const QImage image = PaintWithCanvas([&](Canvas& canvas) {
            canvas.SetPenWidth(c.width);
            canvas.SetBrushClear(true);
            canvas.Ellipse(centre.x() - c.radius, centre.y() - c.radius, centre.x() + c.radius,
                           centre.y() + c.radius);
        });
        const double outer = c.radius + c.width / 2;
        auto beyond = [&](double x, double y) { return std::hypot(x - centre.x(), y - centre.y()) - outer; };
        const int misplaced = CountMisplaced(
            image, [&](double x, double y) { return beyond(x, y) <= 0; },
            [&](double x, double y) { return std::abs(beyond(x, y)); });
        EXPECT_LE(misplaced, c.allowed_misplaced) << "radius " << c.radius;
        EXPECT_TRUE(IsPainted(image, 300, 299));
    }
}

// Edges of slope 2 and -2 crossing at (300.5, 300), joined by verticals `reach` to either side.
std::vector<QPointF> BowTie(double reach) {
    return {{300.5 - reach, 300 - 2 * reach},
            {300.5 + reach, 300 + 2 * reach},
            {300.5 + reach, 300 - 2 * reach},
            {300.5 - reach, 300 + 2 * reach}};
}

// The far vertices make nearly vertical and crossing edges whose visible parts match the same
// polygons with near vertices.
TEST(FarShapes, PolygonsWithFarVerticesFillAndOutlineAsNearOnes) {
    struct Case {
        std::vector<QPointF> far, near;
    };
    const std::vector<Case> cases = {
        {{{100.25, 100.25}, {500.25, 100.25}, {300.25, 1e30}, {100.25, 1e30}},
         {{100.25, 100.25}, {500.25, 100.25}, {500.25, 1000}, {100.25, 1000}}},
        // a bow tie crossing itself at the centre: odd-even leaves the top and bottom empty
        {BowTie(1e9), BowTie(1000)},
    };
    for (const double width : {1.0, 5.0}) {
        for (const Case& c : cases) {
            auto ours = PaintWithCanvas([&](Canvas& canvas) {
                canvas.SetPenWidth(width);
                canvas.SetPenColor(0xFF0000);
                canvas.SetBrushColor(0x00FF00);
                canvas.Polygon(c.far);
            });
            auto qt = PaintWithPainter([&](QPainter& p) {
                p.setPen(RoundPen(QColor(0, 0, 255), width));
                p.setBrush(QColor(0, 255, 0));
                p.drawPolygon(c.near.data(), static_cast<int>(c.near.size()), Qt::OddEvenFill);
            });
            EXPECT_EQ(CountDifferences(ours, qt), 0) << "width " << width;
        }
    }
}

TEST(FarShapes, PolylineKeepsItsVisibleJointsWhenItsEndsAreFar) {
    const std::vector<QPointF> far = {Along({-1, -2}, 3e8), kAnchor, Along({4, -1}, 5e8)};
    const std::vector<QPointF> near = {Along({-1, -2}, 900), kAnchor, Along({4, -1}, 900)};
    for (const double width : {1.0, 15.0}) {
        const QImage ours = PaintWithCanvas([&](Canvas& c) {
            c.SetPenWidth(width);
            c.Polyline(far);
        });
        const QImage qt = PaintWithPainter([&](QPainter& p) {
            p.setPen(RoundPen(Qt::black, width));
            p.drawPolyline(near.data(), static_cast<int>(near.size()));
        });
        EXPECT_EQ(CountDifferences(ours, qt), 0) << "width " << width;
    }
}

}  // namespace
}  // namespace katalog
